/*
 * Approximate comparisons for vectors and rects that return a googletest result, so a failed check
 * prints both values. The rect check runs position and size through the vector check, then words
 * its own message with all four numbers.
 */
#include "tests/platform/ui/UITestScene.h"

#include <cmath>

namespace fig::test {

::testing::AssertionResult NearVector(Vector2 actual, Vector2 expected, float tolerance) {
    // Each axis is compared on its own. A difference equal to the tolerance passes, and a NaN
    // fails.
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not near ("
                                         << expected.x << ", " << expected.y << ")";
}

::testing::AssertionResult NearRect(const Rect& actual, const Rect& expected, float tolerance) {
    if (NearVector(actual.Position(), expected.Position(), tolerance) &&
        NearVector(actual.Size(), expected.Size(), tolerance))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "rect (" << actual.x << ", " << actual.y << ", " << actual.width << ", " << actual.height
           << ") is not near (" << expected.x << ", " << expected.y << ", " << expected.width << ", "
           << expected.height << ")";
}

} // namespace fig::test
