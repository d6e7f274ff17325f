// Scene files: reading, building and writing a 1,000-object scene.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/JsonDocument.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneFile.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"

namespace fig {
namespace {

// Makes the text of a 1,000-object scene once, then times the steps of handling it: loading it
// from disk, parsing it, reading only its JSON, building objects from a parsed file, and writing
// live objects back to text. SceneText keeps the text in a static, so the benchmarks share one
// input. Making that text clears the active scene, so it must be done before a benchmark puts its
// own objects there. The benchmarks that fill the active scene clear it again before they return.
class SceneBenchMover : public Behaviour {
    FIG_OBJECT(SceneBenchMover, Behaviour)
public:
    float speed = 0;
    Vector3 axis;
    std::string label;
    Ref<Transform> target;
};
FIG_DEFINE_TYPE(SceneBenchMover, t) {
    t.Field("speed", &SceneBenchMover::speed).Field("axis", &SceneBenchMover::axis)
        .Field("label", &SceneBenchMover::label).Field("target", &SceneBenchMover::target);
}

class SceneBenchLook : public Component {
    FIG_OBJECT(SceneBenchLook, Component)
public:
    int count = 0;
    Color tint;
    std::vector<float> weights;
};
FIG_DEFINE_TYPE(SceneBenchLook, t) {
    t.Field("count", &SceneBenchLook::count).Field("tint", &SceneBenchLook::tint).Field("weights", &SceneBenchLook::weights);
}

// 10 roots, each with 9 children of 10 children: 1,000 objects, each with a transform, a mover
// linking to its parent's transform and a look component.
std::string ThousandObjectScene() {
    (void)SceneBenchMover::StaticType();
    (void)SceneBenchLook::StaticType();
    // The loop below decorates every transform it finds in the active scene, so objects left from
    // earlier would end up in the text too.
    Scene::Active().Clear();
    // Each root brings 1 + 9 + 90 = 100 objects, and ten roots make 1,000.
    for (int r = 0; r < 10; ++r) {
        SceneObject* root = SceneObject::Create("Root " + std::to_string(r));
        for (int c = 0; c < 9; ++c) {
            SceneObject* child = SceneObject::Create("Child " + std::to_string(c));
            child->GetTransform()->SetParent(root->GetTransform(), false);
            for (int g = 0; g < 10; ++g) {
                SceneObject* leaf = SceneObject::Create("Leaf " + std::to_string(g));
                leaf->GetTransform()->SetParent(child->GetTransform(), false);
            }
        }
    }
    int n = 0;
    // Components are added in a second pass over the finished tree, when each object already has
    // its parent for the mover to link to.
    for (Transform* t : Scene::Active().FindObjectsOfType<Transform>(true)) {
        SceneObject* o = t->GetSceneObject();
        o->GetTransform()->SetLocalPosition(Vector3(float(n), 0.5f, -1.25f));
        // The remainder keeps the angle between 0 and 359 degrees: object 725 is turned by 5.
        o->GetTransform()->SetLocalRotation(Quaternion::Euler(0, float(n % 360), 0));
        auto* mover = o->AddComponent<SceneBenchMover>();
        mover->speed = 0.1f * float(n);
        mover->axis = Vector3(0, 1, 0);
        mover->label = "mover " + std::to_string(n);
        // The ten roots have no parent, so their movers have no transform to link to.
        mover->target = o->GetTransform()->Parent();
        auto* look = o->AddComponent<SceneBenchLook>();
        look->count = n;
        look->tint = Color(0.25f, 0.5f, 0.75f, 1);
        look->weights = {0.1f, 0.2f, 0.3f, 0.4f};
        ++n;
    }
    const std::string text = SceneFile::Write(Scene::Active().RootObjects());
    // Clear only after writing, because the text is produced from the live objects.
    Scene::Active().Clear();
    return text;
}

const std::string& SceneText() {
    // The initialiser runs on the first call only. It also turns the log off, and nothing in these
    // benchmarks turns it on again.
    static const std::string text = [] {
        Log::SetEnabled(false);
        return ThousandObjectScene();
    }();
    return text;
}

void BM_LoadThousandObjectScene(benchmark::State& state) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "figurine-bench-scene.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the first load reads it.
    std::ofstream(path, std::ios::binary) << SceneText();
    for (auto _ : state) {
        state.PauseTiming();
        // The objects of the previous iteration are removed off the clock, so each load starts
        // from an empty scene and its time holds no teardown.
        Scene::Active().Clear();
        state.ResumeTiming();
        if (!SceneManager::LoadScene(path.string())) state.SkipWithError("the scene did not load");
    }
    Scene::Active().Clear();
    std::filesystem::remove(path);
    state.counters["objects"] = 1000;
}
BENCHMARK(BM_LoadThousandObjectScene)->Unit(benchmark::kMillisecond);

void BM_ParseThousandObjectScene(benchmark::State& state) {
    std::string error;
    // The parsed result is a temporary, so freeing it is part of the measured time.
    for (auto _ : state) benchmark::DoNotOptimize(SceneFile::Parse(SceneText(), "bench.json", error));
}
BENCHMARK(BM_ParseThousandObjectScene)->Unit(benchmark::kMillisecond);

// The JSON reading alone, without the checks against the type registry.
void BM_ReadThousandObjectSceneJson(benchmark::State& state) {
    std::string error;
    for (auto _ : state) {
        // A new document for each iteration keeps storage from being reused between parses; its
        // destruction is timed as well.
        JsonDocument doc;
        if (!doc.Parse(SceneText(), error)) state.SkipWithError("not JSON");
        benchmark::DoNotOptimize(doc);
    }
}
BENCHMARK(BM_ReadThousandObjectSceneJson)->Unit(benchmark::kMillisecond);

void BM_BuildThousandObjectScene(benchmark::State& state) {
    std::string error;
    // Parsed once outside the loop: the same file is built again in each iteration, so the time
    // covers Build and Activate without any parsing.
    const auto file = SceneFile::Parse(SceneText(), "bench.json", error);
    for (auto _ : state) {
        file->Activate(file->Build());
        state.PauseTiming();
        Scene::Active().Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildThousandObjectScene)->Unit(benchmark::kMillisecond);

void BM_WriteThousandObjectScene(benchmark::State& state) {
    SceneManager::LoadSceneFromText(SceneText(), "bench.json");
    // The root pointers stay valid through the loop, since writing is all it does with the scene;
    // they must not be used after the Clear below.
    const std::vector<SceneObject*> roots = Scene::Active().RootObjects();
    for (auto _ : state) benchmark::DoNotOptimize(SceneFile::Write(roots));
    Scene::Active().Clear();
}
BENCHMARK(BM_WriteThousandObjectScene)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fig
