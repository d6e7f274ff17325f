// Fuzzes PNG decoding: any bytes decode to a consistent image or are refused with a reason, never
// crash or allocate without bound. Decoded images must encode again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "platform/render/PngCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fig::Image image;
    std::string error;
    if (!fig::PngCodec::Decode(std::span<const uint8_t>(data, size), image, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() != size_t(image.width) * size_t(image.height))
        std::abort();
    std::vector<uint8_t> again;
    if (!fig::PngCodec::Encode(image, again, error)) std::abort();
    return 0;
}
