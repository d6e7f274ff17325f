#pragma once
// Application: the host's notifications and facts about the running program. The host calls the
// Notify functions; each one delivers the matching hook to every behaviour that is active and
// enabled.
#include <filesystem>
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

    // The platform's folder for the app's own files (SDL's preference path: the app's internal
    // storage on Android, $XDG_DATA_HOME/figurine or ~/.local/share/figurine on Linux); empty until
    // the host gives it. The settings store and the program cache live there unless a variable
    // names another folder (UserFolder.h). A fact of the process: Reset keeps it.
    static const std::filesystem::path& PersistentDataPath() { return s_persistentDataPath; }
    static void SetPersistentDataPath(std::filesystem::path folder) { s_persistentDataPath = std::move(folder); }

    static void Reset();

private:
    static inline bool s_focused = true;
    static inline bool s_paused = false;
    static inline bool s_quitting = false;
    static inline std::filesystem::path s_persistentDataPath;
};

} // namespace fig
