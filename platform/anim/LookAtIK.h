#pragma once
// LookAtIK: turns a head towards a point.
//
// The head's forward (forwardAxis in its local space) is turned by the shortest arc towards the
// target, but by no more than maxAngle degrees, so a target behind the head turns it as far as it
// goes rather than round. A target straight behind turns it about the world vertical (or some
// perpendicular when the forward is vertical). The weight (clamped to [0, 1]) slerps from the input
// rotation (0, returned unchanged) to the turned one (1). Nothing allocates; all world space.
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace fig {

struct LookAtIK {
    // The target must lie within this distance of the head.
    static constexpr float kMaxOffset = 1e9f;

    Vector3 headPosition;
    Quaternion headRotation;
    Vector3 forwardAxis = Vector3::Forward;
    Vector3 targetPosition;
    float weight = 1.0f;
    // Degrees, clamped to [0, 180].
    float maxAngle = 70.0f;

    // True when every value is finite, the rotation is a unit quaternion, forwardAxis has length,
    // weight and maxAngle are not NaN and the target lies within kMaxOffset of the head.
    bool Validate() const;
    // Writes the head's new world rotation. Returns false and leaves it untouched when Validate fails.
    bool Run(Quaternion& headRotationOut) const;
};

} // namespace fig
