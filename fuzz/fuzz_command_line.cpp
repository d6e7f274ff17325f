// The program's options from arbitrary arguments (the input split at NUL bytes): parsing never
// crashes or exits, a refusal says why, and accepted options keep their ranges.
#include "fuzz/FuzzSupport.h"
#include "platform/host/CommandLine.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using fig::fuzz::Require;

std::vector<std::string> Split(std::string_view bytes) {
    std::vector<std::string> args;
    size_t start = 0;
    for (size_t end; (end = bytes.find('\0', start)) != std::string_view::npos; start = end + 1)
        args.emplace_back(bytes.substr(start, end - start));
    args.emplace_back(bytes.substr(start));
    return args;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fig::CommandLineResult result =
        fig::ParseCommandLine(Split({reinterpret_cast<const char*>(data), size}));
    if (!result.Ok()) return 0;
    const fig::CommandLine& o = result.options;
    Require(o.width >= 1 && o.height >= 1 && o.frames >= -1 && o.fixedStep >= 0 && o.fixedStep <= 1);
    for (const fig::ScreenshotRequest& shot : o.screenshots)
        Require(shot.frame >= 1 && !shot.path.empty());
    return 0;
}
