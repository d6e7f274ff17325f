#include "platform/host/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace fig {

namespace {

template <class T> std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<double> ParseSeconds(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace

std::string CommandLine::Usage() {
    return "Usage: figurine [options]\n"
           "\n"
           "Options:\n"
           "  --headless           render offscreen even when a display exists\n"
           "  --scene NAME|PATH    open a scene by name (assets/scenes/NAME.json) or from a file\n"
           "  --frames N           run N frames, then exit (default: until the window closes)\n"
           "  --fixed-dt SECONDS   advance time by exactly SECONDS per frame (default: real time)\n"
           "  --help               show this text\n";
}

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult result;
    CommandLine& o = result.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                result.error = "option " + arg + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--scene") {
            const std::string* v = value();
            if (!v) return result;
            o.scene = *v;
        } else if (arg == "--frames") {
            const std::string* v = value();
            if (!v) return result;
            auto n = ParseNumber<int>(*v);
            if (!n || *n < 0) {
                result.error = "--frames needs a whole number of frames, not '" + *v + "'";
                return result;
            }
            o.frames = *n;
        } else if (arg == "--fixed-dt") {
            const std::string* v = value();
            if (!v) return result;
            auto s = ParseSeconds(*v);
            if (!s || *s <= 0.0 || *s > 1.0) {
                result.error = "--fixed-dt needs seconds between 0 and 1, not '" + *v + "'";
                return result;
            }
            o.fixedStep = *s;
        } else {
            result.error = "unknown option '" + arg + "'";
            return result;
        }
    }
    return result;
}

} // namespace fig
