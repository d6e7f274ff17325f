/*
 * Records each host notification in a static flag, then has Lifecycle call the matching hook. The
 * flag is written first, so a hook that asks IsFocused, IsPaused or IsQuitting already sees the
 * new value.
 */
#include "platform/core/Application.h"

#include "platform/core/Lifecycle.h"

namespace fig {

void Application::NotifyFocus(bool focused) {
    s_focused = focused;
    Lifecycle::ForEachEnabled("OnApplicationFocus", [focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}

void Application::NotifyPause(bool paused) {
    s_paused = paused;
    Lifecycle::ForEachEnabled("OnApplicationPause", [paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Application::NotifyQuit() {
    s_quitting = true;
    Lifecycle::ForEachEnabled("OnApplicationQuit", [](Behaviour& b) { b.OnApplicationQuit(); });
}

std::string Application::Platform() {
#if defined(__ANDROID__)
    return "Android";
#elif defined(_WIN32)
    return "WindowsPlayer";
#elif defined(__APPLE__)
    return "OSXPlayer";
#else
    return "LinuxPlayer";
#endif
}

// Only the flags go back and no hook runs. Without this, s_quitting would stay true, as nothing
// else clears it.
void Application::Reset() {
    s_focused = true;
    s_paused = false;
    s_quitting = false;
}

} // namespace fig
