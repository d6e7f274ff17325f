// Every navigation core refuses bad input the same way: Run returns false and its output keeps
// its earlier value bit for bit.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "editor/scene/BoundingSphereClamp.h"
#include "editor/scene/FocusPose.h"
#include "editor/scene/FreeMoveStep.h"
#include "editor/scene/OrbitStep.h"
#include "editor/scene/PanPlane.h"
#include "editor/scene/PanStep.h"
#include "editor/scene/ZoomStep.h"
#include "tests/editor/scene/NavigationFixture.h"

namespace fig::editor {
namespace {
using test::LookingAtPivot;
using test::SameBits;

// NaN makes every ordered comparison false, so a check written as "refuse if x < 0" would let it
// through. That is why it is tried on so many fields.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Runs a core on a state and settings and says whether it succeeded with out left untouched on
// failure.
using Core = std::function<bool(const NavigationState&, const NavigationSettings&)>;

// Returns what Run returned, so true means that the core ran and false that it refused. Run and
// Validate must agree on every input, so a caller can ask Validate first. The output is compared
// only after a refusal.
template <typename Step, typename Out>
bool RefusedUntouched(const Step& step, Out sentinel) {
    Out out = sentinel;
    const bool ran = step.Run(out);
    EXPECT_EQ(ran, step.Validate());
    if (!ran) {
        // Compares bits and not values, because == would call 0 and -0 equal.
        EXPECT_TRUE(SameBits(out, sentinel));
    }
    return ran;
}

// Each entry gives its core arguments that are good in themselves, so only the state or the
// settings can cause a refusal. The sentinel is a pose at distance 3 while the tests pass states
// at distance 10, so a core that copied its input to the output before refusing would be caught.
const std::pair<const char*, Core> kCores[] = {
    {"orbit", [](auto& s, auto& o) { return RefusedUntouched(OrbitStep{s, o, 1, 1, 0.1f}, LookingAtPivot(3)); }},
    {"zoom", [](auto& s, auto& o) { return RefusedUntouched(ZoomStep{s, o, 0.1f}, LookingAtPivot(3)); }},
    {"pan",
     [](auto& s, auto& o) {
         // Both rays start at the camera and meet the plane z = 0, the first at x 0 and the second
         // at x 1. The slanted direction is normalized because a ray that is not of unit length is
         // refused.
         return RefusedUntouched(PanStep{s, o, Plane(Vector3::Back, Vector3::Zero), Ray({0, 0, -10}, Vector3::Forward),
                                         Ray({0, 0, -10}, Vector3(1, 0, 10).Normalized())},
                                 LookingAtPivot(3));
     }},
    {"free move",
     [](auto& s, auto& o) { return RefusedUntouched(FreeMoveStep{s, o, {1, 1}, {1, 1, 1}, 1, 0.02f}, LookingAtPivot(3)); }},
    {"focus",
     [](auto& s, auto& o) { return RefusedUntouched(FocusPose{s, o, {1, 2, 3}, 2}, FocusPose::Result{{9, 9, 9}}); }},
};

TEST(NavigationInvalidInputTest, EveryCoreRefusesABadStateOrBadSettings) {
    struct Case {
        const char* name;
        // Spoils one aspect of an otherwise good pair, so a refusal can be traced to the case
        // named.
        std::function<void(NavigationState&, NavigationSettings&)> spoil;
    };
    const Case cases[] = {
        {"NaN camera position", [](auto& s, auto&) { s.cameraPosition.x = kNaN; }},
        {"camera rotation not unit", [](auto& s, auto&) { s.cameraRotation = {0, 0, 0, 2}; }},
        {"zero target rotation", [](auto& s, auto&) { s.targetRotation = {0, 0, 0, 0}; }},
        {"infinite pivot", [](auto& s, auto&) { s.pivot.y = kInf; }},
        {"NaN secondary pivot", [](auto& s, auto&) { s.secondaryPivot.z = kNaN; }},
        {"NaN target position", [](auto& s, auto&) { s.targetPosition.y = kNaN; }},
        {"NaN orbit distance", [](auto& s, auto&) { s.orbitDistance = kNaN; }},
        {"NaN orthographic size", [](auto& s, auto&) { s.orthographicSize = kNaN; }},
        {"zero field of view", [](auto&, auto& o) { o.fieldOfView = 0; }},
        {"field of view of 180", [](auto&, auto& o) { o.fieldOfView = 180; }},
        {"zero sphere radius", [](auto&, auto& o) { o.boundingSphereRadius = 0; }},
        {"infinite sphere radius", [](auto&, auto& o) { o.boundingSphereRadius = kInf; }},
        {"zero minimum size", [](auto&, auto& o) { o.minOrthoSize = 0; }},
        {"minimum above maximum", [](auto&, auto& o) { o.minOrthoSize = 20, o.maxOrthoSize = 10; }},
        {"NaN sensitivity", [](auto&, auto& o) { o.rotationSensitivity = kNaN; }},
        {"NaN zoom sensitivity", [](auto&, auto& o) { o.zoomSensitivity = kNaN; }},
        {"infinite smoothing", [](auto&, auto& o) { o.freeMovementSmoothSpeed = kInf; }},
    };
    for (const auto& [core, run] : kCores) {
        SCOPED_TRACE(core);
        // Without this check a core that refused everything would pass all the cases below.
        EXPECT_TRUE(run(LookingAtPivot(10), NavigationSettings{})) << "the unspoiled input runs";
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Made anew for each case so that the damage of one does not carry over to the next.
            // Each core is held to the whole state and all the listed settings, even those it may
            // not need: orbit too must refuse a NaN zoom sensitivity.
            NavigationState state = LookingAtPivot(10);
            NavigationSettings settings;
            c.spoil(state, settings);
            EXPECT_FALSE(run(state, settings));
        }
    }
}

TEST(NavigationInvalidInputTest, EachCoreRefusesItsOwnBadArguments) {
    // State and settings stay good throughout this test, so each refusal comes from the arguments
    // that follow them.
    const NavigationState s = LookingAtPivot(10);
    const NavigationSettings o;
    const NavigationState sentinel = LookingAtPivot(3);
    const Ray ray({0, 0, -10}, Vector3::Forward);
    const Plane plane(Vector3::Back, Vector3::Zero);
    Ray longRay = ray;
    // Set after construction so that the direction really has length 2. It points the same way as
    // ray, so only its length can be the reason for the refusal.
    longRay.direction = {0, 0, 2};
    EXPECT_FALSE(RefusedUntouched(OrbitStep{s, o, kNaN, 0, 0}, sentinel));
    EXPECT_FALSE(RefusedUntouched(OrbitStep{s, o, 0, 0, kInf}, sentinel));
    EXPECT_FALSE(RefusedUntouched(ZoomStep{s, o, kNaN}, sentinel));
    // A quaternion of zeros has no length and so stands for no rotation.
    EXPECT_FALSE(RefusedUntouched(ZoomStep{s, o, 0.1f, {0, 0, 0, 0}}, sentinel));
    EXPECT_FALSE(RefusedUntouched(ZoomStep{s, o, 0.1f, Quaternion::Identity, -1}, sentinel));
    // A default plane is the bad argument here; both rays are good.
    EXPECT_FALSE(RefusedUntouched(PanStep{s, o, Plane(), ray, ray}, sentinel)) << "zero normal";
    EXPECT_FALSE(RefusedUntouched(PanStep{s, o, plane, longRay, ray}, sentinel));
    EXPECT_FALSE(RefusedUntouched(FreeMoveStep{s, o, {kNaN, 0}}, sentinel));
    EXPECT_FALSE(RefusedUntouched(FreeMoveStep{s, o, {}, {0, kInf, 0}}, sentinel));
    EXPECT_FALSE(RefusedUntouched(FreeMoveStep{s, o, {}, {}, kNaN}, sentinel));
    EXPECT_FALSE(RefusedUntouched(FreeMoveStep{s, o, {}, {}, 0, -0.01f}, sentinel));
    EXPECT_FALSE(RefusedUntouched(FocusPose{s, o, {kNaN, 0, 0}, 1}, FocusPose::Result{{9, 9, 9}}));
    EXPECT_FALSE(RefusedUntouched(FocusPose{s, o, {}, kInf}, FocusPose::Result{{9, 9, 9}}));
    // With the flag true the bad argument is the bounds, with a negative size along x; with it
    // false it is the point after them.
    EXPECT_FALSE(RefusedUntouched(FocusFrame{true, Bounds({}, {-1, 1, 1})}, FocusFrame::Result{{9, 9, 9}, 9}));
    EXPECT_FALSE(RefusedUntouched(FocusFrame{false, {}, {0, kNaN, 0}}, FocusFrame::Result{{9, 9, 9}, 9}));
    // The output of this core is a plane, so the good plane from above serves as its sentinel.
    EXPECT_FALSE(RefusedUntouched(PanPlane{{}, {0, 0, 0, 0}, {}, ray}, plane));
    EXPECT_FALSE(RefusedUntouched(PanPlane{{}, Quaternion::Identity, {}, ray, true, {kNaN, 0, 0}}, plane));
    EXPECT_FALSE(RefusedUntouched(BoundingSphereClamp{{kNaN, 0, 0}, {}, 10}, BoundingSphereClamp::Result{{9, 9, 9}}));
    EXPECT_FALSE(RefusedUntouched(BoundingSphereClamp{{}, {}, -1}, BoundingSphereClamp::Result{{9, 9, 9}}));
}

} // namespace
} // namespace fig::editor
