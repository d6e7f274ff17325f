/*
 * Turns the argument list into a CommandLine, or into an error text that stops the parse at the
 * first bad argument. ParseCommandLine walks the arguments once, taking a value from the next
 * argument where an option needs one, and hands sizes, numbers and screenshots to small strict
 * parsers. When the arguments are read, FindClash compares the identities of the files to be
 * written with those to be read and with each other. The options are filled in as the parse goes,
 * so after an error they are partly set, and the caller has to check Ok() first.
 */
#include "platform/host/CommandLine.h"

#include "platform/core/NumberText.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/host/FileIdentity.h"
#include "platform/input/InputEvent.h"

namespace fig {

namespace {

// The whole text as a T, or nullopt.
template <class T> std::optional<T> WholeNumber(std::string_view text, NumberSyntax syntax = {}) {
    const ParsedNumber<T> number = ParseNumber<T>(text, syntax);
    if (!number) return std::nullopt;
    return number.value;
}

// "540x960" with both sides in 1..ScreenSizeLimit.
bool ParseSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    const auto w = WholeNumber<int>(std::string_view(text).substr(0, x));
    // Everything after the first 'x' has to be a number, so "540x960" gives 540 and 960, while
    // "540x960x2" fails on "960x2".
    const auto h = WholeNumber<int>(std::string_view(text).substr(x + 1));
    if (!w || !h || *w < 1 || *h < 1 || *w > ScreenSizeLimit || *h > ScreenSizeLimit) return false;
    // Written after the checks, so a refused size leaves the caller's values as they were.
    width = *w;
    height = *h;
    return true;
}

// "FRAME:PATH" with FRAME from 1 and a non-empty path (which may itself hold colons).
std::optional<ScreenshotRequest> ParseScreenshot(const std::string& text) {
    const size_t colon = text.find(':');
    // The first colon splits: "12:out:a.png" is frame 12 and path "out:a.png", and "12:" is
    // refused for its empty path.
    if (colon == std::string::npos || colon + 1 == text.size()) return std::nullopt;
    const auto frame = WholeNumber<int64_t>(std::string_view(text).substr(0, colon));
    if (!frame || *frame < 1) return std::nullopt;
    return ScreenshotRequest{*frame, text.substr(colon + 1)};
}

// A file the run reads or writes, with the option that names it.
struct NamedFile {
    std::string option;
    std::filesystem::path path;
    FileIdentity identity;
};

NamedFile Named(std::string option, const std::filesystem::path& path) {
    return {std::move(option), path, FileIdentity::Of(path)};
}

std::string Describe(const NamedFile& file) {
    return file.option + " '" + file.path.string() + "'";
}

// An output that is one of the inputs or an earlier output would destroy it: the first such clash.
std::string FindClash(const CommandLine& o) {
    // The scene counts as an input even when --scene is not given, as its default names a file
    // too.
    std::vector<NamedFile> inputs{Named("--scene", o.SceneFile())};
    if (!o.inputScript.empty()) inputs.push_back(Named("--input", o.inputScript));
    if (!o.posePath.empty()) inputs.push_back(Named("--pose", o.posePath));
    std::vector<NamedFile> outputs;
    if (!o.recordPath.empty()) outputs.push_back(Named("--record", o.recordPath));
    if (!o.dumpPath.empty()) outputs.push_back(Named("--dump", o.dumpPath));
    for (const ScreenshotRequest& shot : o.screenshots)
        outputs.push_back(Named("--screenshot " + std::to_string(shot.frame), shot.path));
    for (size_t i = 0; i < outputs.size(); ++i) {
        for (const NamedFile& input : inputs)
            if (outputs[i].identity == input.identity)
                return Describe(outputs[i]) + " would overwrite the " + input.option + " file '" +
                       input.path.string() + "'";
        // Looking just at earlier outputs tests each pair once and keeps an output from being
        // compared with itself.
        for (size_t j = 0; j < i; ++j)
            if (outputs[i].identity == outputs[j].identity)
                return Describe(outputs[i]) + " and " + Describe(outputs[j]) + " name the same file";
    }
    return {};
}

} // namespace

std::filesystem::path CommandLine::SceneFile() const {
    if (SceneManager::IsScenePath(scene)) return scene;
    return Resources::AssetRoot() / "scenes" / (scene + ".json");
}

std::string CommandLine::Usage() {
    // The sizes, ranges and defaults are typed out in this text, so a change to DefaultWidth,
    // DefaultHeight or a limit needs the same change here.
    return "Usage: figurine [options]\n"
           "\n"
           "Options:\n"
           "  --headless             render offscreen even when a display exists\n"
           "  --size WxH             window size in pixels, each side 1 to 8192 (default 540x960)\n"
           "  --scene NAME|PATH      open a scene by name (assets/scenes/NAME.json) or from a file\n"
           "  --assets PATH          read the assets from this folder or zip archive (default:\n"
           "                         $FIGURINE_ASSETS, else the assets folder found upwards)\n"
           "  --frames N             run N frames, then exit (default: until the window closes; headless:\n"
           "                         until the input script ends, or 1 frame without one)\n"
           "  --fixed-dt SECONDS     advance time by exactly SECONDS (1e-6 to 1) per frame (default: real\n"
           "                         time)\n"
           "  --input FILE           replay the events of an input script instead of live input\n"
           "  --record FILE          write the session's events to FILE as an input script\n"
           "  --screenshot FRAME:PATH  save a PNG of FRAME once it is rendered (repeatable)\n"
           "  --dump PATH            write the scene state as JSON at exit\n"
           "  --pose FILE            open a pose file once the scene has started (scenes with pose files)\n"
           "  --keep-log             keep the engine log on (the ad bridge switches it off at start)\n"
           "  --help                 show this text\n";
}

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult result;
    CommandLine& o = result.options;
    for (size_t i = 0; i < args.size(); ++i) {
        // A reference to the option itself: it still names the option in error texts after value()
        // has moved i on.
        const std::string& arg = args[i];
        // Advancing i makes the loop skip the value. The next argument is taken whatever it looks
        // like, so "--scene --help" sets the scene to "--help"; a missing or empty one is an
        // error.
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
            // Parsing goes on after --help, so a later bad argument still yields an error.
            o.help = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--keep-log") {
            o.keepLog = true;
        } else if (arg == "--scene" || arg == "--assets" || arg == "--input" || arg == "--record" || arg == "--dump" ||
                   arg == "--pose") {
            const std::string* v = value();
            if (!v) return result;
            // --dump is the fallback branch, so an option added to the condition above needs its
            // own branch here, or its value would land in dumpPath. A repeated option keeps its
            // last value.
            std::string& target = arg == "--scene"    ? o.scene
                                  : arg == "--assets" ? o.assets
                                  : arg == "--input"  ? o.inputScript
                                  : arg == "--record" ? o.recordPath
                                  : arg == "--pose"   ? o.posePath
                                                      : o.dumpPath;
            target = *v;
        } else if (arg == "--size") {
            const std::string* v = value();
            if (!v) return result;
            if (!ParseSize(*v, o.width, o.height)) {
                fail("WIDTHxHEIGHT with each side from 1 to " + std::to_string(ScreenSizeLimit), *v);
                return result;
            }
        } else if (arg == "--frames") {
            const std::string* v = value();
            if (!v) return result;
            auto n = WholeNumber<int64_t>(*v);
            // Negative counts are refused, which keeps -1 free as the mark for no --frames; 0 is
            // accepted.
            if (!n || *n < 0) {
                fail("a whole number of frames", *v);
                return result;
            }
            o.frames = *n;
        } else if (arg == "--fixed-dt") {
            const std::string* v = value();
            if (!v) return result;
            auto s = WholeNumber<double>(*v, {.leadingPlus = true});
            // The range is tested in its positive form and negated, so that NaN, which fails both
            // comparisons, is refused as well.
            if (!s || !(*s >= MinTimeStep && *s <= MaxTimeStep)) {
                fail("seconds from " + FormatNumber(MinTimeStep) + " to " + FormatNumber(MaxTimeStep), *v);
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
            // Repeats add up here instead of replacing the earlier value.
            o.screenshots.push_back(*shot);
        } else {
            result.error = "unknown option '" + arg + "'";
            return result;
        }
    }
    // Has to wait for the last argument, since options come in any order: --dump may precede the
    // --scene it clashes with.
    result.error = FindClash(o);
    return result;
}

} // namespace fig
