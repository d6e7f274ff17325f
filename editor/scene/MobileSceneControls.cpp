/*
 * Drives the buttons from one static table that pairs each with its click handler and a rule for
 * when it shows. Awake, OnDestroy, IsOverButton and UpdateButtons walk that table, so a new button
 * needs a row there besides its field, registration and handler. Clicks end in SetCurrentMode or
 * in a plain event; a new mode or projection is stored first and then the rules are evaluated
 * again. The selection only decides whether focus can be pressed, not whether it shows.
 */
#include "editor/scene/MobileSceneControls.h"

#include "editor/core/IKuv.h"
#include "editor/core/IOC.h"
#include "editor/model/IRuntimeSelection.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace fig::editor {

FIG_DEFINE_TYPE(MobileSceneControls, t) {
    t.Field("m_boxSelectionButton", &MobileSceneControls::m_boxSelectionButton)
        .Field("m_cancelButton", &MobileSceneControls::m_cancelButton)
        .Field("m_focusButton", &MobileSceneControls::m_focusButton)
        .Field("m_resetPositionButton", &MobileSceneControls::m_resetPositionButton)
        .Field("m_viewModeButton", &MobileSceneControls::m_viewModeButton)
        .Field("m_orbitModeButton", &MobileSceneControls::m_orbitModeButton)
        .Field("m_panModeButton", &MobileSceneControls::m_panModeButton);
}

// Each button with its click handler and whether it shows, by projection and mode.
struct MobileSceneControls::Binding {
    // A pointer to member, so that one static table serves each instance through this->*.
    Ref<Button> MobileSceneControls::*button;
    void (MobileSceneControls::*onClick)();
    // A plain function pointer: the rules may capture nothing and decide from these two arguments
    // alone.
    bool (*shown)(bool orthographic, Mode mode);
};

namespace {
using Mode = MobileSceneControls::Mode;

bool Navigating(Mode mode) {
    return mode == Mode::Orbit || mode == Mode::View;
}
} // namespace

// In perspective, Orbit shows box selection, focus, reset position, orbit and pan, while Pan and
// BoxSelection leave only cancel. In orthographic projection, Orbit, View and Pan all show just
// box selection and focus, and BoxSelection again only cancel.
const MobileSceneControls::Binding MobileSceneControls::kBindings[] = {
    {&MobileSceneControls::m_cancelButton, &MobileSceneControls::OnCancelClick,
     [](bool ortho, Mode mode) { return mode == Mode::BoxSelection || (!ortho && mode == Mode::Pan); }},
    {&MobileSceneControls::m_boxSelectionButton, &MobileSceneControls::OnBoxSelectionClick,
     [](bool ortho, Mode mode) { return ortho ? mode != Mode::BoxSelection : Navigating(mode); }},
    {&MobileSceneControls::m_focusButton, &MobileSceneControls::OnFocusClick,
     [](bool ortho, Mode mode) { return ortho ? mode != Mode::BoxSelection : Navigating(mode); }},
    {&MobileSceneControls::m_resetPositionButton, &MobileSceneControls::OnResetPositionClick,
     [](bool ortho, Mode mode) { return !ortho && Navigating(mode); }},
    {&MobileSceneControls::m_viewModeButton, &MobileSceneControls::OnViewModeClick,
     [](bool ortho, Mode mode) { return !ortho && mode == Mode::View; }},
    {&MobileSceneControls::m_orbitModeButton, &MobileSceneControls::OnOrbitModeClick,
     [](bool ortho, Mode mode) { return !ortho && mode == Mode::Orbit; }},
    {&MobileSceneControls::m_panModeButton, &MobileSceneControls::OnPanModeClick,
     [](bool ortho, Mode mode) { return !ortho && Navigating(mode); }},
};

void MobileSceneControls::Awake() {
    m_editor = IOC::Resolve<IKuv>();
    if (IKuv* kuv = m_editor.Get())
        if (IRuntimeSelection* selection = kuv->Selection())
            m_selectionToken = selection->SelectionChanged().Add([this](const ObjectArray&) { OnSelectionChanged(); });
    // The event reports later changes only, so the present selection is read once here.
    UpdateFocusButton();
    for (const Binding& b : kBindings)
        if (Button* button = (this->*b.button).Get()) button->onClick.Add(this, b.onClick);
}

void MobileSceneControls::OnDestroy() {
    if (IKuv* kuv = m_editor.Get())
        if (IRuntimeSelection* selection = kuv->Selection()) selection->SelectionChanged().Remove(m_selectionToken);
    // The listener is identified by the same object and handler pair that Awake added.
    for (const Binding& b : kBindings)
        if (Button* button = (this->*b.button).Get()) button->onClick.Remove(this, b.onClick);
}

void MobileSceneControls::SetCurrentMode(Mode mode) {
    if (mode == m_currentMode) return;
    // Stored before the buttons and listeners run, so both see the new mode. m_prevMode is left
    // alone here: whoever wants a way back must save it before the call.
    m_currentMode = mode;
    UpdateButtons();
    m_modeChanged(mode);
}

void MobileSceneControls::SetIsOrthographicMode(bool value) {
    if (value == m_isOrthographicMode) return;
    m_isOrthographicMode = value;
    UpdateButtons();
}

void MobileSceneControls::Cancel() {
    // After View, then pan, this returns to View. m_prevMode stays View, so a second call finds
    // the mode unchanged and raises nothing.
    SetCurrentMode(m_prevMode);
}

void MobileSceneControls::OnBoxSelectionClick() {
    // Must come before SetCurrentMode, which overwrites m_currentMode.
    m_prevMode = m_currentMode;
    SetCurrentMode(Mode::BoxSelection);
}

void MobileSceneControls::OnPanModeClick() {
    m_prevMode = m_currentMode;
    SetCurrentMode(Mode::Pan);
}

bool MobileSceneControls::IsOverButton(Vector2 screenPoint) const {
    for (const Binding& b : kBindings) {
        const Button* button = (this->*b.button).Get();
        // Tests the real state of the object instead of the table's rule, because the buttons may
        // still be in their template state or have a hidden parent.
        if (!button || !button->GetSceneObject()->ActiveInHierarchy()) continue;
        const auto* rect = dynamic_cast<const RectTransform*>(button->GetTransform());
        const Canvas* canvas = button->GetComponentInParent<Canvas>();
        const Camera* camera = canvas ? canvas->EventCamera() : nullptr;
        if (rect && RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, camera)) return true;
    }
    return false;
}

void MobileSceneControls::OnSelectionChanged() {
    UpdateFocusButton();
}

void MobileSceneControls::UpdateButtons() {
    for (const Binding& b : kBindings)
        if (Button* button = (this->*b.button).Get())
            button->GetSceneObject()->SetActive(b.shown(m_isOrthographicMode, m_currentMode));
}

void MobileSceneControls::UpdateFocusButton() {
    Button* focus = m_focusButton.Get();
    IKuv* kuv = m_editor.Get();
    // Without an editor or a selection this stays null, which makes focus not interactable.
    const IRuntimeSelection* selection = kuv ? kuv->Selection() : nullptr;
    if (focus) focus->SetInteractable(selection && selection->activeSceneObject());
}

} // namespace fig::editor
