#include "platform/ui/Font.h"

#include "platform/core/Log.h"
#include "platform/ui/FontAtlas.h"

#if defined(FIG_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#else
#include "platform/ui/SystemFonts.h"
#endif
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

namespace fig {

namespace {

FT_Library Library() {
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) Log::Error("FreeType could not start");
        return made;
    }();
    return library;
}

struct FaceFile {
    std::filesystem::path file;
    int index = 0;
    bool familyMatched = false;
};

#if defined(FIG_FONTCONFIG)

bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return std::tolower(uint8_t(x)) == std::tolower(uint8_t(y)); });
}

bool HasFamily(FcPattern* pattern, std::string_view family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (SameName(reinterpret_cast<const char*>(name), family)) return true;
    return false;
}

// Fontconfig's caches are freed at exit so that leak checkers see none.
void StartFontconfig() {
    static const bool started = [] {
        std::atexit([] { FcFini(); });
        return FcInit() == FcTrue;
    }();
    (void)started;
}

// The face fontconfig picks for a family (file and face index within a collection).
std::optional<FaceFile> Match(std::string_view family) {
    StartFontconfig();
    const std::string name(family);
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
    if (!pattern) return std::nullopt;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;
    std::optional<FaceFile> face;
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        face = FaceFile{reinterpret_cast<const char*>(file), index, HasFamily(match, family)};
    }
    FcPatternDestroy(match);
    return face;
}

#else

// Without fontconfig, the system's own files stand in for the families the app asks for.
std::optional<FaceFile> Match(std::string_view family) {
    std::optional<SystemFontFile> found = SystemFonts::Find(family);
    if (!found) return std::nullopt;
    return FaceFile{std::move(found->file), found->faceIndex, true};
}

#endif

FT_Face OpenFace(const std::filesystem::path& file, int index) {
    FT_Face face = nullptr;
    if (!Library() || FT_New_Face(Library(), file.c_str(), index, &face) != 0) return nullptr;
    return face;
}

} // namespace

Font* Font::Find(std::string_view family) {
    static auto* fonts = new std::map<std::string, std::unique_ptr<Font>, std::less<>>();
    auto found = fonts->find(family);
    if (found == fonts->end()) found = fonts->emplace(std::string(family), Load(family)).first;
    return found->second.get();
}

Font* Font::Default() {
    return Find(DefaultFamily);
}

std::unique_ptr<Font> Font::Load(std::string_view family) {
    std::optional<FaceFile> face = Match(family);
    const bool generic = family == FallbackFamily;
    if (face && (face->familyMatched || generic))
        return std::unique_ptr<Font>(new Font(std::string(family), face->file, face->index, false));
    Log::Error("Font '{0}' is not installed; using '{1}'", family, FallbackFamily);
    face = Match(FallbackFamily);
    return std::unique_ptr<Font>(new Font(std::string(family), face ? face->file : std::filesystem::path(),
                                          face ? face->index : 0, true));
}

Font::Font(std::string family, std::filesystem::path file, int faceIndex, bool fallback)
    : m_family(std::move(family)), m_file(std::move(file)), m_faceIndex(faceIndex), m_fallback(fallback),
      m_face(OpenFace(m_file, m_faceIndex)) {
    if (!m_face) Log::Error("Font file '{0}' could not be read", m_file.string());
}

Font::~Font() {
    if (m_face) FT_Done_Face(m_face);
}

FT_FaceRec_* Font::Face(int pixelSize) const {
    if (m_face) FT_Set_Pixel_Sizes(m_face, 0, FT_UInt(std::max(pixelSize, 1)));
    return m_face;
}

FontMetrics Font::Metrics(int pixelSize) const {
    FT_Face face = Face(pixelSize);
    if (!face) return {float(pixelSize) * 0.8f, -float(pixelSize) * 0.2f, float(pixelSize)};
    const FT_Size_Metrics& m = face->size->metrics;
    return {float(m.ascender) / 64.0f, float(m.descender) / 64.0f, float(m.height) / 64.0f};
}

FontAtlas& Font::Atlas(int pixelSize) {
    std::unique_ptr<FontAtlas>& atlas = m_atlases[pixelSize];
    if (!atlas) atlas = std::make_unique<FontAtlas>(*this, pixelSize);
    return *atlas;
}

} // namespace fig
