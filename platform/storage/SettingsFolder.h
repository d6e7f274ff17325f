#pragma once
// Where the process-wide settings store lives (ChooseUserFolder's order):
//   1. FIGURINE_PREFS (lets a test run or a user point the app elsewhere),
//   2. $XDG_DATA_HOME/figurine (ignored unless absolute, as the XDG rules ask),
//   3. $HOME/.local/share/figurine when it exists already (the folder of earlier versions),
//   4. the app's preference folder (SDL's preference path, which on Linux is that same folder),
//   5. $HOME/.local/share/figurine.
// With none of them the result is empty and the store stays in memory.
#include <filesystem>
#include <string_view>

namespace fig {

struct SettingsFolderSources {
    std::string_view prefsVariable; // FIGURINE_PREFS
    std::filesystem::path appFolder;
    std::string_view xdgDataHome;   // XDG_DATA_HOME
    std::string_view home;          // HOME
    bool homeFolderExists = false;  // whether $HOME/.local/share/figurine exists
};

std::filesystem::path ResolveSettingsFolder(const SettingsFolderSources& sources);

// The sources as this process sees them, with the app's folder added.
SettingsFolderSources SettingsFolderSourcesFromEnvironment(std::filesystem::path appFolder);

} // namespace fig
