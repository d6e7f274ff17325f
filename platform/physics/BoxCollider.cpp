/*
 * Places a box in the world and answers bounds and ray queries from that placement. The setters
 * store a value and report the change; Fit then derives the frame and half sizes that FittedBounds
 * and RaycastFitted read, so both depend on an earlier Fit.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/Transform.h"

namespace fig {

FIG_DEFINE_TYPE(BoxCollider, builder) {
    builder.Property("center", &BoxCollider::Center, &BoxCollider::SetCenter)
        .Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
}

void BoxCollider::SetCenter(const Vector3& center) {
    m_center = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
    m_size = size;
    ShapeChanged();
}

bool BoxCollider::Fit(const Transform& transform) {
    m_frame = ShapeFrame::Of(transform, m_center);
    // Mirrored scales are undone by the Abs below: size (2, 4, 1) under scale (1, -1, 3) gives
    // half sizes (1, 2, 1.5).
    const Vector3 scaled = Vector3::Scale(m_size, transform.LossyScale()) * 0.5f;
    m_halfExtents = {Mathf::Abs(scaled.x), Mathf::Abs(scaled.y), Mathf::Abs(scaled.z)};
    return true;
}

fig::Bounds BoxCollider::FittedBounds() const {
    fig::Bounds bounds;
    bounds.center = m_frame.position;
    bounds.extents = m_frame.WorldExtents(m_halfExtents);
    return bounds;
}

bool BoxCollider::RaycastFitted(const Ray& ray, float maxDistance, ShapeHit& hit) const {
    if (!RaycastBox(m_frame.PointToLocal(ray.origin), m_frame.DirectionToLocal(ray.direction), m_halfExtents,
                    maxDistance, hit))
        return false;
    hit.normal = m_frame.DirectionToWorld(hit.normal);
    return true;
}

} // namespace fig
