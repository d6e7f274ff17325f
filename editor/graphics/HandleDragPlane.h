#pragma once
// HandleDragPlane: the plane a handle drag intersects the pointer ray with. It passes through the
// handle's position and faces the viewer: when the handle's `axis` (turned by its rotation) points
// along the camera's forward (|dot| approximately 1, engine float comparison) its normal is the unit
// vector from the handle to the camera, otherwise the camera's backward. A zero axis gives the
// backward. Nothing allocates.
//
// Degenerate: the camera sitting on the handle while the axis points along the view leaves no
// normal; Run returns false and leaves out untouched.
#include "editor/graphics/HandleCameraView.h"
#include "platform/math/Plane.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"

namespace fig::editor {

struct HandleDragPlane {
    HandleCameraView view;
    Vector3 position;
    Quaternion rotation = Quaternion::Identity;
    Vector3 axis;

    // True when the view validates, every value is finite and the rotation is unit length.
    bool Validate() const;
    // Writes the plane into out. Returns false and leaves out untouched when Validate fails or the
    // view is degenerate (above).
    bool Run(Plane& out) const;
};

// The point where a ray meets a drag plane in front of its origin.
struct PointOnDragPlane {
    Plane plane;
    Ray ray;

    // True when every value is finite and the plane's normal and the ray's direction are unit length.
    bool Validate() const;
    // Writes the point into out. Returns false and leaves out untouched when Validate fails, or the
    // ray is parallel to the plane or points away from it.
    bool Run(Vector3& out) const;
};

} // namespace fig::editor
