/*
 * Checks JSON parsing from both sides: what accepted text yields, and which message and place are
 * reported for text that is refused. Each test parses into a JsonDocument, whose Parse returns
 * false and fills an error string on failure, and then walks the JsonValue tree from Root. Offsets
 * taken from values go back to the same document's Place, which turns them into a line and column
 * counted from 1. The document stays in scope for as long as its values are read.
 */
#include "platform/core/JsonDocument.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace fig {
namespace {

TEST(JsonDocumentTest, ReadsValuesInFileOrder) {
    JsonDocument doc;
    std::string error;
    // The keys are deliberately out of alphabetical order, so a container that sorted them would
    // give "abe" below rather than "bae".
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
    // Whether a number counts as an integer depends on how it is written: -2.5e1 equals -25 but
    // has a fraction and an exponent.
    EXPECT_FALSE((*it).IsInteger());
    EXPECT_EQ((*it).Double(), -25.0);
    EXPECT_EQ((*it).Text(), "-2.5e1");

    EXPECT_TRUE(root.Find("a").Find("deep").IsObject());
    EXPECT_EQ(root.Find("a").Find("deep").Size(), 0u);
    // A failed lookup gives a value that tests false instead of throwing, both for a missing key
    // and for a lookup in an array.
    EXPECT_FALSE(root.Find("missing"));
    EXPECT_FALSE(list.Find("b")); // not an object
    EXPECT_EQ(root.Find("e").begin(), root.Find("e").end());
}

TEST(JsonDocumentTest, DecodesEscapesAndKeepsUtf8) {
    JsonDocument doc;
    std::string error;
    // A raw string literal, so the backslashes reach the parser and it is the parser that decodes
    // them.
    ASSERT_TRUE(doc.Parse(R"(["a\"b\\c\/d\b\f\n\r\t", "\u00e9\u4e2d\ud83d\ude00", "plain 左", ""])", error)) << error;
    std::vector<std::string> strings;
    for (JsonValue item : doc.Root()) strings.emplace_back(item.String());
    EXPECT_EQ(strings[0], "a\"b\\c/d\b\f\n\r\t");
    // The last two escapes are a surrogate pair that must be joined before encoding: 0xD83D and
    // 0xDE00 make U+1F600, which is the four bytes F0 9F 98 80. Encoding each half by itself would
    // give invalid UTF-8.
    EXPECT_EQ(strings[1], "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80");
    EXPECT_EQ(strings[2], "plain \xE5\xB7\xA6");
    EXPECT_EQ(strings[3], "");
}

TEST(JsonDocumentTest, NumbersKeepRangeAndExactness) {
    JsonDocument doc;
    std::string error;
    ASSERT_TRUE(doc.Parse("[9223372036854775807, -9223372036854775808, 9223372036854775808, 0.1, 1e-400, -0, 2 ]", error)) << error;
    std::vector<JsonValue> n;
    for (JsonValue v : doc.Root()) n.push_back(v);
    EXPECT_TRUE(n[0].IntFits());
    EXPECT_EQ(n[0].Int(), INT64_MAX);
    EXPECT_EQ(n[1].Int(), INT64_MIN);
    EXPECT_TRUE(n[2].IsInteger());
    // 9223372036854775808 is one more than INT64_MAX. It is still an integer by its spelling, so
    // callers must ask IntFits before using Int. As a power of two, 2^63, it is exact as a double.
    EXPECT_FALSE(n[2].IntFits());
    EXPECT_EQ(n[2].Double(), 9223372036854775808.0);
    EXPECT_EQ(n[3].Double(), 0.1);
    EXPECT_EQ(n[4].Double(), 0.0);
    EXPECT_EQ(n[5].Int(), 0);
    EXPECT_EQ(n[6].Text(), "2"); // without the space before ']'

    // Exponents beyond a double's are fine where the value is zero or underflows to it.
    ASSERT_TRUE(doc.Parse("[0e4088888888888888888888888888888880, -0.0E+99999999999999999999, 1e-99999999999999999999]", error))
        << error;
    for (JsonValue v : doc.Root()) EXPECT_EQ(v.Double(), 0.0) << v.Text();
    // Here the number is the whole document, with blanks around it, so its end is not marked by a
    // bracket or comma.
    ASSERT_TRUE(doc.Parse(" 0e4088888888888888888888888888888880\n", error)) << error;
    EXPECT_EQ(doc.Root().Double(), 0.0);
    EXPECT_FALSE(doc.Parse("0e4088888888888888888888888888888880 1", error));
    // The place is that of the stray second value, past the long number and the space after it.
    EXPECT_EQ(error, "line 1, column 38: unexpected text after the value");
}

TEST(JsonDocumentTest, ValuesAndKeysKnowTheirPlace) {
    JsonDocument doc;
    std::string error;
    ASSERT_TRUE(doc.Parse("{\"a\": 1,\n  \"list\": [true, {\"b\": \"x\"}]}", error)) << error;
    const JsonValue list = doc.Root().Find("list");
    EXPECT_EQ(doc.Place(list.KeyOffset()), "line 2, column 3");
    EXPECT_EQ(doc.Place(list.Offset()), "line 2, column 11");
    // Steps over true to the second element, the object that holds "b".
    const JsonValue b = (*++list.begin()).Find("b");
    EXPECT_EQ(doc.Place(b.Offset()), "line 2, column 24");
    EXPECT_EQ(doc.Place(doc.Root().Offset()), "line 1, column 1");
}

TEST(JsonDocumentTest, RefusesWhatIsNotJsonWithItsPlace) {
    struct Case {
        std::string text;
        // A part of the expected message, not all of it. An empty string means that any message
        // will do.
        std::string error;
    };
    // Where a row names a column, it is that of the offending character: in "[1, 2,]" the bracket
    // after the comma is the seventh, and in "falsei" the extra letter is the sixth. The row with
    // the zero byte passes its length of 4, since a plain literal would stop at that byte and
    // become valid JSON.
    const Case cases[] = {
        {"", "the text is empty"},
        {"   \n  ", "the text is empty"},
        {"{\"a\": 1,}", "a misplaced or missing comma"},
        {"[1, 2,]", "line 1, column 7"},
        {"[1 2]", "a misplaced or missing comma"},
        {"{\"a\" 1}", "a misplaced or missing comma"},
        {"{\"a\": 1}\n{", "line 2, column 1: unexpected text after the value"},
        {"// note\n{}", ""},
        {"{'a': 1}", ""},
        {"[01]", "line 1, column 2: a malformed number"},
        {"[1.]", "a malformed number"},
        {"[1e+]", "a malformed number"},
        {"[-]", "line 1, column 2"},
        {"falsei", "line 1, column 6: unexpected text after the value"},
        {"[1e400]", "a malformed number or one beyond a double"},
        {"[1e99999999999999999999]", "a malformed number or one beyond a double"},
        {"[01e99999999999999999999]", "a malformed number"},
        {"[0.e99999999999999999999]", "a malformed number"},
        {"[NaN]", ""},
        {"[tru]", "line 1, column 2: expected a value"},
        {"[nul]", "line 1, column 2: expected a value"},
        {"[\"a", "the text ends inside a string"},
        {"[\"a\tb\"]", "a control character inside a string"},
        {"[\"\\x\"]", "line 1, column 2: a bad escape in a string"},
        {"[\"\\u12G4\"]", "a bad escape in a string"},
        {"[\"\\ud800\"]", "a bad escape in a string"},
        {"[\"\\udc00\"]", "a bad escape in a string"},
        {"[\"\xC0\xAF\"]", "invalid UTF-8"},
        {"[\"\xED\xA0\x80\"]", "invalid UTF-8"},     // an encoded surrogate
        {"[\"\xF4\x90\x80\x80\"]", "invalid UTF-8"}, // above U+10FFFF
        {"[\"\xE4\xB8\"]", "invalid UTF-8"},           // cut short
        // The repeated key is named where it stands, not where its object starts.
        {"{\"k\": 1,\n \"j\": 2, \"k\": 3}", "line 2, column 10: duplicate key \"k\" in an object"},
        {"[{\"a\": {\"k\": 1, \"k\": 1}}]", "line 1, column 17: duplicate key \"k\""},
        {std::string(129, '[') + std::string(129, ']'), "line 1, column 129: nested deeper than 128 levels"},
        {std::string(100000, '['), "nested deeper than 128 levels"},
        {std::string("[1]\0", 4), ""},
    };
    for (const Case& c : cases) {
        JsonDocument doc;
        std::string error;
        EXPECT_FALSE(doc.Parse(c.text, error)) << c.text;
        // This check carries the rows with an empty expectation, because searching for an empty
        // string succeeds in any message.
        EXPECT_FALSE(error.empty()) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << "\n  got: " << error;
    }
    JsonDocument deepest;
    std::string error;
    // The limit itself is allowed: 128 levels parse, while the table above refuses 129.
    EXPECT_TRUE(deepest.Parse(std::string(128, '[') + std::string(128, ']'), error)) << error;
}

TEST(JsonDocumentTest, ADuplicateAmongManyKeysIsFound) {
    std::string text = "{";
    for (int i = 0; i < 40; ++i) text += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
    text += "\"k7\": 0}";
    JsonDocument doc;
    std::string error;
    EXPECT_FALSE(doc.Parse(text, error));
    EXPECT_NE(error.find("duplicate key \"k7\""), std::string::npos) << error;
    // The text is one line ending in "k7": 0}, which is 8 characters. The repeated key's opening
    // quote is therefore at index size - 8, or column size - 7.
    EXPECT_NE(error.find("column " + std::to_string(text.size() - 7)), std::string::npos) << error;
}

} // namespace
} // namespace fig
