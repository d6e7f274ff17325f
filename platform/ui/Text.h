#pragma once
// Text: a graphic showing UTF-8 text in its rect, drawn from its font's glyph atlas at fontSize
// pixels (one canvas unit per pixel), tinted by its colour.
//
//   alignment       where the block of lines sits in the rect, and each line within it
//   horizontal      Wrap breaks lines at spaces, and between CJK characters, to fit the rect's
//                   width (a word wider than that breaks anywhere); Overflow never breaks
//   vertical        Truncate shows only the lines that fit the rect's height; Overflow shows all
//   lineSpacing     a factor of the font's line height
//   richText        markup tags (see RichText) colour parts of the text: a tag's colour replaces the
//                   graphic's, whose alpha still applies; <b> and <i> are accepted and not drawn
//
// The layout is kept and redone only after a setting or the rect's size changed.
#include "platform/math/Rect.h"
#include "platform/ui/Graphic.h"

#include <optional>
#include <string>
#include <vector>

namespace fig {

class Font;
class FontAtlas;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text final : public Graphic {
    FIG_OBJECT(Text, Graphic)
public:
    Text() = default;
    ~Text() override;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);
    // Font::Default() unless set.
    Font* GetFont() const;
    void SetFont(Font* font);
    int FontSize() const { return m_fontSize; }
    void SetFontSize(int size);
    TextAnchor Alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor alignment);
    HorizontalWrapMode HorizontalOverflow() const { return m_horizontal; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode VerticalOverflow() const { return m_vertical; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    float LineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float spacing);
    bool RichTextEnabled() const { return m_richText; }
    void SetRichText(bool rich);

    // Lines shown in the current rect.
    int LineCount() const;
    // The width of the widest line unbroken, and the height of all lines wrapped at the rect's width.
    float PreferredWidth() const;
    float PreferredHeight() const;

    Texture* MainTexture() const override;
    void PopulateMesh(VertexHelper& vh) const override;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Character {
        char32_t codepoint = 0;
        std::optional<Color> color;
    };
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;
    };
    struct Quad {
        Rect position;
        size_t character = 0;
    };

    FontAtlas& Atlas() const;
    void LayoutChanged();
    std::vector<Character> Characters() const;
    float Advance(size_t begin, size_t end) const;
    std::vector<Line> BreakLines(float maxWidth) const;
    float LineHeight() const;
    void Lay() const;
    void LayLine(const Line& line, const Rect& rect, float baseline) const;
    void EnsureLaidOut() const;
    void MarkSharersDirty() const;

    std::string m_text;
    Font* m_font = nullptr;
    int m_fontSize = 14;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode m_horizontal = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_vertical = VerticalWrapMode::Truncate;
    float m_lineSpacing = 1.0f;
    bool m_richText = true;

    // The layout, for m_laidRect.
    mutable bool m_dirty = true;
    mutable Rect m_laidRect;
    mutable std::vector<Character> m_characters;
    mutable std::vector<Quad> m_quads;
    mutable int m_lineCount = 0;
};

} // namespace fig
