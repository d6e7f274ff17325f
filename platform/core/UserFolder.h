#pragma once
// Chooses a per-user folder of the app (its settings, its program cache). The first that applies:
//   1. the app's own variable (FIGURINE_PREFS, FIGURINE_PROGRAM_CACHE), used as given;
//   2. the XDG base folder joined with the app's subfolder, when the base is absolute;
//   3. the folder under HOME, when it exists already: files of earlier versions stay in use;
//   4. the platform's folder (Application::PersistentDataPath, SDL's preference path);
//   5. the folder under HOME.
// With none of them the result is empty.
#include <filesystem>

namespace fig {

struct UserFolderSources {
    std::filesystem::path variable;
    std::filesystem::path xdgBase;    // XDG_DATA_HOME or XDG_CACHE_HOME; ignored unless absolute
    std::filesystem::path xdgSubfolder;
    std::filesystem::path homeFolder; // empty without HOME
    bool homeFolderExists = false;
    std::filesystem::path platformFolder;
};

std::filesystem::path ChooseUserFolder(const UserFolderSources& sources);

} // namespace fig
