/*
 * Connects a collider to the collision world and answers queries on it alone. Enabling adds it and
 * disabling removes it, with m_worldSlot at zero or above marking membership. Bounds and Raycast
 * refresh the placement first, since the derived shape answers from its last fit.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/CollisionWorld.h"
#include "platform/physics/RaycastQuery.h"
#include "platform/physics/Rigidbody.h"

namespace fig {

FIG_DEFINE_TYPE(Collider, builder) { builder.Property("isTrigger", &Collider::IsTrigger, &Collider::SetIsTrigger); }

// OnDisable normally took it out already; this covers a collider freed without its callbacks.
Collider::~Collider() {
    if (m_worldSlot >= 0) CollisionWorld::Instance().Remove(*this);
}

Rigidbody* Collider::AttachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

fig::Bounds Collider::Bounds() const {
    if (m_worldSlot < 0) return {};
    // Refitting only brings the cached placement up to date.
    if (!CollisionWorld::Instance().Refresh(const_cast<Collider&>(*this))) return {};
    return FittedBounds();
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    hit = {};
    Ray unit;
    ShapeHit shape;
    // The order matters: UnitRay fills the ray used afterwards, and Refresh must succeed before
    // RaycastFitted reads the fitted shape.
    if (!UnitRay(ray, maxDistance, unit) || !CollisionWorld::Instance().Refresh(*this) ||
        !RaycastFitted(unit, maxDistance, shape))
        return false;
    hit = MakeRaycastHit(unit, *this, shape);
    return true;
}

void Collider::OnEnable() { CollisionWorld::Instance().Add(*this); }

void Collider::OnDisable() { CollisionWorld::Instance().Remove(*this); }

void Collider::ShapeChanged() {
    // Outside the world there is nothing to mark, because Add enters a collider as stale.
    if (m_worldSlot >= 0) CollisionWorld::Instance().Invalidate(*this);
}

} // namespace fig
