#pragma once
// PanPlane: the plane a pan is measured on, chosen when the pan begins. It always faces the camera
// (normal = -camera forward) and passes through, in this order of preference:
//   1. the nearest collider hit under the pointer, when the caller found one;
//   2. the point where the pointer ray meets the ground plane y = 0, when that is nearer than
//      max(100, r), r = |pivot - camera position|;
//   3. camera position + camera forward * max(10, r): empty sky far from everything.
// Keeping that plane for the whole pan keeps the point under the pointer under the pointer.
// Nothing allocates and nothing reads the scene.
#include "platform/math/Plane.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"

namespace fig::editor {

struct PanPlane {
    Vector3 cameraPosition;
    Quaternion cameraRotation = Quaternion::Identity;
    Vector3 pivot;
    Ray pointerRay;
    bool hasHit = false;
    Vector3 hitPoint; // read only when hasHit

    // True when every value is finite, the rotation is unit length and the ray direction too.
    bool Validate() const;
    // Writes the plane into out. Returns false and leaves out untouched when Validate fails.
    bool Run(Plane& out) const;
};

} // namespace fig::editor
