// Feeds arbitrary bytes to the font reader as a font file, then lays out and rasterises a few
// glyphs of whatever face FreeType accepted. A refusal must say why.
#include "platform/ui/Font.h"
#include "platform/ui/FontAtlas.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const int faceIndex = size > 0 ? data[0] % 3 : 0;
    std::unique_ptr<fig::Font> font =
        fig::Font::FromBytes("Fuzzed", std::vector<uint8_t>(data, data + size), "fuzz.ttf", faceIndex, error);
    if (!font) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    (void)font->Metrics(16);
    fig::FontAtlas& atlas = font->Atlas(16);
    for (char32_t c : {U'A', U'g', U'姿', U'\0', char32_t(0x10FFFF)})
        (void)atlas.GetGlyph(c);
    return 0;
}
