/*
 * Turns marked-up text into styled spans in one scan from left to right. Parse stops at each '<'
 * that may start a tag, ReadTag decodes the part up to the next '>', Append emits the text
 * gathered before it, and Apply then changes the style. A list of open tags enforces the nesting.
 * On broken markup the spans made so far are dropped and the whole text comes back as one plain
 * span.
 */
#include "platform/ui/RichText.h"

#include <array>
#include <utility>

namespace fig {

namespace {

enum class TagKind { Color, Bold, Italic };

struct Tag {
    TagKind kind = TagKind::Color;
    bool closing = false;
    // A view into the parsed text, so a Tag must not outlive that text.
    std::string_view value;
};

// Bold and italic count their depth, so closing an inner bold leaves the outer one in force; the
// colours form a stack, so closing an inner colour brings back the outer one.
struct Style {
    std::vector<std::optional<Color>> colors;
    int bold = 0;
    int italic = 0;
};

std::optional<Tag> ReadTag(std::string_view body) {
    const bool closing = !body.empty() && body.front() == '/';
    if (closing) body.remove_prefix(1);
    if (body == "b") return Tag{TagKind::Bold, closing, {}};
    if (body == "i") return Tag{TagKind::Italic, closing, {}};
    if (closing && body == "color") return Tag{TagKind::Color, true, {}};
    if (!closing && body.starts_with("color=")) return Tag{TagKind::Color, false, body.substr(6)};
    return std::nullopt;
}

// Tests prefixes only, so a '<' followed by "big" passes too and is left for ReadTag to reject.
// The answer matters when no '>' follows: "3 < 4" is skipped as text, while an unfinished tag
// breaks the markup.
bool StartsTag(std::string_view rest) {
    for (std::string_view name : {"<color=", "</color", "<b", "</b", "<i", "</i"})
        if (rest.starts_with(name)) return true;
    return false;
}

// Applies a tag to the style; false when the markup is broken.
bool Apply(const Tag& tag, Style& style, std::vector<TagKind>& open) {
    if (tag.closing) {
        // Tags must close in reverse order: after bold and then italic, a closing bold fails
        // because italic is on top.
        if (open.empty() || open.back() != tag.kind) return false;
        open.pop_back();
    } else {
        open.push_back(tag.kind);
    }
    const int step = tag.closing ? -1 : 1;
    switch (tag.kind) {
    case TagKind::Bold:
        style.bold += step;
        return true;
    case TagKind::Italic:
        style.italic += step;
        return true;
    case TagKind::Color:
        break;
    }
    if (tag.closing) {
        // Cannot be empty here: the open list has matched this tag to an opening colour tag, and
        // that one pushed a colour or made Parse give up.
        style.colors.pop_back();
        return true;
    }
    Color color;
    if (!RichText::TryParseColor(tag.value, color)) return false;
    style.colors.push_back(color);
    return true;
}

void Append(std::vector<RichSpan>& spans, const Style& style, std::string_view text) {
    if (text.empty()) return;
    RichSpan span{std::string(text), style.colors.empty() ? std::nullopt : style.colors.back(),
                  style.bold > 0, style.italic > 0};
    // Text around an empty tag pair, or around a bold nested in bold, has the same style and is
    // joined, so neighbouring spans always differ in style.
    if (!spans.empty() && spans.back().color == span.color && spans.back().bold == span.bold &&
        spans.back().italic == span.italic) {
        spans.back().text += span.text;
        return;
    }
    spans.push_back(std::move(span));
}

std::vector<RichSpan> Plain(std::string_view text) {
    if (text.empty()) return {};
    return {RichSpan{std::string(text), std::nullopt, false, false}};
}

} // namespace

bool RichText::TryParseColor(std::string_view text, Color& color) {
    static const std::array<std::pair<std::string_view, Color>, 12> names{{
        {"red", Color::Red},
        {"green", Color::Green},
        {"blue", Color::Blue},
        {"white", Color::White},
        {"black", Color::Black},
        {"yellow", Color::Yellow},
        {"cyan", Color::Cyan},
        {"magenta", Color::Magenta},
        {"grey", Color::Grey},
        {"gray", Color::Gray},
        {"orange", Color(1.0f, 0.647f, 0.0f)},
        {"clear", Color::Clear},
    }};
    // Names match exactly, in lower case; other text is tried as an HTML colour.
    for (const auto& [name, value] : names)
        if (text == name) {
            color = value;
            return true;
        }
    return TryParseHtmlColor(text, color);
}

std::vector<RichSpan> RichText::Parse(std::string_view text) {
    std::vector<RichSpan> spans;
    Style style;
    std::vector<TagKind> open;
    // plainStart marks the first character not yet emitted. An unknown tag advances only the scan
    // position, so its characters stay in the pending text.
    size_t plainStart = 0, at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        if (!StartsTag(text.substr(at))) {
            ++at;
            continue;
        }
        const size_t end = text.find('>', at);
        if (end == std::string_view::npos) return Plain(text);
        const std::optional<Tag> tag = ReadTag(text.substr(at + 1, end - at - 1));
        if (!tag) {
            ++at;
            continue;
        }
        // Has to come before Apply, because this text stands in front of the tag and takes the old
        // style.
        Append(spans, style, text.substr(plainStart, at - plainStart));
        if (!Apply(*tag, style, open)) return Plain(text);
        at = plainStart = end + 1;
    }
    if (!open.empty()) return Plain(text);
    Append(spans, style, text.substr(plainStart));
    return spans;
}

} // namespace fig
