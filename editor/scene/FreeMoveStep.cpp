/*
 * Advances free flight by one frame on a copy of the navigation state, written out only at the
 * end. Input moves the target rotation and position, and the camera rotation and position chase
 * them. The order matters: movement uses the axes left by Turn, Steer needs the new target, and
 * FollowPivot needs the camera's final place to put the pivot ahead of it.
 */
#include "editor/scene/FreeMoveStep.h"

#include <algorithm>
#include <cmath>

#include "editor/handles/HandleDragChecks.h"
#include "editor/scene/BoundingSphereClamp.h"
#include "editor/scene/OrbitTurn.h"
#include "editor/scene/ZoomStep.h"
#include "platform/math/Mathf.h"

namespace fig::editor {
namespace {

// The cap makes a long frame land on the target instead of passing it: speed 10 over 0.2 s would
// give 2.
float Fraction(float speed, float frameTime) { return std::min(speed * frameTime, 1.0f); }

void Turn(NavigationState& s, const NavigationSettings& settings, Vector2 r, float frameTime) {
    // Input turns the target, not the camera, so a turn still being smoothed is not lost.
    s.targetRotation = OrbitTurn(s.targetRotation, r.x, r.y, 1, settings.rotationInvertX, settings.rotationInvertY);
    if (settings.freeRotationSmoothSpeed <= 0)
        s.cameraRotation = s.targetRotation;
    else if (s.cameraRotation != s.targetRotation)
        s.cameraRotation = Quaternion::Slerp(s.cameraRotation, s.targetRotation,
                                             Fraction(settings.freeRotationSmoothSpeed, frameTime));
}

// The orthographic forward step goes through a zoom, which changes the size and the orbit distance;
// the camera movement the zoom would make is returned, to be added to the smoothed target.
Vector3 OrthographicZoom(NavigationState& s, const NavigationSettings& settings, float z) {
    NavigationState zoomed;
    // A refused zoom leaves s untouched and adds no movement.
    if (!ZoomStep{s, settings, z, Quaternion::Identity, 0.0001f}.Run(zoomed)) return Vector3::Zero;
    const Vector3 offset = zoomed.cameraPosition - s.cameraPosition;
    // Both positions are put back before the copy, so s takes the zoom's other results while Run
    // adds the movement to the target.
    zoomed.cameraPosition = s.cameraPosition;
    zoomed.targetPosition = s.targetPosition;
    s = zoomed;
    return offset;
}

void Steer(NavigationState& s, const NavigationSettings& settings, float frameTime) {
    if (settings.freeMovementSmoothSpeed <= 0)
        s.cameraPosition = s.targetPosition;
    else if ((s.cameraPosition - s.targetPosition).SqrMagnitude() > 0.0001f)
        s.cameraPosition = Vector3::Lerp(s.cameraPosition, s.targetPosition,
                                         Fraction(settings.freeMovementSmoothSpeed, frameTime));
}

void FollowPivot(NavigationState& s, float radius) {
    BoundingSphereClamp::Result clamp;
    BoundingSphereClamp{s.cameraPosition + s.Forward() * s.orbitDistance, s.cameraPosition, radius}.Run(clamp);
    // Must precede the pivot assignment: the difference to the old pivot shifts the secondary
    // pivot equally, keeping their offset.
    s.secondaryPivot += clamp.point - s.pivot;
    s.pivot = clamp.point;
    if (clamp.clamped) s.orbitDistance = Vector3::Distance(clamp.point, s.cameraPosition);
}

} // namespace

bool FreeMoveStep::Validate() const {
    return state.Validate() && settings.Validate() && handledrag::IsFinite(rotate) && handledrag::IsFinite(move) &&
           std::isfinite(forward) && std::isfinite(frameTime) && frameTime >= 0;
}

bool FreeMoveStep::Run(NavigationState& out) const {
    if (!Validate() || !settings.canFreeMove) return false;
    const Vector2 r = rotate * settings.rotationSensitivity;
    const Vector3 m = move * settings.moveSensitivity;
    NavigationState next = state;
    Turn(next, settings, r, frameTime);

    Vector3 offset;
    float z = 0;
    if (settings.orthographic) {
        z = Mathf::Approximately(m.y, 0) ? settings.zoomSensitivity * forward : m.y / 10;
        if (!Mathf::Approximately(z, 0)) offset = OrthographicZoom(next, settings, z);
        // The forward movement is already in offset; a non-zero z would count it again below.
        z = 0;
    } else {
        z = Mathf::Approximately(m.y, 0) ? settings.zoomSensitivity * forward * 50 : m.y;
    }
    const Quaternion& turn = next.cameraRotation;
    BoundingSphereClamp::Result clamp;
    // FollowPivot has not run yet, so the clamp starts from a pivot not yet moved in front of this
    // frame's camera.
    BoundingSphereClamp{next.targetPosition + offset + turn * Vector3::Forward * z + turn * Vector3::Right * m.x +
                            turn * Vector3::Up * m.z,
                        next.pivot, settings.boundingSphereRadius}
        .Run(clamp);
    next.targetPosition = clamp.point;
    if (clamp.clamped) next.orbitDistance = Vector3::Distance(next.pivot, clamp.point);

    Steer(next, settings, frameTime);
    FollowPivot(next, settings.boundingSphereRadius);
    out = next;
    return true;
}

} // namespace fig::editor
