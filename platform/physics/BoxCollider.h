#pragma once
// BoxCollider: a box of `size` centred at `center`, both in the object's local space.
#include "platform/physics/Collider.h"
#include "platform/physics/ShapeFrame.h"

namespace fig {

class BoxCollider final : public Collider {
    FIG_OBJECT(BoxCollider, Collider)
public:
    const Vector3& Center() const { return m_center; }
    void SetCenter(const Vector3& center);
    const Vector3& Size() const { return m_size; }
    // Negative sizes count as their magnitude.
    void SetSize(const Vector3& size);

protected:
    bool Fit(const Transform& transform) override;
    fig::Bounds FittedBounds() const override;
    bool RaycastFitted(const Ray& ray, float maxDistance, ShapeHit& hit) const override;

private:
    Vector3 m_center;
    Vector3 m_size = Vector3::One;

    ShapeFrame m_frame;
    Vector3 m_halfExtents; // world sizes
};

} // namespace fig
