/*
 * Works out position-handle drags without touching the scene. PositionDragStart picks a plane for
 * the dragged part and the pointer's first point on it; PositionDrag then intersects each frame's
 * ray with that same plane and turns the movement since prevPoint into a new position. Run changes
 * nothing but out, so the caller has to carry the returned positions and point into the next
 * frame's input.
 */
#include "editor/handles/PositionDrag.h"

#include <cmath>

#include "editor/graphics/HandleDragPlane.h"
#include "editor/handles/GridOffset.h"
#include "editor/handles/HandleDragChecks.h"

namespace fig::editor {
namespace {
using namespace handledrag;

// The normal of a plane square in the handle frame, or zero for anything but a square.
Vector3 SquareNormal(RuntimeHandleAxis axis) {
    switch (axis) {
    case RuntimeHandleAxis::XZ: return Vector3::Up;
    case RuntimeHandleAxis::YZ: return Vector3::Right;
    case RuntimeHandleAxis::XY: return Vector3::Forward;
    default: return Vector3::Zero;
    }
}

Vector3 ArrowDirection(RuntimeHandleAxis axis) {
    switch (axis) {
    case RuntimeHandleAxis::X: return Vector3::Right;
    case RuntimeHandleAxis::Y: return Vector3::Up;
    case RuntimeHandleAxis::Z: return Vector3::Forward;
    default: return Vector3::Zero;
    }
}

// Which components of the local movement an axis keeps: its own bits for arrows and squares, all
// three for anything else.
Vector3 KeptComponents(RuntimeHandleAxis axis) {
    // XZ gives (1, 0, 1), so a square drops movement along its normal.
    const auto bits = uint32_t(axis);
    if (bits == 0 || bits > uint32_t(RuntimeHandleAxis::XYZ)) return Vector3::One;
    return {HasAxis(axis, RuntimeHandleAxis::X) ? 1.0f : 0.0f, HasAxis(axis, RuntimeHandleAxis::Y) ? 1.0f : 0.0f,
            HasAxis(axis, RuntimeHandleAxis::Z) ? 1.0f : 0.0f};
}

// With step 1, a pending 0.7 gives 1.05 and moves by 1, while 0.6 gives 0.9 and stays. After that
// step -0.3 is pending, too little to step back, so the handle does not flicker between two
// places. One call moves a component by at most one step.
float UnitStep(float pending, float step) { return std::abs(pending) * 1.5f >= step ? step * Mathf::Sign(pending) : 0; }

} // namespace

bool PositionDragStart::Validate() const {
    return view.Validate() && IsValid(ray) && IsFinite(matrix) && IsFinite(position) && IsUnit(rotation);
}

bool PositionDragStart::Run(Result& out) const {
    if (!Validate() || axis == RuntimeHandleAxis::None) return false;
    Plane plane;
    const Vector3 square = SquareNormal(axis);
    // Zero marks a part that is not a square; its plane then comes from the view.
    if (square != Vector3::Zero) {
        const Vector3 normal = matrix.MultiplyVector(square).Normalized();
        if (normal == Vector3::Zero) return false;
        plane = Plane(normal, matrix.MultiplyPoint3x4(Vector3::Zero));
    } else if (!HandleDragPlane{view, position, rotation, ArrowDirection(axis)}.Run(plane)) {
        return false;
    }
    Vector3 point;
    if (!HitPlane(plane, ray, point)) return false;
    out = {plane, point};
    return true;
}

bool PositionDrag::Validate() const {
    return IsValid(plane) && IsValid(ray) && IsFinite(matrix) && IsFinite(inverse) && IsFinite(position) &&
           IsFinite(currentPosition) && IsFinite(cursorPosition) && IsFinite(prevPoint) &&
           std::isfinite(gridUnitSize) && gridUnitSize >= 0 && std::isfinite(gridSize) &&
           IsFinite(cameraPosition) && std::isfinite(farClip) && farClip > 0;
}

bool PositionDrag::Run(Result& out) const {
    Vector3 point;
    if (!Validate() || !HitPlane(plane, ray, point)) return false;
    Vector3 local = inverse.MultiplyVector(point - prevPoint);
    // Measured before masking, since the masks below can shorten local.
    const float length = local.Magnitude();
    local.Scale(KeptComponents(axis));
    local.Scale({lockX ? 0.0f : 1.0f, lockY ? 0.0f : 1.0f, lockZ ? 0.0f : 1.0f});
    const Vector3 kept = matrix.MultiplyVector(local);
    // With no locks, a local movement of (3, 4, 0) on the X arrow has length 5 and keeps (3, 0,
    // 0): the handle moves 5 along X, or 3 with keepGrabOffset.
    const Vector3 move = keepGrabOffset ? kept : kept.Normalized() * length;

    Result next;
    if (gridUnitSize == 0) {
        next.position = next.currentPosition = next.cursorPosition = position + move;
    } else {
        next.cursorPosition = cursorPosition + move;
        // Measured from the last stepped place to the unsnapped cursor, so movements too small for
        // a step add up over the frames.
        const Vector3 pending = next.cursorPosition - currentPosition;
        next.currentPosition = currentPosition + Vector3(UnitStep(pending.x, gridUnitSize),
                                                         UnitStep(pending.y, gridUnitSize),
                                                         UnitStep(pending.z, gridUnitSize));
        Vector3 offset;
        if (snapToGrid && GridOffset{gridSize, next.currentPosition}.Run(offset)) next.currentPosition += offset;
        next.position = next.currentPosition;
    }
    next.prevPoint = point;
    // The cursor is kept too: the previous point stays, so the next frame measures this movement again.
    if (Vector3::Distance(next.position, cameraPosition) > farClip * 0.95f)
        next = {position, currentPosition, cursorPosition, prevPoint, true};
    out = next;
    return true;
}

} // namespace fig::editor
