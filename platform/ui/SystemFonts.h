#pragma once
// SystemFonts: the font files that serve a family where there is no fontconfig (Android builds).
// A fixed table names, for each family the app asks for, the system font files that stand in for
// it, best first; the first one that is a regular file in the font folder wins. Family names are
// compared exactly.
#include <filesystem>
#include <optional>
#include <string_view>

namespace fig {

struct SystemFontFile {
    std::filesystem::path file;
    int faceIndex = 0; // the face within a collection (.ttc)
};

class SystemFonts {
public:
    static constexpr std::string_view Folder = "/system/fonts";

    // Nullopt for a family the table does not know, or whose files are all missing from `folder`.
    static std::optional<SystemFontFile> Find(std::string_view family,
                                              const std::filesystem::path& folder = Folder);
};

} // namespace fig
