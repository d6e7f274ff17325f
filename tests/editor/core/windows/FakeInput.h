#pragma once
// An editor input whose pointer sits where the test puts it; keys and buttons are never pressed.
#include "editor/core/IInput.h"

namespace fig::editor::test {

class FakeInput : public IInput {
public:
    Vector3 pointer;

    bool IsAnyKeyDown() const override { return false; }
    bool IsAnyKey() const override { return false; }
    float GetAxis(InputAxis) const override { return 0.0f; }
    bool GetKeyDown(KeyCode) const override { return false; }
    bool GetKeyUp(KeyCode) const override { return false; }
    bool GetKey(KeyCode) const override { return false; }
    bool GetPointerDown(int) const override { return false; }
    bool GetPointerUp(int) const override { return false; }
    bool GetPointer(int) const override { return false; }
    Vector3 GetPointerXY(int index) const override { return index == 0 ? pointer : Vector3(); }
};

} // namespace fig::editor::test
