// TwoBoneIK: reaching targets in and out of range, the bend plane and its side, bend hints and the
// straight-limb fallback, end rotation and offsets, weight blending, degenerate and invalid inputs.
#include "platform/anim/TwoBoneIK.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace fig {
namespace {

// Solves limb poses, rebuilds where the joints land and measures distances, bend side and hinge
// axis there, so the checks do not depend on particular quaternion values. Tests alter a copy of
// Arm or StraightLeg, run it through Solve and pass the result to Place, which yields the mid and
// end positions. PoseNormal and MidHinge tie the solved bend back to the plane of the input pose.
// The invalid-input test bypasses Solve and calls Run itself, because it expects a refusal.
// Landing errors are mostly held to kMillimetre, with positions in metres.
constexpr float kMillimetre = 1e-3f;

// Joint positions after applying a result the way a transform hierarchy does: each child keeps its
// offset in its parent's frame.
struct Placed {
    Vector3 mid;
    Vector3 end;
};

// The results are world rotations, so each bone offset is first taken into its parent's old frame
// with the inverse input rotation and then turned out again with the new one. If r.root equals the
// input root rotation, mid comes back where it was. r.end is not used, since the end's own
// rotation does not move its position.
Placed Place(const TwoBoneIK& ik, const TwoBoneIK::Result& r) {
    const Vector3 mid = ik.root.position + r.root * (Quaternion::Inverse(ik.root.rotation) *
                                                     (ik.mid.position - ik.root.position));
    // Starts from the newly placed mid joint, not the input one, so the root's turn carries the
    // whole lower bone along.
    const Vector3 end =
        mid + r.mid * (Quaternion::Inverse(ik.mid.rotation) * (ik.end.position - ik.mid.position));
    return {mid, end};
}

// The vector must not be zero, as the division has no guard.
Vector3 Unit(const Vector3& v) {
    return v / v.Magnitude();
}

// A right arm with the elbow bent and unequal bones. The bone rotations have nothing to do with
// the bone directions, so the solver's turns are checked on arbitrary frames.
TwoBoneIK Arm() {
    TwoBoneIK ik;
    // The bones measure about 0.302 and 0.268, so the end can be anywhere from 0.034 to 0.570 from
    // the root. The input end is about 0.503 away and the target about 0.412, both within reach.
    ik.root = {{0.2f, 1.4f, 0.0f}, Quaternion::Euler(10, 20, 30)};
    ik.mid = {{0.25f, 1.12f, -0.1f}, Quaternion::Euler(-15, 40, 5)};
    ik.end = {{0.22f, 0.9f, 0.05f}, Quaternion::Euler(30, -60, 80)};
    ik.targetPosition = {0.4f, 1.2f, 0.3f};
    ik.targetRotation = Quaternion::Euler(5, 90, 0);
    return ik;
}

// A leg hanging straight down.
TwoBoneIK StraightLeg() {
    // Both bones are 0.45 long and in line, so the pose itself defines no bend plane. The knee's
    // side has to come from a hint or from fallbackNormal.
    TwoBoneIK ik;
    ik.root = {{0.0f, 1.0f, 0.0f}, Quaternion::Identity};
    ik.mid = {{0.0f, 0.55f, 0.0f}, Quaternion::Euler(0, 10, 0)};
    ik.end = {{0.0f, 0.1f, 0.0f}, Quaternion::Euler(20, 0, 0)};
    ik.targetPosition = {0.0f, 0.3f, 0.1f};
    // Leaves the foot's rotation out of the solve, so tests built on this leg look at the bend
    // alone.
    ik.rotationWeight = 0.0f;
    return ik;
}

float UpperLength(const TwoBoneIK& ik) {
    return Vector3::Distance(ik.root.position, ik.mid.position);
}
float LowerLength(const TwoBoneIK& ik) {
    return Vector3::Distance(ik.mid.position, ik.end.position);
}
float Reach(const TwoBoneIK& ik) {
    return UpperLength(ik) + LowerLength(ik);
}

// Normal of the input bend plane, oriented as Cross(end - root, mid - root).
Vector3 PoseNormal(const TwoBoneIK& ik) {
    // The cross product vanishes for a straight or folded limb, so this is only for poses that are
    // visibly bent.
    return Unit(Vector3::Cross(ik.end.position - ik.root.position, ik.mid.position - ik.root.position));
}

// The world turn the mid joint made relative to the root: a pure hinge has its axis on the bend normal.
Quaternion MidHinge(const TwoBoneIK& ik, const TwoBoneIK::Result& r) {
    // Writing the root's world turn as R and the mid's as M, this product is Inverse(R) * M.
    // Undoing R brings the hinge axis back into the input pose, where it can be compared directly
    // with PoseNormal, however the whole limb has swung.
    return ik.root.rotation * Quaternion::Inverse(r.root) * r.mid * Quaternion::Inverse(ik.mid.rotation);
}

// True when q is (nearly) no turn or a turn about ±axis.
testing::AssertionResult TurnsAbout(const Quaternion& q, const Vector3& axis) {
    // The axis must be a unit vector. When the angle is close to 0 or 360 the extracted axis means
    // nothing, so such turns pass before it is looked at.
    float angle = 0.0f;
    Vector3 turnAxis;
    q.ToAngleAxis(angle, turnAxis);
    if (std::fabs(angle) < 0.05f || std::fabs(angle - 360.0f) < 0.05f) return testing::AssertionSuccess();
    // The absolute value accepts the opposite axis, because a turn about an axis equals the
    // reverse turn about its negation. A cosine of 0.9999 allows about 0.8 degrees of tilt.
    if (std::fabs(Vector3::Dot(turnAxis, axis)) > 0.9999f) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "turn of " << angle << " about " << turnAxis << ", expected about " << axis;
}

// Finiteness is tested on each component, and the tolerance applies to the squared length, so the
// length itself may be off by about 5e-5.
bool IsUnitRotation(const Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w) &&
           std::fabs(Quaternion::Dot(q, q) - 1.0f) < 1e-4f;
}

// Exact comparison, used where an input must pass through untouched or an output must not be
// written. A negated quaternion counts as different even though it is the same rotation.
bool SameBits(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// A refusal fails the test without stopping it, so later checks then see the result as it was
// default-constructed.
TwoBoneIK::Result Solve(const TwoBoneIK& ik) {
    TwoBoneIK::Result r;
    EXPECT_TRUE(ik.Run(r));
    return r;
}

// Unit directions towards the corners, edges and faces of a cube.
std::vector<Vector3> Directions() {
    std::vector<Vector3> out;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            for (int z = -1; z <= 1; ++z) {
                if (x != 0 || y != 0 || z != 0) out.push_back(Unit(Vector3(float(x), float(y), float(z))));
            }
        }
    }
    return out;
}

// ---- Reaching -------------------------------------------------------------------------------------

TEST(TwoBoneIKTest, ReachableTargetsAreMetWithBonesKeptAndTheElbowHinged) {
    // The smallest distance folds the elbow almost fully and the largest leaves it almost
    // straight, which exercises both ends of the range.
    const float distances[] = {0.05f, 0.25f, 0.45f, 0.565f}; // the arm spans 0.034 to 0.570
    for (const Vector3& direction : Directions()) {
        for (float distance : distances) {
            TwoBoneIK ik = Arm();
            ik.targetPosition = ik.root.position + direction * distance;
            const TwoBoneIK::Result r = Solve(ik);
            const Placed p = Place(ik, r);
            EXPECT_LT(Vector3::Distance(p.end, ik.targetPosition), kMillimetre)
                << direction << " at " << distance;
            EXPECT_NEAR(Vector3::Distance(ik.root.position, p.mid), UpperLength(ik), 1e-5f);
            EXPECT_NEAR(Vector3::Distance(p.mid, p.end), LowerLength(ik), 1e-5f);
            // The swing towards the target may turn the whole limb freely, but the elbow itself
            // must only open or close about the normal of the input bend, as a real hinge would.
            EXPECT_TRUE(TurnsAbout(MidHinge(ik, r), PoseNormal(ik))) << direction << " at " << distance;
        }
    }
}

TEST(TwoBoneIKTest, TargetsInTheBendPlaneKeepThePlaneAndTheBendSide) {
    const TwoBoneIK arm = Arm();
    const Vector3 normal = PoseNormal(arm);
    const Vector3 along = Unit(arm.end.position - arm.root.position);
    // With along as x and the elbow towards y, normal is z and Cross(z, x) gives y, the elbow's
    // side.
    const Vector3 across = Vector3::Cross(normal, along); // the side the elbow bends to
    // Angles are measured from the root-to-end line, positive towards the elbow's side. At 180 the
    // target lies exactly opposite that line, where a shortest swing has no unique axis and the
    // solver must use the bend normal to stay in the plane.
    const float angles[] = {0, 40, 90, 150, 180, -60, -120, -175};
    // The current reach, so that the target straight behind is exactly opposite the end.
    const float distances[] = {0.05f, 0.3f, Vector3::Distance(arm.root.position, arm.end.position), 0.565f};
    for (float angle : angles) {
        for (float distance : distances) {
            TwoBoneIK ik = arm;
            const float radians = angle * Mathf::Deg2Rad;
            const Vector3 direction = along * std::cos(radians) + across * std::sin(radians);
            ik.targetPosition = ik.root.position + direction * distance;
            const TwoBoneIK::Result r = Solve(ik);
            const Placed p = Place(ik, r);
            EXPECT_LT(Vector3::Distance(p.end, ik.targetPosition), kMillimetre)
                << angle << " at " << distance;
            EXPECT_NEAR(Vector3::Dot(p.mid - ik.root.position, normal), 0.0f, 1e-5f)
                << angle << " at " << distance;
            // Cross(normal, direction) is the elbow's side turned along with the target. At 90
            // degrees the direction is across, so the elbow must lie towards -along; a solver that
            // mirrored the bend would give a negative value.
            EXPECT_GT(Vector3::Dot(p.mid - ik.root.position, Vector3::Cross(normal, direction)), 0.0f)
                << angle << " at " << distance;
            // With the target in the bend plane, the root needs no turn out of that plane, so any
            // other axis would mean an unwanted twist of the upper bone.
            EXPECT_TRUE(TurnsAbout(r.root * Quaternion::Inverse(ik.root.rotation), normal)) << angle;
        }
    }
}

TEST(TwoBoneIKTest, UnreachableTargetsStraightenTheLimbTowardsThem) {
    // All are beyond the 0.570 reach, from just outside it to a distance where the limb's size
    // hardly registers in float coordinates.
    const float distances[] = {0.6f, 1.0f, 10.0f, 1e6f};
    for (const Vector3& direction : Directions()) {
        for (float distance : distances) {
            TwoBoneIK ik = Arm();
            ik.targetPosition = ik.root.position + direction * distance;
            const Placed p = Place(ik, Solve(ik));
            // The end stops at full reach along the line to the target. Together with the mid
            // check below, which puts the elbow on the same line at the upper bone's length, this
            // shows a straight limb.
            EXPECT_LT(Vector3::Distance(p.end, ik.root.position + direction * Reach(ik)), kMillimetre)
                << direction << " at " << distance;
            EXPECT_LT(Vector3::Distance(p.mid, ik.root.position + direction * UpperLength(ik)), kMillimetre)
                << direction << " at " << distance;
        }
    }
}

TEST(TwoBoneIKTest, StraighteningDoesNotFlipTheBend) {
    // Just inside and beyond reach the joints are turned nearly alike: the straight limb is the
    // limit of the bent one, not the same line reached with the plane turned over.
    const Vector3 away = Unit(Arm().end.position - Arm().root.position);
    for (const Vector3& direction : Directions()) {
        // Skips directions more than about 154 degrees from the current limb line. Near the exact
        // opposite, a slight change of target may change the swing axis a lot, so the two solves
        // need not agree there.
        if (Vector3::Dot(direction, away) < -0.9f) continue; // the swing's ambiguous direction
        TwoBoneIK inside = Arm();
        // At 0.9999 of the reach the elbow is still bent by about 1.6 degrees, so the 5 degree
        // bounds below leave room for that. A plane turned over would differ by about 180 degrees.
        inside.targetPosition = inside.root.position + direction * (Reach(inside) * 0.9999f);
        TwoBoneIK beyond = Arm();
        beyond.targetPosition = beyond.root.position + direction * (Reach(beyond) * 3.0f);
        const TwoBoneIK::Result a = Solve(inside);
        const TwoBoneIK::Result b = Solve(beyond);
        EXPECT_LT(Quaternion::Angle(a.root, b.root), 5.0f) << direction;
        EXPECT_LT(Quaternion::Angle(a.mid, b.mid), 5.0f) << direction;
    }
}

// ---- Bend plane -----------------------------------------------------------------------------------

TEST(TwoBoneIKTest, BendHintChoosesThePlaneAndTheSide) {
    struct Case {
        const char* name;
        Vector3 target;
        Vector3 hint;
    };
    const Vector3 shoulder = Arm().root.position;
    const Vector3 down = shoulder + Vector3(0, -0.4f, 0);
    const Vector3 out = shoulder + Vector3(0.3f, 0, 0.3f);
    // All targets are within reach, and no hint lies on the line from shoulder to target, so each
    // defines a plane. For "down, elbow back" the line is -y and the hint's part across it is (0,
    // 0, -0.5), so the elbow must move towards -z and stay at the shoulder's x.
    const Case cases[] = {
        {"down, elbow back", down, shoulder + Vector3(0, -0.2f, -0.5f)},
        {"down, elbow forward", down, shoulder + Vector3(0, -0.2f, 0.5f)},
        {"down, elbow out", down, shoulder + Vector3(1, -0.2f, 0)},
        {"out, elbow down", out, shoulder + Vector3(0.2f, -0.5f, 0.2f)},
        {"out, elbow up", out, shoulder + Vector3(0.2f, 0.5f, 0.2f)},
        {"up and across", shoulder + Vector3(-0.2f, 0.3f, 0.1f), shoulder + Vector3(0.5f, 0.5f, -0.5f)},
    };
    for (const Case& c : cases) {
        TwoBoneIK ik = Arm();
        ik.targetPosition = c.target;
        ik.bendHint = c.hint;
        const Placed p = Place(ik, Solve(ik));
        const Vector3 line = Unit(c.target - shoulder);
        const Vector3 planeNormal = Unit(Vector3::Cross(line, c.hint - shoulder));
        EXPECT_LT(Vector3::Distance(p.end, c.target), kMillimetre) << c.name;
        // Puts the elbow in the plane through shoulder, target and hint, but would hold on either
        // side of the line; the next check settles the side.
        EXPECT_NEAR(Vector3::Dot(p.mid - shoulder, planeNormal), 0.0f, 1e-4f) << c.name;
        // Removing the part along the line compares just the sideways offsets, so how far along
        // the limb the hint sits has no influence.
        EXPECT_GT(Vector3::Dot(Vector3::ProjectOnPlane(p.mid - shoulder, line),
                               Vector3::ProjectOnPlane(c.hint - shoulder, line)),
                  0.0f)
            << c.name;
    }
}

TEST(TwoBoneIKTest, BendHintOnTheTargetLineKeepsThePosePlane) {
    TwoBoneIK plain = Arm();
    // The hint sits at the root, at the target and at three times the target's distance. None of
    // them has a part across the line, so none picks a plane, and the result must match the solve
    // with no hint at all. The unclamped lerp is needed to get past the target.
    const Vector3 hints[] = {plain.root.position, plain.targetPosition,
                             Vector3::LerpUnclamped(plain.root.position, plain.targetPosition, 3.0f)};
    const TwoBoneIK::Result expected = Solve(plain);
    for (const Vector3& hint : hints) {
        TwoBoneIK hinted = plain;
        hinted.bendHint = hint;
        const TwoBoneIK::Result r = Solve(hinted);
        EXPECT_LT(Quaternion::Angle(r.root, expected.root), 0.1f) << hint;
        EXPECT_LT(Quaternion::Angle(r.mid, expected.mid), 0.1f) << hint;
    }
}

TEST(TwoBoneIKTest, StraightLimbBendsTowardsTheFallbackNormalSide) {
    struct Case {
        Vector3 fallback;
        Vector3 kneeSide; // where Cross(fallback, down) points
    };
    // The fallback takes the place of the pose's normal, so the knee goes towards Cross(fallback,
    // limb direction). For Left and a limb pointing down, (-1, 0, 0) x (0, -1, 0) = (0, 0, 1),
    // which is Forward. In the last case the 0.5 along the limb drops out of the product and the
    // side is the same.
    const Case cases[] = {
        {Vector3::Left, Vector3::Forward},
        {Vector3::Right, Vector3::Back},
        {Vector3::Forward, Vector3::Right},
        {{-1, 0.5f, 0}, Vector3::Forward}, // only the part across the limb counts
    };
    for (const Case& c : cases) {
        TwoBoneIK ik = StraightLeg();
        ik.targetPosition = {0.0f, 0.3f, 0.0f}; // straight below: only the fallback decides the side
        ik.fallbackNormal = c.fallback;
        const TwoBoneIK::Result r = Solve(ik);
        const Placed p = Place(ik, r);
        EXPECT_LT(Vector3::Distance(p.end, ik.targetPosition), kMillimetre) << c.fallback;
        // The target is 0.7 below a hip with two 0.45 bones, so the knee should stand out by
        // sqrt(0.45² - 0.35²), about 0.28. The bound of 0.1 checks the side with a wide margin.
        EXPECT_GT(Vector3::Dot(p.mid - ik.root.position, c.kneeSide), 0.1f) << c.fallback;
        EXPECT_TRUE(TurnsAbout(MidHinge(ik, r), Vector3::Cross(Vector3::Down, c.kneeSide))) << c.fallback;
    }
}

TEST(TwoBoneIKTest, SlightlyBentLimbWithinTheStraightToleranceStillLandsExactly) {
    // The knee bent 0.04 degrees backwards while the fallback asks for forwards: the solve uses the
    // fallback and must still put the foot on the target.
    TwoBoneIK ik = StraightLeg();
    // Each bone leans by 0.02 degrees, which puts the knee about 0.16 mm behind the line from hip
    // to foot.
    ik.mid.position = {0.0f, 0.55f, -0.45f * std::tan(0.02f * Mathf::Deg2Rad)};
    ik.fallbackNormal = Vector3::Left;
    const Placed p = Place(ik, Solve(ik));
    // Tighter than the millimetre used elsewhere on purpose: treating the knee as perfectly
    // straight would lose 0.04 degrees over a 0.45 bone, about 0.3 mm, which the usual tolerance
    // would hide.
    EXPECT_LT(Vector3::Distance(p.end, ik.targetPosition), 1e-4f);
    // Bent forwards the knee lands at z of about 0.33; following the slight backward bend of the
    // input would put it near -0.23.
    EXPECT_GT(p.mid.z, 0.1f);
}

// ---- Rotation and weights -------------------------------------------------------------------------

TEST(TwoBoneIKTest, RotationWeightOneGivesTheEndTheTargetRotationThroughTheOffset) {
    const Quaternion turn = Quaternion::Euler(20, -35, 50);
    // The end rotation must be met both when the limb stays in its input pose and when it moves to
    // the target, so the limb's motion may not leak into it.
    for (float positionWeight : {0.0f, 1.0f}) {
        TwoBoneIK ik = Arm();
        ik.positionWeight = positionWeight;
        EXPECT_LT(Quaternion::Angle(Solve(ik).end, ik.targetRotation), 0.05f);

        // Offset captured with the target at the hand's rotation: turning the target turns the hand alike.
        const Quaternion handle = Quaternion::Euler(-70, 15, 100);
        // The offset is what the target rotation must be multiplied by to give the hand's
        // rotation. With handle * offset equal to the hand, a target of turn * handle yields turn
        // * hand, which is what the last check expects.
        ik.endOffset = TwoBoneIK::CaptureEndOffset(handle, ik.end.rotation);
        ik.targetRotation = handle;
        EXPECT_LT(Quaternion::Angle(Solve(ik).end, ik.end.rotation), 0.05f);
        ik.targetRotation = turn * handle;
        EXPECT_LT(Quaternion::Angle(Solve(ik).end, turn * ik.end.rotation), 0.05f);
    }
}

TEST(TwoBoneIKTest, WeightsBlendBetweenTheInputAndTheSolvedPose) {
    struct Case {
        float position, rotation;
    };
    // Position and rotation weights are independent, so mixed pairs are included. The last two
    // pairs go out of range and must clamp, (-1, 2) to (0, 1) and (3, -0.5) to (1, 0).
    const Case cases[] = {{0, 0}, {0.5f, 0.5f}, {1, 1}, {0, 1}, {1, 0}, {0.25f, 0.75f}, {-1, 2}, {3, -0.5f}};
    for (const Case& c : cases) {
        TwoBoneIK ik = Arm();
        ik.positionWeight = c.position;
        ik.rotationWeight = c.rotation;
        const float position = Mathf::Clamp01(c.position);
        const float rotation = Mathf::Clamp01(c.rotation);
        const TwoBoneIK::Result r = Solve(ik);
        const Placed p = Place(ik, r);

        // The position weight moves the target and not the joint angles: at 0.5 the hand must land
        // halfway along the straight line from its input position to the target. Both ends of that
        // line are within reach, so the points between them are not beyond it either.
        const Vector3 effectiveTarget = Vector3::Lerp(ik.end.position, ik.targetPosition, position);
        EXPECT_LT(Vector3::Distance(p.end, effectiveTarget), kMillimetre) << c.position;
        if (position == 0.0f) {
            // With no position weight the limb must not be re-solved into nearly the same pose;
            // root and mid come back exactly.
            EXPECT_TRUE(SameBits(r.root, ik.root.rotation)) << c.position;
            EXPECT_TRUE(SameBits(r.mid, ik.mid.rotation)) << c.position;
        }
        // The hand carried by the forearm, then turned part of the way to the target rotation.
        const Quaternion carried = r.mid * Quaternion::Inverse(ik.mid.rotation) * ik.end.rotation;
        const float full = Quaternion::Angle(carried, ik.targetRotation);
        // This and the next check split the full angle: for weight 0.75 and a full angle of 80
        // degrees, the hand is 60 from the carried rotation and 20 from the target, which places
        // it on the shortest path.
        EXPECT_NEAR(Quaternion::Angle(carried, r.end), rotation * full, 0.1f) << c.rotation;
        EXPECT_NEAR(Quaternion::Angle(r.end, ik.targetRotation), (1.0f - rotation) * full, 0.1f)
            << c.rotation;
        if (position == 0.0f && rotation == 0.0f) {
            EXPECT_TRUE(SameBits(r.end, ik.end.rotation));
        }
    }
}

TEST(TwoBoneIKTest, TinyPositionWeightBarelyMovesTheLimbEvenWithAHint) {
    TwoBoneIK ik = Arm();
    // The hint lies in front while the elbow is bent backwards, so obeying it fully would swing
    // the elbow to the other side at once.
    ik.bendHint = ik.root.position + Vector3(0.0f, 0.0f, 1.0f);
    // This moves the effective target by only about 0.04 mm. The hint's influence has to fade with
    // the weight as well, otherwise the limb would jump as soon as the weight left zero.
    ik.positionWeight = 1e-4f;
    ik.rotationWeight = 0.0f;
    const TwoBoneIK::Result r = Solve(ik);
    EXPECT_LT(Quaternion::Angle(r.root, ik.root.rotation), 0.1f);
    EXPECT_LT(Quaternion::Angle(r.mid, ik.mid.rotation), 0.1f);
}

// ---- Degenerate and invalid inputs ----------------------------------------------------------------

TEST(TwoBoneIKTest, DegenerateInputsGiveFiniteRotations) {
    struct Case {
        const char* name;
        TwoBoneIK ik;
        std::optional<Vector3> end; // where the end must land, when that is determined
    };
    std::vector<Case> cases;
    const TwoBoneIK arm = Arm();
    const Vector3 shoulder = arm.root.position;
    // Every case starts from a fresh copy of the arm, so changes do not pile up. The expected end
    // is computed from the arm at the call, before the change is applied.
    auto add = [&](const char* name, auto change, std::optional<Vector3> end) {
        TwoBoneIK ik = arm;
        change(ik);
        cases.push_back({name, ik, end});
    };
    const Vector3 toTarget = Unit(arm.targetPosition - shoulder);
    // With the elbow on the shoulder only the lower bone remains, so the end can only circle the
    // shoulder at a fixed distance of about 0.503. The best it can do is point at the target.
    add(
        "zero upper bone", [](TwoBoneIK& ik) { ik.mid.position = ik.root.position; },
        shoulder + toTarget * Vector3::Distance(shoulder, arm.end.position));
    add(
        "zero upper bone, with a hint",
        [](TwoBoneIK& ik) {
            ik.mid.position = ik.root.position;
            ik.bendHint = ik.root.position + Vector3::Back;
        },
        shoulder + toTarget * Vector3::Distance(shoulder, arm.end.position));
    // The end now sits on the elbow, so it lands at the upper bone's length, about 0.302, in the
    // target's direction.
    add(
        "zero lower bone", [](TwoBoneIK& ik) { ik.end.position = ik.mid.position; },
        shoulder + toTarget * UpperLength(arm));
    add(
        "zero lower bone, target at the mid joint",
        [](TwoBoneIK& ik) { ik.end.position = ik.targetPosition = ik.mid.position; }, arm.mid.position);
    // Nothing has any length, so no direction can be formed from the pose, and the end cannot
    // leave the shoulder whatever the rotations are.
    add(
        "no bones, with a hint",
        [](TwoBoneIK& ik) {
            ik.mid.position = ik.end.position = ik.root.position;
            ik.bendHint = ik.root.position + Vector3::Back;
        },
        shoulder);
    // The bones differ by about 0.034, so the end cannot reach the root and the target gives no
    // direction to prefer. Where it lands is left open, and just the rotations and bone lengths
    // are checked.
    add(
        "target at the root", [](TwoBoneIK& ik) { ik.targetPosition = ik.root.position; }, std::nullopt);
    add(
        "target at the root, with a hint",
        [](TwoBoneIK& ik) {
            ik.targetPosition = ik.root.position;
            ik.bendHint = ik.root.position + Vector3::Back;
        },
        std::nullopt);
    add(
        "target at the mid joint", [](TwoBoneIK& ik) { ik.targetPosition = ik.mid.position; },
        arm.mid.position);
    add(
        "target at the end", [](TwoBoneIK& ik) { ik.targetPosition = ik.end.position; }, arm.end.position);
    // This huge distance must still be accepted and solved, while the invalid-input test expects
    // 2e9 to be refused.
    add(
        "target far away", [](TwoBoneIK& ik) { ik.targetPosition = ik.root.position + Vector3(0, 0, 9e8f); },
        shoulder + Vector3(0, 0, Reach(arm)));
    // The hint defines no plane here, so it must not spoil the solve, and the reachable target
    // must still be met.
    add(
        "hint at the root", [](TwoBoneIK& ik) { ik.bendHint = ik.root.position; }, arm.targetPosition);
    add(
        "hint at the target", [](TwoBoneIK& ik) { ik.bendHint = ik.targetPosition; }, arm.targetPosition);
    // Equal bones: the end can reach the root itself.
    const auto equalBones = [](TwoBoneIK& ik) {
        // Gives the lower bone the upper bone's length, which brings the shortest reach, the
        // difference of the two, down to zero.
        ik.end.position = ik.mid.position + Unit(Vector3(0.1f, -1, 0.4f)) * UpperLength(ik);
    };
    add(
        "equal bones, target at the root",
        [&](TwoBoneIK& ik) {
            equalBones(ik);
            ik.targetPosition = ik.root.position;
        },
        shoulder);
    // The input end coincides with the root, so there is no starting limb direction to swing from,
    // yet the target is in reach and must be met.
    add(
        "equal bones folded onto the root",
        [&](TwoBoneIK& ik) {
            equalBones(ik);
            ik.end.position = ik.root.position;
        },
        arm.targetPosition);
    const TwoBoneIK leg = StraightLeg();
    // A zero fallback is accepted as input even though it names no plane, so the solver has to
    // find a bend normal of its own.
    add(
        "straight, no fallback",
        [&](TwoBoneIK& ik) {
            ik = leg;
            ik.fallbackNormal = Vector3::Zero;
        },
        leg.targetPosition);
    // A fallback parallel to the limb has no part across it, which leaves it as useless as a zero
    // one.
    add(
        "straight, fallback along the limb",
        [&](TwoBoneIK& ik) {
            ik = leg;
            ik.fallbackNormal = Vector3::Down;
        },
        leg.targetPosition);
    add(
        "straight, target straight down",
        [&](TwoBoneIK& ik) {
            ik = leg;
            ik.targetPosition = {0, 0.5f, 0};
        },
        Vector3(0, 0.5f, 0));

    for (const Case& c : cases) {
        const TwoBoneIK::Result r = Solve(c.ik);
        // A normalisation of a zero vector anywhere in the solve would show up here as NaN or as a
        // quaternion of the wrong length.
        EXPECT_TRUE(IsUnitRotation(r.root) && IsUnitRotation(r.mid) && IsUnitRotation(r.end)) << c.name;
        const Placed p = Place(c.ik, r);
        // Place only rotates the stored offsets, so a wrong length here points to a returned
        // rotation that is not a unit quaternion.
        EXPECT_NEAR(Vector3::Distance(c.ik.root.position, p.mid), UpperLength(c.ik), 1e-5f) << c.name;
        EXPECT_NEAR(Vector3::Distance(p.mid, p.end), LowerLength(c.ik), 1e-5f) << c.name;
        if (c.end) {
            EXPECT_LT(Vector3::Distance(p.end, *c.end), kMillimetre) << c.name;
        }
    }
}

TEST(TwoBoneIKTest, InvalidInputsAreRefusedAndLeaveTheOutputAlone) {
    // As constexpr values these need no capture in the lambdas, so the lambdas still convert to
    // the function pointer held by Case.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        void (*spoil)(TwoBoneIK&);
    };
    // Each case spoils a single field of an otherwise valid arm. Rotations of the wrong length are
    // refused, not normalised, and an unset hint is fine while a NaN one is not.
    const Case cases[] = {
        {"NaN root", [](TwoBoneIK& ik) { ik.root.position.x = nan; }},
        {"infinite root", [](TwoBoneIK& ik) { ik.root.position.y = inf; }},
        {"NaN mid", [](TwoBoneIK& ik) { ik.mid.position.z = nan; }},
        {"infinite end", [](TwoBoneIK& ik) { ik.end.position.x = -inf; }},
        {"NaN target", [](TwoBoneIK& ik) { ik.targetPosition.y = nan; }},
        {"target too far", [](TwoBoneIK& ik) { ik.targetPosition.z = 2e9f; }},
        {"NaN hint", [](TwoBoneIK& ik) { ik.bendHint = Vector3(nan, 0, 0); }},
        {"NaN fallback", [](TwoBoneIK& ik) { ik.fallbackNormal = Vector3(0, nan, 0); }},
        {"huge fallback", [](TwoBoneIK& ik) { ik.fallbackNormal = Vector3(1e30f, 0, 0); }},
        {"zero root rotation", [](TwoBoneIK& ik) { ik.root.rotation = Quaternion(0, 0, 0, 0); }},
        {"NaN mid rotation", [](TwoBoneIK& ik) { ik.mid.rotation.w = nan; }},
        {"scaled end rotation", [](TwoBoneIK& ik) { ik.end.rotation = Quaternion(0, 0, 0, 2); }},
        {"NaN target rotation", [](TwoBoneIK& ik) { ik.targetRotation.x = nan; }},
        {"zero end offset", [](TwoBoneIK& ik) { ik.endOffset = Quaternion(0, 0, 0, 0); }},
        {"NaN position weight", [](TwoBoneIK& ik) { ik.positionWeight = nan; }},
        {"NaN rotation weight", [](TwoBoneIK& ik) { ik.rotationWeight = nan; }},
    };
    for (const Case& c : cases) {
        TwoBoneIK ik = Arm();
        c.spoil(ik);
        const Quaternion sentinel(0.5f, 0.5f, 0.5f, 0.5f);
        // All three outputs start as the same unit rotation, which none of the arm's inputs uses,
        // so a partial write before the refusal would be noticed.
        TwoBoneIK::Result out{sentinel, sentinel, sentinel};
        EXPECT_FALSE(ik.Validate()) << c.name;
        EXPECT_FALSE(ik.Run(out)) << c.name;
        EXPECT_TRUE(SameBits(out.root, sentinel) && SameBits(out.mid, sentinel) &&
                    SameBits(out.end, sentinel))
            << c.name;
    }
    // The unspoiled arm passes, so the refusals above are due to the spoiled fields.
    EXPECT_TRUE(Arm().Validate());
}

} // namespace
} // namespace fig
