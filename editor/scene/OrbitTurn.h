#pragma once
// OrbitTurn: the turn that orbiting and free-flight looking give the camera's target rotation for
// an input delta. The horizontal delta yaws about the world's up axis and the vertical one pitches
// about the camera's own right axis, so the horizon stays level:
//     turned = Euler(0, dx, 0) * rotation * Euler(-dy, 0, 0),
// with dx = deltaX * sensitivity and dy = deltaY * sensitivity in degrees, each negated first when
// its invert flag is set. The result is normalised so that long drags do not drift off unit length.
#include "platform/math/Quaternion.h"

namespace fig::editor {

Quaternion OrbitTurn(const Quaternion& rotation, float deltaX, float deltaY, float sensitivity, bool invertX,
                     bool invertY);

} // namespace fig::editor
