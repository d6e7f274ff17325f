/*
 * Measures steady-clock time between calls and clamps it, so that two calls at the same instant
 * still give a positive step.
 */
#include "platform/host/FramePacer.h"

#include "platform/core/Time.h"

#include <algorithm>

namespace fig {

float FramePacer::Next() {
    const Clock::time_point now = Clock::now();
    const float seconds = m_started ? std::chrono::duration<float>(now - m_last).count() : FirstStep;
    m_last = now;
    m_started = true;
    return std::clamp(seconds, MinimumStep, Time::MaximumDeltaTime);
}

} // namespace fig
