// Undo service hot paths: recording, undoing and redoing a selection change of many objects, undoing
// a drag of many objects, and the memory a full history of single-object drags holds.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <memory>
#include <vector>

#include "editor/model/RuntimeSelection.h"
#include "editor/model/RuntimeUndo.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace fig::editor {
namespace {

using Clock = std::chrono::steady_clock;
using Objects = std::vector<Ref<Object>>;

Objects MakeObjects(int count) {
    Objects objects;
    for (int i = 0; i < count; ++i) objects.push_back(SceneObject::Create("Selected"));
    return objects;
}

std::vector<Transform*> MakeTransforms(int count) {
    std::vector<Transform*> transforms;
    for (int i = 0; i < count; ++i) transforms.push_back(SceneObject::Create("Target")->GetTransform());
    return transforms;
}

void Drag(RuntimeUndo& undo, const std::vector<Transform*>& targets, float x) {
    undo.BeginRecord();
    for (Transform* t : targets) undo.BeginRecordTransform(t);
    undo.EndRecord();
    for (Transform* t : targets) t->SetPosition(Vector3(x, 1, 2));
    undo.BeginRecord();
    for (Transform* t : targets) undo.EndRecordTransform(t);
    undo.EndRecord();
}

double Seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The selection's user path with undo on: the change is recorded and applied through the record.
void BM_SelectionChangeRecorded(benchmark::State& state) {
    Engine::Reset();
    const int count = int(state.range(0));
    const ObjectArray first = MakeObjects(count), second = MakeObjects(count);
    RuntimeUndo undo(nullptr);
    RuntimeSelection selection(nullptr);
    bool flip = false;
    for (auto _ : state) {
        undo.Select(selection, flip ? first : second, {});
        flip = !flip;
    }
    Engine::Reset();
}
BENCHMARK(BM_SelectionChangeRecorded)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_SelectionUndoRedo(benchmark::State& state, bool timeUndo) {
    Engine::Reset();
    const int count = int(state.range(0));
    RuntimeUndo undo(nullptr);
    RuntimeSelection selection(nullptr);
    undo.Select(selection, MakeObjects(count), {});
    undo.Select(selection, MakeObjects(count), {});
    for (auto _ : state) {
        auto start = Clock::now();
        undo.Undo();
        const double undoTime = Seconds(start);
        start = Clock::now();
        undo.Redo();
        state.SetIterationTime(timeUndo ? undoTime : Seconds(start));
    }
    Engine::Reset();
}
BENCHMARK_CAPTURE(BM_SelectionUndoRedo, Undo, true)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SelectionUndoRedo, Redo, false)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One undo step of a drag of many objects (it passes over the end entry and applies the begin one).
void BM_UndoDrag(benchmark::State& state) {
    Engine::Reset();
    const std::vector<Transform*> targets = MakeTransforms(int(state.range(0)));
    RuntimeUndo undo(nullptr);
    Drag(undo, targets, 5);
    for (auto _ : state) {
        const auto start = Clock::now();
        undo.Undo();
        state.SetIterationTime(Seconds(start));
        undo.Redo();
    }
    Engine::Reset();
}
BENCHMARK(BM_UndoDrag)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Heap held by a history filled with Limit entries of single-object drags (Limit / 2 drags), the
// history ring included.
void BM_FullHistoryMemory(benchmark::State& state) {
    Engine::Reset();
    Transform* target = MakeTransforms(1).front();
    double bytes = 0;
    for (auto _ : state) {
        const size_t before = HeapInUse();
        auto undo = std::make_unique<RuntimeUndo>(nullptr);
        for (int i = 0; i < RuntimeUndo::Limit / 2; ++i) Drag(*undo, {target}, float(i));
        bytes = double(HeapInUse() - before);
        benchmark::DoNotOptimize(undo.get());
    }
    state.counters["MiB"] = bytes / (1024.0 * 1024.0);
    state.counters["bytes_per_entry"] = bytes / RuntimeUndo::Limit;
    Engine::Reset();
}
BENCHMARK(BM_FullHistoryMemory)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fig::editor
