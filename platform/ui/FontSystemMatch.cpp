/*
 * Resolves a family name to a font file and face index, with one of two implementations chosen at
 * build time. The fontconfig one builds a pattern from the name, takes the closest installed font
 * and then checks whether that font really carries the name. The other passes the question to
 * SystemFonts.
 */
#include "platform/ui/FontSystemMatch.h"

#if defined(FIG_FONTCONFIG)
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#else
#include "platform/ui/SystemFonts.h"
#endif

namespace fig {

#if !defined(FIG_FONTCONFIG)

// Without fontconfig, the system's own font files stand in for the families the app asks for.
std::optional<SystemFontFace> MatchSystemFont(std::string_view family) {
    std::optional<SystemFontFile> found = SystemFonts::Find(family);
    if (!found) return std::nullopt;
    // Reported as matched, so a caller that refuses substitutes accepts whatever file was found.
    return SystemFontFace{std::move(found->file), found->faceIndex, true};
}

#else

namespace {

bool SameName(std::string_view a, std::string_view b) {
    // The cast matters: tolower is undefined for negative char values, which UTF-8 names can
    // contain. Names of different length compare unequal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return std::tolower(uint8_t(x)) == std::tolower(uint8_t(y)); });
}

// A font may list several family names, for instance in different languages, so each is tried
// until the index runs out.
bool HasFamily(FcPattern* pattern, std::string_view family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (SameName(reinterpret_cast<const char*>(name), family)) return true;
    return false;
}

// Fontconfig's caches are freed at exit so that leak checkers see none.
void StartFontconfig() {
    // The static makes initialisation and the exit hook happen once, on the first match.
    static const bool started = [] {
        std::atexit([] { FcFini(); });
        return FcInit() == FcTrue;
    }();
    (void)started;
}

} // namespace

std::optional<SystemFontFace> MatchSystemFont(std::string_view family) {
    StartFontconfig();
    const std::string name(family);
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
    if (!pattern) return std::nullopt;
    // Fontconfig expects the configuration rules and then the defaults to be applied before
    // FcFontMatch.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;
    std::optional<SystemFontFace> face;
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        // The strings belong to the match pattern, so the path copies the file name before the
        // pattern is destroyed. The index stays 0 if the pattern has none.
        face = SystemFontFace{reinterpret_cast<const char*>(file), index, HasFamily(match, family)};
    }
    FcPatternDestroy(match);
    return face;
}

#endif

} // namespace fig
