#pragma once
// JsonDocument: a strict, read-only JSON reader (RFC 8259) for the files the engine loads often and
// large (scene files, templates). It parses into one flat array of nodes, with strings viewing the
// source text where they have no escapes, which is several times faster than a tree of maps.
// nlohmann-json still writes these files and reads everything else.
//
//   JsonDocument doc;
//   std::string error;
//   if (!doc.Parse(text, error)) ...;  // "line 3, column 14: expected ':' after an object key"
//   for (JsonValue object : doc.Root().Find("objects")) ...
//
// Refused: anything RFC 8259 forbids (trailing commas, comments, single quotes, control characters
// in strings, invalid UTF-8, lone surrogates, leading zeros, NaN), duplicate keys in one object,
// nesting deeper than MaxDepth. The source text must outlive the document.
#include <cstdint>
#include <deque>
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
    // The value as written in the source (numbers in error messages).
    std::string_view Text() const;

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

    const JsonDocument* m_doc = nullptr;
    uint32_t m_index = 0;
};

class JsonDocument {
public:
    static constexpr int MaxDepth = 128;

    // False with `error` ("line L, column C: reason") when the text is not JSON.
    bool Parse(std::string_view text, std::string& error);
    JsonValue Root() const { return {this, 0}; }

private:
    friend class JsonValue;
    friend class JsonParser;

    struct Node {
        JsonType type = JsonType::Null;
        bool integer = false; // number without fraction or exponent
        bool fits = false;    // integer within int64_t
        bool flag = false;    // Bool
        uint32_t end = 0;     // one past the last node of this value's subtree
        uint32_t size = 0;    // elements or members
        int64_t i = 0;
        double d = 0;
        std::string_view text; // string contents, or the source text of a number
        std::string_view key;  // for object members
    };

    std::vector<Node> m_nodes;
    std::deque<std::string> m_unescaped; // strings that had escapes; a deque keeps views stable
};

} // namespace fig
