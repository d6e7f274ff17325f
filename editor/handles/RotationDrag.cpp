/*
 * Works out a rotation step from pointer movement in two stages. RotationDragStart::Run decides at
 * the grab whether movement is read round a circle on screen or against the ring's axis, and
 * returns the frame for that reading. RotationDrag::Run combines that frame with the gathered
 * deltas and returns the step. Neither keeps state, so the caller must pass the returned deltas
 * and pointer into the next call.
 */
#include "editor/handles/RotationDrag.h"

#include <cmath>

#include "editor/handles/HandleDragChecks.h"

namespace fig::editor {
namespace {
using namespace handledrag;

// The ring's unit axis, or zero for anything but a ring.
Vector3 RingAxis(RuntimeHandleAxis axis) {
    switch (axis) {
    case RuntimeHandleAxis::X: return Vector3::Right;
    case RuntimeHandleAxis::Y: return Vector3::Up;
    case RuntimeHandleAxis::Z: return Vector3::Forward;
    default: return Vector3::Zero;
    }
}

bool IsRing(RuntimeHandleAxis axis) { return RingAxis(axis) != Vector3::Zero; }

} // namespace

bool RotationDragStart::Validate() const {
    return view.Validate() && IsFinite(pointer) && IsFinite(targetPosition) && IsUnit(targetRotation) &&
           IsUnit(startingRotation);
}

bool RotationDragStart::Run(Result& out) const {
    if (!Validate() || axis == RuntimeHandleAxis::None) return false;
    const Quaternion startingInv = Quaternion::Inverse(startingRotation);
    // Undoing startingRotation leaves only the turn made since the rings were aligned: if both
    // rotations are equal, this is the plain world axis.
    const Vector3 ringAxis = targetRotation * startingInv * RingAxis(axis);
    Result next;
    next.forceScreen = IsRing(axis) && std::abs(Vector3::Dot(view.Forward(), ringAxis)) > 0.8f;
    if (axis == RuntimeHandleAxis::Screen || next.forceScreen) {
        const Vector4 clip = view.Clip({targetPosition.x, targetPosition.y, targetPosition.z, 1});
        if (clip.w <= 0) return false;
        const Vector2 centre = view.ClipToScreen(clip);
        const float grab = std::atan2(pointer.y - centre.y, pointer.x - centre.x) * Mathf::Rad2Deg;
        // Grabbed right of the centre the angle is 0, so moving up reads as positive; grabbed
        // above it the angle is 90, so moving left does.
        next.targetInverse = Quaternion::Inverse(Quaternion::AngleAxis(grab, Vector3::Forward));
        // The full target rotation is used here, without startingInv, because the camera's forward
        // must end up in the target's own frame, where the step is applied.
        next.targetInverseMatrix = Matrix4x4::TRS(targetPosition, targetRotation, Vector3::One).Inverse();
    } else {
        next.startingRotationAxis = ringAxis;
        next.targetInverse = Quaternion::Inverse(targetRotation);
        next.targetInverseMatrix = Matrix4x4::TRS(targetPosition, targetRotation * startingInv, Vector3::One).Inverse();
    }
    out = next;
    return true;
}

bool RotationDrag::Validate() const {
    return IsFinite(pointer) && IsFinite(prevPointer) && std::isfinite(deltaX) && std::isfinite(deltaY) &&
           std::isfinite(xSpeed) && std::isfinite(ySpeed) && IsFinite(pointerToWorld) && IsUnit(targetRotation) &&
           IsUnit(startingRotation) && IsUnit(targetInverse) && IsFinite(targetInverseMatrix) &&
           IsFinite(startingRotationAxis) && IsFinite(cameraForward) && std::isfinite(gridUnitSize) &&
           gridUnitSize >= 0;
}

bool RotationDrag::Run(Result& out) const {
    if (!Validate()) return false;
    Result next;
    next.deltaX = deltaX + (pointer.x - prevPointer.x) * xSpeed;
    next.deltaY = deltaY + (pointer.y - prevPointer.y) * ySpeed;
    next.prevPointer = pointer;
    // Without snapping the whole movement is used at once, so keeping the deltas would apply it
    // again next frame.
    bool restart = gridUnitSize == 0;
    // Yields at most one grid step per call: with a grid of 15, a value of 40 gives 15 and the
    // remaining 25 is dropped by the restart. It is called before the lock checks, so a locked
    // axis also restarts the deltas.
    const auto snap = [&](float value) {
        if (gridUnitSize == 0) return value;
        if (std::abs(value) < gridUnitSize) return 0.0f;
        restart = true;
        return gridUnitSize * Mathf::Sign(value);
    };
    const Quaternion targetInv = Quaternion::Inverse(targetRotation);
    const Vector3 movement(next.deltaY, -next.deltaX, 0);
    const Vector3 trackball = startingRotation * targetInv * pointerToWorld.MultiplyVector(movement);
    const Vector3 ring = RingAxis(axis);
    const bool locked = (axis == RuntimeHandleAxis::X && lockX) || (axis == RuntimeHandleAxis::Y && lockY) ||
                        (axis == RuntimeHandleAxis::Z && lockZ);

    Quaternion step = Quaternion::Identity;
    if (axis == RuntimeHandleAxis::Screen || (forceScreen && ring != Vector3::Zero)) {
        const float angle = snap((targetInverse * movement).x);
        const Vector3 viewAxis = targetInverseMatrix.MultiplyVector(cameraForward);
        if (axis == RuntimeHandleAxis::Screen) {
            if (!lockScreen) step = Quaternion::AngleAxis(angle, viewAxis);
        } else if (!locked) {
            // The ring's axis in the target's own frame. If it points against the view axis, the
            // angle is negated below, so the visible turn still follows the pointer.
            const Vector3 k = targetInv * (targetRotation * Quaternion::Inverse(startingRotation) * ring);
            step = Quaternion::AngleAxis(angle * Mathf::Sign(Vector3::Dot(k, viewAxis)), k);
        }
    } else if (ring != Vector3::Zero) {
        const float angle = snap(Vector3::Dot(trackball, ring));
        if (!locked) step = Quaternion::AngleAxis(angle, targetInv * startingRotationAxis);
    } else if (axis == RuntimeHandleAxis::Free) {
        if (!lockFree) step = Quaternion::Euler(Quaternion::Inverse(startingRotation) * trackball);
        // Free rotation ignores the grid, so its movement is used up even when snapping is on or
        // the axis is locked.
        restart = true;
    }
    if (restart) next.deltaX = next.deltaY = 0;
    next.step = step;
    out = next;
    return true;
}

} // namespace fig::editor
