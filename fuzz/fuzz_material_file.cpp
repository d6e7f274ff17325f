// Feeds arbitrary bytes to the material-file reader: it either parses or throws its own refusal.
#include "platform/render/MaterialFile.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const fig::MaterialFile file = fig::MaterialFile::Parse(std::span<const uint8_t>(data, size), "fuzz.mat");
        if (file.shader.empty()) __builtin_trap();
    } catch (const std::runtime_error&) {
    }
    return 0;
}
