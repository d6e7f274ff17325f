// Fuzzes the shader-file parser: any input must parse or be refused with a message naming the file
// and a line, never crash. Includes resolve to a small fixed set: one including itself, and one the
// reader refuses with its own reason.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/render/ShaderFile.h"

namespace {
std::optional<std::string> Includes(std::string_view name) {
    if (name == "common.glsl") return std::string("float Shared() { return 1.0; }\n");
    if (name == "loop.glsl") return std::string("@include \"loop.glsl\"\n");
    if (name == "refused.glsl") throw std::invalid_argument("include file 'refused.glsl' is over the size limit");
    return std::nullopt;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fig::ShaderDesc desc;
    std::string error;
    const bool ok = fig::ShaderFile::Parse(text, "fuzz.shader", &Includes, desc, error);
    if (!ok && error.rfind("fuzz.shader:", 0) != 0) std::abort(); // every refusal names the file
    if (ok && (desc.name.empty() || desc.passes.empty())) std::abort();
    (void)fig::ShaderFile::ReadName(text);
    return 0;
}
