#pragma once
// GlCallTimer: while started, every GL call of the engine goes through a wrapper that adds the time
// spent inside the driver's entry point to a running total. Benchmarks subtract that total from a
// frame's wall time to get the engine's own CPU time. Each wrapped call reads the monotonic clock
// twice (tens of nanoseconds), which lands mostly in the driver's share.
//
//   GlCallTimer::Start();
//   Engine::RunFrame();
//   const int64_t driverNs = GlCallTimer::TakeNanoseconds();
//   GlCallTimer::Stop();
#include <cstdint>

namespace fig {

class GlCallTimer {
public:
    // Sends the GL calls through the timing table (the driver's entry points behind it).
    static void Start();
    // Back to the driver's table; the total is kept until taken.
    static void Stop();
    // The time spent inside GL calls since the last take, and starts a new total.
    static int64_t TakeNanoseconds();
};

} // namespace fig
