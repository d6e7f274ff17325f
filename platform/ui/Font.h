#pragma once
// Font: a typeface read with FreeType from bytes in memory, kept as long as the font lives.
//
// Find looks a family up in this order:
//   1. the fonts the app ships (assets/fonts, read through AssetReader): the CJK default family;
//   2. the installed fonts (FontSystemMatch: fontconfig, or the system font folder on Android),
//      unless system fonts are switched off (SetSystemFonts, or FIGURINE_SYSTEM_FONTS=0);
//   3. else it logs an error and falls back: to the Latin "sans-serif" family while system fonts
//      are on, to the shipped default family otherwise.
// Glyphs are rasterised on demand into one atlas per pixel size. Fonts found by family live until
// the process ends.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct FT_FaceRec_;

namespace fig {

class FontAtlas;

// Metrics of a face at one pixel size, in pixels.
struct FontMetrics {
    float ascender = 0;
    float descender = 0; // negative: below the baseline
    float lineHeight = 0;
};

class Font {
public:
    static constexpr std::string_view DefaultFamily = "WenQuanYi Micro Hei";
    static constexpr std::string_view FallbackFamily = "sans-serif";

    // The shared font of a family; never null.
    static Font* Find(std::string_view family);
    // The CJK default family.
    static Font* Default();

    // A font made from the bytes of a font file (face `faceIndex` of a collection); `source` names
    // the bytes in messages (an asset name or a file). Null, with `error` naming the source, when
    // FreeType refuses them.
    static std::unique_ptr<Font> FromBytes(std::string family, std::vector<uint8_t> bytes, std::string source,
                                           int faceIndex, std::string& error);

    // Whether Find may use the desktop's installed fonts. Fonts found already stay as they are.
    static bool SystemFonts();
    static void SetSystemFonts(bool enabled);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The family asked for, and where the face actually used came from.
    const std::string& Family() const { return m_family; }
    const std::string& Source() const { return m_source; }
    int FaceIndex() const { return m_faceIndex; }
    // True when the app ships the face (it came through AssetReader).
    bool IsShipped() const { return m_shipped; }
    bool IsFallback() const { return m_fallback; }

    FontMetrics Metrics(int pixelSize) const;
    FontAtlas& Atlas(int pixelSize);
    // The face set to a pixel size, for rasterising; null when the font has no face.
    FT_FaceRec_* Face(int pixelSize) const;

private:
    struct Origin {
        std::string source;
        int faceIndex = 0;
        bool shipped = false;
        bool fallback = false;
    };

    Font(std::string family, std::vector<uint8_t> bytes, FT_FaceRec_* face, Origin origin);
    static std::unique_ptr<Font> Load(std::string_view family);
    static std::unique_ptr<Font> LoadShipped(std::string_view family, bool fallback);
    static std::unique_ptr<Font> LoadSystem(std::string_view family, bool fallback);
    static std::unique_ptr<Font> Empty(std::string_view family);

    std::string m_family;
    std::vector<uint8_t> m_bytes; // FreeType reads the face from these while it lives
    FT_FaceRec_* m_face = nullptr;
    std::string m_source;
    int m_faceIndex = 0;
    bool m_shipped = false;
    bool m_fallback = false;
    std::map<int, std::unique_ptr<FontAtlas>> m_atlases;
};

} // namespace fig
