#pragma once
// ContinuousEuler: keeps an object's editable Euler angles continuous while it is turned, so two
// full turns read 720°, not 0. Each frame the change from the previous local rotation to the
// current one, as Euler angles each mapped from [0, 360) to [-180, 180), is added to the angles
// accumulated since the drag began. So a frame's turn must stay below 180° about each axis for
// its sense to be read right. Nothing allocates.
#include "platform/math/Quaternion.h"

namespace fig::editor {

struct ContinuousEuler {
    Quaternion previous = Quaternion::Identity;
    Quaternion current = Quaternion::Identity;
    Vector3 accumulated;

    // True when the rotations are unit length and the accumulated angles finite.
    bool Validate() const;
    // Writes the new accumulated angles into out. Returns false and leaves out untouched when
    // Validate fails.
    bool Run(Vector3& out) const;
};

} // namespace fig::editor
