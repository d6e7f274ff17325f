/*
 * Composes a yaw and a pitch around an existing rotation.
 */
#include "editor/scene/OrbitTurn.h"

namespace fig::editor {

Quaternion OrbitTurn(const Quaternion& rotation, float deltaX, float deltaY, float sensitivity, bool invertX,
                     bool invertY) {
    // For example, deltaX = 40 at sensitivity 0.25 yaws by 10 degrees, or -10 when inverted.
    const float dx = (invertX ? -deltaX : deltaX) * sensitivity;
    const float dy = (invertY ? -deltaY : deltaY) * sensitivity;
    return (Quaternion::Euler(0, dx, 0) * rotation * Quaternion::Euler(-dy, 0, 0)).Normalized();
}

} // namespace fig::editor
