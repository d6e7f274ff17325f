/*
 * Tries three anchor points in turn and returns a camera-facing plane through the first that
 * applies.
 */
#include "editor/scene/PanPlane.h"

#include <algorithm>

#include "editor/handles/HandleDragChecks.h"

namespace fig::editor {
using namespace handledrag;

bool PanPlane::Validate() const {
    return IsFinite(cameraPosition) && IsUnit(cameraRotation) && IsFinite(pivot) && IsValid(pointerRay) &&
           (!hasHit || IsFinite(hitPoint));
}

bool PanPlane::Run(Plane& out) const {
    if (!Validate()) return false;
    const Vector3 forward = cameraRotation * Vector3::Forward;
    if (hasHit) {
        out = Plane(-forward, hitPoint);
        return true;
    }
    const float r = Vector3::Distance(pivot, cameraPosition);
    float enter = 0;
    // The ray direction is unit length, so enter is a distance. With r = 5, a ground point 80 away
    // is taken, while one 150 away gives way to the plane 10 ahead.
    if (Plane(Vector3::Up, Vector3::Zero).Raycast(pointerRay, enter) && enter < std::max(100.0f, r)) {
        out = Plane(-forward, pointerRay.GetPoint(enter));
        return true;
    }
    out = Plane(-forward, cameraPosition + forward * std::max(10.0f, r));
    return true;
}

} // namespace fig::editor
