#pragma once
// An editor input that the test drives: keys held or pressed this frame, pointer buttons going down
// or up, buttons held, the scroll wheel, the pointer and keyboard movement axes and the position of
// pointer 0. Everything else is idle.
#include <set>

#include "editor/core/IInput.h"

namespace fig::editor::test {

class FakeInput : public IInput {
public:
    Vector3 pointer; // pointer 0; other pointers sit at the origin
    bool pointerDown[3] = {};
    bool pointerUp0 = false;
    bool pointerHeld[3] = {};
    float scroll = 0.0f;
    // Pointer movement (X, Y) and the keyboard movement axes.
    float pointerX = 0.0f, pointerY = 0.0f, horizontal = 0.0f, vertical = 0.0f;

    // Held keys; Press also makes the key go down this frame (until Release or NextFrame), Release
    // makes it go up (until Press or NextFrame).
    void Hold(KeyCode key) { m_held.insert(key); }
    void Press(KeyCode key) {
        m_held.insert(key);
        m_down.insert(key);
        m_up.erase(key);
    }
    void Release(KeyCode key) {
        m_held.erase(key);
        m_down.erase(key);
        m_up.insert(key);
    }
    void NextFrame() {
        m_down.clear();
        m_up.clear();
    }

    bool IsAnyKeyDown() const override { return !m_down.empty(); }
    bool IsAnyKey() const override { return !m_held.empty(); }
    float GetAxis(InputAxis axis) const override {
        switch (axis) {
        case InputAxis::X: return pointerX;
        case InputAxis::Y: return pointerY;
        case InputAxis::Z: return scroll;
        case InputAxis::Horizontal: return horizontal;
        case InputAxis::Vertical: return vertical;
        }
        return 0.0f;
    }
    bool GetKeyDown(KeyCode key) const override { return m_down.contains(key); }
    bool GetKeyUp(KeyCode key) const override { return m_up.contains(key); }
    bool GetKey(KeyCode key) const override { return m_held.contains(key); }
    bool GetPointerDown(int button) const override { return button >= 0 && button < 3 && pointerDown[button]; }
    bool GetPointerUp(int button) const override { return button == 0 && pointerUp0; }
    bool GetPointer(int button) const override { return button >= 0 && button < 3 && pointerHeld[button]; }
    Vector3 GetPointerXY(int index) const override { return index == 0 ? pointer : Vector3(); }

private:
    std::set<KeyCode> m_held;
    std::set<KeyCode> m_down;
    std::set<KeyCode> m_up;
};

} // namespace fig::editor::test
