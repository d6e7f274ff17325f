/*
 * Lays a string out into positioned glyph quads and turns these into a mesh. The setters only mark
 * the layout stale; the next reader of the line count, a preferred size or the mesh runs
 * EnsureLaidOut, which decodes the characters, breaks them into lines and places the quads.
 * Enabled texts are kept in a list, because texts can share an atlas, and one that makes it grow
 * must have the others rebuild their meshes.
 */
#include "platform/ui/Text.h"

#include "platform/render/Texture2D.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontAtlas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/VertexHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fig {

FIG_DEFINE_TYPE(Text, t) {
    t.Property("text", &Text::GetText, &Text::SetText)
        .Property("fontSize", &Text::FontSize, &Text::SetFontSize)
        .Property("alignment", &Text::Alignment, &Text::SetAlignment)
        .Property("horizontalOverflow", &Text::HorizontalOverflow, &Text::SetHorizontalOverflow)
        .Property("verticalOverflow", &Text::VerticalOverflow, &Text::SetVerticalOverflow)
        .Property("lineSpacing", &Text::LineSpacing, &Text::SetLineSpacing)
        .Property("richText", &Text::RichTextEnabled, &Text::SetRichText);
}

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one UTF-8 sequence at `at` and moves past it; a broken one gives U+FFFD and one byte.
char32_t DecodeUtf8(std::string_view text, size_t& at) {
    // The caller keeps at inside the text. For the bytes E4 B8 AD, two follow the lead, so the
    // mask is 0x3F >> 2, the lead gives 4 and the result is 0x4E2D.
    const auto lead = uint8_t(text[at++]);
    if (lead < 0x80) return lead;
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || at + size_t(extra) > text.size()) return kReplacement;
    char32_t codepoint = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        const auto next = uint8_t(text[at + size_t(i)]);
        // Here at is still just past the lead, so the bytes after a broken one are decoded on
        // their own.
        if ((next & 0xC0) != 0x80) return kReplacement;
        codepoint = (codepoint << 6) | (next & 0x3F);
    }
    at += size_t(extra);
    return codepoint;
}

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t';
}

std::vector<Text*>& LiveTexts() {
    static std::vector<Text*> texts;
    return texts;
}

float Column(TextAnchor anchor) {
    return float(int(anchor) % 3) * 0.5f;
}

float Row(TextAnchor anchor) {
    return float(int(anchor) / 3) * 0.5f;
}

} // namespace

Text::~Text() {
    // For a text destroyed while still listed: MarkSharersDirty would follow the dead pointer.
    // Erasing one that is not listed does nothing.
    std::erase(LiveTexts(), this);
}

// ---------------------------------------------------------------------------------------------------
// Settings

void Text::SetText(std::string text) {
    m_text = std::move(text);
    LayoutChanged();
}

Font* Text::GetFont() const {
    return m_font ? m_font : Font::Default();
}

void Text::SetFont(Font* font) {
    m_font = font;
    LayoutChanged();
}

void Text::SetFontSize(int size) {
    m_fontSize = std::clamp(size, 1, 512);
    LayoutChanged();
}

void Text::SetAlignment(TextAnchor alignment) {
    m_alignment = alignment;
    LayoutChanged();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    m_horizontal = mode;
    LayoutChanged();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    m_vertical = mode;
    LayoutChanged();
}

void Text::SetLineSpacing(float spacing) {
    m_lineSpacing = spacing;
    LayoutChanged();
}

void Text::SetRichText(bool rich) {
    m_richText = rich;
    LayoutChanged();
}

void Text::LayoutChanged() {
    m_dirty = true;
    SetVerticesDirty();
}

void Text::OnEnable() {
    Graphic::OnEnable();
    LiveTexts().push_back(this);
}

void Text::OnDisable() {
    Graphic::OnDisable();
    std::erase(LiveTexts(), this);
}

FontAtlas& Text::Atlas() const {
    return GetFont()->Atlas(m_fontSize);
}

Texture* Text::MainTexture() const {
    return Atlas().Texture();
}

// ---------------------------------------------------------------------------------------------------
// Layout

std::vector<Text::Character> Text::Characters() const {
    std::vector<Character> characters;
    const std::vector<RichSpan> spans =
        m_richText ? RichText::Parse(m_text)
                   : std::vector<RichSpan>{RichSpan{m_text, std::nullopt, false, false}};
    for (const RichSpan& span : spans)
        for (size_t at = 0; at < span.text.size();)
            characters.push_back({DecodeUtf8(span.text, at), span.color});
    return characters;
}

float Text::Advance(size_t begin, size_t end) const {
    FontAtlas& atlas = Atlas();
    // Trailing spaces do not count, so they do not shift centred or right-aligned lines.
    while (end > begin && IsSpace(m_characters[end - 1].codepoint))
        --end;
    float width = 0;
    for (size_t i = begin; i < end; ++i)
        width += atlas.GetGlyph(m_characters[i].codepoint).advance;
    return width;
}

std::vector<Text::Line> Text::BreakLines(float maxWidth) const {
    FontAtlas& atlas = Atlas();
    std::vector<Line> lines;
    if (m_characters.empty()) return lines;
    // begin is the start of the open line, lastBreak the latest place where it may be cut. With
    // advances of 10 and a maxWidth of 35, "ab cd" overflows at c (30 + 10) and is cut at index 3,
    // after the space; both lines are 20 wide.
    size_t begin = 0, lastBreak = 0;
    float width = 0;
    for (size_t i = 0; i < m_characters.size(); ++i) {
        const char32_t c = m_characters[i].codepoint;
        if (c == '\n') {
            lines.push_back({begin, i, Advance(begin, i)});
            begin = lastBreak = i + 1;
            width = 0;
            continue;
        }
        if (IsCjk(c)) lastBreak = i;
        const float advance = atlas.GetGlyph(c).advance;
        // The test i > begin keeps at least one character on a line however narrow the box is. A
        // space does not start a new line; it hangs over the edge.
        if (width + advance > maxWidth && i > begin && !IsSpace(c)) {
            const size_t end = lastBreak > begin ? lastBreak : i;
            lines.push_back({begin, end, Advance(begin, end)});
            begin = end;
            while (begin < i && IsSpace(m_characters[begin].codepoint))
                ++begin;
            width = Advance(begin, i);
        }
        width += advance;
        if (IsSpace(c) || IsCjk(c)) lastBreak = i + 1;
    }
    // A text that ends in a newline gets an empty last line here, since begin then equals the
    // size.
    lines.push_back({begin, m_characters.size(), Advance(begin, m_characters.size())});
    return lines;
}

float Text::LineHeight() const {
    return GetFont()->Metrics(m_fontSize).lineHeight * m_lineSpacing;
}

void Text::Lay() const {
    const Rect& rect = GetRectTransform()->GetRect();
    m_characters = Characters();
    m_quads.clear();
    std::vector<Line> lines = BreakLines(
        m_horizontal == HorizontalWrapMode::Wrap ? rect.width : std::numeric_limits<float>::infinity());
    const float lineHeight = LineHeight();
    // With lines of 20, a height of 60 keeps 3, 59 keeps 2 and 19 none. The 1e-4 saves the last
    // line when rounding puts the quotient just under a whole number.
    if (m_vertical == VerticalWrapMode::Truncate && lineHeight > 0.0f)
        lines.resize(
            std::min(lines.size(), size_t(std::max(0.0f, std::floor(rect.height / lineHeight + 1e-4f)))));
    m_lineCount = int(lines.size());
    const float blockHeight = lineHeight * float(lines.size());
    // Row gives the share of the spare height that goes above the block: 40 of text centred in 100
    // starts 30 below the top edge. Text taller than the box makes the spare negative and,
    // centred, sticks out at both ends.
    const float top = rect.YMax() - (rect.height - blockHeight) * Row(m_alignment);
    const float ascender = GetFont()->Metrics(m_fontSize).ascender;
    for (size_t i = 0; i < lines.size(); ++i)
        LayLine(lines[i], rect, std::round(top - ascender - lineHeight * float(i)));
}

void Text::LayLine(const Line& line, const Rect& rect, float baseline) const {
    FontAtlas& atlas = Atlas();
    // Only the start is rounded; the advances are then added as they are.
    float pen = std::round(rect.XMin() + (rect.width - line.width) * Column(m_alignment));
    for (size_t i = line.begin; i < line.end; ++i) {
        const Glyph& glyph = atlas.GetGlyph(m_characters[i].codepoint);
        if (glyph.width > 0)
            m_quads.push_back({Rect(pen + glyph.left, baseline + glyph.top - float(glyph.height),
                                    float(glyph.width), float(glyph.height)),
                               i});
        pen += glyph.advance;
    }
}

void Text::EnsureLaidOut() const {
    const Rect& rect = GetRectTransform()->GetRect();
    // The rect is compared because it can change without a setter of this class being called.
    if (!m_dirty && rect == m_laidRect) return;
    const uint32_t generation = Atlas().Generation();
    Lay();
    m_laidRect = rect;
    m_dirty = false;
    // Lay may have added glyphs and so made the atlas grow. This text needs no mark for that:
    // PopulateMesh reads its texture coordinates after this call.
    if (Atlas().Generation() != generation) MarkSharersDirty();
}

// The atlas grew: geometry already built by other texts of it points at old texture coordinates.
void Text::MarkSharersDirty() const {
    const FontAtlas* atlas = &Atlas();
    // Only the vertices are marked: the quads hold positions and no texture coordinates, so the
    // others need no new layout.
    for (Text* text : LiveTexts())
        if (text != this && &text->Atlas() == atlas) text->SetVerticesDirty();
}

int Text::LineCount() const {
    EnsureLaidOut();
    return m_lineCount;
}

float Text::PreferredWidth() const {
    EnsureLaidOut();
    float widest = 0;
    for (const Line& line : BreakLines(std::numeric_limits<float>::infinity()))
        widest = std::max(widest, line.width);
    return widest;
}

float Text::PreferredHeight() const {
    EnsureLaidOut();
    const float width = m_horizontal == HorizontalWrapMode::Wrap ? GetRectTransform()->GetRect().width
                                                                 : std::numeric_limits<float>::infinity();
    // The lines are counted anew, including those that truncation dropped: three lines of 20 want
    // 60 even in a box of 40.
    return LineHeight() * float(BreakLines(width).size());
}

void Text::PopulateMesh(VertexHelper& vh) const {
    EnsureLaidOut();
    FontAtlas& atlas = Atlas();
    for (const Quad& quad : m_quads) {
        const Character& character = m_characters[quad.character];
        Color color = character.color.value_or(GetColor());
        // A span's colour replaces the text's, but the text's alpha still fades it: 0.5 in both
        // gives 0.25.
        if (character.color) color.a *= GetColor().a;
        vh.AddQuad(quad.position, atlas.UV(atlas.GetGlyph(character.codepoint)), color);
    }
}

} // namespace fig
