#pragma once
// Physics: raycasts against the colliders of all scenes. Colliders are brought in step with their
// transforms before every query, so a query sees every move made before it.
//
// A ray hits a collider on its object's layer when that layer is in the mask. A ray whose origin is
// inside a solid shape (box, sphere, capsule, convex mesh) does not hit that shape; a non-convex mesh
// is hit on the front sides of its triangles only, unless QueriesHitBackfaces. Hits lie within
// maxDistance of the origin.
#include <cstdint>
#include <vector>

#include "platform/math/Mathf.h"
#include "platform/math/Ray.h"
#include "platform/physics/RaycastHit.h"

namespace fig {

class Physics {
public:
    static constexpr uint32_t IgnoreRaycastLayer = 1u << 2; // the mask of layer 2, "Ignore Raycast"
    static constexpr uint32_t DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr uint32_t AllLayers = ~0u;

    // The nearest hit. On a miss `hit` is reset and false returned; so is a ray with a zero or
    // non-finite direction or origin, or a negative or NaN maxDistance. The direction need not be
    // unit length.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        uint32_t layerMask = DefaultRaycastLayers);
    // Every collider the ray hits, once each at its nearest point, nearest first (equal distances in
    // the order the colliders were created).
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                              uint32_t layerMask = DefaultRaycastLayers);

    // Whether trigger colliders are hit (default true).
    static bool QueriesHitTriggers() { return s_queriesHitTriggers; }
    static void SetQueriesHitTriggers(bool hit) { s_queriesHitTriggers = hit; }
    // Whether the back sides of non-convex mesh triangles are hit (default false).
    static bool QueriesHitBackfaces() { return s_queriesHitBackfaces; }
    static void SetQueriesHitBackfaces(bool hit) { s_queriesHitBackfaces = hit; }

    // Registers the collider and rigidbody types, so that scene files find them by name.
    static void RegisterTypes();

private:
    static inline bool s_queriesHitTriggers = true;
    static inline bool s_queriesHitBackfaces = false;
};

} // namespace fig
