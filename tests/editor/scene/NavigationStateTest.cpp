/*
 * Checks the orthographic size for a given camera distance and field of view, including both
 * limits.
 */
#include "editor/scene/NavigationState.h"

#include <gtest/gtest.h>

namespace fig::editor {
namespace {

TEST(NavigationStateTest, OrthographicSizeShowsAsMuchAsThePerspectiveViewWithinItsLimits) {
    struct Case {
        const char* name;
        float distance, fieldOfView, minSize, maxSize, expected;
    };
    // The size is distance times the sine of half the angle: 10 * sin 45 = 7.07. The limits then
    // apply: 0.0005 rises to 0.01 and 50 drops to 20.
    const Case cases[] = {
        {"60 degrees: half the distance", 10, 60, 0.01f, 10000, 5},
        {"90 degrees", 10, 90, 0.01f, 10000, 7.0710678f},
        {"lower limit", 0.001f, 60, 0.01f, 10000, 0.01f},
        {"upper limit", 100, 60, 0.01f, 20, 20},
    };
    for (const Case& c : cases) {
        NavigationSettings settings;
        settings.fieldOfView = c.fieldOfView;
        settings.minOrthoSize = c.minSize;
        settings.maxOrthoSize = c.maxSize;
        EXPECT_NEAR(settings.OrthographicSizeAt(c.distance), c.expected, 1e-4f) << c.name;
    }
}

} // namespace
} // namespace fig::editor
