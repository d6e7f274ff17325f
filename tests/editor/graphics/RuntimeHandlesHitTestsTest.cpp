// The handles component's hit-test members read its settings and the handle's drawing settings:
// the margin is SelectionMargin (already times HandleScale) times SelectionMarginPixels, locks come
// from the settings' lock object, and refused input reads as no hit.
#include <gtest/gtest.h>

#include <limits>

#include "editor/graphics/RuntimeHandlesComponent.h"
#include "platform/math/Mathf.h"
#include "tests/editor/graphics/HandleRenderFixture.h"

namespace fig::editor::test {
namespace {

using RuntimeHandlesHitTestsTest = HandleRenderTest;
using Axis = RuntimeHandleAxis;

TEST_F(RuntimeHandlesHitTestsTest, MarginAndArrowLengthFollowTheSettings) {
    handles->SetPositionHandleArrowOnly(true);
    UlmDrawingSettings settings;
    struct Case {
        const char* name;
        float handleScale, margin;
        Vector2 offset; // pixels from the centre; the X arrow is 90 * handleScale pixels long
        Axis expected;
        float distance;
    };
    const Case cases[] = {
        {"default margin of 10 pixels", 1, 1, {54, 8}, Axis::X, 8},
        {"just outside the default margin", 1, 1, {54, 11}, Axis::None, Mathf::Infinity},
        {"stored margin 1.5", 1, 1.5f, {54, 14}, Axis::X, 14},
        {"handle scale 2 doubles length and margin", 2, 1, {150, 19}, Axis::X, 19},
        {"handle scale counted once", 2, 1, {150, 25}, Axis::None, Mathf::Infinity},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        handles->SetHandleScale(c.handleScale);
        handles->SetSelectionMargin(c.margin);
        const Ray ray = camera->ScreenPointToRay({Centre + c.offset.x, Centre + c.offset.y, 0});
        float distance = -1;
        EXPECT_EQ(handles->HitTestPositionHandle(*camera, ray, settings, distance), c.expected);
        if (c.expected == Axis::None) {
            EXPECT_EQ(distance, Mathf::Infinity);
        } else {
            EXPECT_NEAR(distance, c.distance, 0.05f);
        }
    }
}

TEST_F(RuntimeHandlesHitTestsTest, LocksComeFromTheSettingsAndBadRaysHitNothing) {
    UlmDrawingSettings settings;
    const Ray onX = camera->ScreenPointToRay({Centre + 54, Centre + 2, 0});
    float distance = -1;
    EXPECT_EQ(handles->HitTestPositionHandle(*camera, onX, settings, distance), Axis::X);
    EXPECT_EQ(handles->HitTestScaleHandle(*camera, onX, settings, distance), Axis::X);
    settings.LockObject.emplace();
    settings.LockObject->SetPositionX(true);
    EXPECT_EQ(handles->HitTestPositionHandle(*camera, onX, settings, distance), Axis::None);
    EXPECT_EQ(handles->HitTestScaleHandle(*camera, onX, settings, distance), Axis::X) << "scale ignores locks";

    Ray bad = onX;
    bad.origin.x = std::numeric_limits<float>::quiet_NaN();
    distance = -1;
    EXPECT_EQ(handles->HitTestRotationHandle(*camera, bad, settings, distance), Axis::None);
    EXPECT_EQ(distance, Mathf::Infinity);

    Vector3 point(9, 9, 9);
    const Plane plane = RuntimeHandlesComponent::GetDragPlane(*camera, Vector3::Zero, settings);
    EXPECT_FALSE(RuntimeHandlesComponent::GetPointOnDragPlane(plane, Ray({0, 0, -10}, Vector3::Back), point));
    EXPECT_TRUE(point == Vector3::Zero) << "a miss gives the zero point";
    EXPECT_TRUE(RuntimeHandlesComponent::GetPointOnDragPlane(plane, Ray({1, 2, -10}, Vector3::Forward), point));
    EXPECT_TRUE(point == Vector3(1, 2, 0));
}

} // namespace
} // namespace fig::editor::test
