#pragma once
// Application: the host's notifications and facts about the running program. The host calls the
// Notify functions; each one delivers the matching hook to every behaviour that is active and
// enabled.
#include <string>

namespace fig {

class Application {
public:
    static void NotifyFocus(bool focused);
    static void NotifyPause(bool paused);
    static void NotifyQuit();

    static bool IsFocused() { return s_focused; }
    static bool IsPaused() { return s_paused; }
    static bool IsQuitting() { return s_quitting; }

    // Whether the program runs inside an authoring tool: never for this engine.
    static bool IsAuthoringTool() { return false; }
    // "Android" on Android, "LinuxPlayer" on Linux, "WindowsPlayer" / "OSXPlayer" elsewhere.
    static std::string Platform();

    static void Reset();

private:
    static inline bool s_focused = true;
    static inline bool s_paused = false;
    static inline bool s_quitting = false;
};

} // namespace fig
