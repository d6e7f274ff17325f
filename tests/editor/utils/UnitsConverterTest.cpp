// The feet-and-inches text of the rect tool's labels, including the carry of 12 inches.
#include <gtest/gtest.h>

#include "editor/utils/UnitsConverter.h"

namespace fig::editor::test {
namespace {

TEST(UnitsConverterTest, FeetAndInchesText) {
    const struct {
        float meters;
        const char* text;
    } cases[] = {
        {1.0f, "3\u2032 03\u2033"},
        {0.3f, "0\u2032 11\u2033"},
        {-1.0f, "3\u2032 03\u2033"},
        {0.30479f, "1\u2032 00\u2033"}, // 12 whole inches carry into a foot
        {0, "0\u2032 00\u2033"},
    };
    for (const auto& c : cases) EXPECT_EQ(UnitsConverter::MetersToFeetInches(c.meters), c.text) << c.meters;
    EXPECT_NEAR(UnitsConverter::FeetToMeters(UnitsConverter::MetersToFeet(2.0f)), 2.0f, 1e-4f);
}

} // namespace
} // namespace fig::editor::test
