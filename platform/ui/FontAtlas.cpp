/*
 * Rasterises glyphs on demand and packs them left to right in rows, each starting above the
 * tallest glyph of the one before. GetGlyph caches the result of Rasterise, which asks Place for a
 * spot; Place calls Grow when the texture is full. Written pixels wait for Texture() to apply
 * them, so fetch glyphs first and the texture afterwards, and compute UVs again once the
 * generation has changed.
 */
#include "platform/ui/FontAtlas.h"

#include "platform/math/Color32.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <vector>

namespace fig {

namespace {
constexpr int kPadding = 1;

// Aims at about eight glyphs across, in powers of two from 128 to 1024: 20 pixels needs 160 and
// gets 256, while 200 stops at 1024.
int StartSize(int pixelSize) {
    int size = 128;
    while (size < pixelSize * 8 && size < 1024)
        size *= 2;
    return size;
}
} // namespace

FontAtlas::FontAtlas(Font& font, int pixelSize)
    : m_font(font), m_pixelSize(pixelSize),
      m_texture(std::make_unique<Texture2D>(StartSize(pixelSize), StartSize(pixelSize))) {
    m_texture->SetName("Font Atlas");
    m_penX = m_rowY = kPadding;
}

FontAtlas::~FontAtlas() = default;

const Glyph& FontAtlas::GetGlyph(char32_t codepoint) {
    auto found = m_glyphs.find(codepoint);
    // Failed glyphs are cached as well, so they are not tried again. References into an
    // unordered_map survive later insertions.
    if (found == m_glyphs.end()) found = m_glyphs.emplace(codepoint, Rasterise(codepoint)).first;
    return found->second;
}

Rect FontAtlas::UV(const Glyph& glyph) const {
    const float width = float(m_texture->Width()), height = float(m_texture->Height());
    return Rect(float(glyph.x) / width, float(glyph.y) / height, float(glyph.width) / width,
                float(glyph.height) / height);
}

Texture2D* FontAtlas::Texture() {
    if (m_pending) m_texture->Apply(false);
    m_pending = false;
    return m_texture.get();
}

Glyph FontAtlas::Rasterise(char32_t codepoint) {
    Glyph glyph;
    FT_Face face = m_font.Face(m_pixelSize);
    // A load failure gives a glyph with no advance and no bitmap.
    if (!face || FT_Load_Char(face, FT_ULong(codepoint), FT_LOAD_RENDER) != 0) return glyph;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.advance = float(slot->advance.x) / 64.0f;
    glyph.left = float(slot->bitmap_left);
    glyph.top = float(slot->bitmap_top);
    // A space ends here: it keeps its advance but takes no room in the texture. So does a bitmap
    // that is not 8-bit gray.
    if (bitmap.width == 0 || bitmap.rows == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return glyph;
    const int width = int(bitmap.width), height = int(bitmap.rows);
    // Without room the glyph keeps its advance but has zero size.
    if (!Place(width, height, glyph.x, glyph.y)) return glyph;
    glyph.width = width;
    glyph.height = height;
    // FreeType rows run top down; the texture's run bottom up.
    for (int row = 0; row < height; ++row) {
        // Rows lie pitch bytes apart, which can differ from the width.
        const uint8_t* source = bitmap.buffer + ptrdiff_t(row) * bitmap.pitch;
        for (int column = 0; column < width; ++column)
            m_texture->SetPixel(glyph.x + column, glyph.y + height - 1 - row,
                                Color(1.0f, 1.0f, 1.0f, float(source[column]) / 255.0f));
    }
    m_pending = true;
    return glyph;
}

bool FontAtlas::Place(int width, int height, int& x, int& y) {
    for (;;) {
        // With the pen at 120 in a 128-pixel texture, a glyph 10 wide would need 131, so a new row
        // begins at x = 1.
        if (m_penX + width + kPadding > m_texture->Width()) {
            m_penX = kPadding;
            m_rowY += m_rowHeight + kPadding;
            m_rowHeight = 0;
        }
        if (width + 2 * kPadding <= m_texture->Width() && m_rowY + height + kPadding <= m_texture->Height())
            break;
        if (m_texture->Width() >= Texture2D::MaxSize) return false;
        Grow();
    }
    x = m_penX;
    y = m_rowY;
    m_penX += width + kPadding;
    m_rowHeight = std::max(m_rowHeight, height);
    return true;
}

void FontAtlas::Grow() {
    const int oldWidth = m_texture->Width(), oldHeight = m_texture->Height();
    const std::vector<Color32> old = m_texture->GetPixels32();
    m_texture->Reinitialize(oldWidth * 2, oldHeight * 2);
    std::vector<Color32> pixels = m_texture->GetPixels32();
    // Copied row by row because rows are now twice as long: row 3 of a 128-pixel texture moves
    // from offset 384 to 768, yet keeps its pixel coordinates.
    for (int row = 0; row < oldHeight; ++row)
        std::copy_n(old.begin() + ptrdiff_t(row) * oldWidth, oldWidth,
                    pixels.begin() + ptrdiff_t(row) * oldWidth * 2);
    m_texture->SetPixels32(pixels);
    m_pending = true;
    ++m_generation;
}

} // namespace fig
