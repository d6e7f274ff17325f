// Instantiate: a 100-object template with three components per object, and a live copy of the same.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Destroy.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneFile.h"
#include "platform/core/Transform.h"

namespace fig {
namespace {

// Builds a tree of 100 objects and times copying it in two ways: from a template read back from
// the tree's written text, and from the live tree itself. Both benchmarks take their input from
// HundredObjects and destroy each copy with the timer paused, so the time is that of Instantiate
// and the scene does not grow from one iteration to the next. The two component types hold
// numbers, a string and references to objects of the same tree, so a copy has links to deal with
// as well as plain values.
class CopyBenchMover : public Behaviour {
    FIG_OBJECT(CopyBenchMover, Behaviour)
public:
    float speed = 0;
    Vector3 axis;
    std::string label;
    Ref<Transform> target;
};
FIG_DEFINE_TYPE(CopyBenchMover, t) {
    t.Field("speed", &CopyBenchMover::speed).Field("axis", &CopyBenchMover::axis)
        .Field("label", &CopyBenchMover::label).Field("target", &CopyBenchMover::target);
}

class CopyBenchLook : public Component {
    FIG_OBJECT(CopyBenchLook, Component)
public:
    int count = 0;
    Color tint;
    Ref<SceneObject> owner;
};
FIG_DEFINE_TYPE(CopyBenchLook, t) {
    t.Field("count", &CopyBenchLook::count).Field("tint", &CopyBenchLook::tint).Field("owner", &CopyBenchLook::owner);
}

// One root with 9 children of 10 children: 100 objects, each a transform, a mover and a look.
SceneObject* HundredObjects() {
    SceneObject* root = SceneObject::Create("Rig");
    std::vector<SceneObject*> all{root};
    for (int c = 0; c < 9; ++c) {
        SceneObject* child = SceneObject::Create("Part " + std::to_string(c));
        child->GetTransform()->SetParent(root->GetTransform(), false);
        all.push_back(child);
        for (int g = 0; g < 10; ++g) {
            SceneObject* leaf = SceneObject::Create("Bone " + std::to_string(g));
            leaf->GetTransform()->SetParent(child->GetTransform(), false);
            all.push_back(leaf);
        }
    }
    // The list is in creation order, each part followed by its bones: the root is 0, Part 0 is 1,
    // its bones are 2 to 11, and Part 1 is 12.
    for (size_t i = 0; i < all.size(); ++i) {
        auto* mover = all[i]->AddComponent<CopyBenchMover>();
        mover->speed = float(i);
        mover->axis = Vector3(1, 0, 0);
        mover->label = "bone";
        // The root was given no parent, so 99 of the 100 movers link to a transform inside the
        // tree.
        mover->target = all[i]->GetTransform()->Parent();
        auto* look = all[i]->AddComponent<CopyBenchLook>();
        look->count = int(i);
        look->owner = all[i];
    }
    return root;
}

void BM_InstantiateTemplate(benchmark::State& state) {
    Log::SetEnabled(false);
    SceneObject* original = HundredObjects();
    std::string error;
    // The template is made from text, not from the live objects, so the original can be destroyed
    // before the timed loop.
    const auto made = ObjectTemplate::FromText(SceneFile::Write({original}), "bench.json", error);
    DestroyImmediate(original);
    // 1 root + 9 parts + 90 bones = 100; a template with another count would time a different
    // amount of work.
    if (!made || made->File()->ObjectCount() != 100) {
        state.SkipWithError("the template did not read");
        return;
    }
    for (auto _ : state) {
        SceneObject* copy = Instantiate(made.get());
        state.PauseTiming();
        DestroyImmediate(copy);
        state.ResumeTiming();
    }
    state.counters["objects"] = 100;
}
BENCHMARK(BM_InstantiateTemplate)->Unit(benchmark::kMicrosecond);

void BM_InstantiateLiveObjects(benchmark::State& state) {
    Log::SetEnabled(false);
    SceneObject* original = HundredObjects();
    for (auto _ : state) {
        SceneObject* copy = Instantiate(original);
        state.PauseTiming();
        DestroyImmediate(copy);
        state.ResumeTiming();
    }
    // The original is the source of every copy, so it has to live until the loop ends.
    DestroyImmediate(original);
}
BENCHMARK(BM_InstantiateLiveObjects)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace fig
