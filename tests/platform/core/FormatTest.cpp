/*
 * Checks a formatter that replaces numbered placeholders in a pattern with its arguments written
 * as text. A table of patterns, run with fixed arguments, covers which placeholders are
 * recognised; the separate tests cover how arguments become text and that inserted text isn't
 * scanned again.
 */
#include "platform/core/Format.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>

namespace fig {
namespace {

struct FormatCase {
    const char* pattern;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show a failing parameter as
// its pattern instead of as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << '"' << c.pattern << '"';
}

class FormatPatternTest : public testing::TestWithParam<FormatCase> {};

// Every pattern is formatted with the same three arguments: "a", 7 and 2.5.
TEST_P(FormatPatternTest, ReplacesKnownIndicesAndLeavesTheRest) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(Format(c.pattern, "a", 7, 2.5), c.expected) << "pattern: " << c.pattern;
}

// Anything but a plain index with an argument behind it stays as written, including signs, spaces
// and missing braces. In "{{0}}" the outer braces are ordinary text, so the result is "{a}".
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatPatternTest,
    testing::Values(FormatCase{"", ""}, FormatCase{"no placeholders", "no placeholders"},
                    FormatCase{"{0}", "a"},
                    FormatCase{"type {0} already registered.", "type a already registered."},
                    FormatCase{"{1} and {0}", "7 and a"}, FormatCase{"{0}{0}-{0}", "aa-a"},
                    FormatCase{"{2}", "2.5"}, FormatCase{"{3}", "{3}"}, FormatCase{"{0} {9} {1}", "a {9} 7"},
                    FormatCase{"{}", "{}"}, FormatCase{"{x}", "{x}"}, FormatCase{"{-1}", "{-1}"},
                    FormatCase{"{ 0}", "{ 0}"}, FormatCase{"{0", "{0"}, FormatCase{"}{0}{", "}a{"},
                    FormatCase{"{{0}}", "{a}"}, FormatCase{"{10}", "{10}"},
                    // 2^64 and 2^64 + 1 must not wrap round to a valid index.
                    FormatCase{"{18446744073709551616}", "{18446744073709551616}"},
                    FormatCase{"{18446744073709551617}", "{18446744073709551617}"}));

struct Point {
    int x;
    int y;
};

// Has to be in Point's namespace, so that the formatter's template finds it through
// argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const Point& p) {
    return out << '(' << p.x << ", " << p.y << ')';
}

TEST(FormatTest, WritesEachArgumentKindAsText) {
    const std::string text = "str";
    const std::string_view view = "view";
    EXPECT_EQ(Format("{0}|{1}|{2}|{3}", text, view, "lit", std::string()), "str|view|lit|");
    EXPECT_EQ(Format("{0} {1} {2} {3}", -12, 3u, 0.5f, 'c'), "-12 3 0.5 c");
    EXPECT_EQ(Format("at {0}", Point{1, -2}), "at (1, -2)");
}

TEST(FormatTest, NullCharPointerIsWrittenAsEmptyText) {
    const char* missing = nullptr;
    EXPECT_EQ(Format("[{0}]", missing), "[]");
}

TEST(FormatTest, SubstitutedTextIsNotExpandedAgain) {
    // The first argument puts "{1}" into the output, where it stays. A second pass over the result
    // would give "xx".
    EXPECT_EQ(Format("{0}{1}", "{1}", "x"), "{1}x");
    EXPECT_EQ(Format("{0}", "{0}"), "{0}");
}

TEST(FormatTest, PatternWithoutArgumentsIsUnchanged) {
    // Without arguments, index 0 has nothing behind it and the placeholder remains.
    EXPECT_EQ(Format("item with name {0} registered"), "item with name {0} registered");
}

} // namespace
} // namespace fig
