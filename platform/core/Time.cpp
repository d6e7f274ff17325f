/*
 * Keeps frame time in file-level variables. BeginFrame takes a step from FrameDelta and adds it to
 * the unscaled total and, multiplied by the scale, to the scaled one. Delta, total and frame count
 * getters return these stored values, so they hold still between calls of BeginFrame, while real
 * time follows the steady clock unless a fixed step is set.
 */
#include "platform/core/Time.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace fig::Time {

namespace {
using Clock = std::chrono::steady_clock;

Clock::time_point s_start = Clock::now();
Clock::time_point s_lastFrame;
bool s_hasLastFrame = false;
double s_time = 0, s_unscaledTime = 0;
double s_steppedRealtime = 0; // real time while a fixed step is in force
float s_deltaTime = 0, s_unscaledDeltaTime = 0;
float s_timeScale = 1, s_fixedStep = 0;
int64_t s_frameCount = 0;

double ClockSeconds() { return std::chrono::duration<double>(Clock::now() - s_start).count(); }

double FrameDelta() {
    if (s_fixedStep > 0) {
        s_steppedRealtime += s_fixedStep;
        return s_fixedStep;
    }
    const Clock::time_point now = Clock::now();
    // The first frame has no predecessor and gets a delta of 0.
    const double delta = s_hasLastFrame ? std::chrono::duration<double>(now - s_lastFrame).count() : 0.0;
    s_lastFrame = now;
    s_hasLastFrame = true;
    // After a stall of 2 seconds the frame still advances by just a third of a second, so unscaled
    // time can fall behind real time.
    return std::min(delta, double(MaximumDeltaTime));
}
} // namespace

float DeltaTime() { return s_deltaTime; }
float UnscaledDeltaTime() { return s_unscaledDeltaTime; }
float Time() { return float(s_time); }
double TimeAsDouble() { return s_time; }
float UnscaledTime() { return float(s_unscaledTime); }
double UnscaledTimeAsDouble() { return s_unscaledTime; }
float RealtimeSinceStartup() { return float(RealtimeSinceStartupAsDouble()); }
double RealtimeSinceStartupAsDouble() { return s_fixedStep > 0 ? s_steppedRealtime : ClockSeconds(); }
int64_t FrameCount() { return s_frameCount; }

float TimeScale() { return s_timeScale; }

void SetTimeScale(float scale) {
    if (!(scale >= 0)) throw std::out_of_range("Time scale must not be negative");
    s_timeScale = scale;
}

float FixedStep() { return s_fixedStep; }

void SetFixedStep(float seconds) {
    if (!(seconds >= 0)) throw std::out_of_range("Fixed time step must not be negative");
    // Stepped real time continues from the clock's value. Changing from one nonzero step to
    // another keeps the accumulated value.
    if (seconds > 0 && s_fixedStep == 0) s_steppedRealtime = ClockSeconds();
    if (seconds == 0) s_hasLastFrame = false; // do not count the stepped frames as one long one
    s_fixedStep = seconds;
}

void BeginFrame() {
    const double delta = FrameDelta();
    s_unscaledDeltaTime = float(delta);
    // With a delta of 0.02 and a scale of 0.5 scaled time moves by 0.01; a scale of 0 halts it
    // while unscaled time runs on.
    s_deltaTime = float(delta * s_timeScale);
    s_time += delta * s_timeScale;
    s_unscaledTime += delta;
    ++s_frameCount;
}

void Reset() {
    s_start = Clock::now();
    s_hasLastFrame = false;
    s_time = s_unscaledTime = s_steppedRealtime = 0;
    s_deltaTime = s_unscaledDeltaTime = 0;
    s_timeScale = 1;
    s_fixedStep = 0;
    s_frameCount = 0;
}

} // namespace fig::Time
