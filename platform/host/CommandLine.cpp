#include "platform/host/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace fig {

namespace {

template <class T> std::optional<T> ParseNumber(std::string_view text) {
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

// "540x960" with both sides in 1..MaxSize.
bool ParseSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    const auto w = ParseNumber<int>(std::string_view(text).substr(0, x));
    const auto h = ParseNumber<int>(std::string_view(text).substr(x + 1));
    if (!w || !h || *w < 1 || *h < 1 || *w > CommandLine::MaxSize || *h > CommandLine::MaxSize) return false;
    width = *w;
    height = *h;
    return true;
}

// "FRAME:PATH" with FRAME from 1 and a non-empty path (which may itself hold colons).
std::optional<ScreenshotRequest> ParseScreenshot(const std::string& text) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos || colon + 1 == text.size()) return std::nullopt;
    const auto frame = ParseNumber<int64_t>(std::string_view(text).substr(0, colon));
    if (!frame || *frame < 1) return std::nullopt;
    return ScreenshotRequest{*frame, text.substr(colon + 1)};
}

// The file a path names, for comparing two paths.
std::filesystem::path Resolved(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path resolved =
        std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
    return ec ? std::filesystem::path(path).lexically_normal() : resolved;
}

} // namespace

std::string CommandLine::Usage() {
    return "Usage: figurine [options]\n"
           "\n"
           "Options:\n"
           "  --headless             render offscreen even when a display exists\n"
           "  --size WxH             window size in pixels (default 540x960)\n"
           "  --scene NAME|PATH      open a scene by name (assets/scenes/NAME.json) or from a file\n"
           "  --frames N             run N frames, then exit (default: until the window closes; headless:\n"
           "                         until the input script ends, or 1 frame without one)\n"
           "  --fixed-dt SECONDS     advance time by exactly SECONDS per frame (default: real time)\n"
           "  --input FILE           replay the events of an input script instead of live input\n"
           "  --record FILE          write the session's events to FILE as an input script\n"
           "  --screenshot FRAME:PATH  save a PNG of FRAME once it is rendered (repeatable)\n"
           "  --dump PATH            write the scene state as JSON at exit\n"
           "  --help                 show this text\n";
}

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult result;
    CommandLine& o = result.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                result.error = "option " + arg + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        auto fail = [&](const std::string& what, const std::string& v) {
            result.error = arg + " needs " + what + ", not '" + v + "'";
        };
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--scene" || arg == "--input" || arg == "--record" || arg == "--dump") {
            const std::string* v = value();
            if (!v) return result;
            std::string& target = arg == "--scene"    ? o.scene
                                  : arg == "--input"  ? o.inputScript
                                  : arg == "--record" ? o.recordPath
                                                      : o.dumpPath;
            target = *v;
        } else if (arg == "--size") {
            const std::string* v = value();
            if (!v) return result;
            if (!ParseSize(*v, o.width, o.height)) {
                fail("WIDTHxHEIGHT with each side from 1 to " + std::to_string(CommandLine::MaxSize), *v);
                return result;
            }
        } else if (arg == "--frames") {
            const std::string* v = value();
            if (!v) return result;
            auto n = ParseNumber<int64_t>(*v);
            if (!n || *n < 0) {
                fail("a whole number of frames", *v);
                return result;
            }
            o.frames = *n;
        } else if (arg == "--fixed-dt") {
            const std::string* v = value();
            if (!v) return result;
            auto s = ParseSeconds(*v);
            if (!s || *s <= 0.0 || *s > 1.0) {
                fail("seconds between 0 and 1", *v);
                return result;
            }
            o.fixedStep = *s;
        } else if (arg == "--screenshot") {
            const std::string* v = value();
            if (!v) return result;
            auto shot = ParseScreenshot(*v);
            if (!shot) {
                fail("FRAME:PATH with a frame number from 1", *v);
                return result;
            }
            o.screenshots.push_back(*shot);
        } else {
            result.error = "unknown option '" + arg + "'";
            return result;
        }
    }
    if (!o.inputScript.empty() && !o.recordPath.empty() && Resolved(o.inputScript) == Resolved(o.recordPath))
        result.error = "--record would overwrite the --input file '" + o.inputScript + "'";
    return result;
}

} // namespace fig
