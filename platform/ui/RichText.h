#pragma once
// RichText: splits text with markup tags into styled spans. Tags: <color=#RRGGBB>, <color=#RRGGBBAA>
// (or #RGB, #RGBA, or a name: red, green, blue, white, black, yellow, cyan, magenta, grey, gray,
// orange, clear) closed by </color>, and <b>…</b>, <i>…</i>; they nest. A '<' that starts no known
// tag is ordinary text. Markup that is broken (a bad colour, a tag left open or closed out of order,
// a tag without its '>') makes the whole text one plain span, tags visible.
#include "platform/math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fig {

struct RichSpan {
    std::string text;
    std::optional<Color> color; // none: the graphic's colour
    bool bold = false;
    bool italic = false;
};

class RichText {
public:
    static std::vector<RichSpan> Parse(std::string_view text);
    // A colour name or an HTML colour ("#66CCFF").
    static bool TryParseColor(std::string_view text, Color& color);
};

} // namespace fig
