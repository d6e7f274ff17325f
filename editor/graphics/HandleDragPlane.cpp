/*
 * Both Run methods check their inputs first, then build the plane through handlehit::DragPlane or
 * cast a ray against a plane such as that one.
 */
#include "editor/graphics/HandleDragPlane.h"

#include <cmath>

#include "editor/graphics/HandleHitPrimitives.h"

namespace fig::editor {
using handlehit::IsFinite;
using handlehit::IsUnit;

bool HandleDragPlane::Validate() const {
    return view.Validate() && IsFinite(position) && IsFinite(axis) && IsUnit(rotation);
}

bool HandleDragPlane::Run(Plane& out) const {
    if (!Validate()) return false;
    // axis is checked for finiteness but not for length, because a zero axis is a legal input.
    return handlehit::DragPlane(view, position, rotation * axis, out);
}

bool PointOnDragPlane::Validate() const {
    return IsUnit(plane.normal) && std::isfinite(plane.distance) && IsFinite(ray.origin) && IsUnit(ray.direction);
}

bool PointOnDragPlane::Run(Vector3& out) const {
    if (!Validate()) return false;
    float enter = 0;
    if (!plane.Raycast(ray, enter)) return false;
    out = ray.GetPoint(enter);
    return true;
}

} // namespace fig::editor
