/*
 * Turns the camera first, then passes the turned state to a zoom step that writes the result.
 */
#include "editor/scene/OrbitStep.h"

#include <cmath>

#include "editor/scene/OrbitTurn.h"
#include "editor/scene/ZoomStep.h"

namespace fig::editor {

bool OrbitStep::Validate() const {
    return state.Validate() && settings.Validate() && std::isfinite(deltaX) && std::isfinite(deltaY) &&
           std::isfinite(deltaZ);
}

bool OrbitStep::Run(NavigationState& out) const {
    if (!Validate() || !settings.canRotate || (deltaX == 0 && deltaY == 0 && deltaZ == 0)) return false;
    const float s = settings.rotationSensitivity;
    // Only deltaZ is scaled here, because OrbitTurn applies s to the other two deltas itself.
    ZoomStep zoom{state, settings, s * deltaZ, Quaternion::Identity, 0};
    zoom.state.targetRotation = OrbitTurn(state.targetRotation, deltaX, deltaY, s, settings.rotationInvertX,
                                          settings.rotationInvertY);
    // Must precede the zoom, which works from the state it holds.
    zoom.state.cameraRotation = zoom.state.targetRotation;
    return zoom.Run(out);
}

} // namespace fig::editor
