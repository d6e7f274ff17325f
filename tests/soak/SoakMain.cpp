// figurine_soak: the app headless under a seeded random user, checking invariants after every
// frame and the resident memory every SampleEvery frames.
//
//   figurine_soak --seed 1 --frames 100000
//
// Exits 0 when the run ended with every invariant held and memory flat after the warm-up (the first
// quarter of the frames, at least 1000), 1 otherwise, 2 on a bad command line. Sanitizer reports and
// leaks end the process as the sanitizers do; under AddressSanitizer the memory figures are only
// reported, since its quarantine keeps freed blocks resident by design.
#include "app/PoseApp.h"
#include "app/ads/AdEmpty.h"
#include "platform/core/AddressSanitizer.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Scene.h"
#include "platform/host/CommandLine.h"
#include "platform/host/Host.h"
#include "platform/host/HostFacts.h"
#include "platform/storage/SettingsStore.h"
#include "tests/soak/MemorySampler.h"
#include "tests/soak/SoakCoverage.h"
#include "tests/soak/SoakInput.h"
#include "tests/soak/SoakInvariants.h"
#include "tests/soak/SoakScene.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#if defined(FIG_ADDRESS_SANITIZER)
// As the program's own: system libraries' leaks, and the GL driver's thread-local blocks.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libfontconfig.so\n"; }
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace fig::soak {
namespace {

constexpr int64_t SampleEvery = 100;
constexpr double MaxGrowth = 0.05;
#if defined(FIG_ADDRESS_SANITIZER)
constexpr bool JudgeMemory = false;
#else
constexpr bool JudgeMemory = true;
#endif

struct SoakOptions {
    uint64_t seed = 1;
    int64_t frames = 10000;
};

class SoakDriver final : public HostDriver {
public:
    explicit SoakDriver(const SoakOptions& options)
        : m_options(options), m_input(options.seed), m_memory(std::max<int64_t>(options.frames / 4, 1000)) {}

    std::vector<InputEvent> Events(int64_t frame) override {
        SoakFrame next = m_input.Next(frame, ReadScreen());
        if (next.switchScene) SceneManager::LoadScene(Scene::Active().Name() == "Menu" ? "Game" : "Menu");
        return std::move(next.events);
    }

    bool AfterFrame(int64_t frame) override {
        const std::vector<std::string> breaks = CheckInvariants(Scene::Active());
        for (const std::string& line : breaks)
            std::fprintf(stderr, "figurine_soak: seed %llu, frame %lld: %s\n", (unsigned long long)m_options.seed,
                         (long long)frame, line.c_str());
        m_coverage.Tally(Scene::Active());
        if (frame % SampleEvery == 0 || frame == m_options.frames) m_memory.Sample(frame, ResidentBytes());
        return breaks.empty();
    }

    const MemorySampler& Memory() const { return m_memory; }
    const SoakCoverage& Coverage() const { return m_coverage; }

private:
    SoakOptions m_options;
    SoakInput m_input;
    MemorySampler m_memory;
    SoakCoverage m_coverage;
};

template <class T> bool ParseNumber(std::string_view text, T& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

bool ParseOptions(int argc, char** argv, SoakOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        const bool hasValue = i + 1 < argc;
        if (name == "--seed" && hasValue && ParseNumber(argv[i + 1], options.seed)) {
            ++i;
        } else if (name == "--frames" && hasValue && ParseNumber(argv[i + 1], options.frames) && options.frames > 0) {
            ++i;
        } else {
            std::fprintf(stderr, "figurine_soak: bad argument '%s'\nusage: figurine_soak [--seed N] [--frames N]\n",
                         argv[i]);
            return false;
        }
    }
    return true;
}

double MiB(uint64_t bytes) { return double(bytes) / (1024.0 * 1024.0); }

} // namespace
} // namespace fig::soak

int main(int argc, char** argv) {
    using namespace fig::soak;
    SoakOptions options;
    if (!ParseOptions(argc, argv, options)) return 2;
    fig::RegisterPoseApp();
    fig::SettingsStore::SetFolder(fig::PreferencePath());
    fig::SettingsStore::Default();
    fig::CommandLine command;
    command.headless = true;
    command.frames = options.frames;
    command.fixedStep = 1.0 / 60.0;
    SoakDriver driver(options);
    const int status = fig::Host(command, &driver).Run();
    const MemorySampler& memory = driver.Memory();
    std::printf("figurine_soak: seed %llu, %lld frames: %s; memory peak %.1f MiB, after warm-up %.1f MiB, "
                "final %.1f MiB (growth %+.2f %%)\n",
                (unsigned long long)options.seed, (long long)options.frames,
                status == 0 ? "every invariant held" : "FAILED", MiB(memory.Peak()), MiB(memory.Baseline()),
                MiB(memory.Last()), memory.Growth() * 100.0);
    std::printf("figurine_soak: %s\n", driver.Coverage().Summary().c_str());
    if (JudgeMemory && memory.Growth() >= MaxGrowth) {
        std::fprintf(stderr, "figurine_soak: memory grew by %.2f %% after the warm-up (limit %.0f %%)\n",
                     memory.Growth() * 100.0, MaxGrowth * 100.0);
        return 1;
    }
    return status;
}
