#pragma once
// HandleDragChecks: input checks shared by the handle drag cores, on top of the hit tests' own
// (finite components, unit length within 1e-3 of the squared length).
#include "editor/graphics/HandleHitPrimitives.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Plane.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector2.h"

namespace fig::editor::handledrag {

using handlehit::IsFinite;
using handlehit::IsUnit;

bool IsFinite(Vector2 v);
bool IsFinite(const Matrix4x4& m);
// A unit normal and a finite distance.
bool IsValid(const Plane& plane);
// A finite origin and a unit direction.
bool IsValid(const Ray& ray);

// The point where the ray meets the plane in front of its origin; false when it is parallel to the
// plane or points away from it.
bool HitPlane(const Plane& plane, const Ray& ray, Vector3& point);

} // namespace fig::editor::handledrag
