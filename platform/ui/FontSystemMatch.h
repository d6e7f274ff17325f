#pragma once
// FontSystemMatch: a desktop's installed fonts, found by family through fontconfig. It serves only
// families the app does not ship; builds for Android have no such fonts and find nothing.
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
