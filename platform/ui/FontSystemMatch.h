#pragma once
// FontSystemMatch: the installed fonts, found by family through fontconfig, or in a build without it
// (Android) in the system's font folder (SystemFonts). It serves only families the app does not ship.
#include <filesystem>
#include <optional>
#include <string_view>

namespace fig {

struct SystemFontFace {
    std::filesystem::path file;
    int index = 0;              // the face within a collection (.ttc)
    bool familyMatched = false; // false when fontconfig offered a substitute
};

// The face fontconfig picks for a family, or nothing.
std::optional<SystemFontFace> MatchSystemFont(std::string_view family);

} // namespace fig
