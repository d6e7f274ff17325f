/*
 * Scalar maths for rounding, wrapping, easing and stepping values. The angle functions use Repeat
 * to bring a difference into one turn, then fold it to the short way round; the stepping and
 * damping versions pass a shifted target to their plain counterparts. No state is kept here:
 * SmoothDamp's velocity belongs to the caller, who passes the same variable each step.
 */
#include "platform/math/Mathf.h"

#include <cmath>

namespace fig::Mathf {

float Round(float f) {
    // Halves to even, independent of the floating-point rounding mode.
    const double d = static_cast<double>(f);
    double r = std::floor(d + 0.5);
    // The difference is exactly 0.5 only on a tie, and an odd result then steps down: 2.5 gives 3,
    // then 2, while 3.5 stays at 4.
    if (r - d == 0.5 && std::fmod(r, 2.0) != 0.0) r -= 1.0;
    return static_cast<float>(r);
}

int RoundToInt(float f) {
    return static_cast<int>(Round(f));
}

float Repeat(float t, float length) {
    // Flooring also wraps negatives: -30 with length 360 gives 330. The clamp absorbs rounding
    // error, so the result can equal length itself.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // The target passed on is unwrapped, so the result may leave 0..360: from 350 towards 10 by 15
    // gives 365.
    return MoveTowards(current, current + delta, maxDelta);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    // Kept because target is moved below when maxSpeed limits the change, and the overshoot test
    // needs the real one.
    const float originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // True when output has reached or passed the real target from either side; it then snaps there
    // and the velocity becomes zero.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        currentVelocity = (output - originalTo) / deltaTime;
    }
    return output;
}

float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float deltaTime,
                      float maxSpeed) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, deltaTime, maxSpeed);
}

float GammaToLinearSpace(float value) {
    if (value <= 0.04045f) return value / 12.92f;
    return std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float LinearToGammaSpace(float value) {
    if (value <= 0.0031308f) return value * 12.92f;
    return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
}

int NextPowerOfTwo(int value) {
    if (value <= 1) return 1;
    // Subtracting one first keeps exact powers unchanged. The shifts fill every bit below the
    // highest: 5 becomes 4, then 7, and returns 8.
    unsigned v = static_cast<unsigned>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1u);
}

int ClosestPowerOfTwo(int value) {
    if (value <= 1) return 1;
    const int next = NextPowerOfTwo(value);
    const int prev = next >> 1;
    // Ties go up: 6 is 2 away from both 4 and 8 and gives 8.
    return (next - value) <= (value - prev) ? next : prev;
}

} // namespace fig::Mathf
