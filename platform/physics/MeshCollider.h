#pragma once
// MeshCollider: a collider made from a CollisionMesh in the object's local space. A non-convex
// collider is hit on the front sides of its triangles (see CollisionMesh); a convex one is the
// convex hull of the mesh's vertices, solid like the other shapes.
//
// The mesh is prepared once per version and kept while the collider is switched off and on. A mesh
// that is unreadable, empty or malformed logs a warning (once per version) and is never hit, nor is a
// collider without a mesh or flattened by a zero scale.
#include <cstdint>
#include <memory>

#include "platform/physics/Collider.h"
#include "platform/physics/CollisionMesh.h"
#include "platform/physics/ShapeFrame.h"

namespace fig {

class MeshShape;

class MeshCollider final : public Collider {
    FIG_OBJECT(MeshCollider, Collider)
public:
    MeshCollider();
    ~MeshCollider() override;

    const std::shared_ptr<const CollisionMesh>& GetMesh() const { return m_mesh; }
    void SetMesh(std::shared_ptr<const CollisionMesh> mesh);
    bool Convex() const { return m_convex; }
    void SetConvex(bool convex);

protected:
    bool Fit(const Transform& transform) override;
    fig::Bounds FittedBounds() const override;
    bool RaycastFitted(const Ray& ray, float maxDistance, ShapeHit& hit) const override;
    bool WatchesSource() const override { return true; }
    bool SourceChanged() const override;

private:
    void Cook();

    std::shared_ptr<const CollisionMesh> m_mesh;
    bool m_convex = false;

    std::unique_ptr<MeshShape> m_shape; // from m_mesh at m_cookedVersion, when m_cooked
    bool m_cooked = false;
    uint64_t m_cookedVersion = 0;

    ShapeFrame m_frame;
    Vector3 m_scale;
    fig::Bounds m_bounds;
};

} // namespace fig
