/*
 * Takes a shape's world frame from a transform and measures the world box around a rotated box.
 */
#include "platform/physics/ShapeFrame.h"

#include "platform/core/Transform.h"

namespace fig {

namespace {

Vector3 Abs(const Vector3& v) { return {Mathf::Abs(v.x), Mathf::Abs(v.y), Mathf::Abs(v.z)}; }

} // namespace

ShapeFrame ShapeFrame::Of(const Transform& transform, const Vector3& localCenter) {
    const Quaternion rotation = transform.Rotation();
    return {transform.TransformPoint(localCenter), rotation, Quaternion::Inverse(rotation)};
}

// Adds up the absolute reach of the three rotated half edges: half sizes (1, 2, 3) turned 90
// degrees about z give (2, 1, 3).
Vector3 ShapeFrame::WorldExtents(const Vector3& localExtents) const {
    return Abs(rotation * Vector3(localExtents.x, 0, 0)) + Abs(rotation * Vector3(0, localExtents.y, 0)) +
           Abs(rotation * Vector3(0, 0, localExtents.z));
}

} // namespace fig
