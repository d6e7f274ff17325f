#pragma once
// Collider: the base of the shapes that physics raycasts hit. A collider takes part in queries while
// it is enabled and its object is active in the hierarchy (from OnEnable to OnDisable); it follows its
// object's layer and world placement, with the lossy scale applied to its shape. Moves are picked up
// before each query, and only moved colliders are refitted.
//
// The rigidbody it is attached to is the nearest Rigidbody on its own object or a parent.
#include "platform/core/Behaviour.h"
#include "platform/math/Bounds.h"
#include "platform/math/Ray.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/ShapeRaycast.h"

namespace fig {

class Rigidbody;

class Collider : public Behaviour {
    FIG_OBJECT(Collider, Behaviour)
public:
    ~Collider() override;

    // A trigger is hit by queries only while Physics::QueriesHitTriggers is set.
    bool IsTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool isTrigger) { m_isTrigger = isTrigger; }

    Rigidbody* AttachedRigidbody() const;

    // The nearest hit on this collider alone within maxDistance, with the fields Physics::Raycast
    // fills. Every other collider is ignored, and so are layers and the trigger setting: the caller
    // chose this collider. On a miss `hit` is reset and false returned; so is a ray Physics::Raycast
    // refuses, and a collider taking no part in queries (disabled, or its object inactive).
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance);

    // The world-space box around the shape as placed now; empty (centre and size zero) while the
    // collider takes no part in queries or has nothing to hit.
    fig::Bounds Bounds() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider() = default;

    // Places the shape for the transform's current world placement (and the collider's settings).
    // Returns false when there is nothing to hit.
    virtual bool Fit(const Transform& transform) = 0;
    // The world-space box around the fitted shape.
    virtual fig::Bounds FittedBounds() const = 0;
    // The nearest hit on the fitted shape within maxDistance; the ray is in world space with a unit
    // direction.
    virtual bool RaycastFitted(const Ray& ray, float maxDistance, ShapeHit& hit) const = 0;
    // Whether data the shape was fitted from changed outside the collider's own settings (a mesh's
    // version). Asked before each query, only of colliders that say WatchesSource.
    virtual bool WatchesSource() const { return false; }
    virtual bool SourceChanged() const { return false; }

    // Settings setters call this: the shape is fitted again before the next query.
    void ShapeChanged();

private:
    friend class CollisionWorld;

    bool m_isTrigger = false;
    int m_worldSlot = -1; // index in the collision world while taking part in queries
};

} // namespace fig
