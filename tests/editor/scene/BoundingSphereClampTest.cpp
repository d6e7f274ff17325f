/*
 * Checks the clamping of a moved point to a sphere around the world origin, given the point, where
 * it came from and the radius. Run returns true for points left alone as well, so the clamped flag
 * is what tells the cases apart.
 */
#include "editor/scene/BoundingSphereClamp.h"

#include <gtest/gtest.h>

#include "tests/editor/handles/DragTestHelpers.h"

namespace fig::editor {
namespace {
using test::ExpectNear;

TEST(BoundingSphereClampTest, PullsPointsOutsideBackOntoTheSphere) {
    struct Case {
        const char* name;
        Vector3 point, origin;
        Vector3 expected;
        bool clamped;
    };
    // The off-centre segment keeps x = 6 and meets radius 10 at y = 8, since 36 + 64 = 100. In the
    // last case x stays 30, so the segment never meets the sphere and the point is scaled by 10 /
    // 36.0555, its own length.
    const Case cases[] = {
        {"inside stays", {3, 4, 0}, {0, 0, 0}, {3, 4, 0}, false},
        {"on the boundary stays", {10, 0, 0}, {0, 0, 0}, {10, 0, 0}, false},
        {"leaves where the segment crosses", {20, 0, 0}, {0, 0, 0}, {10, 0, 0}, true},
        {"off-centre segment", {6, 20, 0}, {6, 0, 0}, {6, 8, 0}, true},
        {"no move: onto the sphere along the point", {0, 30, 0}, {0, 30, 0}, {0, 10, 0}, true},
        {"line missing the sphere: along the point", {30, 20, 0}, {30, -20, 0}, {30 / 36.0555f * 10, 20 / 36.0555f * 10, 0}, true},
    };
    for (const Case& c : cases) {
        BoundingSphereClamp::Result out;
        ASSERT_TRUE((BoundingSphereClamp{c.point, c.origin, 10}.Run(out))) << c.name;
        ExpectNear(out.point, c.expected, c.name, 1e-3f);
        EXPECT_EQ(out.clamped, c.clamped) << c.name;
    }
}

TEST(BoundingSphereClampTest, ACameraFarOutIsPulledBackOntoTheDefaultSphere) {
    BoundingSphereClamp::Result out;
    ASSERT_TRUE((BoundingSphereClamp{{0, 0, -12000}, {0, 0, -9000}, 10000}.Run(out)));
    EXPECT_TRUE(out.clamped);
    EXPECT_NEAR(out.point.Magnitude(), 10000, 0.01f);
    EXPECT_NEAR(out.point.z, -10000, 0.01f);
}

} // namespace
} // namespace fig::editor
