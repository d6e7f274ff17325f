#include "platform/math/GeometryUtility.h"

#include <cmath>

namespace fig {

namespace {

// Row 3 plus or minus one of the other rows gives the plane where that clip coordinate equals +-w
// (Gribb and Hartmann's extraction). Order: left, right, bottom, top, near, far.
struct RowCombination {
    int row;
    float sign;
};
constexpr RowCombination Combinations[6] = {{0, 1}, {0, -1}, {1, 1}, {1, -1}, {2, 1}, {2, -1}};

} // namespace

bool GeometryUtility::CalculateFrustumPlanes(const Matrix4x4& clipSpace, FrustumPlanes& out) {
    const Vector4 w = clipSpace.GetRow(3);
    FrustumPlanes planes;
    for (int i = 0; i < 6; ++i) {
        const Vector4 row = clipSpace.GetRow(Combinations[i].row);
        const float sign = Combinations[i].sign;
        const Vector3 normal{w.x + sign * row.x, w.y + sign * row.y, w.z + sign * row.z};
        const float distance = w.w + sign * row.w;
        const float length = normal.Magnitude();
        if (!(length > 0.0f) || !std::isfinite(length) || !std::isfinite(distance)) return false;
        planes[size_t(i)].normal = normal / length;
        planes[size_t(i)].distance = distance / length;
    }
    out = planes;
    return true;
}

bool GeometryUtility::TestPlanesAABB(const FrustumPlanes& planes, const Bounds& bounds) {
    const Vector3 extents{std::fabs(bounds.extents.x), std::fabs(bounds.extents.y), std::fabs(bounds.extents.z)};
    for (const Plane& plane : planes) {
        // The box's reach towards the plane's positive side, measured along the normal.
        const float reach = std::fabs(plane.normal.x) * extents.x + std::fabs(plane.normal.y) * extents.y +
                            std::fabs(plane.normal.z) * extents.z;
        if (!(plane.GetDistanceToPoint(bounds.center) + reach >= 0.0f)) return false;
    }
    return true;
}

} // namespace fig
