#pragma once
// FramePacer: the real time each frame takes, for recording a session that runs on the real clock.
// The host fixes every recorded frame's step to this value, so the recording holds the exact time
// steps and a replay repeats them. The first frame counts as 1/60 s; every step is capped at
// Time::MaximumDeltaTime.
#include <chrono>

namespace fig {

class FramePacer {
public:
    static constexpr float FirstStep = 1.0f / 60.0f;
    static constexpr float MinimumStep = 1e-6f;

    // Seconds since the previous call.
    float Next();

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_last;
    bool m_started = false;
};

} // namespace fig
