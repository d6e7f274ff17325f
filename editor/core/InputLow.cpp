/*
 * Answers each input query by asking the engine's static Input state at the moment of the call,
 * and keeps no state of its own. Only axis names and pointer positions are worked out here.
 */
#include "editor/core/InputLow.h"

#include "platform/input/Input.h"

namespace fig::editor {

namespace {
const char* AxisName(InputAxis axis) {
    switch (axis) {
    case InputAxis::X:
        return "Mouse X";
    case InputAxis::Y:
        return "Mouse Y";
    case InputAxis::Z:
        return "Mouse ScrollWheel";
    case InputAxis::Horizontal:
        return "Horizontal";
    case InputAxis::Vertical:
        return "Vertical";
    }
    // Reached only by a value outside the enum; GetAxis then reports 0 instead of asking the
    // engine for a nameless axis.
    return nullptr;
}
} // namespace

Vector3 InputLow::PointerPosition(int pointer) {
    // Pointer 0 is answered before the range check, so it works without any touch. With two
    // touches, pointer 1 gives the second touch and pointer 2 the zero vector.
    if (pointer == 0) return Input::MousePosition();
    if (pointer < 0 || pointer >= Input::TouchCount()) return Vector3::Zero;
    const Vector2 position = Input::GetTouch(pointer).position;
    return {position.x, position.y, 0.0f};
}

bool InputLow::IsAnyKeyDown() const {
    return Input::AnyKeyDown();
}

bool InputLow::IsAnyKey() const {
    return Input::AnyKey();
}

float InputLow::GetAxis(InputAxis axis) const {
    const char* name = AxisName(axis);
    return name ? Input::GetAxis(name) : 0.0f;
}

bool InputLow::GetKeyDown(KeyCode key) const {
    return Input::GetKeyDown(key);
}

bool InputLow::GetKeyUp(KeyCode key) const {
    return Input::GetKeyUp(key);
}

bool InputLow::GetKey(KeyCode key) const {
    return Input::GetKey(key);
}

bool InputLow::GetPointerDown(int button) const {
    return Input::GetMouseButtonDown(button);
}

bool InputLow::GetPointerUp(int button) const {
    return Input::GetMouseButtonUp(button);
}

bool InputLow::GetPointer(int button) const {
    return Input::GetMouseButton(button);
}

Vector3 InputLow::GetPointerXY(int pointer) const {
    return PointerPosition(pointer);
}

bool InputLow::IsTouchSupported() const {
    return Input::TouchSupported();
}

int InputLow::TouchCount() const {
    return Input::TouchCount();
}

Touch InputLow::GetTouch(int index) const {
    return Input::GetTouch(index);
}

} // namespace fig::editor
