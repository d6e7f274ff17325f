/*
 * Forwards pointer positions to InputLow and touch support to Input, so both stay real while input
 * is disabled; GetTouch throws for any index because TouchCount is fixed at 0.
 */
#include "editor/core/DisabledInput.h"

#include "editor/core/InputLow.h"
#include "platform/input/Input.h"

#include <stdexcept>
#include <string>

namespace fig::editor {

Vector3 DisabledInput::GetPointerXY(int pointer) const {
    return InputLow::PointerPosition(pointer);
}

bool DisabledInput::IsTouchSupported() const {
    return Input::TouchSupported();
}

Touch DisabledInput::GetTouch(int index) const {
    throw std::out_of_range("touch " + std::to_string(index) +
                            " requested from the disabled input, which has none");
}

} // namespace fig::editor
