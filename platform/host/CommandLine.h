#pragma once
// The options of the `figurine` program, parsed from argv. Parsing never exits the process: it
// returns the options or an error naming the offending argument. An output (--record, --dump, a
// --screenshot) that is the same file as the scene, the input script, the pose or another output is refused
// too, naming both, since writing it would destroy the other.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fig {

// --screenshot FRAME:PATH: a PNG of the frame once it is rendered.
struct ScreenshotRequest {
    int64_t frame = 0;
    std::string path;
};

struct CommandLine {
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;
    static constexpr const char* DefaultScene = "Menu";

    bool headless = false;
    bool help = false;
    bool keepLog = false; // keep the engine log on when the app would switch it off
    std::string scene = DefaultScene; // scene name (the asset scenes/<name>.json) or a path to a scene file
    std::string assets; // an asset folder or archive; empty: FIGURINE_ASSETS, else the search
    int width = DefaultWidth; // window size in pixels
    int height = DefaultHeight;
    int64_t frames = -1;     // frames to run; -1 runs until the window closes (or the script ends)
    double fixedStep = 0.0;  // seconds per frame; 0 follows the real clock
    std::string inputScript; // events to replay instead of live input
    std::string recordPath;  // where to record the session's events
    std::vector<ScreenshotRequest> screenshots;
    std::string dumpPath; // where to write the scene state at exit
    std::string posePath; // a pose file the app opens once the scene has started

    // The file the scene option names: a name with a '/' or ending in ".json" is a path already,
    // as SceneManager::LoadScene reads it.
    std::filesystem::path SceneFile() const;

    static std::string Usage();
};

struct CommandLineResult {
    CommandLine options;
    std::string error; // empty on success
    bool Ok() const { return error.empty(); }
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& args);

} // namespace fig
