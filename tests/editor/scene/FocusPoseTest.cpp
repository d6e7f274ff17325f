/*
 * Checks the two calculations that bring an object into view: FocusFrame reduces a bounding box to
 * a position and a size, and FocusPose turns these into a pivot, an orbit distance, a camera
 * position and an orthographic size. Both are filled with their inputs and then Run, which writes
 * a result and returns true on success. The pose table is given {1, 2, 3} and 6 directly, the
 * numbers the first box row yields, so each half is tested alone.
 */
#include "editor/scene/FocusPose.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/editor/scene/NavigationFixture.h"

namespace fig::editor {
namespace {
using test::ExpectNear;
using test::LookingAtPivot;

TEST(FocusFrameTest, FramesTheBoxCentreAndTwiceItsLargestExtent) {
    struct Case {
        const char* name;
        bool hasBounds;
        Bounds bounds;
        Vector3 average;
        Vector3 expectedPosition;
        float expectedSize;
    };
    // Sides of 2, 6 and 4 have half-extents 1, 3 and 2, so the size is 2 * 3 = 6. One zero side
    // does no harm; the unit size is used when the box has no extent at all.
    const Case cases[] = {
        {"box", true, Bounds({1, 2, 3}, {2, 6, 4}), {}, {1, 2, 3}, 6},
        {"flat box keeps its size", true, Bounds({0, 0, 0}, {4, 0, 2}), {}, {0, 0, 0}, 4},
        {"empty box: a unit box", true, Bounds({5, 0, 0}, {0, 0, 0}), {}, {5, 0, 0}, 1},
        {"nothing to enclose: a unit box at the average", false, {}, {-1, 4, 2}, {-1, 4, 2}, 1},
    };
    for (const Case& c : cases) {
        FocusFrame::Result out;
        ASSERT_TRUE((FocusFrame{c.hasBounds, c.bounds, c.average}.Run(out))) << c.name;
        ExpectNear(out.position, c.expectedPosition, c.name);
        EXPECT_FLOAT_EQ(out.size, c.expectedSize) << c.name;
    }
}

TEST(FocusPoseTest, FramesABoxFromItsSize) {
    struct Case {
        const char* name;
        Quaternion rotation;
        float fieldOfView;
        bool orthographic, sizeOnly;
        float expectedDistance;
    };
    // The distance is size / sin(half the field of view): 6 / sin(30) = 12. The last row keeps the
    // 10 it started with.
    const Case cases[] = {
        {"60 degrees: twice the size", Quaternion::Identity, 60, false, false, 12},
        {"90 degrees", Quaternion::Identity, 90, false, false, 6 / std::sin(45 * Mathf::Deg2Rad)},
        {"the camera keeps its rotation", Quaternion::Euler(30, 60, 0), 60, false, false, 12},
        {"orthographic moves the camera too", Quaternion::Identity, 60, true, false, 12},
        {"orthographic size only keeps the distance", Quaternion::Identity, 60, true, true, 10},
    };
    for (const Case& c : cases) {
        FocusPose focus{LookingAtPivot(10), {}, {1, 2, 3}, 6};
        focus.state.cameraRotation = c.rotation;
        focus.settings.fieldOfView = c.fieldOfView;
        focus.settings.orthographic = c.orthographic;
        focus.settings.changeOrthographicSizeOnly = c.sizeOnly;
        FocusPose::Result out;
        ASSERT_TRUE(focus.Run(out)) << c.name;
        ExpectNear(out.pivot, {1, 2, 3}, c.name);
        EXPECT_NEAR(out.orbitDistance, c.expectedDistance, 1e-4f) << c.name;
        ExpectNear(out.cameraPosition, Vector3(1, 2, 3) - (c.rotation * Vector3::Forward) * c.expectedDistance, c.name);
        EXPECT_FLOAT_EQ(out.orthographicSize, 6) << c.name;
    }
}

// The sign is dropped: 3 / sin(30) = 6.
TEST(FocusPoseTest, ANegativeSizeStillGivesAPositiveDistance) {
    FocusPose::Result out;
    ASSERT_TRUE((FocusPose{LookingAtPivot(10), {}, {}, -3}.Run(out)));
    EXPECT_NEAR(out.orbitDistance, 6, 1e-4f);
}

} // namespace
} // namespace fig::editor
