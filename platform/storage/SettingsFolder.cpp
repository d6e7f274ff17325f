#include "platform/storage/SettingsFolder.h"

#include <cstdlib>

namespace fig {

namespace {

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

} // namespace

std::filesystem::path ResolveSettingsFolder(const SettingsFolderSources& sources) {
    if (!sources.prefsVariable.empty()) return std::filesystem::path(sources.prefsVariable);
    if (!sources.appFolder.empty()) return sources.appFolder;
    const std::filesystem::path xdg(sources.xdgDataHome);
    if (xdg.is_absolute()) return xdg / "figurine";
    if (!sources.home.empty()) return std::filesystem::path(sources.home) / ".local" / "share" / "figurine";
    return {};
}

SettingsFolderSources SettingsFolderSourcesFromEnvironment(std::filesystem::path appFolder) {
    return {Environment("FIGURINE_PREFS"), std::move(appFolder), Environment("XDG_DATA_HOME"), Environment("HOME")};
}

} // namespace fig
