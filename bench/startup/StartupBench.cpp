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
// Counters: the median wall time of each program from spawn to exit, figurine's over the floor's,
// and the peak resident memory of each (the child's own ru_maxrss, from wait4) with the difference.
// The iteration time is figurine's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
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

struct RunResult {
    bool ok = false;
    double seconds = 0;
    double peakMiB = 0;
};

std::filesystem::path ProgramCacheFolder() {
    return std::filesystem::temp_directory_path() / ("figurine-bench-programs-" + std::to_string(getpid()));
}

// The parent's environment with the offscreen drivers, the project's assets, the shader cache off or
// on, and figurine's program cache in the benchmark's folder.
std::vector<std::string> ChildEnvironment(bool shaderCache) {
    const std::string programCache = "FIGURINE_PROGRAM_CACHE=" + ProgramCacheFolder().string();
    const char* overrides[] = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                               shaderCache ? "MESA_SHADER_CACHE_DISABLE=false" : "MESA_SHADER_CACHE_DISABLE=true",
                               "FIGURINE_ASSETS=" FIG_BENCH_ASSETS, programCache.c_str()};
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable(*entry);
        const bool replaced = std::any_of(std::begin(overrides), std::end(overrides), [&](const char* o) {
            const char* equals = std::strchr(o, '=');
            return variable.compare(0, size_t(equals - o) + 1, o, size_t(equals - o) + 1) == 0;
        });
        if (!replaced) environment.push_back(variable);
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

// Spawns the program with its output thrown away and waits for it.
RunResult Run(std::vector<std::string> arguments, std::vector<std::string>& environment) {
    std::vector<char*> argv = Pointers(arguments), envp = Pointers(environment);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    RunResult result;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return result;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return result;
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.peakMiB = double(usage.ru_maxrss) / 1024.0; // KiB on Linux
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

double Median(std::vector<double> values) {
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
    std::vector<double> figurineSeconds, bareSeconds, figurineMiB, bareMiB;
    for (auto _ : state) {
        const RunResult bare = Run(kBare, environment);
        if (emptyProgramCache) std::filesystem::remove_all(ProgramCacheFolder(), ignored);
        const RunResult figurine = Run(kFigurine, environment);
        if (!bare.ok || !figurine.ok) {
            state.SkipWithError(bare.ok ? "figurine failed" : "the bare SDL + GL ES program failed");
            std::filesystem::remove_all(ProgramCacheFolder(), ignored);
            return;
        }
        state.SetIterationTime(figurine.seconds);
        figurineSeconds.push_back(figurine.seconds);
        bareSeconds.push_back(bare.seconds);
        figurineMiB.push_back(figurine.peakMiB);
        bareMiB.push_back(bare.peakMiB);
    }
    const double figurineMs = Median(figurineSeconds) * 1e3, bareMs = Median(bareSeconds) * 1e3;
    state.counters["figurine_ms"] = figurineMs;
    state.counters["bare_ms"] = bareMs;
    state.counters["time_ratio"] = figurineMs / bareMs;
    state.counters["figurine_MiB"] = Median(figurineMiB);
    state.counters["bare_MiB"] = Median(bareMiB);
    state.counters["extra_MiB"] = Median(figurineMiB) - Median(bareMiB);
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

} // namespace
