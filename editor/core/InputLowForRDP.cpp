/*
 * Measures the pointer axes as the distance between the current mouse position and a stored one,
 * and leaves the other axes to the wrapped InputLow.
 */
#include "editor/core/InputLowForRDP.h"

#include "editor/core/IOC.h"
#include "platform/input/Input.h"

namespace fig::editor {

FIG_DEFINE_TYPE(InputLowForRDP, t) {
    t.Priority(100);
}

namespace {
constexpr float kPointerAxisScale = 0.1f;
}

void InputLowForRDP::Awake() {
    IOC::Register<IInput>(this);
}

void InputLowForRDP::OnEnable() {
    m_storing = StartRoutine(StoreAtEndOfEveryFrame());
}

void InputLowForRDP::Start() {
    StoreMousePosition();
}

void InputLowForRDP::OnDisable() {
    StopRoutine(m_storing);
    m_storing = {};
}

FrameRoutine InputLowForRDP::StoreAtEndOfEveryFrame() {
    // The loop has no exit of its own; it ends when OnDisable stops the routine.
    for (;;) {
        co_await WaitForEndOfFrame{};
        StoreMousePosition();
    }
}

void InputLowForRDP::OnDestroy() {
    IOC::Unregister<IInput>(this);
}

float InputLowForRDP::GetAxis(InputAxis axis) const {
    switch (axis) {
    case InputAxis::X:
        // With a stored x of 200 and a current x of 230 the axis reads 30 × 0.1 = 3.
        return (Input::MousePosition().x - m_prevMousePosition.x) * kPointerAxisScale;
    case InputAxis::Y:
        return (Input::MousePosition().y - m_prevMousePosition.y) * kPointerAxisScale;
    default:
        return m_low.GetAxis(axis);
    }
}

void InputLowForRDP::StoreMousePosition() {
    m_prevMousePosition = Input::MousePosition();
}

} // namespace fig::editor
