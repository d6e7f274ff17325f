#pragma once
// The scene the handle benchmarks share: a 1080 x 1920 portrait view, a 60° camera (near 0.1, far
// 1000) at (0, 1.5, -5) looking at the origin, and one handle of the scene window on a target at
// the origin, yawed 30° then pitched 15°, local orientation. The editor reads the engine's input;
// the pointer is moved by queued mouse events.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "editor/core/RuntimeCameraWindow.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector2.h"
#include "platform/render/Camera.h"

namespace fig::editor {
class BaseHandle;
}

namespace fig::editor::bench {

inline constexpr int kWidth = 1080, kHeight = 1920;
inline constexpr int kSteps = 16; // pointer positions one pixel apart, -8 .. +7 round the start
inline const Vector3 kEye(0, 1.5f, -5);

struct HandleBenchScene {
    Camera* camera = nullptr;
    RuntimeCameraWindow* window = nullptr;
    Transform* target = nullptr;

    // A fresh engine with the editor, the camera, the window (pointer over it) and the target.
    static HandleBenchScene Make();
    // Resets the engine, the input, the screen and the log echo.
    static void TearDown();

    // A handle of the window on the target, after one frame.
    template <class Handle> Handle* AddHandle(const char* name) const {
        SceneObject* object = SceneObject::Create(name, false);
        auto* handle = object->AddComponent<Handle>();
        handle->SetWindow(window);
        object->SetActive(true);
        handle->SetTargets({target});
        RunFrame();
        return handle;
    }

    // Screen points one pixel apart along the screen image of `axis` (a world direction of the
    // handle's length), from 60 % of the way out.
    std::array<Vector2, kSteps> PointsAlong(const Vector3& axis) const;

    // False (and the benchmark skipped with the reason, the engine reset) when the handle has no
    // hit tester, no camera to draw into or does not follow the target's turn.
    static bool Ready(benchmark::State& state, const BaseHandle& handle);
    // One frame of the handle alone with the pointer at `pointer`: the editor's input, the window's
    // hit test, the handle's per-frame and after-all-updates steps.
    static void Frame(BaseHandle& handle, Vector2 pointer);
    // Frames with the pointer walking `points`; counts the frames that selected X as "hit_rate".
    static void RunHovered(benchmark::State& state, BaseHandle& handle, const std::array<Vector2, kSteps>& points);
    // Sets the counter `rate` to count per iteration and "draws" to the last recording's commands,
    // then tears down.
    static void Finish(benchmark::State& state, const BaseHandle& handle, const char* rate, int64_t count);

    static void RunFrame();
    static void MovePointer(Vector2 position);
    static void PressPointer(Vector2 position);
};

} // namespace fig::editor::bench
