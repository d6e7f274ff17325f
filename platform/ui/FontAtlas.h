#pragma once
// FontAtlas: the glyphs of one font at one pixel size, rasterised on first use and packed in rows
// into a texture (white, coverage in alpha). A full atlas doubles its texture, keeping the glyphs
// where they are in pixels; their texture coordinates change, which Generation() tells.
#include "platform/math/Rect.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace fig {

class Font;
class Texture2D;

struct Glyph {
    float advance = 0;
    // Bitmap placement from the pen on the baseline, y up, in pixels.
    float left = 0;
    float top = 0;
    int width = 0;
    int height = 0;
    // Lower left corner of the bitmap in the texture, in pixels.
    int x = 0;
    int y = 0;
};

class FontAtlas {
public:
    FontAtlas(Font& font, int pixelSize);
    ~FontAtlas();

    int PixelSize() const { return m_pixelSize; }
    // The glyph of a code point, rasterised now if new; a missing one gives the font's empty glyph.
    const Glyph& GetGlyph(char32_t codepoint);
    // Texture coordinates of a glyph's bitmap in the texture as it is now.
    Rect UV(const Glyph& glyph) const;
    // The texture, with every glyph rasterised so far applied.
    Texture2D* Texture();
    // Bumped whenever the texture grows.
    uint32_t Generation() const { return m_generation; }

private:
    Glyph Rasterise(char32_t codepoint);
    // Room for a bitmap; false when the texture cannot grow further.
    bool Place(int width, int height, int& x, int& y);
    void Grow();

    Font& m_font;
    int m_pixelSize = 0;
    std::unique_ptr<Texture2D> m_texture;
    std::unordered_map<char32_t, Glyph> m_glyphs;
    int m_penX = 0;
    int m_rowY = 0;
    int m_rowHeight = 0;
    bool m_pending = false;
    uint32_t m_generation = 0;
};

} // namespace fig
