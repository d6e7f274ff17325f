#pragma once
// ValueAnimationStep: the clock of a value animation (the focus's camera move, the scene gizmo's
// swing), one frame at a time.
//   - With a positive start delay the frame only counts the delay down and nothing is reported.
//   - Otherwise elapsed <- max(elapsed + frameTime, 0) and the frame reports the eased fraction:
//     easing(elapsed / duration) while elapsed < duration, exactly 1 from then on, when the
//     animation is also complete (and its runner drops it after this last report).
//   - An animation is in progress while 0 < elapsed < duration: not before its first step.
// Values are interpolated at the fraction with Interpolate: floats and vectors linearly, rotations
// by normalised linear interpolation. Nothing allocates.
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace fig::editor {

// 1 + (t - 1)^3: fast at first, settling at the end.
float EaseOutCubic(float t);

struct ValueAnimationStep {
    using Easing = float (*)(float);

    struct Result {
        float elapsed = 0;
        float startDelay = 0;
        bool reported = false; // false while the delay runs
        float fraction = 0;    // eased, read only when reported
        bool complete = false;
    };

    float duration = 0.1f;
    float elapsed = 0;
    float startDelay = 0;
    float frameTime = 0;
    Easing easing = EaseOutCubic;

    // True when every value is finite, duration is positive, frameTime is not negative and there
    // is an easing function.
    bool Validate() const;
    // Writes this frame's clock into out. Returns false and leaves out untouched when Validate fails.
    bool Run(Result& out) const;

    static bool InProgress(float elapsed, float duration) { return elapsed > 0 && elapsed < duration; }
    static float Interpolate(float from, float to, float f) { return from * (1 - f) + to * f; }
    static Vector3 Interpolate(const Vector3& from, const Vector3& to, float f) { return from * (1 - f) + to * f; }
    static Quaternion Interpolate(const Quaternion& from, const Quaternion& to, float f) {
        return Quaternion::LerpUnclamped(from, to, f);
    }
};

} // namespace fig::editor
