#pragma once
// StandaloneInputModule: pointer events from touches and the mouse. Each touch is a pointer with
// its finger id; the mouse (left button, pointer id -1) counts only when no finger is down and
// UseMouse() is true. Hover gives enter/exit; a down and an up give a click when the up comes over
// the object that took the down; a pointer that moves PixelDragThreshold pixels from its down
// begins a drag (which takes the click away); a canceled touch does not click; the wheel scrolls.
// Down, up, click, drag and scroll go to the nearest object on or above the hit that handles them.
//
// Before the pointers, the selected object gets the navigation events of the frame, each only when
// no earlier one was used: the update event every frame, then (if the event system sends navigation
// events) a move from the "Horizontal" and "Vertical" axes, then submit (Return, keypad Enter) and
// cancel (Escape). A move is sent as soon as an axis leaves the dead zone; held in the same
// direction it repeats after RepeatDelay seconds, then InputActionsPerSecond times a second
// (unscaled time). While text input is active the keys are the text's: no move, submit or cancel.
#include "platform/ui/AxisEventData.h"
#include "platform/ui/BaseInputModule.h"

namespace fig {

struct Touch;

class StandaloneInputModule : public BaseInputModule {
    FIG_OBJECT(StandaloneInputModule, BaseInputModule)
public:
    StandaloneInputModule() = default;

    bool UseMouse() const { return m_useMouse; }
    void SetUseMouse(bool use) { m_useMouse = use; }

    // How far (0 to 1) an axis must be pushed to move.
    float MoveDeadZone() const { return m_moveDeadZone; }
    void SetMoveDeadZone(float deadZone) { m_moveDeadZone = deadZone; }
    float RepeatDelay() const { return m_repeatDelay; }
    void SetRepeatDelay(float seconds) { m_repeatDelay = seconds; }
    float InputActionsPerSecond() const { return m_actionsPerSecond; }
    void SetInputActionsPerSecond(float rate) { m_actionsPerSecond = rate; }

    void Process() override;

protected:
    // Each returns whether the event it sent was used.
    bool SendUpdateEventToSelectedObject();
    bool SendMoveEventToSelectedObject();
    bool SendSubmitEventToSelectedObject();

private:
    void ProcessNavigation();
    void ProcessPointers();
    // The axes' move, or none while they are inside the dead zone.
    AxisEventData ReadMove() const;
    // Whether a held move in `direction` is due again.
    bool MoveIsDue(MoveDirection direction) const;
    void ProcessTouch(const Touch& touch);
    void ProcessMouse();
    void ProcessPress(PointerEventData& data, bool pressed, bool released);
    void Press(PointerEventData& data);
    void Release(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void ProcessScroll(PointerEventData& data);
    // Clears the selection when the press lands on something that would not be selected.
    void DeselectIfSelectionChanged(SceneObject* pressed);

    bool m_useMouse = true;
    float m_moveDeadZone = 0.6f;
    float m_repeatDelay = 0.5f;
    float m_actionsPerSecond = 10.0f;
    MoveDirection m_lastMoveDir = MoveDirection::None;
    bool m_repeating = false; // the last move was itself a repeat of a held direction
    double m_lastMoveTime = 0.0;
};

} // namespace fig
