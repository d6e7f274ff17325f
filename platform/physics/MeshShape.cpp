#include "platform/physics/MeshShape.h"

#include <btBulletCollisionCommon.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btConvexHullComputer.h>

#include <vector>

#include "platform/physics/CollisionMesh.h"

namespace fig {

namespace {

btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

Bounds BoundsOf(const Vector3* points, size_t count) {
    Bounds bounds(points[0], Vector3::Zero);
    for (size_t i = 1; i < count; ++i) bounds.Encapsulate(points[i]);
    return bounds;
}

// ---------------------------------------------------------------------------------------------------
// Non-convex: triangles in a bounding-volume tree

// Keeps the nearest triangle crossing that faces the way the query allows.
class NearestTriangle final : public btTriangleRaycastCallback {
public:
    NearestTriangle(const btVector3& from, const btVector3& to, bool hitBackfaces)
        : btTriangleRaycastCallback(from, to, hitBackfaces ? kF_None : kF_FilterBackfaces) {}

    // Bullet's triangle normal is cross(b - a, c - a): it points out of the front side of a clockwise
    // triangle, and is handed over already turned towards the ray's start.
    btScalar reportHit(const btVector3& towardsRay, btScalar fraction, int, int) override {
        normal = towardsRay;
        found = true;
        return fraction;
    }

    btVector3 normal{0, 0, 0};
    bool found = false;
};

class TriangleMeshShape final : public MeshShape {
public:
    explicit TriangleMeshShape(const CollisionMesh& mesh)
        : m_vertices(mesh.positions), m_indices(mesh.triangles.begin(), mesh.triangles.end()),
          m_array(int(m_indices.size() / 3), m_indices.data(), 3 * int(sizeof(int)), int(m_vertices.size()),
                  &m_vertices[0].x, int(sizeof(Vector3))),
          m_tree(&m_array, true) {
        m_bounds = BoundsOf(m_vertices.data(), m_vertices.size());
    }

    bool Raycast(const Vector3& origin, const Vector3& direction, float enter, float exit, bool hitBackfaces,
                 float& distance, Vector3& normal) const override {
        const btVector3 from = ToBullet(origin + direction * enter), to = ToBullet(origin + direction * exit);
        NearestTriangle nearest(from, to, hitBackfaces);
        // performRaycast only reads the tree; Bullet declares it non-const.
        const_cast<btBvhTriangleMeshShape&>(m_tree).performRaycast(&nearest, from, to);
        if (!nearest.found) return false;
        distance = enter + nearest.m_hitFraction * (exit - enter);
        normal = FromBullet(nearest.normal);
        return true;
    }

private:
    static_assert(sizeof(Vector3) == 3 * sizeof(btScalar), "vertices are handed to Bullet as packed floats");

    std::vector<Vector3> m_vertices;
    std::vector<int> m_indices;
    btTriangleIndexVertexArray m_array;
    btBvhTriangleMeshShape m_tree;
};

// ---------------------------------------------------------------------------------------------------
// Convex: the planes of the hull

class ConvexMeshShape final : public MeshShape {
public:
    explicit ConvexMeshShape(const CollisionMesh& mesh) {
        btConvexHullComputer hull;
        hull.compute(&mesh.positions[0].x, int(sizeof(Vector3)), int(mesh.positions.size()), 0, 0);
        std::vector<Vector3> corners;
        for (int i = 0; i < hull.vertices.size(); ++i) corners.push_back(FromBullet(hull.vertices[i]));
        if (corners.empty()) return;
        m_bounds = BoundsOf(corners.data(), corners.size());
        Vector3 centroid;
        for (const Vector3& corner : corners) centroid += corner / float(corners.size());
        for (int i = 0; i < hull.faces.size(); ++i) AddFace(hull, hull.faces[i], centroid);
    }

    bool HasFaces() const { return !m_faces.empty(); }

    bool Raycast(const Vector3& origin, const Vector3& direction, float, float exit, bool, float& distance,
                 Vector3& normal) const override {
        float entered = -Mathf::Infinity, left = Mathf::Infinity;
        for (const FacePlane& face : m_faces) {
            const float towards = Vector3::Dot(face.normal, direction);
            const float inside = face.offset - Vector3::Dot(face.normal, origin); // > 0: origin on the inner side
            if (towards == 0.0f) {
                if (inside < 0.0f) return false;
                continue;
            }
            const float t = inside / towards;
            if (towards < 0.0f) {
                if (t > entered) entered = t, normal = face.normal;
            } else if (t < left) {
                left = t;
            }
        }
        // entered < 0: the origin is inside the hull (or the hull lies behind it).
        if (entered > left || entered < 0.0f || entered > exit) return false;
        distance = entered;
        return true;
    }

private:
    struct FacePlane {
        Vector3 normal; // outward, unit
        float offset;   // points p with dot(normal, p) <= offset are inside
    };

    // `inner` is a point inside the hull (on it, for a flat one), to tell outward from inward.
    void AddFace(const btConvexHullComputer& hull, int edgeIndex, const Vector3& inner) {
        const btConvexHullComputer::Edge* edge = &hull.edges[edgeIndex];
        const Vector3 a = FromBullet(hull.vertices[edge->getSourceVertex()]);
        const Vector3 b = FromBullet(hull.vertices[edge->getTargetVertex()]);
        const Vector3 c = FromBullet(hull.vertices[edge->getNextEdgeOfFace()->getTargetVertex()]);
        Vector3 normal = Vector3::Cross(b - a, c - a).Normalized();
        if (Vector3::Dot(normal, inner - a) > 0.0f) normal = -normal;
        m_faces.push_back({normal, Vector3::Dot(normal, a)});
    }

    std::vector<FacePlane> m_faces;
};

} // namespace

std::unique_ptr<MeshShape> MeshShape::Cook(const CollisionMesh& mesh, bool convex, std::string& problem) {
    problem = mesh.Problem(convex);
    if (!problem.empty()) return nullptr;
    if (!convex) return std::make_unique<TriangleMeshShape>(mesh);
    auto hull = std::make_unique<ConvexMeshShape>(mesh);
    if (hull->HasFaces()) return hull;
    problem = "has no volume"; // fewer than three distinct vertices, or all on one line
    return nullptr;
}

} // namespace fig
