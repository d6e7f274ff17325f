#pragma once
// SphereCollider: a sphere of `radius` centred at `center` in the object's local space. Under a
// non-uniform scale it stays a sphere, scaled by the largest scale component.
#include "platform/physics/Collider.h"
#include "platform/physics/ShapeFrame.h"

namespace fig {

class SphereCollider final : public Collider {
    FIG_OBJECT(SphereCollider, Collider)
public:
    const Vector3& Center() const { return m_center; }
    void SetCenter(const Vector3& center);
    float Radius() const { return m_radius; }
    // A negative radius counts as its magnitude.
    void SetRadius(float radius);

protected:
    bool Fit(const Transform& transform) override;
    fig::Bounds FittedBounds() const override;
    bool RaycastFitted(const Ray& ray, float maxDistance, ShapeHit& hit) const override;

private:
    Vector3 m_center;
    float m_radius = 0.5f;

    ShapeFrame m_frame;
    float m_worldRadius = 0.0f;
};

} // namespace fig
