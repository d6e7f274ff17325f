#pragma once
// Floats and doubles at the edges of conversion to and from text, and seeded random bit patterns
// of finite ones, for round trips through number writers and readers.
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <type_traits>
#include <vector>

namespace fig::test {

inline std::vector<float> EdgeFloats() {
    using L = std::numeric_limits<float>;
    return {0.0f, -0.0f, L::denorm_min(), -L::denorm_min(),
            std::nextafter(L::min(), 0.0f), // the largest denormal
            L::min(), L::max(), L::lowest(), L::epsilon(), 1.0f, 1.5f, -1.5f, 0.1f, -0.1f, 1e-7f, 1e6f,
            16777216.0f, 16777215.0f,          // where floats stop holding every integer
            0.100000024f, 13.7000265f,         // nine significant digits
            7.038531e-26f, -7.038531e-26f};    // shortest text read through a double lands next door
}

inline std::vector<double> EdgeDoubles() {
    using L = std::numeric_limits<double>;
    return {0.0, -0.0, L::denorm_min(), -L::denorm_min(), std::nextafter(L::min(), 0.0), L::min(), L::max(),
            L::lowest(), L::epsilon(), 0.1, 1.5, 1e-7, 1e23, 9007199254740991.0, 9007199254740992.0,
            0.30000000000000004, 0.18769000000000013, // seventeen significant digits
            2.2250738585072011e-308};                 // just below the smallest normal
}

// A random bit pattern of a finite T.
template <class T> T RandomFinite(std::mt19937_64& random) {
    using Bits = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;
    for (;;) {
        const T value = std::bit_cast<T>(Bits(random()));
        if (std::isfinite(value)) return value;
    }
}

// Equal bit for bit: tells -0 from 0.
template <class T> bool SameBits(T a, T b) {
    using Bits = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;
    return std::bit_cast<Bits>(a) == std::bit_cast<Bits>(b);
}

} // namespace fig::test
