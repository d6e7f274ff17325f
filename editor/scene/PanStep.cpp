/*
 * Measures how far the pointer travelled on the pan plane and shifts the camera and both pivots by
 * the opposite amount, working on a copy of the state.
 */
#include "editor/scene/PanStep.h"

#include "editor/handles/HandleDragChecks.h"
#include "editor/scene/BoundingSphereClamp.h"

namespace fig::editor {
using namespace handledrag;
namespace {

// `point` moved by `delta`, clamped to the sphere from where it was.
Vector3 Moved(const Vector3& point, const Vector3& delta, float radius) {
    BoundingSphereClamp::Result clamp;
    BoundingSphereClamp{point + delta, point, radius}.Run(clamp);
    return clamp.point;
}

} // namespace

bool PanStep::Validate() const {
    return state.Validate() && settings.Validate() && IsValid(plane) && IsValid(lastRay) && IsValid(ray);
}

bool PanStep::Run(NavigationState& out) const {
    Vector3 last, now;
    if (!Validate() || !settings.canPan || !HitPlane(plane, lastRay, last) || !HitPlane(plane, ray, now))
        return false;
    // A pointer going from x = 2 to x = 3 on the plane gives -1, so the scene appears to follow
    // it.
    const Vector3 delta = last - now;
    const float radius = settings.boundingSphereRadius;
    NavigationState next = state;
    next.cameraPosition = Moved(state.cameraPosition, delta, radius);
    next.pivot = Moved(state.pivot, delta, radius);
    next.secondaryPivot = Moved(state.secondaryPivot, delta, radius);
    next.targetPosition = next.cameraPosition;
    // Measured again because each point is clamped on its own: if the sphere stops only one of
    // them, their distance changes.
    next.orbitDistance = Vector3::Distance(next.pivot, next.cameraPosition);
    out = next;
    return true;
}

} // namespace fig::editor
