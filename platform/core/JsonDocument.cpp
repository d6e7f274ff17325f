/*
 * Reads a JSON text with simdjson's on-demand parser and flattens it into one array of nodes in
 * file order, where a container is followed by its whole subtree and `end` marks where that
 * subtree stops. Parse keeps a padded copy of the text and JsonWalker goes through it once, front
 * to back. A refusal is thrown as ParseError with a pointer into that copy, which Parse turns into
 * a line and column. A JsonValue is then just a document pointer and a node index, so lookups and
 * iteration read the array and leave simdjson alone.
 */
#include "platform/core/JsonDocument.h"

#include <simdjson.h>

#include <algorithm>
#include <cstring>

#include "platform/core/NumberText.h"

namespace fig {

namespace od = simdjson::ondemand;

// ---------------------------------------------------------------------------------------------------
// Values

JsonValue JsonValue::Find(std::string_view key) const {
    // A value that is not an object, including the false value of an earlier Find, gives a false
    // value again, so lookups can be chained without a test in between. The search is linear over
    // direct members; the iterator jumps over whatever is nested in them.
    if (!IsObject()) return {};
    for (JsonValue member : *this)
        if (member.Key() == key) return member;
    return {};
}

// The first child is the node right after its container, and each step jumps to the current node's
// `end`. For [1,[2,3],4] the nodes are 0 to 5: iteration visits 1, 2 and 5 and stops at 6, the
// root's `end`. A scalar starts at its own `end`, so looping over it does nothing.
JsonValue::Iterator JsonValue::begin() const {
    if (!m_doc) return {nullptr, 0};
    const bool container = IsArray() || IsObject();
    return {m_doc, container ? m_index + 1 : m_doc->m_nodes[m_index].end};
}

JsonValue::Iterator JsonValue::end() const { return {m_doc, m_doc ? m_doc->m_nodes[m_index].end : 0}; }

// ---------------------------------------------------------------------------------------------------
// Parsing

// The parser and the padded copy of the text it reads; strings and keys point into the parser.
struct JsonDocument::Reader {
    od::parser parser;
    simdjson::padded_string text;
};

namespace {

// Thrown by the walk and by Parse itself, and caught in Parse. `at` points into the reader's
// padded copy, not into the caller's text.
struct ParseError {
    const char* at; // null where simdjson names no place
    std::string message;
};

// Our words for simdjson's refusals.
std::string Reason(simdjson::error_code code) {
    using simdjson::error_code;
    switch (code) {
    case error_code::EMPTY: return "the text is empty";
    case error_code::TAPE_ERROR:
    case error_code::INCOMPLETE_ARRAY_OR_OBJECT: return "a misplaced or missing comma, colon, bracket, brace or key";
    case error_code::STRING_ERROR: return "a bad escape in a string";
    case error_code::UNCLOSED_STRING: return "the text ends inside a string";
    case error_code::UNESCAPED_CHARS: return "a control character inside a string";
    case error_code::UTF8_ERROR: return "invalid UTF-8";
    case error_code::NUMBER_ERROR: return "a malformed number or one beyond a double";
    // The atom errors stand for words that begin with t, f or n but are not true, false or null.
    case error_code::T_ATOM_ERROR:
    case error_code::F_ATOM_ERROR:
    case error_code::N_ATOM_ERROR:
    case error_code::INCORRECT_TYPE: return "expected a value";
    case error_code::DEPTH_ERROR:
        return "nested deeper than " + std::to_string(JsonDocument::MaxDepth) + " levels";
    case error_code::CAPACITY:
    case error_code::MEMALLOC: return "the text is too large";
    default: return simdjson::error_message(code);
    }
}

} // namespace

// Walks simdjson's on-demand view once, front to back, into the flat node array. Visiting every
// value is what makes the on-demand parser check all of it.
class JsonWalker {
public:
    JsonWalker(JsonDocument& doc, std::string_view text) : m_nodes(doc.m_nodes), m_base(text.data()), m_end(text.data() + text.size()) {}

    void Run(od::document& document) {
        od::json_type type;
        Check(document.type().get(type), document);
        if (type == od::json_type::object || type == od::json_type::array) {
            // simdjson hands out a root container as a value but refuses to do so for a root
            // scalar, so scalars are read from the document itself.
            od::value root;
            Check(document.get_value().get(root), document);
            Value(root, 1, {}, 0);
        } else {
            // The place is taken before the read, because reading the scalar moves the document
            // past it.
            const char* at = Location(document);
            Scalar(document, type, {}, 0, at);
            // simdjson does not always check what follows a root literal ("falsei" passes), and a
            // number read from its own text (ReadZeroOrUnderflow) leaves the document before it.
            if (const size_t length = TokenLength(m_nodes.front()); at && length) return RequireEndAfter(at + length);
        }
        // Past the root, the document only has a place when something follows it.
        if (const char* rest = Location(document)) Fail(rest, "unexpected text after the value");
    }

private:
    using Node = JsonDocument::Node;

    [[noreturn]] static void Fail(const char* at, std::string message) { throw ParseError{at, std::move(message)}; }

    template <class Source> static const char* Location(Source& source) {
        const char* at = nullptr;
        if (source.current_location().get(at) != simdjson::SUCCESS) return nullptr;
        return at;
    }

    template <class Source> static void Check(simdjson::error_code code, Source& source) {
        if (code != simdjson::SUCCESS) Fail(Location(source), Reason(code));
    }
    // For scalars: the place is where the value starts, not where the reader stopped.
    static void CheckAt(simdjson::error_code code, const char* at) {
        if (code != simdjson::SUCCESS) Fail(at, Reason(code));
    }

    // The cast cannot cut anything off, since Parse refuses texts longer than MaxSize, which fits
    // in 32 bits.
    uint32_t OffsetOf(const char* at) const { return uint32_t(at - m_base); }

    // The length of a literal or number as written; 0 for strings.
    static size_t TokenLength(const Node& node) {
        switch (node.type) {
        case JsonType::Null: return 4;
        case JsonType::Bool: return node.flag ? 4 : 5;
        case JsonType::Number: return node.text.size();
        default: return 0;
        }
    }

    void RequireEndAfter(const char* at) const {
        while (at < m_end && (*at == ' ' || *at == '\t' || *at == '\r' || *at == '\n')) ++at;
        if (at < m_end) Fail(at, "unexpected text after the value");
    }

    // Returns an index and not a reference: adding later nodes can move the array, and containers
    // need their node again after all their children were added. Type, size and `end` are left for
    // the caller to fill in.
    uint32_t Add(std::string_view key, uint32_t keyOffset, const char* at) {
        const uint32_t index = uint32_t(m_nodes.size());
        Node& node = m_nodes.emplace_back();
        node.key = key;
        node.keyOffset = keyOffset;
        node.offset = OffsetOf(at);
        return index;
    }

    // `depth` is the level a container here would have, the root being 1. Scalars are not checked
    // against it, so 128 nested arrays may still hold a number, while a 129th array is refused.
    void Value(od::value& value, int depth, std::string_view key, uint32_t keyOffset) {
        od::json_type type;
        Check(value.type().get(type), value);
        if (type != od::json_type::object && type != od::json_type::array) {
            // A scalar's token starts where the value does; containers need the reader's place.
            Scalar(value, type, key, keyOffset, value.raw_json_token().data());
            return;
        }
        const char* at = Location(value);
        if (depth > JsonDocument::MaxDepth)
            Fail(at, "nested deeper than " + std::to_string(JsonDocument::MaxDepth) + " levels");
        // The container's node is added before its contents are walked, which puts it ahead of its
        // children as iteration expects.
        if (type == od::json_type::object) Object(value, depth, Add(key, keyOffset, at));
        else Array(value, depth, Add(key, keyOffset, at));
    }

    void Object(od::value& value, int depth, uint32_t index) {
        od::object object;
        Check(value.get_object().get(object), value);
        uint32_t size = 0;
        // m_keys works as a stack shared by all open objects. In {"a":{"b":1},"c":2} the inner
        // object starts at 1, pushes "b" and cuts back to 1, so the outer one finds just "a" and
        // "c" from 0 on.
        const size_t firstKey = m_keys.size();
        for (auto field : object) {
            Check(field.error(), value);
            const char* keyAt = field.value_unsafe().key().raw() - 1; // the opening quote
            std::string_view key;
            Check(field.value_unsafe().unescaped_key().get(key), value);
            m_keys.push_back({key, keyAt});
            od::value member = field.value_unsafe().value();
            Value(member, depth + 1, key, OffsetOf(keyAt));
            ++size;
        }
        RefuseDuplicates(firstKey);
        m_keys.resize(firstKey);
        // Filled in through the index after the members, when the subtree's end is known.
        // {"a":1,"b":[2]} gives the object at 0 size 2 and end 4, because the nested 2 is a node
        // but not a member.
        m_nodes[index].type = JsonType::Object;
        m_nodes[index].size = size;
        m_nodes[index].end = uint32_t(m_nodes.size());
    }

    // Reports the first key, in file order, that repeats an earlier one of the same object.
    void RefuseDuplicates(size_t first) {
        const size_t count = m_keys.size() - first;
        if (count < 2) return;
        const auto begin = m_keys.begin() + std::ptrdiff_t(first);
        // Small objects compare every pair, at most 120 comparisons for 16 keys, without
        // allocating. The outer loop runs in file order, so the first hit is the first repeat.
        if (count <= 16) {
            for (auto i = begin + 1; i != m_keys.end(); ++i)
                for (auto j = begin; j != i; ++j)
                    if (j->key == i->key) FailDuplicate(*i);
            return;
        }
        // The stable sort keeps equal keys in file order, so each key that equals its left
        // neighbour is a repeat. Keys b, a, a, b sort to a, a, b, b with two repeats; the lower
        // address picks the second a, which comes first in the text.
        std::vector<Key> sorted(begin, m_keys.end());
        std::stable_sort(sorted.begin(), sorted.end(), [](const Key& a, const Key& b) { return a.key < b.key; });
        const Key* repeat = nullptr;
        for (size_t k = 1; k < sorted.size(); ++k)
            if (sorted[k].key == sorted[k - 1].key && (!repeat || sorted[k].at < repeat->at)) repeat = &sorted[k];
        if (repeat) FailDuplicate(*repeat);
    }

    struct Key {
        std::string_view key;
        const char* at;
    };

    [[noreturn]] static void FailDuplicate(const Key& key) {
        Fail(key.at, "duplicate key \"" + std::string(key.key) + "\" in an object");
    }

    void Array(od::value& value, int depth, uint32_t index) {
        od::array array;
        Check(value.get_array().get(array), value);
        uint32_t size = 0;
        for (auto item : array) {
            od::value element;
            // An error carried by the item surfaces here, before the element is used.
            Check(item.get(element), value);
            Value(element, depth + 1, {}, 0);
            ++size;
        }
        m_nodes[index].type = JsonType::Array;
        m_nodes[index].size = size;
        m_nodes[index].end = uint32_t(m_nodes.size());
    }

    // `source` is a value, or the document when its root is a scalar.
    template <class Source>
    void Scalar(Source& source, od::json_type type, std::string_view key, uint32_t keyOffset, const char* at) {
        const uint32_t index = Add(key, keyOffset, at);
        // Holding a reference is fine here, unlike in Object and Array, because no node is added
        // before this method returns.
        Node& node = m_nodes[index];
        switch (type) {
        case od::json_type::string: {
            node.type = JsonType::String;
            CheckAt(source.get_string().get(node.text), at);
            break;
        }
        case od::json_type::boolean: {
            node.type = JsonType::Bool;
            CheckAt(source.get_bool().get(node.flag), at);
            break;
        }
        case od::json_type::null: {
            // The type comes from the token's first character, so the answer must be looked at as
            // well as the error code: a word that merely begins like null is refused.
            bool null = false;
            CheckAt(source.is_null().get(null), at);
            if (!null) Fail(at, "expected a value");
            break;
        }
        case od::json_type::number: Number(source, node, at); break;
        default: Fail(at, "expected a value");
        }
        // A scalar's subtree is the scalar alone, so the next sibling is the next node.
        node.end = index + 1;
    }

    // A value gives its raw token directly, while the document's comes wrapped with an error code;
    // the two overloads hide that from Number.
    static std::string_view RawToken(od::value& value) { return value.raw_json_token(); }
    static std::string_view RawToken(od::document& document) {
        std::string_view raw;
        Check(document.raw_json_token().get(raw), document);
        return raw;
    }

    template <class Source> static void Number(Source& source, Node& node, const char* at) {
        node.type = JsonType::Number;
        const std::string_view raw = RawToken(source);
        // The raw token can carry trailing whitespace, which must not end up in `text`:
        // TokenLength relies on its size. A point or exponent makes the number a non-integer
        // whatever its value, so 1e2 is not one.
        size_t length = 0;
        bool integer = true;
        for (; length < raw.size(); ++length) {
            const char c = raw[length];
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') break;
            integer &= c != '.' && c != 'e' && c != 'E';
        }
        node.text = raw.substr(0, length);
        node.integer = integer;
        // An integer too large for int64_t falls through to the double: 9223372036854775808 keeps
        // `integer` true and `fits` false, with its value in `d`. Malformed tokens fall through
        // too and are refused below.
        if (integer && source.get_int64().get(node.i) == simdjson::SUCCESS) {
            node.fits = true;
            node.d = double(node.i);
            return;
        }
        const simdjson::error_code code = source.get_double().get(node.d);
        // When the second attempt fails as well, simdjson's own code is reported.
        if (code != simdjson::SUCCESS && !ReadZeroOrUnderflow(node.text, node.d)) CheckAt(code, at);
    }

    // simdjson refuses exponents beyond its range even when the number is zero ("0e4000") or
    // underflows to zero ("1e-99999999999999999999"); both are JSON numbers of a finite value.
    static bool ReadZeroOrUnderflow(std::string_view text, double& out) {
        // The grammar is checked first, because simdjson has already refused this token and a
        // malformed one such as "01" or "1." must stay refused.
        if (!IsJsonNumber(text)) return false;
        const ParsedNumber<double> parsed = ParseNumber<double>(text);
        if (parsed.error != NumberTextError::None && parsed.error != NumberTextError::OutOfRange) return false;
        if (parsed.value != 0) return false; // beyond a double: refused
        out = parsed.value;
        return true;
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
    static bool IsJsonNumber(std::string_view t) {
        // `i` only moves forward and must reach the end of the text. "-0.5e+3" takes the sign to
        // 1, the zero to 2, the fraction to 4 and the exponent to 7, its length. After a leading
        // zero no more digits are taken, so "01" stops at 1 and fails.
        size_t i = 0;
        const auto digits = [&] {
            const size_t start = i;
            while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
            return i > start;
        };
        if (i < t.size() && t[i] == '-') ++i;
        if (i < t.size() && t[i] == '0') ++i;
        else if (!digits()) return false;
        // Steps over the point, then demands at least one digit after it.
        if (i < t.size() && t[i] == '.' && (++i, !digits())) return false;
        if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
            ++i;
            if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
            if (!digits()) return false;
        }
        return i == t.size();
    }

    std::vector<Node>& m_nodes;
    std::vector<Key> m_keys; // the keys of the objects being walked, innermost last
    const char* m_base;
    const char* m_end;
};

// The reader sits behind a pointer, so moving the document leaves the buffers, and the strings
// viewing them, where they are. A JsonValue holds the document's own address, so values have to be
// fetched again from the new document after a move.
JsonDocument::JsonDocument() : m_reader(std::make_unique<Reader>()) {}
JsonDocument::~JsonDocument() = default;
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;

// After a failure the node array is empty, so Root() has no node behind it and must not be read.
bool JsonDocument::Parse(std::string_view text, std::string& error) {
    m_nodes.clear();
    if (text.size() > MaxSize) {
        error = "the text is too large";
        return false;
    }
    // simdjson reads in blocks that may run past the end of the text, hence the padded copy.
    // `base` comes from the copy because simdjson's pointers lead there.
    m_reader->text = simdjson::padded_string(text);
    const char* base = m_reader->text.data();
    try {
        // One more level than allowed, so the walk below refuses the first level too deep with its place.
        if (const auto code = m_reader->parser.allocate(text.size(), MaxDepth + 1); code != simdjson::SUCCESS)
            throw ParseError{nullptr, Reason(code)};
        od::document document;
        if (const auto code = m_reader->parser.iterate(m_reader->text).get(document); code != simdjson::SUCCESS)
            throw ParseError{nullptr, Reason(code)};
        // A guess of one node per eight bytes to save regrowth; a denser text just makes the array
        // grow.
        m_nodes.reserve(text.size() / 8 + 1);
        JsonWalker(*this, std::string_view(base, text.size())).Run(document);
    } catch (const ParseError& e) {
        error = e.at ? Place(size_t(e.at - base)) + ": " + e.message : e.message;
        m_nodes.clear();
        return false;
    }
    error.clear();
    return true;
}

std::string JsonDocument::Place(size_t offset) const {
    const std::string_view text(m_reader->text.data(), m_reader->text.size());
    offset = std::min(offset, text.size());
    size_t line = 1, lineStart = 0;
    for (size_t i = 0; i < offset; ++i)
        if (text[i] == '\n') ++line, lineStart = i + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

// A false JsonValue has type Null, so a missing member is also called "null" here.
const char* JsonKindName(JsonValue j) {
    switch (j.Type()) {
    case JsonType::Null: return "null";
    case JsonType::Bool: return "a boolean";
    case JsonType::Number: return "a number";
    case JsonType::String: return "a string";
    case JsonType::Array: return "an array";
    case JsonType::Object: return "an object";
    }
    return "something else";
}

} // namespace fig
