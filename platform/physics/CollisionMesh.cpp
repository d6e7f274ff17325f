/*
 * Decides whether mesh data can become a collider, reporting the first problem found. Cheap checks
 * come first, then each vertex, and the triangles last, against the vertex count.
 */
#include "platform/physics/CollisionMesh.h"

#include <cmath>

namespace fig {

namespace {

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

std::string TriangleProblem(const std::vector<int32_t>& triangles, size_t vertexCount) {
    if (triangles.empty()) return "has no triangles";
    if (triangles.size() % 3 != 0) return "has an index count that is not a multiple of 3";
    // With 4 vertices, indices 0 to 3 pass; the negative test comes before the cast to an unsigned
    // type.
    for (const int32_t index : triangles)
        if (index < 0 || size_t(index) >= vertexCount) return "has a triangle index out of range";
    return {};
}

} // namespace

std::string CollisionMesh::Problem(bool convex) const {
    if (!readable) return "is not readable";
    if (positions.empty()) return "has no vertices";
    for (const Vector3& p : positions)
        if (!Finite(p)) return "has a vertex that is not finite";
    return convex ? std::string() : TriangleProblem(triangles, positions.size());
}

} // namespace fig
