/*
 * Places a local-space sphere in the world and answers bounds and ray queries from that placement.
 * Fit stores the frame and world radius that FittedBounds and RaycastFitted read, so it has to run
 * before them; the setters report each change through ShapeChanged.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/core/Transform.h"

namespace fig {

FIG_DEFINE_TYPE(SphereCollider, builder) {
    builder.Property("center", &SphereCollider::Center, &SphereCollider::SetCenter)
        .Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

void SphereCollider::SetCenter(const Vector3& center) {
    m_center = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    m_radius = radius;
    ShapeChanged();
}

bool SphereCollider::Fit(const Transform& transform) {
    m_frame = ShapeFrame::Of(transform, m_center);
    const Vector3 scale = transform.LossyScale();
    // Scale (1, -3, 2) with radius 0.5 gives 0.5 * 3 = 1.5; signs are dropped, so mirroring cannot
    // turn the radius negative.
    m_worldRadius = Mathf::Abs(m_radius) *
                    Mathf::Max(Mathf::Abs(scale.x), Mathf::Max(Mathf::Abs(scale.y), Mathf::Abs(scale.z)));
    return true;
}

fig::Bounds SphereCollider::FittedBounds() const {
    return {m_frame.position, Vector3::One * (2.0f * m_worldRadius)};
}

bool SphereCollider::RaycastFitted(const Ray& ray, float maxDistance, ShapeHit& hit) const {
    // A sphere needs no rotation: its frame's rotation only matters for the centre.
    return RaycastSphere(ray.origin - m_frame.position, ray.direction, m_worldRadius, maxDistance, hit);
}

} // namespace fig
