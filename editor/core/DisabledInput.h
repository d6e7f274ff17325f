#pragma once
// DisabledInput: the editor's input while it is closed or busy. Keys, buttons and axes read as
// idle and there are no touches, but pointer positions stay real so that hover and UI raycasts keep
// working.
#include "editor/core/IInput.h"
#include "editor/core/ITouchInput.h"

namespace fig::editor {

class DisabledInput : public IInput, public ITouchInput {
public:
    bool IsAnyKeyDown() const override { return false; }
    bool IsAnyKey() const override { return false; }
    float GetAxis(InputAxis) const override { return 0.0f; }
    bool GetKeyDown(KeyCode) const override { return false; }
    bool GetKeyUp(KeyCode) const override { return false; }
    bool GetKey(KeyCode) const override { return false; }
    bool GetPointerDown(int) const override { return false; }
    bool GetPointerUp(int) const override { return false; }
    bool GetPointer(int) const override { return false; }
    Vector3 GetPointerXY(int pointer) const override;

    bool IsTouchSupported() const override;
    int TouchCount() const override { return 0; }
    // Always std::out_of_range: there are no touches.
    Touch GetTouch(int index) const override;
};

} // namespace fig::editor
