/*
 * Builds, inverts, checks and takes apart 4x4 transforms. General inverses, determinants and
 * projections are converted to glm and back, while rotation and TRS matrices are written out
 * directly. The builders stack: TRS scales the columns of Rotate, LookAt calls TRS, and
 * CameraToWorldLookAt flips one axis of LookAt. Rotation and LossyScale read the parts back from
 * the columns.
 */
#include "platform/math/Matrix4x4.h"

#include "platform/math/GlmInterop.h"
#include "platform/math/Plane.h"

#include <cmath>
#include <cstdio>
#include <glm/gtc/matrix_transform.hpp>
#include <ostream>

namespace fig {

Matrix4x4 Matrix4x4::Inverse() const {
    const glm::mat4 g = ToGlm(*this);
    const float det = glm::determinant(g);
    // The test is on the float determinant, so a very small scale also gives Zero: a uniform 1e-16
    // has determinant 1e-48, which underflows.
    if (det == 0.0f || !std::isfinite(det)) return Zero;
    return FromGlm(glm::inverse(g));
}

float Matrix4x4::Determinant() const {
    return glm::determinant(ToGlm(*this));
}

bool Matrix4x4::IsIdentity() const {
    for (int i = 0; i < 16; ++i) {
        // In a 4x4 array the diagonal sits at indices 0, 5, 10 and 15, the multiples of 5.
        const float expected = (i % 5 == 0) ? 1.0f : 0.0f;
        if (std::fabs(m[i] - expected) > 0.00001f) return false;
    }
    return true;
}

bool Matrix4x4::ValidTRS() const {
    for (float v : m) {
        if (!std::isfinite(v)) return false;
    }
    if (std::fabs(m[3]) > 0.00001f || std::fabs(m[7]) > 0.00001f || std::fabs(m[11]) > 0.00001f ||
        std::fabs(m[15] - 1.0f) > 0.00001f) {
        return false;
    }
    const Vector3 c0 = GetColumn(0), c1 = GetColumn(1), c2 = GetColumn(2);
    const float l0 = c0.Magnitude(), l1 = c1.Magnitude(), l2 = c2.Magnitude();
    if (l0 < 1e-12f || l1 < 1e-12f || l2 < 1e-12f) return false;
    const float tolerance = 0.0001f;
    // Scaling the tolerance by both lengths makes this a limit on the cosine between columns,
    // whatever the scale. Handedness is not tested, so mirrored matrices pass.
    return std::fabs(Vector3::Dot(c0, c1)) <= tolerance * l0 * l1 &&
           std::fabs(Vector3::Dot(c0, c2)) <= tolerance * l0 * l2 &&
           std::fabs(Vector3::Dot(c1, c2)) <= tolerance * l1 * l2;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const Vector4 r = *this * Vector4{p.x, p.y, p.z, 1.0f};
    const float inv = 1.0f / r.w;
    return {r.x * inv, r.y * inv, r.z * inv};
}

Quaternion Matrix4x4::Rotation() const {
    return Quaternion::LookRotation(Vector3(GetColumn(2)), Vector3(GetColumn(1)));
}

Vector3 Matrix4x4::LossyScale() const {
    const Vector3 c0 = GetColumn(0), c1 = GetColumn(1), c2 = GetColumn(2);
    // The sign of this triple product shows mirroring but not which axis caused it, so a scale of
    // (1, -1, 1) is read back as (-1, 1, 1).
    const float det3 = Vector3::Dot(Vector3::Cross(c0, c1), c2);
    const float sx = c0.Magnitude();
    return {det3 < 0.0f ? -sx : sx, c1.Magnitude(), c2.Magnitude()};
}

Plane Matrix4x4::TransformPlane(const Plane& plane) const {
    // Planes transform by the inverse transpose. Under a uniform scale of 2, the plane y = 3
    // (distance -3) becomes normal length 0.5 with distance -3, and dividing both by 0.5 gives
    // distance -6, or y = 6. A singular matrix inverts to Zero, so the default Plane is returned.
    const Matrix4x4 it = Inverse().Transpose();
    const Vector4 p = it * Vector4{plane.normal.x, plane.normal.y, plane.normal.z, plane.distance};
    const float len = Vector3(p).Magnitude();
    Plane result;
    if (len > 0.0f) {
        result.normal = Vector3{p.x, p.y, p.z} / len;
        result.distance = p.w / len;
    }
    return result;
}

// Expects a unit quaternion; other lengths do not give a pure rotation. Each braced group is a
// column, not a row.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    return {{1.0f - (yy + zz), xy + wz, xz - wy, 0.0f},
            {xy - wz, 1.0f - (xx + zz), yz + wx, 0.0f},
            {xz + wy, yz - wx, 1.0f - (xx + yy), 0.0f},
            {0.0f, 0.0f, 0.0f, 1.0f}};
}

Matrix4x4 Matrix4x4::TRS(const Vector3& pos, const Quaternion& q, const Vector3& s) {
    Matrix4x4 r = Rotate(q);
    // Scaling the columns in place equals multiplying by Scale(s) on the right, without a full
    // matrix product.
    for (int i = 0; i < 3; ++i)
        r.m[i] *= s.x;
    for (int i = 4; i < 7; ++i)
        r.m[i] *= s.y;
    for (int i = 8; i < 11; ++i)
        r.m[i] *= s.z;
    r.m[12] = pos.x, r.m[13] = pos.y, r.m[14] = pos.z;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
    // The RH_NO variant fixes handedness and the -1..1 depth range regardless of glm's
    // configuration macros.
    return FromGlm(glm::perspectiveRH_NO(fovDeg * Mathf::Deg2Rad, aspect, zNear, zFar));
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    return FromGlm(glm::orthoRH_NO(left, right, bottom, top, zNear, zFar));
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::One);
}

Matrix4x4 Matrix4x4::CameraToWorldLookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    // Multiplying on the right negates only the third column; position, x and y axes stay as
    // LookAt made them.
    return LookAt(from, to, up) * Scale({1.0f, 1.0f, -1.0f});
}

std::ostream& operator<<(std::ostream& out, const Matrix4x4& a) {
    char buffer[160];
    for (int row = 0; row < 4; ++row) {
        std::snprintf(buffer, sizeof buffer, "%.5f\t%.5f\t%.5f\t%.5f\n", static_cast<double>(a(row, 0)),
                      static_cast<double>(a(row, 1)), static_cast<double>(a(row, 2)),
                      static_cast<double>(a(row, 3)));
        out << buffer;
    }
    return out;
}

} // namespace fig
