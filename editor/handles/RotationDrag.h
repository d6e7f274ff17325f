#pragma once
// RotationDrag: how the rotation handle turns its targets. The turn is built from the pointer's
// screen movement, not from a drag plane: the movement, times xSpeed and ySpeed (degrees per
// pointer unit, 0.5 by default), accumulates in (deltaX, deltaY) until a step is applied. Nothing
// allocates and nothing reads the scene.
//
// Start (RotationDragStart):
//   - A ring X, Y or Z whose axis (target rotation * startingRotation^-1 * unit axis) lies within
//     |cos| > 0.8 of the camera's forward faces the viewer too closely to drag along: it is forced
//     into screen mode.
//   - Screen ring or forced screen mode: the grab angle a = atan2 of the pointer round the target
//     centre's screen point; targetInverse = the inverse turn by a about (0, 0, 1), so the pointer's
//     movement is read along the circle's tangent at the grab point (counter-clockwise positive).
//     A target centre behind the camera has no screen point: the drag does not start.
//   - Otherwise targetInverse = the target rotation's inverse, and a ring remembers its world axis.
//   - None starts nothing.
//
// Each frame (RotationDrag), with g = gridUnitSize (0 without unit snapping). Snapping a value: with
// g = 0 it stays; else it becomes g times its sign once its size reaches g (and the accumulated
// deltas restart from 0), else 0. So at 15° a slow drag turns nothing until 15° have gathered,
// then exactly 15°.
//   - The trackball vector v = startingRotation * target^-1 * (pointerToWorld applied to
//     (deltaY, -deltaX, 0)): an axis perpendicular to the movement, as long as the movement.
//   - Screen (or forced): d = targetInverse * (deltaY, -deltaX, 0); d.x, snapped, turns about the
//     camera's forward in the target's frame (Screen), or about the ring's axis with the sign that
//     makes it turn the way the pointer goes round (forced ring).
//   - Ring X, Y, Z: v's component of that axis, snapped, about the ring's start axis in the
//     target's frame.
//   - Free: the Euler angles startingRotation^-1 * v (trackball); the deltas always restart.
//   - Anything else: identity. A locked axis gives identity; the drag still runs.
//   With g = 0 the deltas restart after every frame.
#include "editor/graphics/HandleCameraView.h"
#include "editor/graphics/RuntimeHandleAxis.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"

namespace fig::editor {

struct RotationDragStart {
    struct Result {
        bool forceScreen = false;
        Quaternion targetInverse;
        Matrix4x4 targetInverseMatrix;
        Vector3 startingRotationAxis;
    };

    HandleCameraView view;
    RuntimeHandleAxis axis = RuntimeHandleAxis::None;
    Vector2 pointer;
    Vector3 targetPosition;
    Quaternion targetRotation = Quaternion::Identity;
    // The rotation the rings were last aligned to (identity in local pivot rotation).
    Quaternion startingRotation = Quaternion::Identity;

    // True when the view validates, every value is finite and the rotations are unit length.
    bool Validate() const;
    // Writes the drag's frame into out. Returns false and leaves out untouched when Validate fails,
    // the axis is None, or a screen drag's centre is behind the camera.
    bool Run(Result& out) const;
};

struct RotationDrag {
    struct Result {
        Quaternion step;
        float deltaX = 0, deltaY = 0;
        Vector2 prevPointer;
    };

    RuntimeHandleAxis axis = RuntimeHandleAxis::None;
    bool forceScreen = false;
    Vector2 pointer;
    Vector2 prevPointer;
    float deltaX = 0, deltaY = 0;
    float xSpeed = 0.5f, ySpeed = 0.5f;
    // The pointer's world matrix at the target: turns screen directions into world ones.
    Matrix4x4 pointerToWorld = Matrix4x4::Identity;
    Quaternion targetRotation = Quaternion::Identity;
    Quaternion startingRotation = Quaternion::Identity;
    // From RotationDragStart.
    Quaternion targetInverse = Quaternion::Identity;
    Matrix4x4 targetInverseMatrix = Matrix4x4::Identity;
    Vector3 startingRotationAxis;
    Vector3 cameraForward = Vector3::Forward;
    float gridUnitSize = 0;
    bool lockX = false, lockY = false, lockZ = false, lockFree = false, lockScreen = false;

    // True when every value is finite, the rotations are unit length and gridUnitSize is not
    // negative.
    bool Validate() const;
    // Writes this frame's step (applied in each target's own frame: rotation * step) into out.
    // Returns false and leaves out untouched when Validate fails.
    bool Run(Result& out) const;
};

} // namespace fig::editor
