#pragma once
// IInput: keys, pointer buttons, axes and pointer positions as the editor reads them. Nothing in the
// editor reads the device directly; it asks the editor root for the input in force, which is the
// real input or a disabled one.
#include "editor/core/InputAxis.h"
#include "platform/input/KeyCode.h"
#include "platform/math/Vector3.h"

namespace fig::editor {

class IInput {
public:
    virtual ~IInput() = default;

    virtual bool IsAnyKeyDown() const = 0;
    virtual bool IsAnyKey() const = 0;
    virtual float GetAxis(InputAxis axis) const = 0;
    virtual bool GetKeyDown(KeyCode key) const = 0;
    virtual bool GetKeyUp(KeyCode key) const = 0;
    virtual bool GetKey(KeyCode key) const = 0;
    // Button 0 is the primary button (or the first touch).
    virtual bool GetPointerDown(int button) const = 0;
    virtual bool GetPointerUp(int button) const = 0;
    virtual bool GetPointer(int button) const = 0;
    // Screen pixels, origin at the bottom left; z is 0. Pointer 0 is the mouse, pointer n ≥ 1 the
    // position of touch n; the zero vector when there is no such touch.
    virtual Vector3 GetPointerXY(int pointer) const = 0;
};

} // namespace fig::editor
