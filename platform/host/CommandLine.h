#pragma once
// The options of the `figurine` program, parsed from argv. Parsing never exits the process: it
// returns the options or an error naming the offending argument.
#include <optional>
#include <string>
#include <vector>

namespace fig {

struct CommandLine {
    bool headless = false;
    bool help = false;
    std::string scene;           // scene name (assets/scenes/<name>.json) or a path to a scene file
    int frames = -1;             // frames to run; -1 runs until the window closes
    double fixedStep = 0.0;      // seconds per frame; 0 follows the real clock

    static std::string Usage();
};

struct CommandLineResult {
    CommandLine options;
    std::string error; // empty on success
    bool Ok() const { return error.empty(); }
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& args);

} // namespace fig
