/*
 * Turns the text of a .shader file into a ShaderDesc: name, queue, properties and passes with
 * their render state and GLSL source. Parse runs a Parser over the text line by line; directives
 * fill the description, and the other lines of an open section gather in a buffer that
 * CloseSection stores in the right place. The helpers and the parser report mistakes by throwing
 * std::invalid_argument, which Parse turns into a message with file and line, so the first mistake
 * ends the parse. ReadName is a separate short path that gets only the name, for listing files
 * without parsing them.
 */
#include "platform/render/ShaderFile.h"

#include "platform/core/NumberText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace fig {

namespace {

// ---------------------------------------------------------------------------------------------------
// Text helpers

std::string_view Trim(std::string_view s) {
    // The result is a view into the argument's text. "\r" counts as blank so that files with
    // Windows line ends parse the same; "\n" is not listed because callers have already split at
    // it.
    const size_t begin = s.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos) return {};
    const size_t end = s.find_last_not_of(" \t\r");
    return s.substr(begin, end - begin + 1);
}

// Folds ASCII letters only, so the result does not depend on the locale.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Splits at spaces and tabs; a double-quoted word keeps its spaces (quotes removed).
std::vector<std::string> Words(std::string_view s) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r')) ++i;
        if (i >= s.size()) break;
        // A quote opens a quoted word only at the start of a word: "My Grid" in quotes is one
        // word, but a"b c" splits into a"b and c". An empty pair of quotes gives an empty word,
        // which is why callers that need a name also test for emptiness.
        if (s[i] == '"') {
            const size_t close = s.find('"', i + 1);
            if (close == std::string_view::npos) throw std::invalid_argument("a quote is not closed");
            words.emplace_back(s.substr(i + 1, close - i - 1));
            i = close + 1;
        } else {
            const size_t start = i;
            while (i < s.size() && s[i] != ' ' && s[i] != '\t' && s[i] != '\r') ++i;
            words.emplace_back(s.substr(start, i - start));
        }
    }
    return words;
}

float ParseFloat(std::string_view s) {
    const ParsedNumber<float> number = ParseNumber<float>(s, {.leadingPlus = true});
    if (!number) throw std::invalid_argument("'" + std::string(s) + "' is not a number");
    return number.value;
}

// "(1, 0.5, 0, 1)" or "1 0.5 0 1": up to four numbers.
std::vector<float> ParseNumbers(std::string_view s) {
    // With the punctuation turned to spaces, both notations become a plain word list. No numbers
    // at all gives an empty list, which callers read as "keep the default".
    std::string cleaned(s);
    for (char& c : cleaned)
        if (c == '(' || c == ')' || c == ',') c = ' ';
    std::vector<float> numbers;
    for (const std::string& word : Words(cleaned)) numbers.push_back(ParseFloat(word));
    if (numbers.size() > 4) throw std::invalid_argument("more than four numbers in '" + std::string(s) + "'");
    return numbers;
}

// ---------------------------------------------------------------------------------------------------
// Render-state words

struct Named {
    const char* name;
    int value;
};

// Two spellings may share a value, such as LEqual and LessEqual. The largest value in each table
// is also passed to ParseState as maxValue, so the two must change together.
constexpr std::array kCompare{Named{"Disabled", 0}, Named{"Never", 1},    Named{"Less", 2},
                              Named{"Equal", 3},    Named{"LEqual", 4},   Named{"LessEqual", 4},
                              Named{"Greater", 5},  Named{"NotEqual", 6}, Named{"GEqual", 7},
                              Named{"GreaterEqual", 7}, Named{"Always", 8}};
constexpr std::array kCull{Named{"Off", 0}, Named{"Front", 1}, Named{"Back", 2}};
constexpr std::array kOnOff{Named{"Off", 0}, Named{"On", 1}};
constexpr std::array kBlend{Named{"Zero", 0},          Named{"One", 1},
                            Named{"DstColor", 2},      Named{"SrcColor", 3},
                            Named{"OneMinusDstColor", 4}, Named{"SrcAlpha", 5},
                            Named{"OneMinusSrcColor", 6}, Named{"DstAlpha", 7},
                            Named{"OneMinusDstAlpha", 8}, Named{"SrcAlphaSaturate", 9},
                            Named{"OneMinusSrcAlpha", 10}};

// Reads a state as a property reference, a name from the table or a whole number. "[_Cull]" gives
// the property name _Cull with value 0, and Shader::Make later adds the id; "back" and "2" both
// give 2 for the cull mode. An empty property string in the result means the number counts.
template <size_t N>
StateValue ParseState(std::string_view word, const std::array<Named, N>& names, int maxValue, const char* what) {
    if (word.size() >= 3 && word.front() == '[' && word.back() == ']') {
        std::string property(word.substr(1, word.size() - 2));
        if (property.empty()) throw std::invalid_argument(std::string("empty property name for ") + what);
        return {0.0f, std::move(property)};
    }
    for (const Named& n : names)
        if (EqualsNoCase(word, n.name)) return {float(n.value), {}};
    float value = 0.0f;
    try {
        value = ParseFloat(word);
    } catch (const std::invalid_argument&) {
        // Reworded because a word that is neither a name nor a number is more likely a misspelt
        // name; the message then says which state it was for.
        throw std::invalid_argument("unknown " + std::string(what) + " '" + std::string(word) + "'");
    }
    // Refuses fractions as well as values out of range: for a maximum of 2, both 1.5 and 3 fail.
    if (value < 0 || value > float(maxValue) || value != std::floor(value))
        throw std::invalid_argument(std::string(what) + " " + std::string(word) + " is outside 0.." +
                                    std::to_string(maxValue));
    return {value, {}};
}

StateValue ParseFloatState(std::string_view word) {
    if (word.size() >= 3 && word.front() == '[' && word.back() == ']') return {0.0f, std::string(word.substr(1, word.size() - 2))};
    return {ParseFloat(word), {}};
}

// Each letter sets its own bit, in any order and case: "RGB" gives 8 + 4 + 2 = 14 and "ra" gives
// 9. Repeated letters change nothing.
StateValue ParseColorMask(std::string_view word) {
    if (word.size() >= 3 && word.front() == '[' && word.back() == ']') return {0.0f, std::string(word.substr(1, word.size() - 2))};
    if (word == "0") return {0.0f, {}};
    int mask = 0;
    for (char c : word) {
        switch (c) {
        case 'R': case 'r': mask |= 8; break;
        case 'G': case 'g': mask |= 4; break;
        case 'B': case 'b': mask |= 2; break;
        case 'A': case 'a': mask |= 1; break;
        default: throw std::invalid_argument("colour mask '" + std::string(word) + "' may hold only R, G, B, A or be 0");
        }
    }
    return {float(mask), {}};
}

// A queue number or offset: checked before it becomes an int, so a huge value is refused, not cut.
int ParseQueueNumber(std::string_view word) {
    const float value = ParseFloat(word);
    // Written as a negated range so that NaN, which fails every comparison, is refused too. A
    // fraction is cut off afterwards: 2000.5 becomes 2000.
    if (!(value >= 0.0f && value <= 5000.0f))
        throw std::invalid_argument("queue " + std::string(word) + " is outside 0..5000");
    return int(value);
}

int ParseQueue(std::string_view word) {
    static constexpr std::array kQueues{Named{"Background", 1000}, Named{"Geometry", 2000}, Named{"AlphaTest", 2450},
                                        Named{"Transparent", 3000}, Named{"Overlay", 4000}};
    // The search starts at the second character, so a leading sign belongs to the number and does
    // not split the word. "Transparent+100" splits into 3000 and 100 and gives 3100.
    const size_t sign = word.find_first_of("+-", 1);
    const std::string_view base = word.substr(0, sign);
    int queue = -1;
    for (const Named& n : kQueues)
        if (EqualsNoCase(base, n.name)) queue = n.value;
    if (queue < 0) {
        // Only a named queue may have an offset, so a sign after an unknown base is an error and
        // not the start of a sum.
        if (sign != std::string_view::npos) throw std::invalid_argument("unknown queue '" + std::string(word) + "'");
        queue = ParseQueueNumber(word);
    } else if (sign != std::string_view::npos) {
        const int offset = ParseQueueNumber(word.substr(sign + 1));
        queue += word[sign] == '+' ? offset : -offset;
    }
    // Base and offset were each in range, but their sum need not be: "Overlay+2000" gives 6000 and
    // "Background-1500" gives -500, both refused.
    if (queue < 0 || queue > 5000) throw std::invalid_argument("queue " + std::to_string(queue) + " is outside 0..5000");
    return queue;
}

// ---------------------------------------------------------------------------------------------------
// The parser

enum class Section { None, Common, Vertex, Fragment };

// Serves one parse: state is never reset, and a throw may leave it half changed. The section rule
// is that at most one source section is open, its text is in m_buffer, and it reaches m_out only
// through CloseSection.
class Parser {
public:
    Parser(const ShaderFile::IncludeReader& includes, ShaderDesc& out) : m_includes(includes), m_out(out) {}

    void Run(std::string_view text) {
        size_t pos = 0;
        while (pos < text.size()) {
            // A last line without a line end has no "\n" to find; the minimum with the text's size
            // then ends it at the end of the text.
            const size_t end = std::min(text.find('\n', pos), text.size());
            // Counted before the line is handled, so that a throw from inside reports the 1-based
            // number of the line at fault. Errors from Finish carry the number of the last line.
            ++m_line;
            Line(text.substr(pos, end - pos));
            pos = end + 1;
        }
        Finish();
    }

    int LineNumber() const { return std::max(m_line, 1); }

private:
    void Line(std::string_view raw) {
        const std::string_view line = Trim(raw);
        // Tested before the section, so a line starting with @ is a directive even in the middle
        // of GLSL.
        if (!line.empty() && line.front() == '@') return Directive(line);
        // The raw line is kept, blank lines and comments included, so that the line numbers set by
        // #line stay right.
        if (m_section != Section::None) return AppendSource(std::string(raw) + "\n");
        if (line.empty() || line.starts_with("//")) return;
        throw std::invalid_argument("text outside a source section: '" + std::string(line.substr(0, 40)) + "'");
    }

    void Directive(std::string_view line) {
        const size_t space = line.find_first_of(" \t");
        // For "@ztest LEqual" the space is at 6, so the keyword is the 5 characters after the @.
        const std::string_view keyword = line.substr(1, space == std::string_view::npos ? std::string_view::npos : space - 1);
        const std::string_view rest = space == std::string_view::npos ? std::string_view{} : Trim(line.substr(space));
        // Handled before CloseSection because an include adds to the open section; every other
        // directive ends it.
        if (keyword == "include") return Include(rest);
        // Must come before the directive acts. The text gathered so far belongs to the state
        // before it: an @common ended by the first @pass is shared by all passes only because no
        // pass exists yet when it is stored.
        CloseSection();
        if (keyword == "shader") return ShaderName(rest);
        // Since ShaderName is handled above, this makes @shader the first directive that can
        // succeed.
        if (m_out.name.empty()) throw std::invalid_argument("the file must start with @shader \"Name\"");
        if (keyword == "queue") return Single(rest, [&](const std::string& w) { m_out.renderQueue = ParseQueue(w); });
        if (keyword == "property") return Property(rest);
        if (keyword == "pass") return Pass(rest);
        if (keyword == "common") return Source(Section::Common, rest);
        if (keyword == "vertex") return Source(Section::Vertex, rest);
        if (keyword == "fragment") return Source(Section::Fragment, rest);
        return State(keyword, rest);
    }

    template <class F> void Single(std::string_view rest, F apply) {
        const std::vector<std::string> words = Words(rest);
        if (words.size() != 1) throw std::invalid_argument("expected one value, found " + std::to_string(words.size()));
        apply(words[0]);
    }

    void ShaderName(std::string_view rest) {
        if (!m_out.name.empty()) throw std::invalid_argument("a second @shader line");
        const std::vector<std::string> words = Words(rest);
        if (words.size() != 1 || words[0].empty()) throw std::invalid_argument("@shader needs one quoted name");
        m_out.name = words[0];
    }

    void Property(std::string_view rest) {
        if (!m_out.passes.empty()) throw std::invalid_argument("properties must come before the first @pass");
        const std::vector<std::string> words = Words(rest);
        if (words.size() < 2) throw std::invalid_argument("@property needs a name and a type");
        ShaderPropertyDesc p;
        p.name = words[0];
        if (!IsIdentifier(p.name)) throw std::invalid_argument("property name '" + p.name + "' is not a GLSL identifier");
        for (const ShaderPropertyDesc& other : m_out.properties)
            if (other.name == p.name) throw std::invalid_argument("property " + p.name + " is declared twice");
        const std::string& type = words[1];
        const std::string_view value = words.size() > 2 ? Trim(rest.substr(rest.find(type) + type.size())) : std::string_view{};
        if (type == "float" || type == "int") {
            p.type = type == "float" ? ShaderPropertyType::Float : ShaderPropertyType::Int;
            const std::vector<float> n = ParseNumbers(value);
            if (n.size() > 1) throw std::invalid_argument(type + " property " + p.name + " takes one number");
            p.defaultValue.x = n.empty() ? 0.0f : n[0];
        } else if (type == "vector" || type == "color") {
            p.type = type == "vector" ? ShaderPropertyType::Vector : ShaderPropertyType::Color;
            const std::vector<float> n = ParseNumbers(value);
            // Numbers left out keep these defaults: a color of "(1, 0.5)" becomes (1, 0.5, 1, 1),
            // and a vector of the same text (1, 0.5, 0, 0).
            Vector4 v = type == "color" ? Vector4(1, 1, 1, 1) : Vector4::Zero;
            for (size_t i = 0; i < n.size(); ++i) v[int(i)] = n[i];
            p.defaultValue = v;
        } else if (type == "matrix") {
            p.type = ShaderPropertyType::Matrix;
            if (!value.empty()) throw std::invalid_argument("matrix property " + p.name + " takes no default");
        } else if (type == "texture") {
            p.type = ShaderPropertyType::Texture;
            p.defaultTexture = value.empty() ? "white" : std::string(value);
            if (p.defaultTexture != "white" && p.defaultTexture != "black" && p.defaultTexture != "gray" &&
                p.defaultTexture != "normal")
                throw std::invalid_argument("texture default '" + p.defaultTexture + "' is not white, black, gray or normal");
        } else {
            throw std::invalid_argument("unknown property type '" + type + "'");
        }
        m_out.properties.push_back(std::move(p));
    }

    void Pass(std::string_view rest) {
        CloseSection();
        const std::vector<std::string> words = Words(rest);
        if (words.size() > 1) throw std::invalid_argument("@pass takes at most one quoted name");
        // Copies the state given before the first @pass; state directives after this line change
        // only the new pass.
        ShaderPassDesc pass = m_defaults;
        pass.name = words.empty() ? std::string() : words[0];
        m_out.passes.push_back(std::move(pass));
        // Starts again from the shared part, which drops the previous pass's own @common.
        m_passCommon = m_common;
    }

    // The reference may dangle once a pass is added, so use it within one directive.
    ShaderPassDesc& StateTarget() { return m_out.passes.empty() ? m_defaults : m_out.passes.back(); }

    void State(std::string_view keyword, std::string_view rest) {
        CloseSection();
        const std::vector<std::string> words = Words(rest);
        ShaderPassDesc& p = StateTarget();
        auto expect = [&](size_t n) {
            if (words.size() != n)
                throw std::invalid_argument("@" + std::string(keyword) + " takes " + std::to_string(n) + " value(s)");
        };
        if (keyword == "ztest") {
            expect(1);
            p.zTest = ParseState(words[0], kCompare, 8, "depth test");
        } else if (keyword == "zwrite") {
            expect(1);
            p.zWrite = ParseState(words[0], kOnOff, 1, "depth write");
        } else if (keyword == "cull") {
            expect(1);
            p.cull = ParseState(words[0], kCull, 2, "cull mode");
        } else if (keyword == "blend") {
            // "Off" stands for the factors One and Zero, so the source replaces what is there. It
            // lets a pass cancel a blend set before the first @pass.
            if (words.size() == 1 && EqualsNoCase(words[0], "Off")) {
                p.srcBlend = {1.0f, {}};
                p.dstBlend = {0.0f, {}};
                return;
            }
            expect(2);
            p.srcBlend = ParseState(words[0], kBlend, 10, "blend factor");
            p.dstBlend = ParseState(words[1], kBlend, 10, "blend factor");
        } else if (keyword == "offset") {
            expect(2);
            p.offsetFactor = ParseFloatState(words[0]);
            p.offsetUnits = ParseFloatState(words[1]);
        } else if (keyword == "colormask") {
            expect(1);
            p.colorMask = ParseColorMask(words[0]);
        } else {
            throw std::invalid_argument("unknown directive '@" + std::string(keyword) + "'");
        }
    }

    // Opens a section; the lines that follow go to m_buffer. An @common may appear more than once
    // and is added up, but a pass takes one @vertex and one @fragment.
    void Source(Section section, std::string_view rest) {
        CloseSection();
        if (!rest.empty()) throw std::invalid_argument("nothing may follow @" + std::string(SectionName(section)));
        if (section != Section::Common && m_out.passes.empty())
            throw std::invalid_argument(std::string("@") + SectionName(section) + " outside a @pass");
        if (section != Section::Common) {
            std::string& target = section == Section::Vertex ? m_out.passes.back().vertexSource
                                                             : m_out.passes.back().fragmentSource;
            // Works for an empty earlier section too, because its stored text holds at least the
            // #line line.
            if (!target.empty()) throw std::invalid_argument(std::string("a second @") + SectionName(section) + " in one pass");
        }
        m_section = section;
        m_buffer = "#line " + std::to_string(m_line + 1) + "\n";
    }

    // Copies an include file into the open section, calling itself for nested includes. The
    // include's lines do not advance m_line, so a mistake inside it is reported at the @include
    // line of the shader file.
    void Include(std::string_view rest) {
        if (m_section == Section::None) throw std::invalid_argument("@include outside a source section");
        const std::vector<std::string> words = Words(rest);
        if (words.size() != 1 || words[0].empty()) throw std::invalid_argument("@include needs one quoted file name");
        // Also what stops a file that includes itself.
        if (m_includeDepth >= ShaderFile::MaxIncludeDepth)
            throw std::invalid_argument("includes nest deeper than " + std::to_string(ShaderFile::MaxIncludeDepth));
        // An empty reader means there are no includes to find. The reader may throw
        // invalid_argument itself to give a more exact reason.
        std::optional<std::string> text = m_includes ? m_includes(words[0]) : std::nullopt;
        if (!text) throw std::invalid_argument("include file '" + words[0] + "' not found");
        ++m_includeDepth;
        AppendSource("#line 1\n");
        size_t pos = 0;
        // With <=, the text after the last line end is a line too, so each include ends in a line
        // end and the next source line cannot join its last one. An empty file adds one blank
        // line.
        while (pos <= text->size()) {
            const size_t end = std::min(text->find('\n', pos), text->size());
            const std::string_view line = std::string_view(*text).substr(pos, end - pos);
            // 8 is the length of "@include"; what remains is the quoted name.
            if (Trim(line).starts_with("@include")) Include(Trim(Trim(line).substr(8)));
            else if (Trim(line).starts_with("@")) throw std::invalid_argument("include file '" + words[0] + "' holds a directive");
            else AppendSource(std::string(line) + "\n");
            pos = end + 1;
        }
        AppendSource("#line " + std::to_string(m_line + 1) + "\n");
        --m_includeDepth;
    }

    // The limit is checked before the text is added and applies to one section. It is needed on
    // top of the depth limit because a file that includes another several times multiplies the
    // text at each level.
    void AppendSource(const std::string& text) {
        if (m_buffer.size() + text.size() > ShaderFile::MaxFileSize * 4)
            throw std::invalid_argument("the sources grow beyond " + std::to_string(ShaderFile::MaxFileSize * 4) + " bytes");
        m_buffer += text;
    }

    // Stores the open section and leaves none open; with none open it changes nothing, so calling
    // it twice does no harm. The common text is joined in at this moment, so an @common placed
    // after a pass's @vertex reaches only the @fragment that follows.
    void CloseSection() {
        switch (m_section) {
        case Section::Common:
            if (m_out.passes.empty()) m_common += m_buffer;
            else m_passCommon += m_buffer;
            break;
        case Section::Vertex: m_out.passes.back().vertexSource = m_passCommon + m_buffer; break;
        case Section::Fragment: m_out.passes.back().fragmentSource = m_passCommon + m_buffer; break;
        case Section::None: break;
        }
        m_section = Section::None;
        m_buffer.clear();
    }

    void Finish() {
        // The last section has no directive after it to close it; without this call its source
        // would be lost and its pass reported as incomplete.
        CloseSection();
        if (m_out.name.empty()) throw std::invalid_argument("no @shader line");
        if (m_out.passes.empty()) throw std::invalid_argument("no @pass");
        for (size_t i = 0; i < m_out.passes.size(); ++i) {
            const ShaderPassDesc& p = m_out.passes[i];
            if (p.vertexSource.empty() || p.fragmentSource.empty())
                throw std::invalid_argument("pass " + std::to_string(i) + " lacks a @vertex or @fragment section");
        }
    }

    // Beyond the letters, digits and underscores of GLSL, refuses the prefixes gl_, which GLSL
    // reserves, and fig_. The prefix test is case-sensitive.
    static bool IsIdentifier(std::string_view s) {
        if (s.empty() || (s[0] >= '0' && s[0] <= '9')) return false;
        for (char c : s)
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
        return s.substr(0, 3) != "gl_" && s.substr(0, 4) != "fig_";
    }

    static const char* SectionName(Section s) {
        return s == Section::Common ? "common" : s == Section::Vertex ? "vertex" : "fragment";
    }

    // Both references are to arguments of Parse, so a Parser must not outlive that call.
    const ShaderFile::IncludeReader& m_includes;
    ShaderDesc& m_out;
    ShaderPassDesc m_defaults;
    Section m_section = Section::None;
    std::string m_buffer;
    std::string m_common;     // @common before the first pass: shared by all passes
    std::string m_passCommon; // the shared part plus the current pass's own @common
    int m_line = 0;
    int m_includeDepth = 0;
};

} // namespace

bool ShaderFile::Parse(std::string_view text, std::string_view fileName, const IncludeReader& includes,
                       ShaderDesc& out, std::string& error) {
    // Clears what the caller's description held before, since the parser adds to its lists and
    // treats a name already there as a second @shader.
    out = ShaderDesc{};
    if (text.size() > MaxFileSize) {
        error = std::string(fileName) + ": the file is larger than " + std::to_string(MaxFileSize) + " bytes";
        return false;
    }
    if (text.find('\0') != std::string_view::npos) {
        error = std::string(fileName) + ": the file holds a NUL byte (not a text file)";
        return false;
    }
    Parser parser(includes, out);
    try {
        parser.Run(text);
    } catch (const std::invalid_argument& e) {
        // Gives messages such as "grid.shader:12: no @pass". The description is emptied again so
        // that a failure never leaves half a shader behind.
        error = std::string(fileName) + ":" + std::to_string(parser.LineNumber()) + ": " + e.what();
        out = ShaderDesc{};
        return false;
    }
    return true;
}

// Decides by the first line that is neither blank nor a // comment and never looks further, so an
// error later in the file does not hide the name. An unclosed quote or a wrong number of words
// gives an empty name instead of an exception.
std::string ShaderFile::ReadName(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t end = std::min(text.find('\n', pos), text.size());
        const std::string_view line = Trim(text.substr(pos, end - pos));
        pos = end + 1;
        if (line.empty() || line.starts_with("//")) continue;
        if (!line.starts_with("@shader")) return {};
        try {
            const std::vector<std::string> words = Words(line.substr(7));
            return words.size() == 1 ? words[0] : std::string();
        } catch (const std::invalid_argument&) {
            return {};
        }
    }
    return {};
}

} // namespace fig
