/*
 * Places a capsule in the world as a segment along one local axis plus a radius around it. Fit
 * turns the settings and the object's scale into these two world sizes; FittedBounds and
 * RaycastFitted read them, so they hold only after a Fit. Each setter reports its change so that
 * the shape is fitted again.
 */
#include "platform/physics/CapsuleCollider.h"

#include <stdexcept>
#include <string>

#include "platform/core/Transform.h"

namespace fig {

FIG_DEFINE_TYPE(CapsuleCollider, builder) {
    builder.Property("center", &CapsuleCollider::Center, &CapsuleCollider::SetCenter)
        .Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius)
        .Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight)
        .Property("direction", &CapsuleCollider::Direction, &CapsuleCollider::SetDirection);
}

void CapsuleCollider::SetCenter(const Vector3& center) {
    m_center = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    m_radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    m_height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    // Checked before storing, so a refused value leaves the old direction in place and m_direction
    // can index a vector's components.
    if (direction < 0 || direction > 2)
        throw std::out_of_range("capsule direction " + std::to_string(direction) + " is not 0 (x), 1 (y) or 2 (z)");
    m_direction = direction;
    ShapeChanged();
}

bool CapsuleCollider::Fit(const Transform& transform) {
    m_frame = ShapeFrame::Of(transform, m_center);
    const Vector3 scale = transform.LossyScale();
    // Adding 1 and 2 modulo 3 picks the other two axes: direction 1 reads components 2 and 0.
    const float across = Mathf::Max(Mathf::Abs(scale[(m_direction + 1) % 3]), Mathf::Abs(scale[(m_direction + 2) % 3]));
    m_worldRadius = Mathf::Abs(m_radius) * across;
    const float length = Mathf::Abs(m_height * scale[m_direction]);
    // Radius 0.5 and height 2 along y under scale (1, 3, 2) give radius 1, length 6 and half
    // segment 2. The clamp at zero leaves a sphere when the caps meet.
    m_halfSegment = Mathf::Max(0.0f, length * 0.5f - m_worldRadius);
    return true;
}

fig::Bounds CapsuleCollider::FittedBounds() const {
    Vector3 halfAxis;
    halfAxis[m_direction] = m_halfSegment;
    fig::Bounds bounds;
    bounds.center = m_frame.position;
    bounds.extents = m_frame.WorldExtents(halfAxis) + Vector3::One * m_worldRadius;
    return bounds;
}

bool CapsuleCollider::RaycastFitted(const Ray& ray, float maxDistance, ShapeHit& hit) const {
    if (!RaycastCapsule(m_frame.PointToLocal(ray.origin), m_frame.DirectionToLocal(ray.direction), m_direction,
                        m_halfSegment, m_worldRadius, maxDistance, hit))
        return false;
    hit.normal = m_frame.DirectionToWorld(hit.normal);
    return true;
}

} // namespace fig
