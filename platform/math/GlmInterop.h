#pragma once
// Internal: conversions between the engine's math types and glm, for implementations that lean on glm.
// Public engine headers never include this. glm's quaternion constructor takes (w, x, y, z); its
// matrices are column-major like Matrix4x4, so conversion is a straight copy.
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace fig {

inline glm::vec2 ToGlm(Vector2 v) {
    return {v.x, v.y};
}
inline glm::vec3 ToGlm(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline glm::vec4 ToGlm(const Vector4& v) {
    return {v.x, v.y, v.z, v.w};
}
inline glm::vec4 ToGlm(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}
inline glm::quat ToGlm(const Quaternion& q) {
    return glm::quat(q.w, q.x, q.y, q.z);
}
inline glm::mat4 ToGlm(const Matrix4x4& m) {
    glm::mat4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row)
            r[c][row] = m.m[c * 4 + row];
    }
    return r;
}

inline Vector2 FromGlm(const glm::vec2& v) {
    return {v.x, v.y};
}
inline Vector3 FromGlm(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
inline Vector4 FromGlm(const glm::vec4& v) {
    return {v.x, v.y, v.z, v.w};
}
inline Quaternion FromGlm(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Matrix4x4 FromGlm(const glm::mat4& m) {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row)
            r.m[c * 4 + row] = m[c][row];
    }
    return r;
}

} // namespace fig
