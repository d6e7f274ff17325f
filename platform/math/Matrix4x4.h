#pragma once
// Matrix4x4: the engine's 4x4 matrix, column-major (m[column * 4 + row], ready for glUniformMatrix4fv
// without transposing). Points are columns: M * v. TRS(t, r, s) = Translate(t) * Rotate(r) * Scale(s).
// Projection matrices are OpenGL-style: camera space looks down -z and clip z is in [-1, 1].
// == compares the four columns with Vector4's approximate equality.
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

#include <cassert>
#include <iosfwd>

namespace fig {

struct Plane;

struct Matrix4x4 {
    float m[16] = {}; // column-major; default-constructed matrices are all zeros (as in the engine)

    constexpr Matrix4x4() = default;
    // From four columns.
    constexpr Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3)
        : m{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w, c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

    // Element at (row, column), both 0..3.
    constexpr float& operator()(int row, int column) {
        assert(row >= 0 && row < 4 && column >= 0 && column < 4);
        return m[column * 4 + row];
    }
    constexpr float operator()(int row, int column) const {
        assert(row >= 0 && row < 4 && column >= 0 && column < 4);
        return m[column * 4 + row];
    }
    // Linear column-major index 0..15.
    constexpr float& operator[](int index) {
        assert(index >= 0 && index < 16);
        return m[index];
    }
    constexpr float operator[](int index) const {
        assert(index >= 0 && index < 16);
        return m[index];
    }
    constexpr const float* Data() const { return m; }

    constexpr Vector4 GetColumn(int i) const { return {m[i * 4], m[i * 4 + 1], m[i * 4 + 2], m[i * 4 + 3]}; }
    constexpr Vector4 GetRow(int i) const { return {m[i], m[4 + i], m[8 + i], m[12 + i]}; }
    constexpr void SetColumn(int i, const Vector4& c) {
        m[i * 4] = c.x, m[i * 4 + 1] = c.y, m[i * 4 + 2] = c.z, m[i * 4 + 3] = c.w;
    }
    constexpr void SetRow(int i, const Vector4& r) {
        m[i] = r.x, m[4 + i] = r.y, m[8 + i] = r.z, m[12 + i] = r.w;
    }

    // General inverse; a singular matrix gives the zero matrix.
    Matrix4x4 Inverse() const;
    constexpr Matrix4x4 Transpose() const;
    float Determinant() const;
    bool IsIdentity() const;
    // True when the matrix is a translation * rotation * scale with no zero scale, no shear (the
    // columns of the 3x3 part are orthogonal), finite entries and a last row of (0, 0, 0, 1).
    bool ValidTRS() const;

    // Full transform of a point with the perspective divide (w = 1 in, divide by the resulting w).
    Vector3 MultiplyPoint(const Vector3& p) const;
    // Affine transform of a point: the 3x4 part only, no divide.
    constexpr Vector3 MultiplyPoint3x4(const Vector3& p) const;
    // Transform of a direction: the 3x3 part only.
    constexpr Vector3 MultiplyVector(const Vector3& v) const;

    // The translation column (3): (m03, m13, m23).
    constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
    // The rotation of a TRS matrix (scale removed; +z and +y columns kept, as LookRotation).
    Quaternion Rotation() const;
    // The lengths of the first three columns; x is negated when the 3x3 part has a negative
    // determinant, so TRS(t, r, s) with only s.x negative gives s back.
    Vector3 LossyScale() const;
    // Sets this to TRS(pos, q, s).
    void SetTRS(const Vector3& pos, const Quaternion& q, const Vector3& s) { *this = TRS(pos, q, s); }
    // Transforms a plane by this matrix (treated as an affine transform).
    Plane TransformPlane(const Plane& plane) const;

    static const Matrix4x4 Identity, Zero;

    static Matrix4x4 TRS(const Vector3& pos, const Quaternion& q, const Vector3& s);
    static constexpr Matrix4x4 Translate(const Vector3& v);
    static Matrix4x4 Rotate(const Quaternion& q);
    static constexpr Matrix4x4 Scale(const Vector3& v);
    static Matrix4x4 Inverse(const Matrix4x4& a) { return a.Inverse(); }
    static constexpr Matrix4x4 Transpose(const Matrix4x4& a);
    static float Determinant(const Matrix4x4& a) { return a.Determinant(); }
    // OpenGL perspective: vertical field of view in degrees, aspect = width / height. Camera space looks
    // down -z; a point at z = -near maps to clip z / w = -1 and at z = -far to +1.
    static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar);
    // OpenGL orthographic projection: z = -near maps to -1 and z = -far to +1.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // The engine's LookAt: an object-to-world matrix placed at from whose +z column points to to and
    // whose +y is as close to up as possible: TRS(from, LookRotation(to - from, up), One).
    // Its inverse is the world-to-object ("view"-like) matrix.
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);
    // The OpenGL-style camera-to-world matrix of a camera at from looking at to: LookAt(from, to, up) *
    // Scale(1, 1, -1), so that camera-to-world * (0, 0, -1) is the direction to the target. Its inverse
    // is the view (world-to-camera) matrix to use with Perspective / Ortho.
    static Matrix4x4 CameraToWorldLookAt(const Vector3& from, const Vector3& to, const Vector3& up);
};

constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            r.m[c * 4 + row] = a.m[row] * b.m[c * 4] + a.m[4 + row] * b.m[c * 4 + 1] +
                               a.m[8 + row] * b.m[c * 4 + 2] + a.m[12 + row] * b.m[c * 4 + 3];
        }
    }
    return r;
}
constexpr Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
    return {a.m[0] * v.x + a.m[4] * v.y + a.m[8] * v.z + a.m[12] * v.w,
            a.m[1] * v.x + a.m[5] * v.y + a.m[9] * v.z + a.m[13] * v.w,
            a.m[2] * v.x + a.m[6] * v.y + a.m[10] * v.z + a.m[14] * v.w,
            a.m[3] * v.x + a.m[7] * v.y + a.m[11] * v.z + a.m[15] * v.w};
}
constexpr Matrix4x4& operator*=(Matrix4x4& a, const Matrix4x4& b) {
    return a = a * b;
}
// Column-wise approximate equality (Vector4 ==).
constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 4; ++i) {
        if (!(a.GetColumn(i) == b.GetColumn(i))) return false;
    }
    return true;
}
constexpr bool operator!=(const Matrix4x4& a, const Matrix4x4& b) {
    return !(a == b);
}
// Writes the four rows, one per line, with five decimals.
std::ostream& operator<<(std::ostream& out, const Matrix4x4& m);

inline constexpr Matrix4x4 Matrix4x4::Identity{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
inline constexpr Matrix4x4 Matrix4x4::Zero{};

constexpr Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row)
            r.m[row * 4 + c] = m[c * 4 + row];
    }
    return r;
}
constexpr Matrix4x4 Matrix4x4::Transpose(const Matrix4x4& a) {
    return a.Transpose();
}

constexpr Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}
constexpr Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}
constexpr Matrix4x4 Matrix4x4::Translate(const Vector3& v) {
    return {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {v.x, v.y, v.z, 1}};
}
constexpr Matrix4x4 Matrix4x4::Scale(const Vector3& v) {
    return {{v.x, 0, 0, 0}, {0, v.y, 0, 0}, {0, 0, v.z, 0}, {0, 0, 0, 1}};
}

} // namespace fig
