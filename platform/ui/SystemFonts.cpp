/*
 * Picks a font file for a family by walking a constant table in order and testing each matching
 * row on disk, so the order of the rows within a family is their preference.
 */
#include "platform/ui/SystemFonts.h"

#include "platform/ui/Font.h"

#include <array>

namespace fig {

namespace {

struct Candidate {
    std::string_view family;
    std::string_view file;
    int faceIndex;
};

// Android's own files: the CJK collection's face 2 is Simplified Chinese; the Droid files are
// what phones before Android 7 carry.
constexpr std::array Candidates{
    Candidate{Font::DefaultFamily, "NotoSansCJK-Regular.ttc", 2},
    Candidate{Font::DefaultFamily, "NotoSansSC-Regular.otf", 0},
    Candidate{Font::DefaultFamily, "DroidSansFallbackFull.ttf", 0},
    Candidate{Font::DefaultFamily, "DroidSansFallback.ttf", 0},
    Candidate{Font::FallbackFamily, "Roboto-Regular.ttf", 0},
    Candidate{Font::FallbackFamily, "DroidSans.ttf", 0},
};

} // namespace

std::optional<SystemFontFile> SystemFonts::Find(std::string_view family, const std::filesystem::path& folder) {
    // With the error code the file test does not throw: a missing folder or a denied access reads
    // as no such file, and the search goes on to the next row.
    std::error_code ec;
    for (const Candidate& candidate : Candidates) {
        if (candidate.family != family) continue;
        std::filesystem::path file = folder / candidate.file;
        if (std::filesystem::is_regular_file(file, ec)) return SystemFontFile{std::move(file), candidate.faceIndex};
    }
    return std::nullopt;
}

} // namespace fig
