// Costs of the settings store on the real disk: one durable write (median and 99th percentile over
// many single writes, each a separate repetition), a read as an unlock button does every frame, and
// opening an existing file at startup.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/storage/SettingsStore.h"

namespace fig {
namespace {

namespace fs = std::filesystem;

// Under the system's temporary folder, which must be on a real disk for the numbers to mean anything.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (fs::temp_directory_path() / "figurine-settings-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~BenchFolder() {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

SettingsStore& SharedStore() {
    static BenchFolder folder;
    static SettingsStore store(folder.Path());
    return store;
}

double Percentile99(const std::vector<double>& samples) {
    if (samples.empty()) return 0.0;
    std::vector<double> sorted = samples;
    std::sort(sorted.begin(), sorted.end());
    const auto rank = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(sorted.size())));
    return sorted[std::max<size_t>(rank, 1) - 1];
}

// One repetition is one write, so the statistics over repetitions are those of a single write.
void BM_DurableWrite(benchmark::State& state) {
    static int counter = 0;
    SettingsStore& store = SharedStore();
    const std::string key = "ADButton/unlock-" + std::to_string(++counter);
    for (auto _ : state) {
        if (!store.SetInt(key, 1)) state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_DurableWrite)
    ->Iterations(1)
    ->Repetitions(2000)
    ->ComputeStatistics("p99", Percentile99)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

void BM_Read(benchmark::State& state) {
    SettingsStore& store = SharedStore();
    store.SetInt("ADButton/read", 1);
    for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("ADButton/read"));
}
BENCHMARK(BM_Read);

void BM_OpenExisting(benchmark::State& state) {
    BenchFolder folder;
    {
        SettingsStore store(folder.Path());
        for (int i = 0; i < 100; ++i) store.SetInt("key-" + std::to_string(i), i);
    }
    for (auto _ : state) {
        SettingsStore store(folder.Path());
        benchmark::DoNotOptimize(store.IsPersistent());
    }
}
BENCHMARK(BM_OpenExisting)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace fig
