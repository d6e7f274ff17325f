/*
 * Tests panning in two stages: PanPlane picks a camera-facing plane to drag on, and PanStep moves
 * the view by the gap between two pointer rays on that plane. The later tests give PanStep a
 * ready-made plane, so they don't depend on how PanPlane chooses. Each Run reports success by its
 * return value and writes the result to an out argument, which must stay untouched on failure.
 */
#include "editor/scene/PanStep.h"

#include <gtest/gtest.h>

#include "editor/handles/HandleDragChecks.h"
#include "editor/scene/PanPlane.h"
#include "tests/editor/scene/NavigationFixture.h"

namespace fig::editor {
namespace {
using test::ExpectNear;
using test::LookingAtPivot;

TEST(PanPlaneTest, ChoosesTheHitTheGroundOrAPlaneInFront) {
    struct Case {
        const char* name;
        Vector3 camera, pivot;
        Vector3 rayDirection;
        bool hasHit;
        Vector3 hit;
        float expectedZ; // the planes face the camera, which looks along +z
        Vector3 pointOnPlane;
    };
    // Falls one unit for each unit forward. From height 5 at z -10 it meets the ground at z -5.
    // From height 200 the ground is about 283 units away, past the limit of 100, so that case
    // falls back to 10 units in front.
    const Vector3 down = Vector3(0, -1, 1).Normalized();
    const Case cases[] = {
        {"through the collider hit", {0, 5, -10}, {0, 5, 0}, down, true, {0, 0, 7}, 7, {0, 0, 7}},
        {"through the ground point", {0, 5, -10}, {0, 5, 0}, down, false, {}, -5, {0, 0, -5}},
        {"sky: 10 units in front", {0, 5, -10}, {0, 5, -9}, Vector3::Forward, false, {}, 0, {0, 5, 0}},
        {"sky: the pivot distance when larger", {0, 5, -10}, {0, 5, 20}, Vector3::Forward, false, {}, 20, {0, 5, 20}},
        {"ground farther than max(100, r) counts as sky", {0, 200, -10}, {0, 200, 0}, down, false, {}, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        PanPlane pan{c.camera, Quaternion::Identity, c.pivot, Ray(c.camera, c.rayDirection), c.hasHit, c.hit};
        Plane out;
        ASSERT_TRUE(pan.Run(out)) << c.name;
        ExpectNear(out.normal, Vector3::Back, c.name);
        // A second point well off the pointer ray shows that the whole plane sits at this depth,
        // not just the point that was hit.
        EXPECT_NEAR(out.GetDistanceToPoint({3, -2, c.expectedZ}), 0, 1e-3f) << c.name;
        EXPECT_NEAR(out.GetDistanceToPoint(c.pointOnPlane), 0, 1e-3f) << c.name;
    }
}

TEST(PanStepTest, CameraAndPivotsMoveTogetherKeepingThePointUnderThePointer) {
    PanStep pan{LookingAtPivot(10), {}, Plane(Vector3::Back, Vector3::Zero)};
    // Differs from the pivot so that a copy of the pivot would show: the shift of (-3, -4, 0) must
    // give (-2, -3, 1).
    pan.state.secondaryPivot = {1, 1, 1};
    pan.lastRay = Ray({0, 0, -10}, Vector3::Forward);
    pan.ray = Ray({0, 0, -10}, Vector3(3, 4, 10).Normalized()); // meets the plane at (3, 4, 0)
    NavigationState out;
    ASSERT_TRUE(pan.Run(out));
    ExpectNear(out.cameraPosition, {-3, -4, -10}, "camera");
    ExpectNear(out.pivot, {-3, -4, 0}, "pivot");
    ExpectNear(out.secondaryPivot, {-2, -3, 1}, "secondary pivot");
    ExpectNear(out.targetPosition, out.cameraPosition, "target");
    EXPECT_NEAR(out.orbitDistance, 10, 1e-4f);
    // From the moved camera the same ray direction ends on the point first grabbed.
    Vector3 grabbed;
    ASSERT_TRUE(handledrag::HitPlane(pan.plane, Ray(out.cameraPosition, pan.ray.direction), grabbed));
    ExpectNear(grabbed, Vector3::Zero, "point under the pointer");
}

// The pan shifts everything by 30 along x. The camera ends about 93 from the origin, inside the
// radius of 100, and keeps the full move. The pivot would end about 102.5 away, so it stops where
// x is the root of 100² - 98², about 19.9.
TEST(PanStepTest, EachPointIsClampedFromItsOwnPosition) {
    PanStep pan{LookingAtPivot(10, {0, 0, 98}), {}, Plane(Vector3::Back, {0, 0, 98})};
    pan.settings.boundingSphereRadius = 100;
    pan.lastRay = Ray({0, 0, 88}, Vector3::Forward);
    pan.ray = Ray({0, 0, 88}, Vector3(-30, 0, 10).Normalized()); // -30 along x on the plane
    NavigationState out;
    ASSERT_TRUE(pan.Run(out));
    ExpectNear(out.cameraPosition, {30, 0, 88}, "camera inside");
    EXPECT_NEAR(out.pivot.Magnitude(), 100, 1e-2f);
    ExpectNear(out.pivot, {19.8997f, 0, 98}, "pivot where its own move leaves the sphere", 1e-2f);
    // The two points moved by different amounts, so the distance of 10 no longer holds and must be
    // measured again, here about 14.2.
    EXPECT_NEAR(out.orbitDistance, Vector3::Distance(out.pivot, out.cameraPosition), 1e-4f);
}

TEST(PanStepTest, NothingHappensWhenARayMissesThePlaneOrPanningIsNotAllowed) {
    PanStep pan{LookingAtPivot(10), {}, Plane(Vector3::Back, Vector3::Zero)};
    pan.lastRay = Ray({0, 0, -10}, Vector3::Forward);
    pan.ray = Ray({0, 0, -10}, Vector3::Back);
    // Starts from a state unlike the one in the step, so that a write on a failed run would show
    // in the bitwise comparison.
    NavigationState out = LookingAtPivot(3);
    const NavigationState before = out;
    EXPECT_FALSE(pan.Run(out));
    // Now the earlier ray is the one that misses the plane.
    std::swap(pan.lastRay, pan.ray);
    EXPECT_FALSE(pan.Run(out));
    pan.ray = pan.lastRay;
    pan.settings.canPan = false;
    EXPECT_FALSE(pan.Run(out));
    EXPECT_TRUE(test::SameBits(out, before));
}

} // namespace
} // namespace fig::editor
