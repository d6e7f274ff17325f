#pragma once
// The weights of the IK solvers: clamped to [0, 1]. NaN is refused with std::invalid_argument, since
// it would silently switch a solver off.
#include <cmath>
#include <stdexcept>

#include "platform/math/Mathf.h"

namespace fig {

inline float ClampIKWeight(float weight) {
    if (std::isnan(weight)) throw std::invalid_argument("IK weight is NaN");
    return Mathf::Clamp01(weight);
}

} // namespace fig
