#include "platform/render/GlCallTimer.h"

#include <chrono>

#include "platform/render/GlApi.h"

namespace fig {

namespace {

using Clock = std::chrono::steady_clock;

int64_t g_nanoseconds = 0;

// Adds the time between its making and its end to the total.
struct Span {
    Clock::time_point start = Clock::now();
    ~Span() { g_nanoseconds += std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count(); }
};

// The driver's entry point `Member` of the table, timed.
template <auto Member, class F> struct TimedEntry;
template <auto Member, class R, class... A> struct TimedEntry<Member, R (*)(A...)> {
    static R Call(A... args) {
        const Span span;
        return (DriverGl().*Member)(args...);
    }
};

GlApi MakeTimedApi() {
    GlApi api{};
#define FIG_GL_TIMED(name) api.name = &TimedEntry<&GlApi::name, decltype(&gl##name)>::Call;
    FIG_GL_FUNCTIONS(FIG_GL_TIMED)
#undef FIG_GL_TIMED
    return api;
}

const GlApi g_timed = MakeTimedApi();

} // namespace

void GlCallTimer::Start() { InterceptGl(&g_timed); }

void GlCallTimer::Stop() { InterceptGl(nullptr); }

int64_t GlCallTimer::TakeNanoseconds() {
    const int64_t total = g_nanoseconds;
    g_nanoseconds = 0;
    return total;
}

} // namespace fig
