/*
 * Loads typefaces and caches them by the family asked for. Load tries the shipped table, then
 * installed fonts, then fallbacks that end in a font without a face. Both loaders read a whole
 * file into memory and hand it to FromBytes, where the FreeType face is opened. Faces share one
 * library handle, and a face has one current size that every user of the font changes, so it must
 * be set again before each use.
 */
#include "platform/ui/Font.h"

#include "platform/core/AssetReader.h"
#include "platform/core/Log.h"
#include "platform/ui/FontAtlas.h"
#include "platform/ui/FontSystemMatch.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>

namespace fig {

namespace {

// The faces the app ships, by family.
struct ShippedFace {
    std::string_view family;
    std::string_view asset;
    int index = 0;
};
constexpr ShippedFace kShippedFaces[] = {{Font::DefaultFamily, "fonts/wqy-microhei.ttc", 0}};

// Started on first use and kept, because open faces depend on it. If FreeType fails to start, the
// handle stays null and FromBytes reports an error for each font.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) Log::Error("FreeType could not start");
        return made;
    }();
    return library;
}

// Empty until the setting is first read or set. A SetSystemFonts call that comes first means the
// environment variable is not consulted.
std::optional<bool>& SystemFontsSetting() {
    static std::optional<bool> setting;
    return setting;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Finding a family

Font* Font::Find(std::string_view family) {
    // Allocated and left in place, so font pointers stay valid even while static objects are
    // destroyed at exit. The transparent comparator lets a string_view be looked up without
    // building a string.
    static auto* fonts = new std::map<std::string, std::unique_ptr<Font>, std::less<>>();
    auto found = fonts->find(family);
    // Fallbacks are cached under the requested name too, so a missing family is searched for and
    // logged once, and turning system fonts on later does not retry it.
    if (found == fonts->end()) found = fonts->emplace(std::string(family), Load(family)).first;
    return found->second.get();
}

Font* Font::Default() {
    return Find(DefaultFamily);
}

bool Font::SystemFonts() {
    std::optional<bool>& setting = SystemFontsSetting();
    if (!setting) {
        const char* value = std::getenv("FIGURINE_SYSTEM_FONTS");
        // Only the exact value "0" switches system fonts off; unset, empty or "false" leaves them
        // on.
        setting = !(value && std::string_view(value) == "0");
    }
    return *setting;
}

void Font::SetSystemFonts(bool enabled) {
    SystemFontsSetting() = enabled;
}

std::unique_ptr<Font> Font::Load(std::string_view family) {
    if (std::unique_ptr<Font> shipped = LoadShipped(family, false)) return shipped;
    if (SystemFonts())
        if (std::unique_ptr<Font> installed = LoadSystem(family, false)) return installed;
    const std::string_view fallbackFamily = SystemFonts() ? FallbackFamily : DefaultFamily;
    Log::Error("Font '{0}' is not installed; using '{1}'", family, fallbackFamily);
    // With system fonts on, the order is the generic family, the shipped default, then an empty
    // font; with them off, the first step is skipped. Empty always yields a font, which is why
    // Find never returns null.
    std::unique_ptr<Font> fallback = SystemFonts() ? LoadSystem(FallbackFamily, true) : nullptr;
    if (!fallback) fallback = LoadShipped(DefaultFamily, true);
    if (!fallback) fallback = Empty(family);
    // The loaders named the font after the fallback family, so the requested name is put back.
    fallback->m_family = std::string(family);
    return fallback;
}

std::unique_ptr<Font> Font::LoadShipped(std::string_view family, bool fallback) {
    const auto* face = std::find_if(std::begin(kShippedFaces), std::end(kShippedFaces),
                                    [&](const ShippedFace& f) { return f.family == family; });
    // A family outside the table is no error: the quiet null lets Load go on to the installed
    // fonts.
    if (face == std::end(kShippedFaces)) return nullptr;
    std::string error;
    std::optional<std::vector<uint8_t>> bytes = AssetReader::Read(face->asset, error);
    std::unique_ptr<Font> font;
    if (bytes)
        font = FromBytes(std::string(family), std::move(*bytes), std::string(face->asset), face->index, error);
    if (!font) {
        Log::Warning("Shipped font '{0}' cannot be used: {1}", family, error);
        return nullptr;
    }
    font->m_shipped = true;
    font->m_fallback = fallback;
    return font;
}

std::unique_ptr<Font> Font::LoadSystem(std::string_view family, bool fallback) {
    // A substitute for a named family is refused, so that Load logs the miss and marks what it
    // uses as a fallback.
    const std::optional<SystemFontFace> face = MatchSystemFont(family);
    // A generic family ("sans-serif") is matched by whatever fontconfig picks for it.
    if (!face || !(face->familyMatched || family == FallbackFamily)) return nullptr;
    const std::string file = face->file.string();
    std::string error;
    std::optional<std::vector<uint8_t>> bytes = AssetReader::ReadFile(face->file, error);
    std::unique_ptr<Font> font;
    if (bytes) font = FromBytes(std::string(family), std::move(*bytes), file, face->index, error);
    if (!font) {
        Log::Error("Font file '{0}' could not be used: {1}", file, error);
        return nullptr;
    }
    font->m_fallback = fallback;
    return font;
}

// A font without a face: its text lays out with estimated metrics and draws nothing.
std::unique_ptr<Font> Font::Empty(std::string_view family) {
    return std::unique_ptr<Font>(new Font(std::string(family), {}, nullptr, Origin{{}, 0, false, true}));
}

// ---------------------------------------------------------------------------------------------------
// Faces from bytes

std::unique_ptr<Font> Font::FromBytes(std::string family, std::vector<uint8_t> bytes, std::string source,
                                      int faceIndex, std::string& error) {
    // FreeType takes a negative index as a request to test the format only, which would not give a
    // usable face.
    if (faceIndex < 0) {
        error = source + ": face index " + std::to_string(faceIndex) + " is negative";
        return nullptr;
    }
    FT_Face face = nullptr;
    const FT_Error status = Library() ? FT_New_Memory_Face(Library(), bytes.data(), FT_Long(bytes.size()),
                                                           FT_Long(faceIndex), &face)
                                      : FT_Err_Cannot_Open_Resource;
    if (status != 0 || !face) {
        error = source + ": not a font FreeType can read (face " + std::to_string(faceIndex) + ", FreeType error " +
                std::to_string(status) + ")";
        return nullptr;
    }
    // Moving the vector keeps its buffer, which the face reads from.
    return std::unique_ptr<Font>(
        new Font(std::move(family), std::move(bytes), face, Origin{std::move(source), faceIndex, false, false}));
}

Font::Font(std::string family, std::vector<uint8_t> bytes, FT_FaceRec_* face, Origin origin)
    : m_family(std::move(family)), m_bytes(std::move(bytes)), m_face(face), m_source(std::move(origin.source)),
      m_faceIndex(origin.faceIndex), m_shipped(origin.shipped), m_fallback(origin.fallback) {}

Font::~Font() {
    // Atlases refer back to this font, so they go before the face. The bytes the face reads are a
    // member and are freed only after this body has run.
    m_atlases.clear();
    if (m_face) FT_Done_Face(m_face);
}

// ---------------------------------------------------------------------------------------------------
// Sizes and atlases

FT_FaceRec_* Font::Face(int pixelSize) const {
    // Width 0 means the same as the height. The clamp keeps a negative size from wrapping to a
    // huge unsigned one.
    if (m_face) FT_Set_Pixel_Sizes(m_face, 0, FT_UInt(std::max(pixelSize, 1)));
    return m_face;
}

FontMetrics Font::Metrics(int pixelSize) const {
    FT_Face face = Face(pixelSize);
    // Estimate for a font without a face: at 20 pixels the ascender is 16, the descender -4 and
    // the line height 20.
    if (!face || !face->size) return {float(pixelSize) * 0.8f, -float(pixelSize) * 0.2f, float(pixelSize)};
    const FT_Size_Metrics& m = face->size->metrics;
    // FreeType gives these in 1/64 pixel, so an ascender of 1216 becomes 19.
    return {float(m.ascender) / 64.0f, float(m.descender) / 64.0f, float(m.height) / 64.0f};
}

FontAtlas& Font::Atlas(int pixelSize) {
    // The map holds pointers, so a returned atlas stays where it is when other sizes are added.
    std::unique_ptr<FontAtlas>& atlas = m_atlases[pixelSize];
    if (!atlas) atlas = std::make_unique<FontAtlas>(*this, pixelSize);
    return *atlas;
}

} // namespace fig
