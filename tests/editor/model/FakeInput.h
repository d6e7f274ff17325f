#pragma once
// An editor input for the scene-model tests: keys are held or pressed this frame as the test says;
// pointers and axes are idle.
#include <set>

#include "editor/core/IInput.h"

namespace fig::editor::test {

class FakeInput : public IInput {
public:
    // Held keys; Press also makes the key go down this frame (until Release or NextFrame).
    void Hold(KeyCode key) { m_held.insert(key); }
    void Press(KeyCode key) {
        m_held.insert(key);
        m_down.insert(key);
    }
    void Release(KeyCode key) {
        m_held.erase(key);
        m_down.erase(key);
    }
    void NextFrame() { m_down.clear(); }

    bool IsAnyKeyDown() const override { return !m_down.empty(); }
    bool IsAnyKey() const override { return !m_held.empty(); }
    float GetAxis(InputAxis) const override { return 0; }
    bool GetKeyDown(KeyCode key) const override { return m_down.contains(key); }
    bool GetKeyUp(KeyCode) const override { return false; }
    bool GetKey(KeyCode key) const override { return m_held.contains(key); }
    bool GetPointerDown(int) const override { return false; }
    bool GetPointerUp(int) const override { return false; }
    bool GetPointer(int) const override { return false; }
    Vector3 GetPointerXY(int) const override { return {}; }

private:
    std::set<KeyCode> m_held;
    std::set<KeyCode> m_down;
};

} // namespace fig::editor::test
