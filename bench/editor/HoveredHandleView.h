#pragma once
// HoveredHandleView: the view the hovered-handle benchmarks share: a 1080 x 1920 portrait scene
// window with the pointer over it, a 60° camera (near 0.1, far 1000) at (0, 1.5, -5) looking at the
// origin, an editor root that is open with this window active, and a target at the origin yawed 30°
// then pitched 15°. The benchmark moves the input's pointer and adds its handle to the window.
#include <array>

#include "editor/core/DisabledInput.h"
#include "editor/core/RuntimeCameraWindow.h"
#include "platform/math/Vector3.h"

namespace fig {
class Camera;
class Transform;
} // namespace fig

namespace fig::editor {

class BaseHandle;

// The editor's input with only pointer 0's position, which the benchmark moves.
class HoveredHandleInput : public DisabledInput {
public:
    Vector3 pointer;
    Vector3 GetPointerXY(int index) const override { return index == 0 ? pointer : Vector3(); }
};

struct HoveredHandleView {
    static constexpr int kSteps = 16; // pointer positions: -8 .. +7 pixels round the start

    Camera* camera = nullptr;
    RuntimeCameraWindow* window = nullptr;
    Transform* target = nullptr;

    // A fresh engine with the view, the input in force being `input`.
    static HoveredHandleView Make(HoveredHandleInput& input);
    // Pointer positions one pixel apart along the screen image of the handle's X axis, from 60 % of
    // the way out.
    std::array<Vector3, kSteps> PointerStepsAlongX(const BaseHandle& handle) const;
    // Resets the engine and the services after the benchmark.
    static void End();
};

} // namespace fig::editor
