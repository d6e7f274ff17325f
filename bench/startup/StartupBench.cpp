// Cold start to the first presented frame: `figurine --headless --frames 1` (the default scene)
// against a bare SDL + OpenGL ES program that only makes its context and presents one clear
// (bare/BareGlesMain.cpp). Each iteration spawns both, one after the other, as fresh processes; one
// untimed run of each comes first. Argument 0 turns Mesa's shader cache off, so every run compiles
// its shaders as on a first launch; 1 leaves it on and warmed by that first run, as on later
// launches. figurine's own program cache (ProgramBinaryCache.h) lives in a folder of the benchmark's
// for the run: with argument 0 the driver offers no program binaries, so it stays unused; with 1 it
// is warm like Mesa's; 2 is 1 with that folder emptied before every figurine run (Mesa's cache warm,
// figurine's own cache empty).
//
// Both programs report the moment their first present returned: each child gets the write end of a
// pipe, named by FIGURINE_FIRST_FRAME_FD, and writes the CLOCK_MONOTONIC time in nanoseconds to it
// as one decimal line (platform/host/FirstFrameReport.h); the spawn is timed on the same clock.
//
// Counters, medians over the iterations: each program's wall time from spawn to exit and from spawn
// to its first presented frame, figurine's over the floor's for both, and the peak resident memory
// of each (the child's own ru_maxrss, from wait4) with the difference. The iteration time is
// figurine's spawn to exit.
//
// BM_FirstFrameByAssetSource times figurine alone, with warm caches, reading its assets from the
// folder or from the archive the build packs of them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kFirstFrameVariable = "FIGURINE_FIRST_FRAME_FD";

struct RunResult {
    std::string error; // empty when the program exited with 0 and reported its first frame
    double seconds = 0;           // spawn to exit
    double firstFrameSeconds = 0; // spawn to the return of the first present
    double peakMiB = 0;
};

int64_t MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

std::filesystem::path ProgramCacheFolder() {
    return std::filesystem::temp_directory_path() / ("figurine-bench-programs-" + std::to_string(getpid()));
}

// The parent's environment with the offscreen drivers, the project's assets (the folder, or the
// archive the build packs of them), the shader cache off or on, and figurine's program cache in the
// benchmark's folder; without a first-frame descriptor of the parent's.
std::vector<std::string> ChildEnvironment(bool shaderCache, bool archive = false) {
    const std::string programCache = "FIGURINE_PROGRAM_CACHE=" + ProgramCacheFolder().string();
    const char* overrides[] = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                               shaderCache ? "MESA_SHADER_CACHE_DISABLE=false" : "MESA_SHADER_CACHE_DISABLE=true",
                               archive ? "FIGURINE_ASSETS=" FIG_BENCH_ARCHIVE : "FIGURINE_ASSETS=" FIG_BENCH_ASSETS,
                               programCache.c_str()};
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable(*entry);
        const bool replaced = std::any_of(std::begin(overrides), std::end(overrides), [&](const char* o) {
            const char* equals = std::strchr(o, '=');
            return variable.compare(0, size_t(equals - o) + 1, o, size_t(equals - o) + 1) == 0;
        });
        const bool report = variable.starts_with(std::string(kFirstFrameVariable) + "=");
        if (!replaced && !report) environment.push_back(variable);
    }
    environment.insert(environment.end(), std::begin(overrides), std::end(overrides));
    return environment;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The time a child wrote to its end of the pipe, once it has exited; -1 when it wrote none.
int64_t ReadFirstFrame(int reader) {
    std::string text;
    char buffer[64];
    for (ssize_t n; (n = read(reader, buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
    int64_t nanoseconds = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), nanoseconds);
    return error == std::errc() && end != text.data() && *end == '\n' ? nanoseconds : -1;
}

// Spawns the program with its output thrown away and a pipe for its first-frame report, and waits
// for it.
RunResult Run(std::vector<std::string> arguments, std::vector<std::string> environment) {
    int report[2];
    if (pipe(report) != 0) return {"no pipe for the first-frame report"};
    fcntl(report[0], F_SETFD, FD_CLOEXEC);
    environment.push_back(std::string(kFirstFrameVariable) + "=" + std::to_string(report[1]));
    std::vector<char*> argv = Pointers(arguments), envp = Pointers(environment);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    const int64_t start = MonotonicNanoseconds();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    int status = 0;
    rusage usage{};
    const bool waited = spawned == 0 && wait4(pid, &status, 0, &usage) == pid;
    const int64_t exited = MonotonicNanoseconds();
    close(report[1]);
    const int64_t presented = ReadFirstFrame(report[0]);
    close(report[0]);
    if (!waited) return {"it could not be started"};
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {"it failed"};
    if (presented < start) return {"it reported no first frame"};
    RunResult result;
    result.seconds = double(exited - start) * 1e-9;
    result.firstFrameSeconds = double(presented - start) * 1e-9;
    result.peakMiB = double(usage.ru_maxrss) / 1024.0; // KiB on Linux
    return result;
}

double Median(const std::vector<RunResult>& runs, double RunResult::*field) {
    std::vector<double> values;
    for (const RunResult& run : runs) values.push_back(run.*field);
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

const std::vector<std::string> kBare{FIG_BENCH_BARE_GLES};
const std::vector<std::string> kFigurine{FIG_BENCH_FIGURINE, "--headless", "--frames", "1"};

void BM_ColdStartAgainstBareGles(benchmark::State& state) {
    const bool emptyProgramCache = state.range(0) == 2;
    std::vector<std::string> environment = ChildEnvironment(state.range(0) >= 1);
    std::error_code ignored;
    std::filesystem::remove_all(ProgramCacheFolder(), ignored);
    Run(kBare, environment);
    Run(kFigurine, environment);
    std::vector<RunResult> figurineRuns, bareRuns;
    for (auto _ : state) {
        const RunResult bare = Run(kBare, environment);
        if (emptyProgramCache) std::filesystem::remove_all(ProgramCacheFolder(), ignored);
        const RunResult figurine = Run(kFigurine, environment);
        if (!bare.error.empty() || !figurine.error.empty()) {
            const std::string error = bare.error.empty() ? "figurine: " + figurine.error
                                                         : "the bare SDL + GL ES program: " + bare.error;
            state.SkipWithError(error.c_str());
            std::filesystem::remove_all(ProgramCacheFolder(), ignored);
            return;
        }
        state.SetIterationTime(figurine.seconds);
        figurineRuns.push_back(figurine);
        bareRuns.push_back(bare);
    }
    const double figurineMs = Median(figurineRuns, &RunResult::seconds) * 1e3;
    const double bareMs = Median(bareRuns, &RunResult::seconds) * 1e3;
    const double figurineFirstMs = Median(figurineRuns, &RunResult::firstFrameSeconds) * 1e3;
    const double bareFirstMs = Median(bareRuns, &RunResult::firstFrameSeconds) * 1e3;
    const double figurineMiB = Median(figurineRuns, &RunResult::peakMiB);
    const double bareMiB = Median(bareRuns, &RunResult::peakMiB);
    state.counters["figurine_ms"] = figurineMs;
    state.counters["bare_ms"] = bareMs;
    state.counters["time_ratio"] = figurineMs / bareMs;
    state.counters["figurine_first_ms"] = figurineFirstMs;
    state.counters["bare_first_ms"] = bareFirstMs;
    state.counters["first_frame_ratio"] = figurineFirstMs / bareFirstMs;
    state.counters["figurine_MiB"] = figurineMiB;
    state.counters["bare_MiB"] = bareMiB;
    state.counters["extra_MiB"] = figurineMiB - bareMiB;
    std::filesystem::remove_all(ProgramCacheFolder(), ignored);
}
BENCHMARK(BM_ColdStartAgainstBareGles)
    ->ArgName("shader_cache")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(25);

// figurine alone to its first frame with warm caches, its assets read from the folder (0) or from
// the archive (1); the iteration time is spawn to first frame.
void BM_FirstFrameByAssetSource(benchmark::State& state) {
    const std::vector<std::string> environment = ChildEnvironment(true, state.range(0) == 1);
    Run(kFigurine, environment);
    std::vector<RunResult> runs;
    for (auto _ : state) {
        const RunResult run = Run(kFigurine, environment);
        if (!run.error.empty()) return state.SkipWithError(("figurine: " + run.error).c_str());
        state.SetIterationTime(run.firstFrameSeconds);
        runs.push_back(run);
    }
    state.counters["first_ms"] = Median(runs, &RunResult::firstFrameSeconds) * 1e3;
    state.counters["exit_ms"] = Median(runs, &RunResult::seconds) * 1e3;
    std::error_code ignored;
    std::filesystem::remove_all(ProgramCacheFolder(), ignored);
}
BENCHMARK(BM_FirstFrameByAssetSource)
    ->ArgName("archive")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(25);

} // namespace
