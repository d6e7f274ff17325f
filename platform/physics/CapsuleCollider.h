#pragma once
// CapsuleCollider: a capsule centred at `center`, lying along the local axis `direction` (0 x,
// 1 y, 2 z). `height` is its full length with both caps; a height below twice the radius leaves a
// sphere. Under scale, the length follows the scale along the axis and the radius the larger of the
// two other components.
#include "platform/physics/Collider.h"
#include "platform/physics/ShapeFrame.h"

namespace fig {

class CapsuleCollider final : public Collider {
    FIG_OBJECT(CapsuleCollider, Collider)
public:
    const Vector3& Center() const { return m_center; }
    void SetCenter(const Vector3& center);
    float Radius() const { return m_radius; }
    void SetRadius(float radius);
    float Height() const { return m_height; }
    void SetHeight(float height);
    int Direction() const { return m_direction; }
    // 0, 1 or 2; std::out_of_range otherwise.
    void SetDirection(int direction);

protected:
    bool Fit(const Transform& transform) override;
    fig::Bounds FittedBounds() const override;
    bool RaycastFitted(const Ray& ray, float maxDistance, ShapeHit& hit) const override;

private:
    Vector3 m_center;
    float m_radius = 0.5f;
    float m_height = 2.0f;
    int m_direction = 1;

    ShapeFrame m_frame;
    float m_worldRadius = 0.0f;
    float m_halfSegment = 0.0f; // half the length of the axis between the caps' centres
};

} // namespace fig
