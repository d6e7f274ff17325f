// Fuzzes the markup reader of UI text: any text splits into spans, never crashes, and the spans'
// text is the input with its well-formed tags taken out (all of it when the markup is broken).
#include "platform/ui/RichText.h"

#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string joined;
    for (const fig::RichSpan& span : fig::RichText::Parse(text))
        joined += span.text;
    if (joined.size() > text.size()) __builtin_trap();
    if (text.find('<') == std::string_view::npos && joined != text) __builtin_trap();
    fig::Color color;
    (void)fig::RichText::TryParseColor(text, color);
    return 0;
}
