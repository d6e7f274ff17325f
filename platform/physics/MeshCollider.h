#pragma once
// MeshCollider: a collider made from a CollisionMesh in the object's local space. A non-convex
// collider is hit on the front sides of its triangles (see CollisionMesh); a convex one is the
// convex hull of the mesh's vertices, solid like the other shapes.
//
// The mesh is either a CollisionMesh set directly or taken from a render mesh: the one set with
// SetSharedMesh, else the mesh of the MeshFilter on the same object. A render mesh gives its vertices
// and the triangles of its triangle and quad sub-meshes (lines and points are left out); it is read
// again only when it is another mesh or its Version() moved on.
//
// The mesh is prepared once per version and kept while the collider is switched off and on. A mesh
// that is unreadable, empty or malformed logs a warning (once per version) and is never hit, nor is a
// collider without a mesh or flattened by a zero scale.
#include <cstdint>
#include <memory>

#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionMesh.h"
#include "platform/physics/ShapeFrame.h"

namespace fig {

class Mesh;
class MeshShape;

class MeshCollider final : public Collider {
    FIG_OBJECT(MeshCollider, Collider)
public:
    MeshCollider();
    ~MeshCollider() override;

    // The collision mesh in use: the one set, or the one last built from the render mesh.
    const std::shared_ptr<const CollisionMesh>& GetMesh() const { return m_mesh; }
    // Sets the collision mesh directly (forgetting any shared mesh); null goes back to the render mesh.
    void SetMesh(std::shared_ptr<const CollisionMesh> mesh);
    Ref<Mesh> SharedMesh() const { return m_sharedMesh; }
    // Takes the collision mesh from a render mesh (forgetting a mesh set with SetMesh); null goes
    // back to the MeshFilter's mesh.
    void SetSharedMesh(Ref<Mesh> mesh);
    bool Convex() const { return m_convex; }
    void SetConvex(bool convex);

protected:
    bool Fit(const Transform& transform) override;
    fig::Bounds FittedBounds() const override;
    bool RaycastFitted(const Ray& ray, float maxDistance, ShapeHit& hit) const override;
    bool WatchesSource() const override { return true; }
    bool SourceChanged() const override;

private:
    // The render mesh the collision mesh comes from, or null when it is set directly.
    Mesh* SourceMesh() const;
    bool RenderMeshChanged() const;
    void BuildFromRenderMesh();
    void Cook();

    std::shared_ptr<const CollisionMesh> m_mesh;
    bool m_meshSetDirectly = false;
    Ref<Mesh> m_sharedMesh;
    Ref<Mesh> m_builtFrom; // the render mesh m_mesh was built from, at m_builtVersion
    uint64_t m_builtVersion = 0;
    bool m_builtFromMesh = false; // m_builtFrom was a live mesh: its destruction counts as a change
    bool m_convex = false;

    std::unique_ptr<MeshShape> m_shape; // from m_mesh at m_cookedVersion, when m_cooked
    bool m_cooked = false;
    uint64_t m_cookedVersion = 0;

    ShapeFrame m_frame;
    Vector3 m_scale;
    fig::Bounds m_bounds;
};

} // namespace fig
