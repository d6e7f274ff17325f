/*
 * Screens camera states and navigation settings for values that a step can compute with, and turns
 * a viewing distance into an orthographic size.
 */
#include "editor/scene/NavigationState.h"

#include "editor/handles/HandleDragChecks.h"
#include "platform/math/Mathf.h"

namespace fig::editor {
using handledrag::IsFinite;
using handledrag::IsUnit;

bool NavigationState::Validate() const {
    return IsFinite(cameraPosition) && IsUnit(cameraRotation) && Mathf::IsFinite(orthographicSize) &&
           IsFinite(pivot) && IsFinite(secondaryPivot) && IsFinite(targetPosition) && IsUnit(targetRotation) &&
           Mathf::IsFinite(orbitDistance);
}

bool NavigationSettings::Validate() const {
    const bool finite = Mathf::IsFinite(fieldOfView) && Mathf::IsFinite(zoomSensitivity) &&
                        Mathf::IsFinite(moveSensitivity) && Mathf::IsFinite(rotationSensitivity) &&
                        Mathf::IsFinite(freeMovementSmoothSpeed) && Mathf::IsFinite(freeRotationSmoothSpeed) &&
                        Mathf::IsFinite(boundingSphereRadius) && Mathf::IsFinite(minOrthoSize) &&
                        Mathf::IsFinite(maxOrthoSize);
    // With the angle strictly between 0 and 180, the sine of its half stays positive, and the
    // ordered size limits give Clamp a proper range.
    return finite && fieldOfView > 0 && fieldOfView < 180 && boundingSphereRadius > 0 && minOrthoSize > 0 &&
           minOrthoSize <= maxOrthoSize;
}

float NavigationSettings::OrthographicSizeAt(float distance) const {
    // With the default settings a distance of 5 gives 5 * sin(30 degrees) = 2.5; zero or a
    // negative distance ends at minOrthoSize.
    return Mathf::Clamp(distance * Mathf::Sin(fieldOfView * 0.5f * Mathf::Deg2Rad), minOrthoSize, maxOrthoSize);
}

} // namespace fig::editor
