/*
 * Checks the arithmetic of a scale drag on plain values. ScaleAxisDrag gets a factor from where
 * the pointer's ray meets a plane, ScaleUniformDrag gets one from pointer travel compared with the
 * size of the view, and ScaleApply combines a factor with the scale at the start, snaps it and
 * keeps it above a minimum. The drags also return the point to measure from next. The refused
 * inputs tried here make Run return false and leave the caller's result untouched.
 */
#include "editor/handles/ScaleDrag.h"
#include "tests/editor/handles/DragTestHelpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace fig::editor {
namespace {
using test::ExpectNear;
using test::SameBits;

// A handle at the origin with screen scale 2, dragged on the plane z = 0 from the origin.
ScaleAxisDrag OnPlane(RuntimeHandleAxis axis, Vector3 pointer) {
    ScaleAxisDrag drag;
    drag.plane = Plane(Vector3::Back, Vector3::Zero);
    // The ray starts 10 units in front of the plane and runs along +z, so it hits exactly at
    // `pointer`. The previous point keeps its default, the origin, which makes the hit the whole
    // movement.
    drag.ray = Ray(pointer + Vector3(0, 0, -10), Vector3::Forward);
    drag.axis = axis;
    drag.screenScale = 2;
    return drag;
}

TEST(ScaleDragTest, AxisFactorGrowsByTheMovementInScreenScaleUnits) {
    struct Case {
        const char* name;
        RuntimeHandleAxis axis;
        Vector3 pointer;
        bool uniform, lockX;
        Vector3 expected;
    };
    using A = RuntimeHandleAxis;
    // The length of the movement is divided by the screen scale of 2 and added to a factor of 1.
    // For (6, 8) the length is 10, so X becomes 1 + 5 = 6. Moving 1 inward gives 1 - 0.5 = 0.5.
    const Case cases[] = {
        {"one screen scale outward adds 1", A::X, {2, 0, 0}, false, false, {2, 1, 1}},
        {"diagonal changes only X, by the whole length", A::X, {6, 8, 0}, false, false, {6, 1, 1}},
        {"inward shrinks", A::X, {-1, 0, 0}, false, false, {0.5f, 1, 1}},
        {"uniform scales all three", A::Y, {0, 2, 0}, true, false, {2, 2, 2}},
        {"locked X adds nothing", A::X, {2, 0, 0}, false, true, {1, 1, 1}},
        {"the centre is not an axis", A::Free, {2, 0, 0}, false, false, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        ScaleAxisDrag drag = OnPlane(c.axis, c.pointer);
        drag.uniform = c.uniform, drag.lockX = c.lockX;
        ScaleAxisDrag::Result out;
        ASSERT_TRUE(drag.Run(out)) << c.name;
        ExpectNear(out.scale, c.expected, c.name);
        // The hit point is returned even when the axis is locked or is not an axis, so the next
        // frame does not count this movement again.
        ExpectNear(out.prevPoint, c.pointer, c.name);
    }
}

TEST(ScaleDragTest, UniformDragOfAQuarterOfTheLargerSideAddsOne) {
    struct Case {
        const char* name;
        Vector2 move;
        bool lockZ;
        Vector3 expected;
    };
    // A quarter of the larger side is 1920 / 4 = 480 pixels. For (-100, 480) the length is 490.306
    // and the larger component, 480, makes it positive: 1 + 490.306 / 480 = 2.021. Moving 480 left
    // gives 1 - 1 = 0, as this step sets no lower bound.
    const Case cases[] = {
        {"up a quarter of 1920", {0, 480}, false, {2, 2, 2}},
        {"left a quarter: shrinks", {-480, 0}, false, {0, 0, 0}},
        {"the larger component gives the sign", {-100, 480}, false, {1 + 490.306f / 480, 1 + 490.306f / 480, 1 + 490.306f / 480}},
        {"locked Z stays", {0, 480}, true, {2, 2, 1}},
        {"no movement", {0, 0}, false, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        // The values are positional: pointer, previous pointer, the two sides of the view, then
        // the locks for X, Y and Z.
        ScaleUniformDrag drag{{100 + c.move.x, 600 + c.move.y}, {100, 600}, 1080, 1920, false, false, c.lockZ};
        ScaleUniformDrag::Result out;
        ASSERT_TRUE(drag.Run(out)) << c.name;
        EXPECT_NEAR(out.scale.x, c.expected.x, 1e-3f) << c.name;
        EXPECT_NEAR(out.scale.z, c.expected.z, 1e-3f) << c.name;
    }
}

TEST(ScaleDragTest, ApplySnapsTheFactorOrTheScaleAndBoundsItFromBelow) {
    struct Case {
        const char* name;
        Vector3 refScale, scale;
        float grid;
        bool absolute;
        Vector3 minScale, localScale, rounded;
    };
    // The lowest float in each component, so the minimum has no effect in the cases that use it.
    const Vector3 none(-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                       -std::numeric_limits<float>::max());
    // Relative snapping rounds the factor and then multiplies: 1.26 becomes 1.3, times 2 is 2.6.
    // Absolute snapping rounds the scale itself in steps of twice the grid: 1.26 is 6.3 steps of
    // 0.2 and becomes 1.2, 1.34 is 6.7 steps and becomes 1.4. The minimum changes the local scale
    // alone; `rounded` keeps the -0.5.
    const Case cases[] = {
        {"unsnapped", {2, 2, 2}, {2, 1, 1}, 0, false, none, {4, 2, 2}, {2, 1, 1}},
        {"relative: the factor in steps of 0.1", {2, 2, 2}, {1.26f, 1.34f, 1}, 0.1f, false, none, {2.6f, 2.6f, 2}, {1.3f, 1.3f, 1}},
        {"absolute: the scale in steps of 0.2", {1, 1, 1}, {1.26f, 1.34f, 1}, 0.1f, true, none, {1.2f, 1.4f, 1}, {1.2f, 1.4f, 1}},
        {"a step of 0.01 does not snap", {1, 1, 1}, {1.234f, 1, 1}, 0.01f, false, none, {1.234f, 1, 1}, {1.234f, 1, 1}},
        {"no scale below the minimum or flipped", {1, 1, 1}, {-0.5f, 0.05f, 1}, 0, false, {0.1f, 0.1f, 0.1f}, {0.1f, 0.1f, 1}, {-0.5f, 0.05f, 1}},
    };
    for (const Case& c : cases) {
        ScaleApply apply{c.refScale, c.scale, Quaternion::Identity, c.grid, c.absolute, c.minScale};
        ScaleApply::Result out;
        ASSERT_TRUE(apply.Run(out)) << c.name;
        ExpectNear(out.localScale, c.localScale, c.name);
        ExpectNear(out.rounded, c.rounded, c.name);
    }
}

TEST(ScaleDragTest, InvalidInputsOrAMissedPlaneLeaveTheOutputAlone) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        void (*spoil)(ScaleAxisDrag&);
    };
    // The plane is z = 0, so a ray pointing along Up never crosses it. A zero screen scale is
    // refused because the movement is divided by it.
    const Case cases[] = {
        {"ray parallel to the plane", [](ScaleAxisDrag& d) { d.ray.direction = Vector3::Up; }},
        {"NaN previous point", [](ScaleAxisDrag& d) { d.prevPoint.x = nan; }},
        {"zero screen scale", [](ScaleAxisDrag& d) { d.screenScale = 0; }},
        {"NaN inverse", [](ScaleAxisDrag& d) { d.inverse[10] = nan; }},
        {"NaN factor", [](ScaleAxisDrag& d) { d.scale.y = nan; }},
    };
    const ScaleAxisDrag::Result sentinel{{7, 7, 7}, {8, 8, 8}};
    for (const Case& c : cases) {
        ScaleAxisDrag drag = OnPlane(RuntimeHandleAxis::X, {1, 0, 0});
        c.spoil(drag);
        ScaleAxisDrag::Result out = sentinel;
        EXPECT_FALSE(drag.Run(out)) << c.name;
        EXPECT_TRUE(SameBits(out, sentinel)) << c.name;
    }

    const ScaleUniformDrag::Result uniformSentinel{{7, 7, 7}, {8, 8}};
    // The first drag has a view without size, which leaves no quarter of a side to divide by; the
    // second has a NaN pointer.
    for (const ScaleUniformDrag& drag : {ScaleUniformDrag{{1, 1}, {0, 0}, 0, 0, false, false, false, {1, 1, 1}},
                                         ScaleUniformDrag{{nan, 1}, {0, 0}, 100, 100, false, false, false, {1, 1, 1}}}) {
        ScaleUniformDrag::Result out = uniformSentinel;
        EXPECT_FALSE(drag.Run(out));
        EXPECT_TRUE(SameBits(out, uniformSentinel));
    }

    const ScaleApply::Result applySentinel{{7, 7, 7}, {8, 8, 8}};
    // Each of the three spoils one value of a default ScaleApply. A negative step is refused,
    // whereas a step of 0 is valid and means no snapping.
    ScaleApply badMin;
    badMin.minScale.x = nan;
    ScaleApply badRotation;
    badRotation.rotation = {0, 0, 0, 0};
    ScaleApply badStep;
    badStep.gridUnitSize = -0.1f;
    for (const ScaleApply& apply : {badMin, badRotation, badStep}) {
        ScaleApply::Result out = applySentinel;
        EXPECT_FALSE(apply.Run(out));
        EXPECT_TRUE(SameBits(out, applySentinel));
    }
}

} // namespace
} // namespace fig::editor
