#pragma once
// MeshShape: a CollisionMesh prepared for ray tests, in the mesh's own unscaled space. A non-convex
// mesh keeps its triangles in Bullet's bounding-volume tree; a convex one keeps the face planes of
// the convex hull of its vertices. Internal to the physics module.
#include <memory>
#include <string>

#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"

namespace fig {

struct CollisionMesh;

class MeshShape {
public:
    virtual ~MeshShape() = default;

    // Null when nothing can be built from the mesh; `problem` then says why.
    static std::unique_ptr<MeshShape> Cook(const CollisionMesh& mesh, bool convex, std::string& problem);

    const Bounds& LocalBounds() const { return m_bounds; }

    // The first surface the ray meets between distances enter and exit, counted in lengths of
    // `direction` (which need not be unit). Triangles are hit on their front side only unless
    // hitBackfaces. The normal, in mesh space and not normalised, points back against the ray.
    //
    // Scaling the mesh and the ray alike keeps both the distance and which side faces the ray, so
    // callers test scaled (also mirrored) meshes by moving the ray into mesh space.
    virtual bool Raycast(const Vector3& origin, const Vector3& direction, float enter, float exit,
                         bool hitBackfaces, float& distance, Vector3& normal) const = 0;

protected:
    Bounds m_bounds;
};

} // namespace fig
