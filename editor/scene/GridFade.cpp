/*
 * Steps the grid's alpha for one frame and picks the grid's rotation for an orthographic view.
 */
#include "editor/scene/GridFade.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace fig::editor {

bool GridFade::Validate() const {
    return std::isfinite(alpha) && std::isfinite(frameTime) && frameTime >= 0 && std::isfinite(cameraHeight) &&
           std::isfinite(gridHeight);
}

bool GridFade::Run(float& out) const {
    if (!Validate()) return false;
    // The result is not clamped here: at 0.02 s a frame, alpha 1 near the plane drops to 0.5, and
    // away from it recovers by 0.1 a frame.
    if (orthographic)
        out = cameraMoved || orientationChanging ? alpha : alpha + 5 * frameTime;
    else
        out = NearGridPlane(cameraHeight, gridHeight) ? alpha - 25 * frameTime : alpha + 5 * frameTime;
    return true;
}

Quaternion OrthographicGridRotation(const Vector3& cameraForward) {
    // The absolute value accepts both directions along the axis; the test needs a unit-length
    // forward vector.
    if (Mathf::Approximately(std::abs(Vector3::Dot(cameraForward, Vector3::Right)), 1)) return Quaternion::Euler(0, 0, 90);
    if (Mathf::Approximately(std::abs(Vector3::Dot(cameraForward, Vector3::Forward)), 1)) return Quaternion::Euler(90, 0, 0);
    return Quaternion::Identity;
}

bool NearGridPlane(float cameraHeight, float gridHeight) { return std::abs(cameraHeight - gridHeight) < 0.1f; }

} // namespace fig::editor
