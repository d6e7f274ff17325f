#pragma once
// PanStep: one pan of the scene camera. The camera rays through the last and the new pointer
// positions are cast on the pan's plane (PanPlane); with delta = new point - last point, the
// camera, the pivot and the secondary pivot all move by -delta, each clamped to the bounding
// sphere from its own old position. The target position becomes the camera's and the orbit
// distance its distance to the pivot. The camera's rotation does not change.
// Nothing allocates and nothing reads the scene.
#include "editor/scene/NavigationState.h"
#include "platform/math/Plane.h"
#include "platform/math/Ray.h"

namespace fig::editor {

struct PanStep {
    NavigationState state;
    NavigationSettings settings;
    Plane plane;
    Ray lastRay; // the camera's ray through the last pan position
    Ray ray;     // and through the new one

    // True when state and settings validate, the plane's normal is unit length and its distance
    // finite, and both rays have finite origins and unit directions.
    bool Validate() const;
    // Writes the state after the pan into out. Returns false and leaves out untouched when Validate
    // fails, panning is not allowed, or either ray misses the plane (parallel or pointing away):
    // then the caller keeps its last pan position too.
    bool Run(NavigationState& out) const;
};

} // namespace fig::editor
