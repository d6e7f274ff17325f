/*
 * Implements the one recorded operation that also moves the camera, using the component's own
 * pivot and camera position.
 */
#include "tests/editor/scene/RecordingSceneComponent.h"

#include "editor/core/RuntimeWindow.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace fig::editor::test {

FIG_DEFINE_TYPE(RecordingSceneComponent, t) {}

void RecordingSceneComponent::Orbit(float deltaX, float deltaY, float deltaZ) {
    orbits.emplace_back(deltaX, deltaY, deltaZ);
    const Vector3 pivot = Pivot(), offset = CameraPosition() - pivot;
    const Camera* camera = Window() ? Window()->Camera() : nullptr;
    const Vector3 right = camera ? camera->GetTransform()->Right() : Vector3::Right;
    const Vector3 turned = Quaternion::AngleAxis(deltaX, Vector3::Up) * (Quaternion::AngleAxis(-deltaY, right) * offset);
    // Only the direction comes from the turn; the length is the old distance less deltaZ, so 10
    // away with deltaZ 2 ends 8 away.
    SetCameraPosition(pivot + turned.Normalized() * (offset.Magnitude() - deltaZ));
}

} // namespace fig::editor::test
