#include "platform/physics/Physics.h"

#include <cmath>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CollisionWorld.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace fig {

namespace {

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// False for rays that cannot hit anything.
bool MakeQuery(const Ray& ray, float maxDistance, uint32_t layerMask, RayQuery& query) {
    if (!Finite(ray.origin) || !Finite(ray.direction) || !(maxDistance >= 0.0f)) return false;
    const float length = ray.direction.Magnitude();
    if (!(length > 0.0f) || !std::isfinite(length)) return false;
    query.ray.origin = ray.origin;
    query.ray.direction = ray.direction / length;
    query.maxDistance = maxDistance;
    query.layerMask = layerMask;
    query.hitTriggers = Physics::QueriesHitTriggers();
    return true;
}

RaycastHit MakeHit(const Ray& ray, const ColliderHit& found) {
    RaycastHit hit;
    hit.point = ray.GetPoint(found.shape.distance);
    hit.normal = found.shape.normal;
    hit.distance = found.shape.distance;
    hit.collider = found.collider;
    hit.rigidbody = found.collider->AttachedRigidbody();
    return hit;
}

} // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask) {
    hit = {};
    RayQuery query;
    ColliderHit found;
    if (!MakeQuery(ray, maxDistance, layerMask, query) || !CollisionWorld::Instance().Nearest(query, found))
        return false;
    hit = MakeHit(query.ray, found);
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    RayQuery query;
    if (!MakeQuery(ray, maxDistance, layerMask, query)) return hits;
    std::vector<ColliderHit> found;
    CollisionWorld::Instance().All(query, found);
    hits.reserve(found.size());
    for (const ColliderHit& each : found) hits.push_back(MakeHit(query.ray, each));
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
