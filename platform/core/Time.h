#pragma once
// Time: frame time as the engine reports it. Scaled values follow TimeScale; unscaled ones do not.
// The engine advances it once at the start of every frame.
//
// With a fixed step (tests, headless runs) every frame advances by exactly that many seconds, and
// RealtimeSinceStartup advances with it, so real-time waits are reproducible too. With step 0 the
// real clock is used and a frame's delta is capped at MaximumDeltaTime.
#include <cstdint>

namespace fig::Time {

inline constexpr float MaximumDeltaTime = 1.0f / 3.0f;

float DeltaTime();
float UnscaledDeltaTime();
float Time();
double TimeAsDouble();
float UnscaledTime();
double UnscaledTimeAsDouble();
float RealtimeSinceStartup();
double RealtimeSinceStartupAsDouble();
// Number of frames begun; 1 during the first frame.
int64_t FrameCount();

float TimeScale();
// Negative scales are refused with std::out_of_range.
void SetTimeScale(float scale);

float FixedStep();
// 0 for the real clock; negative steps are refused with std::out_of_range.
void SetFixedStep(float seconds);

// Called by the engine at the start of a frame.
void BeginFrame();
// Back to the start: zero times and frames, scale 1, no fixed step.
void Reset();

} // namespace fig::Time
