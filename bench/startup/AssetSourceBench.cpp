// Scene loading by name through AssetReader, from an asset folder and from a zip archive of the
// same assets: a 1,000-object scene (each object a transform under a parent), read alone and read,
// checked and built (SceneManager::LoadScene, the old content cleared each time). Both sources are
// made before the timed loops; the bytes read per iteration are reported, so a read that fails
// cannot pass as fast.
#include <benchmark/benchmark.h>

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/core/AssetIndex.h"
#include "platform/core/AssetReader.h"
#include "platform/core/FolderAssetSource.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneFile.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/host/ZipAssetSource.h"

namespace fig {
namespace {

namespace fs = std::filesystem;

constexpr const char* kScene = "scenes/Thousand.json";

std::string ThousandObjectScene() {
    Scene::Active().Clear();
    for (int r = 0; r < 10; ++r) {
        SceneObject* root = SceneObject::Create("Root " + std::to_string(r));
        for (int c = 0; c < 99; ++c) {
            SceneObject* child = SceneObject::Create("Child " + std::to_string(c));
            child->GetTransform()->SetParent(root->GetTransform(), false);
            child->GetTransform()->SetLocalPosition({float(c), 0.5f, -float(r)});
        }
    }
    std::string text = SceneFile::Write(Scene::Active().RootObjects());
    Scene::Active().Clear();
    return text;
}

// A folder holding the scene with its index, and an archive of it, removed at the end.
class Assets {
public:
    Assets() {
        const std::string text = ThousandObjectScene();
        fs::create_directories(m_folder / "scenes");
        std::ofstream(m_folder / kScene, std::ios::binary) << text;
        const std::string index = AssetIndex::Scan(m_folder).Write();
        std::ofstream(m_folder / AssetIndex::FileName, std::ios::binary) << index;
        int code = 0;
        zip_t* archive = zip_open(Archive().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        if (!archive) return;
        zip_file_add(archive, AssetIndex::FileName.data(), zip_source_buffer(archive, index.data(), index.size(), 0), 0);
        zip_file_add(archive, kScene, zip_source_buffer(archive, text.data(), text.size(), 0), 0);
        zip_close(archive);
    }
    ~Assets() {
        AssetReader::Use(nullptr);
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }
    fs::path Archive() const { return m_folder.string() + ".zip"; }
    // Puts the folder (0) or the archive (1) in force; false when it cannot be opened.
    bool Use(int64_t source) const {
        std::unique_ptr<AssetSource> chosen;
        if (source == 0) chosen = std::make_unique<FolderAssetSource>(std::vector<fs::path>{m_folder});
        else chosen = std::make_unique<ZipAssetSource>(Archive());
        const bool ok = chosen->Error().empty();
        AssetReader::Use(std::move(chosen));
        return ok;
    }

private:
    fs::path m_folder = fs::temp_directory_path() / ("figurine-bench-assets-" + std::to_string(::getpid()));
};

Assets& BenchAssets() {
    static Assets assets;
    return assets;
}

void BM_ReadSceneAsset(benchmark::State& state) {
    if (!BenchAssets().Use(state.range(0))) return state.SkipWithError("the assets cannot be opened");
    size_t bytes = 0;
    for (auto _ : state) {
        std::string error;
        const auto read = AssetReader::Read(kScene, error);
        if (!read) return state.SkipWithError(error.c_str());
        bytes = read->size();
        benchmark::DoNotOptimize(read->data());
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_ReadSceneAsset)->ArgName("archive")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_LoadSceneByName(benchmark::State& state) {
    if (!BenchAssets().Use(state.range(0))) return state.SkipWithError("the assets cannot be opened");
    Log::SetEnabled(false);
    size_t objects = 0;
    for (auto _ : state) {
        if (!SceneManager::LoadScene("Thousand")) return state.SkipWithError("the scene did not load");
        objects = Scene::Active().RootObjects().size();
    }
    Scene::Active().Clear();
    Log::SetEnabled(true);
    state.counters["roots"] = double(objects);
}
BENCHMARK(BM_LoadSceneByName)->ArgName("archive")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fig
