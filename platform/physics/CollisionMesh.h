#pragma once
// CollisionMesh: the triangle data a MeshCollider is built from, in the collider object's local space.
//
// Triangles are three indices into `positions` each. Their front side is the one from which the
// corners appear clockwise (the engine's winding, the same as for rendering); a non-convex collider
// is hit only on front sides unless Physics::QueriesHitBackfaces is set. Whoever changes the data
// of a mesh in use bumps `version`: colliders rebuild from it before their next query.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"

namespace fig {

struct CollisionMesh {
    std::string name;
    std::vector<Vector3> positions;
    std::vector<int32_t> triangles;
    uint64_t version = 0;
    // False when the source keeps no copy of its data on the CPU (nothing can be built from it).
    bool readable = true;

    // Why a collider cannot be built from this mesh ("not readable", "has no triangles", ...), or
    // empty when it can. A convex collider needs only the positions.
    std::string Problem(bool convex) const;
};

} // namespace fig
