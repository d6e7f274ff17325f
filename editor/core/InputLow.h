#pragma once
// InputLow: the editor's input read straight from the engine's input state.
#include "editor/core/IInput.h"
#include "editor/core/ITouchInput.h"

namespace fig::editor {

class InputLow : public IInput, public ITouchInput {
public:
    // Pointer 0 is the mouse position, pointer n ≥ 1 the position of touch n while n is below the
    // touch count; otherwise the zero vector. Shared by every input the editor hands out.
    static Vector3 PointerPosition(int pointer);

    bool IsAnyKeyDown() const override;
    bool IsAnyKey() const override;
    float GetAxis(InputAxis axis) const override;
    bool GetKeyDown(KeyCode key) const override;
    bool GetKeyUp(KeyCode key) const override;
    bool GetKey(KeyCode key) const override;
    bool GetPointerDown(int button) const override;
    bool GetPointerUp(int button) const override;
    bool GetPointer(int button) const override;
    Vector3 GetPointerXY(int pointer) const override;

    bool IsTouchSupported() const override;
    int TouchCount() const override;
    Touch GetTouch(int index) const override;
};

} // namespace fig::editor
