// Rich-text markup: styled spans from well-formed tags, the whole text plain when the markup is broken.
#include "platform/ui/RichText.h"

#include <gtest/gtest.h>

namespace fig::test {
namespace {

// Runs a table of markup strings through RichText::Parse and compares the returned spans one by
// one. Well-formed markup gives a span for each run of text in one style, with the tags removed.
// Markup that fails to parse gives a single unstyled span holding the source unchanged, tags
// included. The helpers below build that plain span and compare optional colours.
const Color kSky(0x66 / 255.0f, 0xCC / 255.0f, 1.0f);
// The last two hex digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
const Color kHalfRed(1.0f, 0.0f, 0.0f, 0x80 / 255.0f);

struct Case {
    const char* name;
    const char* markup;
    std::vector<RichSpan> spans;
};

// The colour is left unset, which is different from an explicit colour: no tag chose one.
std::vector<RichSpan> Plain(const char* text) {
    return {RichSpan{text, std::nullopt, false, false}};
}

// A set colour never equals an unset one. The tolerance of 0.001 absorbs float rounding but is
// below one step of an 8-bit channel (1 / 255, about 0.0039), so a channel that is off by one
// still fails.
bool Same(const std::optional<Color>& a, const std::optional<Color>& b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    return std::abs(a->r - b->r) < 1e-3f && std::abs(a->g - b->g) < 1e-3f && std::abs(a->b - b->b) < 1e-3f &&
           std::abs(a->a - b->a) < 1e-3f;
}

TEST(RichTextTest, ParsesTagsAndShowsBrokenMarkupPlainly) {
    // In the nested case "c" is red again, so closing a tag must restore the enclosing colour
    // instead of clearing it. The empty string gives no spans at all, not one empty span.
    const std::vector<Case> cases = {
        {"plain", "hello", Plain("hello")},
        {"empty", "", {}},
        {"colour",
         "a<color=#66CCFF>b</color>c",
         {{"a", {}, false, false}, {"b", kSky, false, false}, {"c", {}, false, false}}},
        {"alpha", "<color=#FF000080>x</color>", {{"x", kHalfRed, false, false}}},
        {"named", "<color=red>x</color>", {{"x", Color::Red, false, false}}},
        {"nested",
         "<color=red>a<color=#66CCFF>b</color>c</color>",
         {{"a", Color::Red, false, false}, {"b", kSky, false, false}, {"c", Color::Red, false, false}}},
        {"bold italic", "<b>a<i>b</i></b>", {{"a", {}, true, false}, {"b", {}, true, true}}},
        {"chinese", "<color=red>姿势</color>", {{"姿势", Color::Red, false, false}}},
        {"unterminated", "<color=red>abc", Plain("<color=red>abc")},
        {"no closing bracket", "a<color=red", Plain("a<color=red")},
        {"bad colour", "<color=#GG0000>x</color>", Plain("<color=#GG0000>x</color>")},
        {"unknown name", "<color=teal-ish>x</color>", Plain("<color=teal-ish>x</color>")},
        {"stray close", "x</color>", Plain("x</color>")},
        {"crossed", "<b><i>x</b></i>", Plain("<b><i>x</b></i>")},
        {"not a tag", "a < b <br> c", Plain("a < b <br> c")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<RichSpan> spans = RichText::Parse(c.markup);
        // The loop indexes both lists by the same i, so a difference in length has to stop the
        // test here.
        ASSERT_EQ(spans.size(), c.spans.size());
        for (size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].text, c.spans[i].text);
            EXPECT_TRUE(Same(spans[i].color, c.spans[i].color)) << i;
            EXPECT_EQ(spans[i].bold, c.spans[i].bold);
            EXPECT_EQ(spans[i].italic, c.spans[i].italic);
        }
    }
}

} // namespace
} // namespace fig::test
