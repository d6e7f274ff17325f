#pragma once
// Frustum planes and the plane/box test that culls against them.
//
// Planes face inwards: a point inside the frustum has a non-negative distance to all six. They come
// in the order left, right, bottom, top, near, far, with unit normals, in the space the matrix maps
// from (world space for projection x world-to-camera). The matrix maps into OpenGL clip space (z
// from -w to +w), as Matrix4x4::Perspective and Ortho do. Nothing allocates.
#include <array>

#include "platform/math/Bounds.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Plane.h"

namespace fig {

using FrustumPlanes = std::array<Plane, 6>;

struct GeometryUtility {
    enum PlaneIndex { Left, Right, Bottom, Top, Near, Far };

    // The six planes of the volume that clipSpace maps onto the clip cube. Returns false and leaves
    // out untouched when the matrix holds a non-finite value or a plane is degenerate (its normal is
    // zero, as for a matrix that flattens space).
    static bool CalculateFrustumPlanes(const Matrix4x4& clipSpace, FrustumPlanes& out);

    // True when the box lies inside or crosses every plane, that is when no plane has the whole box
    // strictly behind it. Touching a plane counts as inside. A box far outside near a frustum's
    // corner may still pass: the test is conservative, as culling needs. Negative extents count as
    // their magnitude; a box or plane holding NaN fails.
    static bool TestPlanesAABB(const FrustumPlanes& planes, const Bounds& bounds);
};

} // namespace fig
