#pragma once
// Font: a typeface found by family name through fontconfig (through SystemFonts in a build without
// it) and read with FreeType. A family that is not installed logs an error and falls back to the
// Latin "sans-serif" one. Glyphs are rasterised on demand into one atlas per pixel size. Fonts live
// until the process ends.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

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

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The family asked for, and the face actually used.
    const std::string& Family() const { return m_family; }
    const std::filesystem::path& File() const { return m_file; }
    int FaceIndex() const { return m_faceIndex; }
    bool IsFallback() const { return m_fallback; }

    FontMetrics Metrics(int pixelSize) const;
    FontAtlas& Atlas(int pixelSize);
    // The face set to a pixel size, for rasterising.
    FT_FaceRec_* Face(int pixelSize) const;

private:
    Font(std::string family, std::filesystem::path file, int faceIndex, bool fallback);
    static std::unique_ptr<Font> Load(std::string_view family);

    std::string m_family;
    std::filesystem::path m_file;
    int m_faceIndex = 0;
    bool m_fallback = false;
    FT_FaceRec_* m_face = nullptr;
    std::map<int, std::unique_ptr<FontAtlas>> m_atlases;
};

} // namespace fig
