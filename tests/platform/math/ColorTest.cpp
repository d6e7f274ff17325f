// Color and Color32: named colours, conversions, gamma, hex parsing.
#include "platform/math/Color.h"

#include "platform/math/Color32.h"

#include <gtest/gtest.h>

namespace fig {
namespace {

// Pins colour conversions by feeding known values through them and comparing channels. Color holds
// float channels and Color32 bytes, so most checks hinge on how one becomes the other: by rounding
// and clamping. Color equality is approximate, which lets results of float arithmetic be compared
// directly with literals.
TEST(MathColorTest, Color32RoundTripsEveryByte) {
    for (int v = 0; v < 256; ++v) {
        const auto b = static_cast<uint8_t>(v);
        const Color32 c32{b, b, b, b};
        const Color c = c32;
        EXPECT_EQ(Color32(c), c32) << v;
    }
}

TEST(MathColorTest, ColorToColor32RoundsAndClamps) {
    struct Case {
        float in;
        uint8_t out;
    };
    // 0.498 * 255 is 126.99, so it gives 127 only if the conversion rounds; truncating would give
    // 126.
    const Case cases[] = {{0.0f, 0},   {1.0f, 255}, {0.5f, 128},       {0.498f, 127},
                          {2.0f, 255}, {-1.0f, 0},  {1.0f / 255.0f, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(Color32(Color(c.in, c.in, c.in, c.in)).r, c.out) << c.in;
}

TEST(MathColorTest, LerpsAndOperators) {
    EXPECT_EQ(Color::Lerp(Color::Black, Color::White, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::Black, Color::White, 3.0f), Color::White);
    EXPECT_EQ(Color::LerpUnclamped(Color::Clear, Color::White, 2.0f), Color(2, 2, 2, 2));
    // Here 127.5 becomes 127, while converting a Color of 0.5 gives 128, so the two paths must not
    // share one rounding step.
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 255, 10, 255}, 0.5f), Color32(127, 127, 5, 127)); // truncates
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 255, 10, 255}, 1.0f), Color32(255, 255, 10, 255));
    // Alpha is added like the other channels and nothing clamps the sum, hence 1 + 1 = 2.
    EXPECT_EQ(Color::Red + Color::Green, Color(1, 1, 0, 2));
    EXPECT_EQ(Color::White * Color::Red, Color::Red);
    EXPECT_EQ(Color::White * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color::Gray, Color::Grey);
    EXPECT_EQ(Color::Yellow, Color(1, 0.921568632f, 0.0156862754f, 1));
    EXPECT_EQ(Color::Clear.a, 0.0f);
    EXPECT_NE(Color::White, Color(1, 1, 1, 0.999f));
    EXPECT_EQ(Color::White, Color(1, 1, 1, 0.999999f)); // approximate
    EXPECT_NEAR(Color::White.Grayscale(), 1.0f, 1e-6f);
}

TEST(MathColorTest, GammaAndLinear) {
    const Color c{0.5f, 0.0f, 1.0f, 0.3f};
    const Color lin = c.Linear();
    EXPECT_NEAR(lin.r, 0.21404114f, 1e-6f);
    EXPECT_EQ(lin.a, 0.3f);
    EXPECT_EQ(lin.Gamma(), c);
    float h = 0, s = 0, v = 0;
    // Hue is a fraction of a turn: blue is the maximum, so it is (4 + (0 - 0.5) / 1) / 6 = 3.5 /
    // 6, or 210 degrees.
    Color::RGBToHSV({0.0f, 0.5f, 1.0f, 1.0f}, h, s, v);
    EXPECT_NEAR(h, 210.0f / 360.0f, 1e-5f);
    EXPECT_EQ(Color::HSVToRGB(h, s, v), Color(0.0f, 0.5f, 1.0f, 1.0f));
}

TEST(MathColorTest, HexParsing) {
    struct Case {
        const char* text;
        bool ok;
        Color32 expected;
    };
    // Short forms double each digit, so 8 becomes 0x88 = 136. Four digits carry alpha last:
    // "#FF80" reads as F, F, 8, 0.
    const Case cases[] = {
        {"#FF8000", true, {255, 128, 0, 255}},
        {"#ff800080", true, {255, 128, 0, 128}},
        {"#F80", true, {255, 136, 0, 255}},
        {"#F808", true, {255, 136, 0, 136}},
        {"FF8000", false, {}},
        {"#FF80", true, {255, 255, 136, 0}},
        {"#FF80001", false, {}},
        {"#GG0000", false, {}},
        {"#", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        // Starting from a known colour shows that a failed parse leaves the output as it was.
        Color color = Color::Magenta;
        EXPECT_EQ(TryParseHtmlColor(c.text, color), c.ok) << c.text;
        EXPECT_EQ(Color32(color), c.ok ? c.expected : Color32(Color::Magenta)) << c.text;
    }
}

} // namespace
} // namespace fig
