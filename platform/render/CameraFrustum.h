#pragma once
// The world-space frustum planes of a camera: GeometryUtility's planes of its projection x
// world-to-camera matrix, for perspective and orthographic cameras and for a projection set by hand.
#include "platform/math/GeometryUtility.h"

namespace fig {

class Camera;

// Returns false and leaves out untouched when the camera's matrices give no frustum (see
// GeometryUtility::CalculateFrustumPlanes).
bool CalculateFrustumPlanes(const Camera& camera, FrustumPlanes& out);

} // namespace fig
