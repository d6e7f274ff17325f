#pragma once
// Tolerance comparisons for the math tests (the types' own == is the engine's tight test).
#include "platform/math/Math.h"

#include <cmath>
#include <gtest/gtest.h>

namespace fig::test {

inline testing::AssertionResult Near(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
    if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", "
                                       << b.y << ", " << b.z << ")";
}

// Same rotation: |dot| close to 1 (q and -q are the same rotation).
inline testing::AssertionResult SameRotation(const Quaternion& a, const Quaternion& b, float tol = 1e-5f) {
    if (std::fabs(Quaternion::Dot(a, b)) > 1.0f - tol) return testing::AssertionSuccess();
    return testing::AssertionFailure() << a << " vs " << b;
}

inline testing::AssertionResult Near(const Matrix4x4& a, const Matrix4x4& b, float tol = 1e-4f) {
    for (int i = 0; i < 16; ++i) {
        if (std::fabs(a.m[i] - b.m[i]) > tol) return testing::AssertionFailure() << "\n" << a << "vs\n" << b;
    }
    return testing::AssertionSuccess();
}

} // namespace fig::test
