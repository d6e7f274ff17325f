#pragma once
// InputLowForRDP: the low-level input for use over a remote desktop, where relative mouse movement
// is not reported. The pointer axes come from the mouse position instead: the movement since the end
// of the previous frame × 0.1. The position is stored before the first frame and at the end of every
// frame, after every LateUpdate, so that readers in both Update and LateUpdate see the frame's
// movement. While it exists it is the IInput of the default service container, which the editor root
// picks up in its start step.
#include "editor/core/InputLow.h"
#include "platform/core/Behaviour.h"

namespace fig::editor {

class InputLowForRDP : public Behaviour, public IInput, public ITouchInput {
    FIG_OBJECT(InputLowForRDP, Behaviour)
public:
    InputLowForRDP() = default;

    void Awake() override;
    // Starts storing the mouse position at the end of every frame; OnDisable stops it.
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool IsAnyKeyDown() const override { return m_low.IsAnyKeyDown(); }
    bool IsAnyKey() const override { return m_low.IsAnyKey(); }
    float GetAxis(InputAxis axis) const override;
    bool GetKeyDown(KeyCode key) const override { return m_low.GetKeyDown(key); }
    bool GetKeyUp(KeyCode key) const override { return m_low.GetKeyUp(key); }
    bool GetKey(KeyCode key) const override { return m_low.GetKey(key); }
    bool GetPointerDown(int button) const override { return m_low.GetPointerDown(button); }
    bool GetPointerUp(int button) const override { return m_low.GetPointerUp(button); }
    bool GetPointer(int button) const override { return m_low.GetPointer(button); }
    Vector3 GetPointerXY(int pointer) const override { return m_low.GetPointerXY(pointer); }

    bool IsTouchSupported() const override { return m_low.IsTouchSupported(); }
    int TouchCount() const override { return m_low.TouchCount(); }
    Touch GetTouch(int index) const override { return m_low.GetTouch(index); }

private:
    void StoreMousePosition();
    FrameRoutine StoreAtEndOfEveryFrame();

    InputLow m_low;
    Vector3 m_prevMousePosition;
    RoutineHandle m_storing;
};

} // namespace fig::editor
