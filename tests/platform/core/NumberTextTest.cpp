// Numbers as text: round trips of what the writers write, agreement with std::from_chars, and
// what each kind of refusal reports.
#include "platform/core/NumberText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>
#include <random>
#include <string>

#include "tests/support/EdgeNumbers.h"

namespace fig {
namespace {

using test::SameBits;

// Random rounds in each of the two loops below; every round checks a float and a double.
constexpr int kRandomValues = 200000;

// Every way a written float is read back: as a float, as a double rounded to float, and the JSON
// writers' form (the double nlohmann writes) read both ways.
void ExpectFloatRoundTrip(float value) {
    const std::string text = FormatNumber(value);
    SCOPED_TRACE(text);
    // SameBits is used instead of ==, which would accept 0 for -0 and could never accept NaN.
    EXPECT_TRUE(SameBits(ParseNumber<float>(text).value, value));
    // Text read as a double and then narrowed is rounded twice, which can end on a neighbouring
    // float even when the direct reading is right.
    EXPECT_TRUE(SameBits(float(ParseNumber<double>(text).value), value));
    // FloatAsDouble keeps the JSON short: 0.1f is written as 0.1, where a plain widening would
    // give 0.10000000149011612.
    const std::string json = nlohmann::json(FloatAsDouble(value)).dump();
    EXPECT_TRUE(SameBits(ParseNumber<float>(json).value, value)) << json;
    EXPECT_TRUE(SameBits(float(nlohmann::json::parse(json).get<double>()), value)) << json;
}

void ExpectDoubleRoundTrip(double value) {
    const std::string text = FormatNumber(value);
    EXPECT_TRUE(SameBits(ParseNumber<double>(text).value, value)) << text;
}

TEST(NumberTextTest, WrittenNumbersReadBackBitForBit) {
    for (const float f : test::EdgeFloats()) ExpectFloatRoundTrip(f);
    for (const double d : test::EdgeDoubles()) ExpectDoubleRoundTrip(d);
    // The fixed seed makes a failing run repeatable. HasFailure ends the loop at the first bad
    // value, and skips it altogether if an edge value above has already failed.
    std::mt19937_64 random(20240611);
    for (int i = 0; i < kRandomValues && !HasFailure(); ++i) {
        ExpectFloatRoundTrip(test::RandomFinite<float>(random));
        ExpectDoubleRoundTrip(test::RandomFinite<double>(random));
    }
}

// The reader's answer for a text, in the same terms as std::from_chars': how much it took, whether
// it refused, and the value when it did not.
template <class T> void ExpectAsStdFromChars(const std::string& text) {
    SCOPED_TRACE(text);
    T expected = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), expected);
    // Non-finite words are switched on because std::from_chars accepts inf and nan, while this
    // reader refuses them by default.
    const ParsedNumber<T> got = ParseNumberPrefix<T>(text, {.nonFinite = true});
    if (ec == std::errc::invalid_argument) {
        EXPECT_EQ(got.error, NumberTextError::NotANumber);
        return;
    }
    // The length is compared before the range error is looked at, so an out-of-range number must
    // still be consumed whole: "1e-400" takes 6 characters.
    EXPECT_EQ(got.length, size_t(end - text.data()));
    // std::from_chars leaves its output unchanged on a range error, so there is no value to
    // compare here; the tables in FloatingRefusalsSayWhy check what is held then.
    if (ec == std::errc::result_out_of_range) {
        EXPECT_EQ(got.error, NumberTextError::OutOfRange);
        return;
    }
    EXPECT_EQ(got.error, NumberTextError::None);
    // NaN differs from itself, so this asks for some NaN without demanding the same bits.
    if (expected != expected) EXPECT_NE(got.value, got.value); // NaN
    else EXPECT_TRUE(SameBits(got.value, expected)) << got.value << " vs " << expected;
}

// Halfway cases, digits beyond what any type holds, the edges of the exponent range, and random
// texts of number characters.
TEST(NumberTextTest, ReadsAsStdFromChars) {
    // 16777217 is 2^24 + 1, halfway between the floats 16777216 and 16777218, and goes to the even
    // one; 9007199254740993 is 2^53 + 1 and does the same for doubles. Incomplete exponents are
    // not errors: "1e" reads as 1 with length 1.
    const std::vector<std::string> texts{
        "16777217", "16777219", "9007199254740993", "9007199254740995", "1e23", "8.589973e9",
        "0.1000000000000000055511151231257827021181583404541015625",
        "0.10000000000000000555111512312578270211815834045410156250000000000000001",
        "2.2250738585072011e-308", "2.4703282292062327e-324", "2.4703282292062328e-324",
        "7.006492321624085e-46", "7.006492321624086e-46", "3.4028235677973366e38", "3.4028235677973367e38",
        "1.7976931348623158e308", "1.7976931348623159e308", "1e-400", "0e999999", "-0.0", "00001.5",
        "1.5e+3", "1e", "1e+", ".5", "5.", ".", "-", "-.e1", "inf", "-Infinity", "nan", "NaN(1)", "infx"};
    for (const std::string& text : texts) {
        ExpectAsStdFromChars<float>(text);
        ExpectAsStdFromChars<double>(text);
    }
    std::mt19937_64 random(7);
    // The digits are repeated so that they outnumber the signs, points and exponent letters; with
    // equal odds few texts would get far as numbers.
    const std::string alphabet = "0123456789012345678901234567890123456789.eE-+";
    for (int i = 0; i < kRandomValues && !HasFailure(); ++i) {
        std::string text(1 + random() % 30, ' ');
        for (char& c : text) c = alphabet[random() % alphabet.size()];
        ExpectAsStdFromChars<float>(text);
        ExpectAsStdFromChars<double>(text);
    }
}

struct Case {
    const char* text;
    NumberSyntax syntax;
    NumberTextError error;
    // Zero by default, so a refusal that lists no value also demands that the result holds 0.
    double value = 0; // the value held, also when out of range
};

template <class T> void ExpectCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        const ParsedNumber<T> got = ParseNumber<T>(c.text, c.syntax);
        EXPECT_EQ(got.error, c.error);
        EXPECT_EQ(bool(got), c.error == NumberTextError::None);
        // Values are compared as doubles so that one table type serves every T. For large integers
        // both sides round alike: 18446744073709551615 becomes 2^64 on each.
        EXPECT_TRUE(SameBits(double(got.value), c.value)) << got.value;
    }
}

TEST(NumberTextTest, FloatingRefusalsSayWhy) {
    using E = NumberTextError;
    const double inf = std::numeric_limits<double>::infinity();
    // Out of range covers both ends: "1e400" holds infinity and "-1e-400" holds -0, while "0e-400"
    // is a true zero and no error. Trailing characters win over range, so "1e400x" reports the x.
    const std::vector<Case> cases{
        {"1.5", {}, E::None, 1.5},
        {"-0", {}, E::None, -0.0},
        {"", {}, E::NotANumber},
        {"-", {}, E::NotANumber},
        {"--1", {}, E::NotANumber},
        {" 1", {}, E::NotANumber},
        {"+1", {}, E::NotANumber},
        {"+1", {.leadingPlus = true}, E::None, 1},
        {"+-1", {.leadingPlus = true}, E::NotANumber},
        {"++1", {.leadingPlus = true}, E::NotANumber},
        {"1.5x", {}, E::TrailingCharacters},
        {"1,5", {}, E::TrailingCharacters},
        {"0x10", {}, E::TrailingCharacters},
        {"1 ", {}, E::TrailingCharacters},
        {"inf", {}, E::NotANumber},
        {"nan", {}, E::NotANumber},
        {"-Infinity", {}, E::NotANumber},
        {"-Infinity", {.nonFinite = true}, E::None, -inf},
        {"+inf", {.leadingPlus = true, .nonFinite = true}, E::None, inf},
        {"1e400", {}, E::OutOfRange, inf},
        {"-1e400", {}, E::OutOfRange, -inf},
        {"-1e-400", {}, E::OutOfRange, -0.0},
        {"0e-400", {}, E::None, 0},
        {"1e400x", {}, E::TrailingCharacters},
    };
    ExpectCases<double>(cases);
    // The smallest positive float is about 1.4e-45. 1e-45 rounds up to it and is accepted, while
    // 1e-46 is below half of it and drops to 0, which counts as out of range.
    ExpectCases<float>({{"1e39", {}, E::OutOfRange, inf}, {"1e-46", {}, E::OutOfRange, 0}, {"1e-45", {}, E::None, 1.401298464324817e-45}});
}

TEST(NumberTextTest, IntegersReadWholeWithinTheirType) {
    using E = NumberTextError;
    // Unlike the floating types, an integer out of range holds 0 and not the nearest limit, and
    // "-0" gives plain 0. Reading stops at the point or the e, so "1.5" and "1e3" fail on what
    // follows the 1.
    ExpectCases<int>({{"2147483647", {}, E::None, 2147483647}, {"-2147483648", {}, E::None, -2147483648.0},
                      {"2147483648", {}, E::OutOfRange}, {"-2147483649", {}, E::OutOfRange},
                      {"-0", {}, E::None, 0}, {"+7", {}, E::NotANumber}, {"+7", {.leadingPlus = true}, E::None, 7},
                      {"1.5", {}, E::TrailingCharacters}, {"1e3", {}, E::TrailingCharacters},
                      {"0x10", {}, E::TrailingCharacters}, {"", {}, E::NotANumber}, {"--1", {}, E::NotANumber}});
    // An unsigned type does not take a minus sign at all, so "-1" is not a number rather than out
    // of range.
    ExpectCases<unsigned long long>({{"18446744073709551615", {}, E::None, 18446744073709551615.0},
                                     {"18446744073709551616", {}, E::OutOfRange}, {"-1", {}, E::NotANumber}});
    // The lowest value has a magnitude one above the highest, so it cannot be read as a positive
    // long long and then negated.
    ExpectCases<long long>({{"-9223372036854775808", {}, E::None, -9223372036854775808.0},
                            {"9223372036854775808", {}, E::OutOfRange}});
}

TEST(NumberTextTest, PrefixLeavesTheRestToTheCaller) {
    const ParsedNumber<long> line = ParseNumberPrefix<long>("16777257(7): warning");
    // The result is true although text remains: for a prefix the leftover is no error, and length
    // tells the caller where to go on.
    EXPECT_TRUE(line);
    EXPECT_EQ(line.value, 16777257);
    EXPECT_EQ(line.length, 8u);
    const ParsedNumber<float> f = ParseNumberPrefix<float>("+2.5e1px", {.leadingPlus = true});
    EXPECT_EQ(f.value, 25.0f);
    // The accepted plus counts towards the length: "+2.5e1" is 6 characters, leaving "px".
    EXPECT_EQ(f.length, 6u);
    EXPECT_EQ(ParseNumberPrefix<int>("px").error, NumberTextError::NotANumber);
}

TEST(NumberTextTest, FormatsTheShortestText) {
    EXPECT_EQ(FormatNumber(0.1f), "0.1");
    EXPECT_EQ(FormatNumber(0.1), "0.1");
    EXPECT_EQ(FormatNumber(1e-6), "1e-06");
    EXPECT_EQ(FormatNumber(-0.0f), "-0");
    EXPECT_EQ(FormatNumber(0.100000024f), "0.100000024");
    EXPECT_EQ(FormatNumber(7.038531e-26f), "7.03853069e-26"); // the shortest, 7.038531e-26, fails through a double
    // The result is the double nearest to the float's short decimal text, not the float's exact
    // value widened.
    EXPECT_EQ(FloatAsDouble(0.1f), 0.1);
}

} // namespace
} // namespace fig
