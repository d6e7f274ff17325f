#pragma once
// ModelAxes: the change from a model file's right-handed axes (glTF: +y up, the figure facing +z)
// to the engine's left-handed ones, made by mirroring x. Mirroring keeps the shape, so a figure
// still faces +z and stands where it stood; only its left side moves to -x.
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace fig::ModelAxes {

// Positions, directions and translations: x negated.
constexpr Vector3 Mirror(const Vector3& v) {
    return {-v.x, v.y, v.z};
}
// A rotation seen in the mirror: (x, y, z, w) becomes (x, -y, -z, w).
constexpr Quaternion Mirror(const Quaternion& q) {
    return {q.x, -q.y, -q.z, q.w};
}
// S * m * S with S = diag(-1, 1, 1, 1): the entries in the x row or the x column, not both, negated.
Matrix4x4 Mirror(const Matrix4x4& m);

} // namespace fig::ModelAxes
