#pragma once
// Checks shared by the handle drag core tests.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/math/Vector3.h"

namespace fig::editor::test {

inline void ExpectNear(const Vector3& actual, const Vector3& expected, const char* name, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps) << name;
    EXPECT_NEAR(actual.y, expected.y, eps) << name;
    EXPECT_NEAR(actual.z, expected.z, eps) << name;
}

// Bit-for-bit equality, so an output left untouched is told apart from one rewritten equal.
template <typename T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

} // namespace fig::editor::test
