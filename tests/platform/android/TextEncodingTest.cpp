// Text across the host boundary: UTF-16 and UTF-8 both ways, ill-formed input, log quoting.
#include "platform/android/TextEncoding.h"

#include <gtest/gtest.h>

namespace fig {
namespace {

TEST(TextEncodingTest, WellFormedTextRoundTrips) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    // The string with a NUL is given its length, since building it from the bare literal would
    // stop at the NUL. The last row walks the edges of the encoded lengths: U+0080 and U+07FF take
    // two bytes, U+0800 and U+FFFF three, U+10FFFF four.
    const Case cases[] = {
        {"", u""},
        {"Reward", u"Reward"},
        {"观看视频解锁", u"观看视频解锁"},
        {"\xF0\x9F\x8E\x81 gift", u"\U0001F381 gift"}, // a surrogate pair in UTF-16
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF4\x8F\xBF\xBF", u"\u0080\u07FF\u0800\uFFFF\U0010FFFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_TRUE(IsValidUtf8(c.utf8));
        EXPECT_EQ(Utf16FromUtf8(c.utf8), c.utf16);
        EXPECT_EQ(Utf8FromUtf16(c.utf16), c.utf8);
    }
}

TEST(TextEncodingTest, IllFormedUtf8IsRefusedAndEachBadByteBecomesAReplacement) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    // The count goes by bytes, not by sequences: E4 B8 without its third byte gives two
    // replacements, and the surrogate ED A0 80 gives three. Good characters next to a bad byte are
    // kept.
    const Case cases[] = {
        {"\x80", u"\uFFFD"},                               // stray continuation
        {"a\xE4\xB8", u"a\uFFFD\uFFFD"},                   // truncated sequence
        {"\xC0\x80", u"\uFFFD\uFFFD"},                     // overlong NUL (Java's modified UTF-8)
        {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},           // overlong '/'
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},           // an encoded surrogate (CESU-8)
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}, // above U+10FFFF
        {"\xFF"
         "ok",
         u"\uFFFDok"},
        {"\xE4\xB8"
         "x",
         u"\uFFFD\uFFFDx"},
    };
    for (const Case& c : cases) {
        // The raw bytes are not valid text, so gtest's printer is used to make the trace readable.
        SCOPED_TRACE(::testing::PrintToString(c.utf8));
        EXPECT_FALSE(IsValidUtf8(c.utf8));
        EXPECT_EQ(Utf16FromUtf8(c.utf8), c.utf16);
    }
}

TEST(TextEncodingTest, LoneSurrogatesInUtf16BecomeReplacements) {
    // D83C is the first half of a pair and nothing follows it.
    EXPECT_EQ(Utf8FromUtf16(std::u16string{char16_t(0xD83C)}), "\xEF\xBF\xBD");
    // The literal is split before "b" because b is a hex digit and would be read as part of the
    // escape.
    EXPECT_EQ(Utf8FromUtf16(std::u16string{u'a', char16_t(0xDF81), u'b'}), "a\xEF\xBF\xBD"
                                                                           "b");
    // Both halves are present but in the wrong order, so they give two replacements; D83C followed
    // by DF81 would be U+1F381.
    EXPECT_EQ(Utf8FromUtf16(std::u16string{char16_t(0xDF81), char16_t(0xD83C)}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(TextEncodingTest, QuotedForLogEscapesWhatCouldBreakALogLineAndCutsLongText) {
    EXPECT_EQ(QuotedForLog("AdEmpty"), "\"AdEmpty\"");
    // Valid text outside ASCII passes unescaped.
    EXPECT_EQ(QuotedForLog("观看"), "\"观看\"");
    EXPECT_EQ(QuotedForLog("a\"b\\c"), "\"a\\\"b\\\\c\"");
    // Seven bytes with the NUL counted, so the length has to be given. Control characters and DEL
    // come out as two-digit hex.
    EXPECT_EQ(QuotedForLog(std::string("l1\nl2\0\x7f", 7)), "\"l1\\x0al2\\x00\\x7f\"");
    EXPECT_EQ(QuotedForLog("\xC0\x80\xE4"), "\"\\xc0\\x80\\xe4\"");
    // Only the first 10 of 100 characters are kept, and the dots stand inside the closing quote.
    EXPECT_EQ(QuotedForLog(std::string(100, 'x'), 10), "\"" + std::string(10, 'x') + "...\"");
}

} // namespace
} // namespace fig
