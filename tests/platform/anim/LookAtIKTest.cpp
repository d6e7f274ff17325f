// LookAtIK: turning towards targets in front, to the side and behind (clamped), the forward axis,
// weight blending, the angle limit, degenerate and invalid inputs.
#include "platform/anim/LookAtIK.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace fig {
namespace {

// Tests the head-turning solver by comparing angles between directions instead of expected
// quaternions. Each test starts from one of the two sample heads or a default LookAtIK, changes a
// few fields and gets the turned rotation through Solve. Forward then converts a rotation, given
// or solved, into the world direction the face looks along. The invalid-input test calls Run
// directly, because there a refusal is the wanted outcome. No state is shared between tests, so
// their order does not matter.
Vector3 Unit(const Vector3& v) {
    return v / v.Magnitude();
}

// A head turned a little to the right that looks along its +z.
LookAtIK ZForwardHead() {
    LookAtIK ik;
    ik.headPosition = {0.0f, 1.6f, 0.1f};
    ik.headRotation = Quaternion::Euler(0, 30, 0);
    ik.targetPosition = {1.0f, 1.6f, 1.0f};
    return ik;
}

// A rig whose head bone looks along its local +y, tilted and rolled.
LookAtIK YForwardHead() {
    LookAtIK ik;
    ik.headPosition = {0.0f, 1.6f, 0.0f};
    ik.headRotation = Quaternion::Euler(80, -20, 15);
    ik.forwardAxis = Vector3::Up;
    ik.targetPosition = {1.0f, 1.6f, 1.0f};
    return ik;
}

// Takes the rotation separately from the rig so that the same axis can be viewed under the input
// rotation and under the solved one. The axis is scaled to unit length first, because a rig may
// carry one of any accepted length.
Vector3 Forward(const LookAtIK& ik, const Quaternion& rotation) {
    return rotation * Unit(ik.forwardAxis);
}

// A refused solve is recorded with a non-fatal EXPECT, so the calling test carries on and its own
// checks run on whatever out holds.
Quaternion Solve(const LookAtIK& ik) {
    Quaternion out;
    EXPECT_TRUE(ik.Run(out));
    return out;
}

// Compares components exactly, with no tolerance. A quaternion and its negation describe the same
// rotation but count as different here, and a NaN component never matches.
bool SameBits(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// Unit directions towards the corners, edges and faces of a cube.
std::vector<Vector3> Directions() {
    std::vector<Vector3> out;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            for (int z = -1; z <= 1; ++z) {
                // The centre of the 3x3x3 grid has no direction and would divide by zero in Unit,
                // so 26 of the 27 points remain.
                if (x != 0 || y != 0 || z != 0) out.push_back(Unit(Vector3(float(x), float(y), float(z))));
            }
        }
    }
    return out;
}

// ---- Turning --------------------------------------------------------------------------------------

TEST(LookAtIKTest, TurnsTowardsTheTargetByAtMostTheLimit) {
    const float limits[] = {70.0f, 30.0f, 180.0f};
    for (const LookAtIK& head : {ZForwardHead(), YForwardHead()}) {
        const Vector3 forward = Forward(head, head.headRotation);
        // Every cube direction plus the directions straight ahead and behind the face.
        std::vector<Vector3> directions = Directions();
        directions.push_back(forward);
        directions.push_back(-forward);
        for (float limit : limits) {
            for (const Vector3& direction : directions) {
                LookAtIK ik = head;
                ik.maxAngle = limit;
                ik.targetPosition = ik.headPosition + direction * 2.0f;
                const Vector3 turned = Forward(ik, Solve(ik));
                const float wanted = Vector3::Angle(forward, direction);
                // For a target 90 degrees away and a limit of 30, turn is 30 and 60 degrees must
                // remain; with a limit of 180 the whole 90 is turned and nothing remains.
                const float turn = Mathf::Min(wanted, limit);
                EXPECT_NEAR(Vector3::Angle(forward, turned), turn, 0.1f) << direction << " limit " << limit;
                // The two angles adding up to wanted puts the turned direction on the shortest arc
                // from forward to the target. The first check alone would also accept a turn of
                // the right size towards the wrong side.
                EXPECT_NEAR(Vector3::Angle(turned, direction), wanted - turn, 0.1f)
                    << direction << " limit " << limit;
            }
        }
    }
}

// Opposite directions have no unique axis to turn about, so the solver has to choose one.
// Requiring y to stay near zero pins that choice to a turn about the vertical, so the head never
// swings over the top or down through the chest. maxAngle is left alone, which makes the expected
// 70 degrees a check of the default limit too.
TEST(LookAtIKTest, TargetStraightBehindTurnsTheHeadSideways) {
    const float headings[] = {0, 90, -135, 200};
    for (float heading : headings) {
        LookAtIK ik;
        ik.headPosition = {0.0f, 1.6f, 0.0f};
        ik.headRotation = Quaternion::Euler(0, heading, 0);
        const Vector3 forward = Forward(ik, ik.headRotation);
        ik.targetPosition = ik.headPosition - forward * 3.0f;
        const Vector3 turned = Forward(ik, Solve(ik));
        EXPECT_NEAR(turned.y, 0.0f, 1e-5f) << heading;
        EXPECT_NEAR(Vector3::Angle(forward, turned), 70.0f, 0.1f) << heading;
    }

    // Looking straight up with the target straight below: still a finite turn by the limit.
    LookAtIK ik;
    // Here the line of sight is itself vertical, so turning about the vertical would not move it
    // and another axis is needed. Only the size of the turn is checked, not its side.
    ik.headRotation = Quaternion::Euler(-90, 0, 0);
    ik.targetPosition = {0.0f, -1.0f, 0.0f};
    const Quaternion up = Solve(ik);
    EXPECT_NEAR(Vector3::Angle(Vector3::Up, Forward(ik, up)), 70.0f, 0.1f);
    // The squared length must be 1, which also fails if any component is NaN.
    EXPECT_NEAR(Quaternion::Dot(up, up), 1.0f, 1e-5f);
}

// ---- Weights and limit ----------------------------------------------------------------------------

TEST(LookAtIKTest, WeightSlerpsFromTheInputToTheTurnedRotation) {
    LookAtIK full = ZForwardHead();
    const Quaternion turned = Solve(full);
    const float whole = Quaternion::Angle(full.headRotation, turned);
    // Guards the checks below against passing trivially: if the whole turn were close to zero,
    // every fraction of it would be within tolerance. This head faces 30 degrees and its target
    // lies at about 48, so the turn is about 18.
    ASSERT_GT(whole, 10.0f);
    struct Case {
        float weight, fraction;
    };
    // Weights outside 0 to 1 act as the nearest end, so -3 behaves as 0 and 7 as 1. With a whole
    // turn of 18 degrees, weight 0.25 leaves the output 4.5 from the input and 13.5 from the full
    // turn.
    const Case cases[] = {{0, 0}, {0.25f, 0.25f}, {0.5f, 0.5f}, {1, 1}, {-3, 0}, {7, 1}};
    for (const Case& c : cases) {
        LookAtIK ik = full;
        ik.weight = c.weight;
        const Quaternion out = Solve(ik);
        EXPECT_NEAR(Quaternion::Angle(ik.headRotation, out), c.fraction * whole, 0.1f) << c.weight;
        EXPECT_NEAR(Quaternion::Angle(out, turned), (1.0f - c.fraction) * whole, 0.1f) << c.weight;
        if (c.fraction == 0.0f) {
            // At weight zero the input must come back exactly, so a disabled solver cannot
            // introduce rounding drift.
            EXPECT_TRUE(SameBits(out, ik.headRotation)) << c.weight;
        }
    }
}

TEST(LookAtIKTest, LimitIsClampedToHalfATurn) {
    struct Case {
        float maxAngle, expectedTurn;
    };
    // The target is 150 degrees away from where the head looks.
    const Case cases[] = {{-20, 0}, {0, 0}, {45, 45}, {180, 150}, {400, 150}};
    for (const Case& c : cases) {
        LookAtIK ik;
        ik.headPosition = Vector3::Zero;
        ik.targetPosition = {std::sin(150.0f * Mathf::Deg2Rad), 0.0f, std::cos(150.0f * Mathf::Deg2Rad)};
        ik.maxAngle = c.maxAngle;
        EXPECT_NEAR(Vector3::Angle(Vector3::Forward, Forward(ik, Solve(ik))), c.expectedTurn, 0.1f)
            << c.maxAngle;
    }
}

// ---- Degenerate and invalid inputs ----------------------------------------------------------------

TEST(LookAtIKTest, DegenerateInputsKeepOrTurnSoundly) {
    LookAtIK atHead = ZForwardHead();
    atHead.targetPosition = atHead.headPosition;
    // A target at the head gives no direction to look in, yet the solve succeeds and hands back
    // the input rotation unchanged.
    EXPECT_TRUE(SameBits(Solve(atHead), atHead.headRotation));

    LookAtIK ahead = ZForwardHead();
    ahead.targetPosition = ahead.headPosition + Forward(ahead, ahead.headRotation) * 5.0f;
    EXPECT_LT(Quaternion::Angle(Solve(ahead), ahead.headRotation), 0.1f);

    // The forward axis need not be unit length.
    LookAtIK unit = YForwardHead();
    LookAtIK scaled = unit;
    scaled.forwardAxis = Vector3::Up * 40.0f;
    EXPECT_LT(Quaternion::Angle(Solve(unit), Solve(scaled)), 0.1f);
}

TEST(LookAtIKTest, InvalidInputsAreRefusedAndLeaveTheOutputAlone) {
    // Being constexpr, these constants can be used in the lambdas without a capture, which is what
    // lets the lambdas convert to the plain function pointer in Case.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        void (*spoil)(LookAtIK&);
    };
    const Case cases[] = {
        {"NaN head", [](LookAtIK& ik) { ik.headPosition.x = nan; }},
        {"infinite head", [](LookAtIK& ik) { ik.headPosition.z = inf; }},
        {"NaN target", [](LookAtIK& ik) { ik.targetPosition.y = nan; }},
        {"target too far", [](LookAtIK& ik) { ik.targetPosition.x = 3e9f; }},
        {"zero rotation", [](LookAtIK& ik) { ik.headRotation = Quaternion(0, 0, 0, 0); }},
        {"scaled rotation", [](LookAtIK& ik) { ik.headRotation = Quaternion(0, 0, 0, 3); }},
        {"NaN rotation", [](LookAtIK& ik) { ik.headRotation.y = nan; }},
        {"zero forward axis", [](LookAtIK& ik) { ik.forwardAxis = Vector3::Zero; }},
        {"NaN forward axis", [](LookAtIK& ik) { ik.forwardAxis.z = nan; }},
        {"huge forward axis", [](LookAtIK& ik) { ik.forwardAxis.z = 1e30f; }},
        {"NaN weight", [](LookAtIK& ik) { ik.weight = nan; }},
        {"NaN limit", [](LookAtIK& ik) { ik.maxAngle = nan; }},
    };
    for (const Case& c : cases) {
        LookAtIK ik = ZForwardHead();
        c.spoil(ik);
        // A unit quaternion (4 * 0.25 = 1) unlike the head's rotation, so a stray write of either
        // the input or a result would show.
        const Quaternion sentinel(0.5f, 0.5f, 0.5f, 0.5f);
        Quaternion out = sentinel;
        EXPECT_FALSE(ik.Validate()) << c.name;
        EXPECT_FALSE(ik.Run(out)) << c.name;
        EXPECT_TRUE(SameBits(out, sentinel)) << c.name;
    }
    // Shows that the unspoiled head is accepted, so each refusal above comes from the one field
    // its case changed.
    EXPECT_TRUE(ZForwardHead().Validate());
}

} // namespace
} // namespace fig
