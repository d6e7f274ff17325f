#include "platform/core/JsonDocument.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace fig {
namespace {

TEST(JsonDocumentTest, ReadsValuesInFileOrder) {
    JsonDocument doc;
    std::string error;
    const std::string text = R"( {"b": [1, -2.5e1, true, null, "x"], "a": {"deep": {}}, "e": []} )";
    ASSERT_TRUE(doc.Parse(text, error)) << error;
    const JsonValue root = doc.Root();
    ASSERT_TRUE(root.IsObject());
    EXPECT_EQ(root.Size(), 3u);
    std::string keys;
    for (JsonValue member : root) keys += member.Key();
    EXPECT_EQ(keys, "bae");

    const JsonValue list = root.Find("b");
    ASSERT_TRUE(list.IsArray());
    EXPECT_EQ(list.Size(), 5u);
    std::vector<JsonType> types;
    for (JsonValue item : list) types.push_back(item.Type());
    EXPECT_EQ(types, (std::vector<JsonType>{JsonType::Number, JsonType::Number, JsonType::Bool, JsonType::Null, JsonType::String}));
    JsonValue::Iterator it = list.begin();
    EXPECT_TRUE((*it).IsInteger());
    EXPECT_EQ((*it).Int(), 1);
    ++it;
    EXPECT_FALSE((*it).IsInteger());
    EXPECT_EQ((*it).Double(), -25.0);
    EXPECT_EQ((*it).Text(), "-2.5e1");

    EXPECT_TRUE(root.Find("a").Find("deep").IsObject());
    EXPECT_EQ(root.Find("a").Find("deep").Size(), 0u);
    EXPECT_FALSE(root.Find("missing"));
    EXPECT_FALSE(list.Find("b")); // not an object
    EXPECT_EQ(root.Find("e").begin(), root.Find("e").end());
}

TEST(JsonDocumentTest, DecodesEscapesAndKeepsUtf8) {
    JsonDocument doc;
    std::string error;
    ASSERT_TRUE(doc.Parse(R"(["a\"b\\c\/d\b\f\n\r\t", "\u00e9\u4e2d\ud83d\ude00", "plain 左", ""])", error)) << error;
    std::vector<std::string> strings;
    for (JsonValue item : doc.Root()) strings.emplace_back(item.String());
    EXPECT_EQ(strings[0], "a\"b\\c/d\b\f\n\r\t");
    EXPECT_EQ(strings[1], "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80");
    EXPECT_EQ(strings[2], "plain \xE5\xB7\xA6");
    EXPECT_EQ(strings[3], "");
}

TEST(JsonDocumentTest, NumbersKeepRangeAndExactness) {
    JsonDocument doc;
    std::string error;
    ASSERT_TRUE(doc.Parse("[9223372036854775807, -9223372036854775808, 9223372036854775808, 0.1, 1e400, 1e-400, -0]", error));
    std::vector<JsonValue> n;
    for (JsonValue v : doc.Root()) n.push_back(v);
    EXPECT_TRUE(n[0].IntFits());
    EXPECT_EQ(n[0].Int(), INT64_MAX);
    EXPECT_EQ(n[1].Int(), INT64_MIN);
    EXPECT_TRUE(n[2].IsInteger());
    EXPECT_FALSE(n[2].IntFits());
    EXPECT_EQ(n[3].Double(), 0.1);
    EXPECT_TRUE(std::isinf(n[4].Double()));
    EXPECT_EQ(n[5].Double(), 0.0);
    EXPECT_EQ(n[6].Int(), 0);
}

TEST(JsonDocumentTest, RefusesWhatIsNotJsonWithItsPlace) {
    struct Case {
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"", "line 1, column 1: the text is empty"},
        {"   \n  ", "line 2, column 3: the text is empty"},
        {"{\"a\": 1,}", "line 1, column 9: expected a key in double quotes"},
        {"[1, 2,]", "line 1, column 7: expected a value"},
        {"[1 2]", "line 1, column 4: expected ',' or ']' in an array"},
        {"{\"a\" 1}", "line 1, column 6: expected ':' after an object key"},
        {"{\"a\": 1}\n{", "line 2, column 1: unexpected text after the value"},
        {"// note\n{}", "line 1, column 1: expected a value"},
        {"{'a': 1}", "line 1, column 2: expected a key in double quotes"},
        {"[01]", "line 1, column 3: a number cannot start with 0"},
        {"[1.]", "line 1, column 4: expected a digit after '.'"},
        {"[1e+]", "line 1, column 5: expected a digit in the exponent"},
        {"[-]", "line 1, column 3: expected a digit"},
        {"[NaN]", "line 1, column 2: expected a value"},
        {"[tru]", "line 1, column 2: expected a value"},
        {"[\"a", "line 1, column 4: the text ends inside a string"},
        {"[\"a\tb\"]", "line 1, column 4: a control character inside a string"},
        {"[\"\\x\"]", "line 1, column 4: an unknown escape in a string"},
        {"[\"\\u12G4\"]", "line 1, column 7: expected four hex digits after \\u"},
        {"[\"\\ud800\"]", "a lone high surrogate in a string"},
        {"[\"\\udc00\"]", "a lone low surrogate in a string"},
        {"[\"\xC0\xAF\"]", "line 1, column 3: invalid UTF-8 in a string"},
        {"[\"\xED\xA0\x80\"]", "invalid UTF-8 in a string"},   // an encoded surrogate
        {"[\"\xF4\x90\x80\x80\"]", "invalid UTF-8 in a string"}, // above U+10FFFF
        {"[\"\xE4\xB8\"]", "invalid UTF-8 in a string"},         // cut short
        {"{\"k\": 1, \"j\": 2, \"k\": 3}", "line 1, column 1: duplicate key \"k\" in an object"},
        {std::string(129, '[') + std::string(129, ']'), "line 1, column 129: nested deeper than 128 levels"},
        {std::string("[1]\0", 4), "line 1, column 4: unexpected text after the value"},
    };
    for (const Case& c : cases) {
        JsonDocument doc;
        std::string error;
        EXPECT_FALSE(doc.Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << "\n  got: " << error;
    }
    JsonDocument deepest;
    std::string error;
    EXPECT_TRUE(deepest.Parse(std::string(128, '[') + std::string(128, ']'), error)) << error;
}

} // namespace
} // namespace fig
