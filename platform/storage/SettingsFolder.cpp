/*
 * Turns the environment and the app's folder into candidate paths for ChooseUserFolder, with
 * reading them kept apart from choosing, so ResolveSettingsFolder depends on nothing but its
 * argument.
 */
#include "platform/storage/SettingsFolder.h"

#include "platform/core/UserFolder.h"

#include <cstdlib>

namespace fig {

namespace {

// An unset variable comes back empty, like one set to nothing. The view points into the
// environment's own storage.
std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

// Without the check an empty home would give a path relative to the working directory.
std::filesystem::path HomeFolder(std::string_view home) {
    return home.empty() ? std::filesystem::path() : std::filesystem::path(home) / ".local" / "share" / "figurine";
}

} // namespace

std::filesystem::path ResolveSettingsFolder(const SettingsFolderSources& sources) {
    return ChooseUserFolder({std::filesystem::path(sources.prefsVariable), std::filesystem::path(sources.xdgDataHome),
                             "figurine", HomeFolder(sources.home), sources.homeFolderExists, sources.appFolder});
}

SettingsFolderSources SettingsFolderSourcesFromEnvironment(std::filesystem::path appFolder) {
    const std::string_view home = Environment("HOME");
    std::error_code ec;
    // With the error code, a failed lookup counts as false instead of throwing.
    const bool homeFolderExists = !home.empty() && std::filesystem::is_directory(HomeFolder(home), ec);
    return {Environment("FIGURINE_PREFS"), std::move(appFolder), Environment("XDG_DATA_HOME"), home,
            homeFolderExists};
}

} // namespace fig
