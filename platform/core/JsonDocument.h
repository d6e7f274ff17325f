#pragma once
// JsonDocument: a strict, read-only view of a JSON text (RFC 8259) for the files the engine loads
// often and large (scene files, templates). simdjson reads the text; the document keeps one flat
// array of nodes in file order, each with its byte offset in the text, so readers can walk it in any
// order and name the line and column of a value they refuse. nlohmann-json still writes these
// files and reads everything else.
//
//   JsonDocument doc;
//   std::string error;
//   if (!doc.Parse(text, error)) ...;  // "line 3, column 14: duplicate key \"id\" in an object"
//   for (JsonValue object : doc.Root().Find("objects")) ...
//   doc.Place(value.Offset());         // "line 7, column 2"
//
// Refused: anything RFC 8259 forbids (simdjson's checks: trailing commas, comments, control
// characters in strings, invalid UTF-8, bad escapes, leading zeros, NaN, numbers beyond a double),
// duplicate keys in one object, and nesting deeper than MaxDepth. Strings and keys stay valid while
// the document lives and is not parsed again.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fig {

class JsonDocument;

enum class JsonType : uint8_t { Null, Bool, Number, String, Array, Object };

class JsonValue {
public:
    JsonValue() = default;

    // False for the value Find returns when there is no such key.
    explicit operator bool() const { return m_doc != nullptr; }

    JsonType Type() const;
    bool IsNull() const { return Type() == JsonType::Null; }
    bool IsBool() const { return Type() == JsonType::Bool; }
    bool IsNumber() const { return Type() == JsonType::Number; }
    // A number written without fraction or exponent.
    bool IsInteger() const;
    bool IsString() const { return Type() == JsonType::String; }
    bool IsArray() const { return Type() == JsonType::Array; }
    bool IsObject() const { return Type() == JsonType::Object; }

    bool Bool() const;
    // For IsInteger numbers: whether the value fits int64_t, and the value.
    bool IntFits() const;
    int64_t Int() const;
    double Double() const;
    std::string_view String() const;
    // Numbers: the value as written in the source (for error messages).
    std::string_view Text() const;

    // Where the value starts in the text, and for object members where their key starts.
    uint32_t Offset() const;
    uint32_t KeyOffset() const;

    // Arrays and objects: the number of elements or members, and iteration over them in file order.
    size_t Size() const;
    // Object members: the member's key.
    std::string_view Key() const;
    // The member with that key, or a false value.
    JsonValue Find(std::string_view key) const;

    class Iterator {
    public:
        JsonValue operator*() const { return {m_doc, m_index}; }
        Iterator& operator++();
        bool operator==(const Iterator& other) const { return m_index == other.m_index; }

    private:
        friend class JsonValue;
        Iterator(const JsonDocument* doc, uint32_t index) : m_doc(doc), m_index(index) {}
        const JsonDocument* m_doc;
        uint32_t m_index;
    };
    Iterator begin() const;
    Iterator end() const;

private:
    friend class JsonDocument;
    JsonValue(const JsonDocument* doc, uint32_t index) : m_doc(doc), m_index(index) {}
    const auto& GetNode() const;

    const JsonDocument* m_doc = nullptr;
    uint32_t m_index = 0;
};

// "null", "a boolean", "a number", "a string", "an array" or "an object", for refusals.
const char* JsonKindName(JsonValue value);

class JsonDocument {
public:
    static constexpr int MaxDepth = 128;
    // Longer texts are refused: offsets are 32-bit.
    static constexpr size_t MaxSize = 0xFFFFFFF0u;

    JsonDocument();
    ~JsonDocument();
    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;

    // False with `error` ("line L, column C: reason", or the reason alone where simdjson names no
    // place) when the text is not JSON.
    bool Parse(std::string_view text, std::string& error);
    JsonValue Root() const { return {this, 0}; }

    // "line L, column C" (1-based, columns in bytes) of a byte offset in the last parsed text.
    std::string Place(size_t offset) const;

private:
    friend class JsonValue;
    friend class JsonWalker;
    struct Reader;

    struct Node {
        JsonType type = JsonType::Null;
        bool integer = false; // number without fraction or exponent
        bool fits = false;    // integer within int64_t
        bool flag = false;    // Bool
        uint32_t end = 0;     // one past the last node of this value's subtree
        uint32_t size = 0;    // elements or members
        uint32_t offset = 0;
        uint32_t keyOffset = 0;
        int64_t i = 0;
        double d = 0;
        std::string_view text; // string contents, or the source text of a number
        std::string_view key;  // for object members
    };

    std::vector<Node> m_nodes;
    std::unique_ptr<Reader> m_reader;
};

// ---------------------------------------------------------------------------------------------------
// Inline: the reader calls these for every value.

inline const auto& JsonValue::GetNode() const { return m_doc->m_nodes[m_index]; }
inline JsonType JsonValue::Type() const { return m_doc ? GetNode().type : JsonType::Null; }
inline bool JsonValue::IsInteger() const { return IsNumber() && GetNode().integer; }
inline bool JsonValue::Bool() const { return GetNode().flag; }
inline bool JsonValue::IntFits() const { return GetNode().fits; }
inline int64_t JsonValue::Int() const { return GetNode().i; }
inline double JsonValue::Double() const { return GetNode().d; }
inline std::string_view JsonValue::String() const { return GetNode().text; }
inline std::string_view JsonValue::Text() const { return GetNode().text; }
inline uint32_t JsonValue::Offset() const { return m_doc ? GetNode().offset : 0; }
inline uint32_t JsonValue::KeyOffset() const { return m_doc ? GetNode().keyOffset : 0; }
inline size_t JsonValue::Size() const { return m_doc ? GetNode().size : 0; }
inline std::string_view JsonValue::Key() const { return GetNode().key; }

inline JsonValue::Iterator& JsonValue::Iterator::operator++() {
    m_index = m_doc->m_nodes[m_index].end;
    return *this;
}

} // namespace fig
