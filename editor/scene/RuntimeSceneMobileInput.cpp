/*
 * Lets one finger orbit or pan according to a mode picked by buttons, while a second finger zooms
 * in either mode or in none. The click handlers set m_allowRotate or m_allowPan, which exclude
 * each other, and LateUpdate reads them to decide what a drag does. Both kinds of drag work from a
 * remembered previous position or distance, so it is renewed whenever a finger goes down, a mode
 * starts or a pinch ends; otherwise the camera would jump.
 */
#include "editor/scene/RuntimeSceneMobileInput.h"

#include "editor/core/IInput.h"
#include "editor/model/RuntimeTools.h"
#include "editor/scene/IRuntimeSceneComponent.h"
#include "editor/scene/RuntimeSelectionComponent.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

namespace fig::editor {

FIG_DEFINE_TYPE(RuntimeSceneMobileInput, t) {
    t.Field("m_rotateButton", &RuntimeSceneMobileInput::m_rotateButton)
        .Field("m_panButton", &RuntimeSceneMobileInput::m_panButton)
        .Field("m_cancelButton", &RuntimeSceneMobileInput::m_cancelButton)
        .Field("m_focusButton", &RuntimeSceneMobileInput::m_focusButton)
        .Field("m_zoomSensitivity", &RuntimeSceneMobileInput::m_zoomSensitivity)
        .Field("m_rotateSensitivity", &RuntimeSceneMobileInput::m_rotateSensitivity);
}

// Pairs a button member with its click handler through member pointers, so Start and OnDestroy
// walk one table and cannot drift apart. A new button needs one new row.
struct RuntimeSceneMobileInput::Binding {
    Ref<Button> RuntimeSceneMobileInput::*button;
    void (RuntimeSceneMobileInput::*onClick)();
};

const RuntimeSceneMobileInput::Binding RuntimeSceneMobileInput::kBindings[] = {
    {&RuntimeSceneMobileInput::m_rotateButton, &RuntimeSceneMobileInput::OnRotateClick},
    {&RuntimeSceneMobileInput::m_panButton, &RuntimeSceneMobileInput::OnPanClick},
    {&RuntimeSceneMobileInput::m_cancelButton, &RuntimeSceneMobileInput::OnCancelClick},
    {&RuntimeSceneMobileInput::m_focusButton, &RuntimeSceneMobileInput::OnFocus},
};

void RuntimeSceneMobileInput::Start() {
    RuntimeSelectionInputBase::Start();
    // Both modes are off at first, so this hides cancel and shows rotate and pan.
    UpdateButtons();
    for (const Binding& b : kBindings)
        if (Button* button = (this->*b.button).Get()) button->onClick.Add(this, b.onClick);
}

void RuntimeSceneMobileInput::OnDestroy() {
    RuntimeSelectionInputBase::OnDestroy();
    // Remove gets the same object and method pair that Start added; unassigned buttons are skipped
    // in both loops.
    for (const Binding& b : kBindings)
        if (Button* button = (this->*b.button).Get()) button->onClick.Remove(this, b.onClick);
}

void RuntimeSceneMobileInput::OnRotateClick() {
    m_allowRotate = true;
    m_allowPan = false;
    SetIsViewing(true);
    // Measures the first drag from here rather than from a position left by an earlier gesture.
    m_prevPointerXY = PointerXY(0);
    UpdateButtons();
}

void RuntimeSceneMobileInput::OnPanClick() {
    m_allowPan = true;
    m_allowRotate = false;
    SetIsViewing(true);
    RestartPan();
    UpdateButtons();
}

void RuntimeSceneMobileInput::OnCancelClick() {
    m_allowRotate = m_allowPan = false;
    SetIsViewing(false);
    UpdateButtons();
}

void RuntimeSceneMobileInput::OnFocus() {
    if (IRuntimeSceneComponent* scene = SceneComponent()) scene->Focus(FocusMode::Selected);
}

void RuntimeSceneMobileInput::UpdateButtons() {
    // Cancel shows exactly when the two mode buttons are hidden. The focus button is not touched.
    const bool navigating = m_allowRotate || m_allowPan;
    const auto show = [](const Ref<Button>& button, bool shown) {
        if (button) button->GetSceneObject()->SetActive(shown);
    };
    show(m_cancelButton, navigating);
    show(m_rotateButton, !navigating);
    show(m_panButton, !navigating);
}

void RuntimeSceneMobileInput::LateUpdate() {
    RuntimeSelectionInputBase::LateUpdate();
    const IInput* input = Input();
    IRuntimeSceneComponent* scene = SceneComponent();
    if (!input || !scene) return;
    // Pointer 1 is tested before the modes, so a second finger suspends one-finger orbiting or
    // panning. Recording the distance now makes the first pinch step start from zero.
    if (input->GetPointerDown(1)) {
        SetIsViewing(true);
        m_prevDistanceBetweenPointers = DistanceBetweenPointers();
    } else if (input->GetPointer(1)) {
        const float distance = DistanceBetweenPointers();
        // Spreading the fingers from 200 to 250 at sensitivity 1 gives 1 * 50 / 100 = 0.5;
        // pinching them together gives a negative value.
        scene->Orbit(0, 0, m_zoomSensitivity * (distance - m_prevDistanceBetweenPointers) / 100);
        m_prevDistanceBetweenPointers = distance;
    } else if (input->GetPointerUp(1)) {
        // The remaining finger may have moved during the pinch, so the active mode restarts from
        // where it is now. With no mode on, the pinch was the only viewing, so viewing ends.
        if (m_allowRotate) m_prevPointerXY = PointerXY(0);
        else if (!m_allowPan) SetIsViewing(false);
        else RestartPan();
    } else if (m_allowRotate) {
        if (input->GetPointerDown(0)) {
            m_prevPointerXY = PointerXY(0);
        } else if (input->GetPointer(0)) {
            // A move of 20 at sensitivity 1 turns by 20 * 0.1 = 2. Storing the position afterwards
            // keeps each step relative to the last one.
            const Vector2 at = PointerXY(0), delta = (at - m_prevPointerXY) * (m_rotateSensitivity / 10);
            scene->Orbit(delta.x, delta.y, 0);
            m_prevPointerXY = at;
        }
    } else if (m_allowPan) {
        if (input->GetPointerDown(0)) {
            RestartPan();
        } else if (input->GetPointer(0)) {
            m_prevPointerXY = PointerXY(0);
            // Pan takes the position itself, unlike Orbit, which takes the difference; the start
            // was handed over by RestartPan.
            scene->Pan(Vector3(m_prevPointerXY));
        }
    }
}

void RuntimeSceneMobileInput::RestartPan() {
    m_prevPointerXY = PointerXY(0);
    if (IRuntimeSceneComponent* scene = SceneComponent()) scene->BeginPan(Vector3(m_prevPointerXY));
}

void RuntimeSceneMobileInput::SetIsViewing(bool value) {
    if (RuntimeTools* tools = Tools()) tools->SetIsViewing(value);
}

Vector2 RuntimeSceneMobileInput::PointerXY(int pointer) const {
    const IInput* input = Input();
    // Without input both pointers read as zero, so the distance between them is 0 too.
    return input ? Vector2(input->GetPointerXY(pointer)) : Vector2::Zero;
}

float RuntimeSceneMobileInput::DistanceBetweenPointers() const {
    return (PointerXY(0) - PointerXY(1)).Magnitude();
}

} // namespace fig::editor
