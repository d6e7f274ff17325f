/*
 * Advances an animation's clock by one frame, spending the frame either on the start delay or on
 * elapsed time.
 */
#include "editor/scene/ValueAnimationStep.h"

#include <algorithm>
#include <cmath>

namespace fig::editor {

float EaseOutCubic(float t) {
    const float u = t - 1;
    // At t = 0.5, u is -0.5 and the result is 1 - 0.125 = 0.875.
    return 1 + u * u * u;
}

bool ValueAnimationStep::Validate() const {
    return std::isfinite(duration) && duration > 0 && std::isfinite(elapsed) && std::isfinite(startDelay) &&
           std::isfinite(frameTime) && frameTime >= 0 && easing != nullptr;
}

bool ValueAnimationStep::Run(Result& out) const {
    if (!Validate()) return false;
    if (startDelay > 0) {
        // Overshoot is not carried into elapsed.
        out = {elapsed, startDelay - frameTime, false, 0, false};
        return true;
    }
    const float now = std::max(elapsed + frameTime, 0.0f);
    const bool complete = now >= duration;
    out = {now, startDelay, true, complete ? 1.0f : easing(now / duration), complete};
    return true;
}

} // namespace fig::editor
