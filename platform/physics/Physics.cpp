/*
 * Answers the public raycasts: it checks and normalises the ray, lets CollisionWorld find the
 * colliders, and turns what it finds into RaycastHits. Both queries share MakeQuery, so they
 * refuse the same rays and read the trigger setting at the time of the call.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CollisionWorld.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/RaycastQuery.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace fig {

namespace {

// False for rays that cannot hit anything.
bool MakeQuery(const Ray& ray, float maxDistance, uint32_t layerMask, RayQuery& query) {
    // Distances from here on are measured along the unit ray, so maxDistance is in world units
    // whatever the length of the caller's direction.
    if (!UnitRay(ray, maxDistance, query.ray)) return false;
    query.maxDistance = maxDistance;
    query.layerMask = layerMask;
    query.hitTriggers = Physics::QueriesHitTriggers();
    return true;
}

} // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask) {
    // Cleared first, so that a miss leaves nothing of an earlier hit behind.
    hit = {};
    RayQuery query;
    ColliderHit found;
    if (!MakeQuery(ray, maxDistance, layerMask, query) || !CollisionWorld::Instance().Nearest(query, found))
        return false;
    hit = MakeRaycastHit(query.ray, *found.collider, found.shape);
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    RayQuery query;
    if (!MakeQuery(ray, maxDistance, layerMask, query)) return hits;
    std::vector<ColliderHit> found;
    CollisionWorld::Instance().All(query, found);
    hits.reserve(found.size());
    // CollisionWorld has already sorted the hits, and this loop keeps their order.
    for (const ColliderHit& each : found) hits.push_back(MakeRaycastHit(query.ray, *each.collider, each.shape));
    return hits;
}

void Physics::RegisterTypes() {
    (void)Collider::StaticType();
    (void)BoxCollider::StaticType();
    (void)SphereCollider::StaticType();
    (void)CapsuleCollider::StaticType();
    (void)MeshCollider::StaticType();
    (void)Rigidbody::StaticType();
}

} // namespace fig
