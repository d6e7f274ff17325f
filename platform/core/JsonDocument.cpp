#include "platform/core/JsonDocument.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>

namespace fig {

// ---------------------------------------------------------------------------------------------------
// Values

JsonType JsonValue::Type() const { return m_doc ? m_doc->m_nodes[m_index].type : JsonType::Null; }
bool JsonValue::IsInteger() const { return IsNumber() && m_doc->m_nodes[m_index].integer; }
bool JsonValue::Bool() const { return m_doc->m_nodes[m_index].flag; }
bool JsonValue::IntFits() const { return m_doc->m_nodes[m_index].fits; }
int64_t JsonValue::Int() const { return m_doc->m_nodes[m_index].i; }
double JsonValue::Double() const { return m_doc->m_nodes[m_index].d; }
std::string_view JsonValue::String() const { return m_doc->m_nodes[m_index].text; }
std::string_view JsonValue::Text() const { return m_doc->m_nodes[m_index].text; }
size_t JsonValue::Size() const { return m_doc ? m_doc->m_nodes[m_index].size : 0; }
std::string_view JsonValue::Key() const { return m_doc->m_nodes[m_index].key; }

JsonValue JsonValue::Find(std::string_view key) const {
    if (!IsObject()) return {};
    for (JsonValue member : *this)
        if (member.Key() == key) return member;
    return {};
}

JsonValue::Iterator& JsonValue::Iterator::operator++() {
    m_index = m_doc->m_nodes[m_index].end;
    return *this;
}

JsonValue::Iterator JsonValue::begin() const {
    if (!m_doc) return {nullptr, 0};
    const bool container = IsArray() || IsObject();
    return {m_doc, container ? m_index + 1 : m_doc->m_nodes[m_index].end};
}

JsonValue::Iterator JsonValue::end() const { return {m_doc, m_doc ? m_doc->m_nodes[m_index].end : 0}; }

// ---------------------------------------------------------------------------------------------------
// Parsing

namespace {
struct ParseError {
    size_t at;
    std::string message;
};
} // namespace

class JsonParser {
public:
    JsonParser(JsonDocument& doc, std::string_view text) : m_doc(doc), m_text(text) {}

    void Run() {
        m_doc.m_nodes.clear();
        m_doc.m_unescaped.clear();
        m_doc.m_nodes.reserve(m_text.size() / 8 + 1);
        SkipSpace();
        if (AtEnd()) Fail("the text is empty");
        Value(1, {});
        SkipSpace();
        if (!AtEnd()) Fail("unexpected text after the value");
    }

    std::string Location(size_t at) const {
        size_t line = 1, column = 1;
        for (size_t i = 0; i < at && i < m_text.size(); ++i) {
            if (m_text[i] == '\n') ++line, column = 1;
            else ++column;
        }
        return "line " + std::to_string(line) + ", column " + std::to_string(column);
    }

private:
    using Node = JsonDocument::Node;

    [[noreturn]] void Fail(std::string message) const { throw ParseError{m_at, std::move(message)}; }
    [[noreturn]] void FailAt(size_t at, std::string message) const { throw ParseError{at, std::move(message)}; }

    bool AtEnd() const { return m_at >= m_text.size(); }
    char Peek() const { return AtEnd() ? '\0' : m_text[m_at]; }
    void SkipSpace() {
        while (!AtEnd()) {
            const char c = m_text[m_at];
            if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
            ++m_at;
        }
    }
    void Expect(char c, const char* what) {
        if (Peek() != c) Fail(what);
        ++m_at;
    }

    // ---- values
    void Value(int depth, std::string_view key) {
        if (depth > JsonDocument::MaxDepth)
            Fail("nested deeper than " + std::to_string(JsonDocument::MaxDepth) + " levels");
        const uint32_t index = uint32_t(m_doc.m_nodes.size());
        m_doc.m_nodes.emplace_back().key = key;
        switch (Peek()) {
        case '{': Object(index, depth); break;
        case '[': Array(index, depth); break;
        case '"': SetString(index); break;
        case 't': Literal(index, "true", JsonType::Bool, true); break;
        case 'f': Literal(index, "false", JsonType::Bool, false); break;
        case 'n': Literal(index, "null", JsonType::Null, false); break;
        default:
            if (Peek() == '-' || (Peek() >= '0' && Peek() <= '9')) Number(index);
            else Fail(AtEnd() ? "the text ends where a value should be" : "expected a value");
        }
        m_doc.m_nodes[index].end = uint32_t(m_doc.m_nodes.size());
    }

    void Object(uint32_t index, int depth) {
        const size_t start = m_at;
        ++m_at;
        SkipSpace();
        std::vector<std::string_view> keys;
        if (Peek() != '}') {
            for (;;) {
                if (Peek() != '"') Fail("expected a key in double quotes");
                const std::string_view key = ReadString();
                keys.push_back(key);
                SkipSpace();
                Expect(':', "expected ':' after an object key");
                SkipSpace();
                Value(depth + 1, key);
                SkipSpace();
                if (Peek() == ',') {
                    ++m_at;
                    SkipSpace();
                    continue;
                }
                if (Peek() == '}') break;
                Fail("expected ',' or '}' in an object");
            }
        }
        ++m_at;
        m_doc.m_nodes[index].type = JsonType::Object;
        m_doc.m_nodes[index].size = uint32_t(keys.size());
        RefuseDuplicates(keys, start);
    }

    void RefuseDuplicates(std::vector<std::string_view>& keys, size_t start) const {
        std::sort(keys.begin(), keys.end());
        const auto twice = std::adjacent_find(keys.begin(), keys.end());
        if (twice != keys.end()) FailAt(start, "duplicate key \"" + std::string(*twice) + "\" in an object");
    }

    void Array(uint32_t index, int depth) {
        ++m_at;
        SkipSpace();
        uint32_t size = 0;
        if (Peek() != ']') {
            for (;;) {
                Value(depth + 1, {});
                ++size;
                SkipSpace();
                if (Peek() == ',') {
                    ++m_at;
                    SkipSpace();
                    continue;
                }
                if (Peek() == ']') break;
                Fail("expected ',' or ']' in an array");
            }
        }
        ++m_at;
        m_doc.m_nodes[index].type = JsonType::Array;
        m_doc.m_nodes[index].size = size;
    }

    void Literal(uint32_t index, std::string_view word, JsonType type, bool flag) {
        if (m_text.substr(m_at, word.size()) != word) Fail("expected a value");
        m_at += word.size();
        m_doc.m_nodes[index].type = type;
        m_doc.m_nodes[index].flag = flag;
    }

    // ---- numbers: -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?
    void Number(uint32_t index) {
        const size_t start = m_at;
        if (Peek() == '-') ++m_at;
        if (Peek() == '0') {
            ++m_at;
            if (IsDigit(Peek())) Fail("a number cannot start with 0");
        } else if (!SkipDigits()) {
            Fail("expected a digit");
        }
        bool integer = true;
        if (Peek() == '.') {
            ++m_at;
            integer = false;
            if (!SkipDigits()) Fail("expected a digit after '.'");
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++m_at;
            integer = false;
            if (Peek() == '+' || Peek() == '-') ++m_at;
            if (!SkipDigits()) Fail("expected a digit in the exponent");
        }
        Node& node = m_doc.m_nodes[index];
        node.type = JsonType::Number;
        node.integer = integer;
        node.text = m_text.substr(start, m_at - start);
        const char* first = node.text.data();
        const char* last = first + node.text.size();
        if (integer) node.fits = std::from_chars(first, last, node.i).ec == std::errc();
        if (std::from_chars(first, last, node.d).ec == std::errc::result_out_of_range) {
            const bool tiny = node.text.find("e-") != std::string_view::npos || node.text.find("E-") != std::string_view::npos;
            const double huge = std::numeric_limits<double>::infinity();
            node.d = tiny ? 0.0 : (node.text.front() == '-' ? -huge : huge);
        }
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    bool SkipDigits() {
        const size_t start = m_at;
        while (IsDigit(Peek())) ++m_at;
        return m_at > start;
    }

    // ---- strings
    void SetString(uint32_t index) {
        const std::string_view text = ReadString();
        m_doc.m_nodes[index].type = JsonType::String;
        m_doc.m_nodes[index].text = text;
    }

    // Reads a string starting at its opening quote; views the source unless it has escapes.
    std::string_view ReadString() {
        ++m_at;
        const size_t start = m_at;
        while (!AtEnd()) {
            const unsigned char c = static_cast<unsigned char>(m_text[m_at]);
            if (c == '"') return m_text.substr(start, m_at++ - start);
            if (c == '\\') return ReadEscaped(start);
            if (c < 0x20) Fail("a control character inside a string");
            if (c >= 0x80) SkipUtf8();
            else ++m_at;
        }
        Fail("the text ends inside a string");
    }

    std::string_view ReadEscaped(size_t start) {
        std::string& out = m_doc.m_unescaped.emplace_back(m_text.substr(start, m_at - start));
        while (!AtEnd()) {
            const unsigned char c = static_cast<unsigned char>(m_text[m_at]);
            if (c == '"') {
                ++m_at;
                return out;
            }
            if (c < 0x20) Fail("a control character inside a string");
            if (c == '\\') {
                Escape(out);
            } else {
                const size_t from = m_at;
                if (c >= 0x80) SkipUtf8();
                else ++m_at;
                out.append(m_text.substr(from, m_at - from));
            }
        }
        Fail("the text ends inside a string");
    }

    void Escape(std::string& out) {
        ++m_at;
        const char c = Peek();
        ++m_at;
        switch (c) {
        case '"': out += '"'; return;
        case '\\': out += '\\'; return;
        case '/': out += '/'; return;
        case 'b': out += '\b'; return;
        case 'f': out += '\f'; return;
        case 'n': out += '\n'; return;
        case 'r': out += '\r'; return;
        case 't': out += '\t'; return;
        case 'u': break;
        default: --m_at; Fail("an unknown escape in a string");
        }
        uint32_t code = Hex4();
        if (code >= 0xDC00 && code <= 0xDFFF) Fail("a lone low surrogate in a string");
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (m_text.substr(m_at, 2) != "\\u") Fail("a lone high surrogate in a string");
            m_at += 2;
            const uint32_t low = Hex4();
            if (low < 0xDC00 || low > 0xDFFF) Fail("a lone high surrogate in a string");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, code);
    }

    uint32_t Hex4() {
        uint32_t code = 0;
        for (int i = 0; i < 4; ++i, ++m_at) {
            const char h = Peek();
            code <<= 4;
            if (h >= '0' && h <= '9') code |= uint32_t(h - '0');
            else if (h >= 'a' && h <= 'f') code |= uint32_t(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F') code |= uint32_t(h - 'A' + 10);
            else Fail("expected four hex digits after \\u");
        }
        return code;
    }

    static void AppendUtf8(std::string& out, uint32_t code) {
        if (code < 0x80) {
            out += char(code);
        } else if (code < 0x800) {
            out += char(0xC0 | (code >> 6));
            out += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += char(0xE0 | (code >> 12));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        } else {
            out += char(0xF0 | (code >> 18));
            out += char(0x80 | ((code >> 12) & 0x3F));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        }
    }

    // One well-formed UTF-8 sequence: no overlong forms, no surrogates, nothing above U+10FFFF.
    void SkipUtf8() {
        const auto byte = [&](size_t k) { return m_at + k < m_text.size() ? static_cast<unsigned char>(m_text[m_at + k]) : 0u; };
        const unsigned lead = byte(0);
        size_t length = 0;
        unsigned low = 0x80, high = 0xBF; // allowed range of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            Fail("invalid UTF-8 in a string");
        }
        if (byte(1) < low || byte(1) > high) Fail("invalid UTF-8 in a string");
        for (size_t k = 2; k < length; ++k)
            if (byte(k) < 0x80 || byte(k) > 0xBF) Fail("invalid UTF-8 in a string");
        m_at += length;
    }

    JsonDocument& m_doc;
    std::string_view m_text;
    size_t m_at = 0;
};

bool JsonDocument::Parse(std::string_view text, std::string& error) {
    JsonParser parser(*this, text);
    try {
        parser.Run();
    } catch (const ParseError& e) {
        error = parser.Location(e.at) + ": " + e.message;
        m_nodes.clear();
        m_unescaped.clear();
        return false;
    }
    error.clear();
    return true;
}

} // namespace fig
