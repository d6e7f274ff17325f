/*
 * Computes a zoomed camera state on a copy and writes it out once finished.
 */
#include "editor/scene/ZoomStep.h"

#include <algorithm>
#include <cmath>

#include "editor/handles/HandleDragChecks.h"
#include "editor/scene/BoundingSphereClamp.h"
#include "platform/math/Mathf.h"

namespace fig::editor {

bool ZoomStep::Validate() const {
    return state.Validate() && settings.Validate() && std::isfinite(deltaZ) && handledrag::IsUnit(rotation) &&
           std::isfinite(epsilonSq) && epsilonSq >= 0;
}

bool ZoomStep::Run(NavigationState& out) const {
    if (!Validate()) return false;
    NavigationState next = state;
    const float d = settings.canZoom ? deltaZ : 0.0f;
    if (settings.orthographic) {
        next.orthographicSize = Mathf::Clamp(next.orthographicSize - d * next.orthographicSize,
                                             settings.minOrthoSize, settings.maxOrthoSize);
        // Otherwise an orthographic camera goes on to move along its orbit as well.
        if (settings.changeOrthographicSizeOnly) {
            out = next;
            return true;
        }
    }
    float factor = 10 * settings.zoomSensitivity;
    if (!settings.constantZoomSpeed) factor = std::max(factor, std::abs(next.orbitDistance));
    const Vector3 v = (rotation * Vector3::Forward) * (d * factor);
    // At distance 10 with zoomSensitivity 1 and no constant speed, the factor is 10; d = 0.1 with
    // an identity rotation gives v.z = 1 and distance 9. The next line relies on this new
    // distance.
    next.orbitDistance -= v.z;
    next.targetPosition = next.cameraRotation * Vector3(v.x, v.y, -next.orbitDistance) + next.pivot;
    BoundingSphereClamp::Result clamp;
    BoundingSphereClamp{next.targetPosition, next.pivot, settings.boundingSphereRadius}.Run(clamp);
    if (clamp.clamped) {
        next.targetPosition = clamp.point;
        // Measured again from the clamped point, so that the stored distance agrees with where the
        // camera ends up.
        next.orbitDistance = Vector3::Distance(next.pivot, clamp.point);
    }
    if ((next.targetPosition - next.cameraPosition).SqrMagnitude() > epsilonSq)
        next.cameraPosition = next.targetPosition;
    out = next;
    return true;
}

} // namespace fig::editor
