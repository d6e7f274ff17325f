// Saving and opening a pose in the pose scene, each through the pose library as the editing mode's
// buttons call it: capture, write and rename for a save; read, match, record and apply for an open.
// The target moves every iteration, so each open changes the scene.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/GameManager.h"
#include "app/PoseApp.h"
#include "app/PoseLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/core/Time.h"

namespace fig {
namespace {

struct PoseScene {
    GameManager* manager = nullptr;
    PoseLibrary* library = nullptr;
    std::filesystem::path path = std::filesystem::temp_directory_path() / "figurine-pose-bench.json";

    PoseScene() {
        Engine::Reset();
        Log::SetEnabled(false);
        Time::SetFixedStep(0.02f);
        RegisterPoseApp();
        Resources::SetAssetRoot("assets");
        if (!SceneManager::LoadScene("tests/e2e/assets/scenes/PoseTest.json")) return;
        manager = Scene::Active().FindObjectOfType<GameManager>(true);
        if (!manager) return;
        library = manager->GetSceneObject()->AddComponent<PoseLibrary>();
        library->PoseFiles = true;
        library->gameManager = Ref<GameManager>(manager);
        Engine::RunFrame();
    }
    ~PoseScene() {
        std::filesystem::remove(path);
        Engine::Reset();
        Resources::UnloadAll();
    }
    bool Ready() const { return manager && library; }
    void Move(float x) const { manager->ikTargets[0]->GetTransform()->SetLocalPosition({x, 1, 0}); }
};

void BM_SavePose(benchmark::State& state) {
    PoseScene scene;
    if (!scene.Ready()) return state.SkipWithError("the pose scene did not load");
    float x = 0;
    for (auto _ : state) {
        scene.Move(x += 0.001f);
        if (!scene.library->SavePoseTo(scene.path)) return state.SkipWithError(scene.library->Message().c_str());
    }
}
BENCHMARK(BM_SavePose)->Unit(benchmark::kMicrosecond);

void BM_OpenPose(benchmark::State& state) {
    PoseScene scene;
    if (!scene.Ready() || !scene.library->SavePoseTo(scene.path)) return state.SkipWithError("no pose to open");
    float x = 0;
    for (auto _ : state) {
        scene.Move(x += 0.001f); // off the saved placement, so the open changes it back
        if (!scene.library->OpenPose(scene.path)) return state.SkipWithError(scene.library->Message().c_str());
    }
}
BENCHMARK(BM_OpenPose)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace fig
