#pragma once
// ShapeFrame: where a fitted shape sits in the world, as a point and a rotation (scale is baked into
// the shape's own sizes). Moves rays into the shape's frame and results back out.
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace fig {

class Transform;

struct ShapeFrame {
    Vector3 position;
    Quaternion rotation;
    Quaternion inverse;

    // The frame of a shape centred at `localCenter` in the transform's local space.
    static ShapeFrame Of(const Transform& transform, const Vector3& localCenter);

    Vector3 PointToLocal(const Vector3& point) const { return inverse * (point - position); }
    Vector3 DirectionToLocal(const Vector3& direction) const { return inverse * direction; }
    Vector3 DirectionToWorld(const Vector3& direction) const { return rotation * direction; }
    // Half the size of the world box around a box of these half sizes in this frame.
    Vector3 WorldExtents(const Vector3& localExtents) const;
};

} // namespace fig
