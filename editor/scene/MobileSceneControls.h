#pragma once
// MobileSceneControls: the on-screen mode buttons of the touch scene input. The view and orbit
// buttons show the current mode and switch to the other one; pan and box selection remember the
// mode they came from, to which cancel (or a finished box selection) returns. Focus and reset
// position are only raised as events. Which buttons show depends on the mode and the camera's
// projection, recomputed only when either changes; until then the buttons keep the state they have
// in the template. Any button may be missing.
//
// Lifecycle:
//   Awake      resolves the editor, listens to its selection (focus is interactable exactly while a
//              scene object is active in it) and to the buttons' clicks.
//   OnDestroy  drops all of these.
#include <cstdint>

#include "editor/core/ServiceLink.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace fig {
class Button;
} // namespace fig

namespace fig::editor {

class IKuv;

class MobileSceneControls : public Behaviour {
    FIG_OBJECT(MobileSceneControls, Behaviour)
public:
    enum class Mode : int32_t { Orbit = 0, View = 1, Pan = 2, BoxSelection = 3 };

    MobileSceneControls() = default;

    Event<>& Focus() { return m_focus; }
    Event<>& ResetPosition() { return m_resetPosition; }
    Event<Mode>& ModeChanged() { return m_modeChanged; }

    Mode CurrentMode() const { return m_currentMode; }
    // A new value is stored, updates the buttons and raises ModeChanged.
    void SetCurrentMode(Mode mode);
    Mode PreviousMode() const { return m_prevMode; }
    bool IsOrthographicMode() const { return m_isOrthographicMode; }
    void SetIsOrthographicMode(bool value);
    // Back to the mode before pan or box selection.
    void Cancel();

    // Whether the screen point lies on one of the shown buttons, so that a touch there belongs to
    // the button and not to the scene behind it.
    bool IsOverButton(Vector2 screenPoint) const;

    void Awake() override;
    void OnDestroy() override;

private:
    struct Binding;
    static const Binding kBindings[];

    void OnCancelClick() { Cancel(); }
    void OnBoxSelectionClick();
    void OnFocusClick() { m_focus(); }
    void OnResetPositionClick() { m_resetPosition(); }
    void OnViewModeClick() { SetCurrentMode(Mode::Orbit); }
    void OnOrbitModeClick() { SetCurrentMode(Mode::View); }
    void OnPanModeClick();
    void OnSelectionChanged();
    void UpdateButtons();
    void UpdateFocusButton();

    Event<> m_focus;
    Event<> m_resetPosition;
    Event<Mode> m_modeChanged;
    Ref<Button> m_boxSelectionButton;
    Ref<Button> m_cancelButton;
    Ref<Button> m_focusButton;
    Ref<Button> m_resetPositionButton;
    Ref<Button> m_viewModeButton;
    Ref<Button> m_orbitModeButton;
    Ref<Button> m_panModeButton;
    Mode m_prevMode = Mode::Orbit;
    Mode m_currentMode = Mode::Orbit;
    bool m_isOrthographicMode = false;
    ServiceLink<IKuv> m_editor;
    EventToken m_selectionToken;
};

} // namespace fig::editor
