#pragma once
// TwoBoneIK: analytic solver for a limb of two bones (upper arm and forearm, thigh and shin).
//
// Fill in the animated world pose of the three joints (root = shoulder/hip, mid = elbow/knee,
// end = hand/foot) and the target, then call Run. The result holds the new world rotations of the
// three joints; a caller applies them root first. Bone lengths are the distances of the input pose.
// Nothing allocates; all world space.
//
// Solve:
//   - The position weight moves an effective target on the straight line from the current end
//     position (weight 0) to targetPosition (weight 1); the limb is then solved fully for that
//     point. A reachable effective target is met by the end joint; one out of reach straightens the
//     limb towards it. The mid joint only turns about the bend plane's normal (a hinge).
//   - Bend plane: without a bend hint the limb keeps the plane through its current root, mid and
//     end, swung about the root by the shortest arc that points it at the target. (That swing is
//     ambiguous only for a target straight through the root from where the end points; a hint
//     removes it.) With a bend hint the plane is also twisted about the root-target line so that
//     the mid joint bends towards the hint point; the twist is scaled by the position weight.
//   - A limb that is straight (or fully folded) in the input has no plane of its own and uses
//     fallbackNormal. It is oriented as Cross(end - root, mid - root) of a bent limb, so the mid
//     joint bends towards Cross(fallbackNormal, target - root): a leg hanging down whose knee bends
//     forward has the normal Left. Only its part perpendicular to the limb counts; with none (the
//     default zero) the plane is arbitrary.
//   - End rotation: at rotation weight 1 the end joint takes targetRotation * endOffset; at 0 it
//     keeps its local rotation under the mid joint; in between it is slerped. endOffset maps the
//     target's axes onto the bone's: capture it once with CaptureEndOffset while the target sits
//     where the bone should be (identity when the target already uses the bone's axes).
//   - Weights are clamped to [0, 1]. Position weight 0 returns the root and mid rotations unchanged;
//     with both at 0 all three are the input's.
#include <optional>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace fig {

struct TwoBoneIK {
    struct Joint {
        Vector3 position;
        Quaternion rotation;
    };
    struct Result {
        Quaternion root;
        Quaternion mid;
        Quaternion end;
    };

    // Positions and hint must lie within this distance of the root, and fallbackNormal be no longer.
    static constexpr float kMaxOffset = 1e9f;

    Joint root;
    Joint mid;
    Joint end;
    Vector3 targetPosition;
    Quaternion targetRotation;
    Quaternion endOffset;
    float positionWeight = 1.0f;
    float rotationWeight = 1.0f;
    std::optional<Vector3> bendHint;
    Vector3 fallbackNormal;

    // The endOffset that makes targetRotation * endOffset == endRotation.
    static Quaternion CaptureEndOffset(const Quaternion& targetRotation, const Quaternion& endRotation);

    // True when every value is finite, rotations are unit quaternions, weights are not NaN and every
    // position lies within kMaxOffset of the root.
    bool Validate() const;
    // Solves into out. Returns false and leaves out untouched when Validate fails.
    bool Run(Result& out) const;
};

} // namespace fig
