#pragma once
// RuntimeSceneMobileInput: a button-driven touch input for the scene window. The rotate and pan
// buttons let one finger orbit or pan until cancel; two fingers always pinch-dolly towards the pivot;
// a tap selects as the base class does.
//
// Lifecycle:
//   Start      the base step, shows the buttons and listens to their clicks.
//   OnDestroy  drops the click listeners.
#include "editor/scene/RuntimeSelectionInputBase.h"
#include "platform/math/Vector2.h"

namespace fig {
class Button;
} // namespace fig

namespace fig::editor {

class RuntimeSceneMobileInput : public RuntimeSelectionInputBase {
    FIG_OBJECT(RuntimeSceneMobileInput, RuntimeSelectionInputBase)
public:
    RuntimeSceneMobileInput() = default;

    bool AllowRotate() const { return m_allowRotate; }
    bool AllowPan() const { return m_allowPan; }

    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    struct Binding;
    static const Binding kBindings[];

    void OnRotateClick();
    void OnPanClick();
    void OnCancelClick();
    void OnFocus();
    void UpdateButtons();
    void SetIsViewing(bool value);
    Vector2 PointerXY(int pointer) const;
    float DistanceBetweenPointers() const;
    void RestartPan();

    Ref<Button> m_rotateButton;
    Ref<Button> m_panButton;
    Ref<Button> m_cancelButton;
    Ref<Button> m_focusButton;
    float m_zoomSensitivity = 1;
    float m_rotateSensitivity = 1;
    bool m_allowRotate = false;
    bool m_allowPan = false;
    Vector2 m_prevPointerXY;
    float m_prevDistanceBetweenPointers = 0;
};

} // namespace fig::editor
