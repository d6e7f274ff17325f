/*
 * Picks one folder by testing the sources in order of priority and returning at the first match;
 * it never touches the disk itself.
 */
#include "platform/core/UserFolder.h"

namespace fig {

std::filesystem::path ChooseUserFolder(const UserFolderSources& sources) {
    if (!sources.variable.empty()) return sources.variable;
    if (sources.xdgBase.is_absolute()) return sources.xdgBase / sources.xdgSubfolder;
    if (!sources.homeFolder.empty() && sources.homeFolderExists) return sources.homeFolder;
    if (!sources.platformFolder.empty()) return sources.platformFolder;
    return sources.homeFolder;
}

} // namespace fig
