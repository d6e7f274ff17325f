/*
 * Turns the keys, axes, touches and mouse of a frame into calls on the handler interfaces of scene
 * objects. A pointer's state lives from frame to frame in its PointerEventData: Press records
 * which object took the press and which may be dragged, ProcessDrag can take the press away again,
 * and Release settles up, click and end of drag from what is left. The repeat timing of held moves
 * is kept in the module itself, shared by both axes.
 */
#include "platform/ui/StandaloneInputModule.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventSystem.h"

#include <cmath>

namespace fig {

FIG_DEFINE_TYPE(StandaloneInputModule, t) {
    t.Property("UseMouse", &StandaloneInputModule::UseMouse, &StandaloneInputModule::SetUseMouse)
        .Property("MoveDeadZone", &StandaloneInputModule::MoveDeadZone, &StandaloneInputModule::SetMoveDeadZone)
        .Property("RepeatDelay", &StandaloneInputModule::RepeatDelay, &StandaloneInputModule::SetRepeatDelay)
        .Property("InputActionsPerSecond", &StandaloneInputModule::InputActionsPerSecond,
                  &StandaloneInputModule::SetInputActionsPerSecond);
}

namespace {
SceneObject* SelectedOf(const EventSystem* system) {
    return system ? system->CurrentSelectedObject() : nullptr;
}

// The direction of the axis pushed furthest, or None when neither reaches the dead zone.
MoveDirection DirectionOf(Vector2 move, float deadZone) {
    // A tie goes to the vertical axis: (0.7, -0.7) gives Down.
    const bool horizontal = std::abs(move.x) > std::abs(move.y);
    const float push = horizontal ? std::abs(move.x) : std::abs(move.y);
    // The zero test matters when the dead zone is 0: axes at rest would otherwise pass as Down.
    if (push == 0.0f || push < deadZone) return MoveDirection::None;
    if (horizontal) return move.x > 0.0f ? MoveDirection::Right : MoveDirection::Left;
    return move.y > 0.0f ? MoveDirection::Up : MoveDirection::Down;
}
} // namespace

void StandaloneInputModule::Process() {
    // Navigation comes first so that the keys reach the selected object before a press of this
    // frame can clear the selection.
    ProcessNavigation();
    ProcessPointers();
}

void StandaloneInputModule::ProcessNavigation() {
    const bool used = SendUpdateEventToSelectedObject();
    const EventSystem* system = GetEventSystem();
    if (used || !system || !system->SendNavigationEvents() || Input::TextInputActive()) return;
    // A move that is waiting for its repeat, or that no handler used, still lets submit and cancel
    // through.
    if (!SendMoveEventToSelectedObject()) SendSubmitEventToSelectedObject();
}

bool StandaloneInputModule::SendUpdateEventToSelectedObject() {
    BaseEventData data;
    ExecuteEvents::Execute<IUpdateSelectedHandler>(SelectedOf(GetEventSystem()),
                                                   [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
    return data.used;
}

bool StandaloneInputModule::SendMoveEventToSelectedObject() {
    AxisEventData data = ReadMove();
    if (data.moveDir == MoveDirection::None) {
        // Forgetting the direction makes the next push a new one, which moves at once even if it
        // goes the same way.
        m_lastMoveDir = MoveDirection::None;
        return false;
    }
    if (!MoveIsDue(data.moveDir)) return false;
    // Compared before the direction is overwritten. With the defaults, and a frame at each of
    // these times, a direction held from 0 s is sent at 0 s, at 0.5 s (the first repeat), then at
    // 0.6 s and 0.7 s.
    m_repeating = data.moveDir == m_lastMoveDir;
    m_lastMoveDir = data.moveDir;
    m_lastMoveTime = Time::UnscaledTimeAsDouble();
    ExecuteEvents::Execute<IMoveHandler>(SelectedOf(GetEventSystem()), [&](IMoveHandler& h) { h.OnMove(data); });
    return data.used;
}

bool StandaloneInputModule::SendSubmitEventToSelectedObject() {
    BaseEventData data;
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter))
        ExecuteEvents::Execute<ISubmitHandler>(SelectedOf(GetEventSystem()),
                                               [&](ISubmitHandler& h) { h.OnSubmit(data); });
    // The submit may have changed the selection.
    if (Input::GetKeyDown(KeyCode::Escape))
        ExecuteEvents::Execute<ICancelHandler>(SelectedOf(GetEventSystem()),
                                               [&](ICancelHandler& h) { h.OnCancel(data); });
    return data.used;
}

AxisEventData StandaloneInputModule::ReadMove() const {
    AxisEventData data;
    data.moveVector = {Input::GetAxisRaw("Horizontal"), Input::GetAxisRaw("Vertical")};
    data.moveDir = DirectionOf(data.moveVector, m_moveDeadZone);
    return data;
}

// A new direction moves at once; held, the first repeat waits the repeat delay, later ones 1/rate.
bool StandaloneInputModule::MoveIsDue(MoveDirection direction) const {
    if (direction != m_lastMoveDir) return true;
    // A rate of 0 makes this wait infinite: a held direction then moves at once, once more after
    // the delay, and no further.
    const double wait = m_repeating ? 1.0 / double(m_actionsPerSecond) : double(m_repeatDelay);
    return Time::UnscaledTimeAsDouble() >= m_lastMoveTime + wait;
}

void StandaloneInputModule::ProcessPointers() {
    const int touches = Input::TouchCount();
    for (int i = 0; i < touches; ++i)
        ProcessTouch(Input::GetTouch(i));
    if (touches == 0 && UseMouse() && Input::MousePresent()) ProcessMouse();
}

void StandaloneInputModule::ProcessTouch(const Touch& touch) {
    PointerEventData& data = GetPointerData(touch.fingerId);
    const bool pressed = touch.phase == TouchPhase::Began;
    const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    if (pressed) data.position = touch.position;
    UpdatePointer(data, touch.position);
    // Must come before ProcessPress, whose Release reads the flag; up and end of drag are still
    // sent.
    if (touch.phase == TouchPhase::Canceled) data.eligibleForClick = false;
    ProcessPress(data, pressed, released);
    // A lifted finger hovers nothing, so its exit follows the up. The record that data refers to
    // is then removed, hence the return.
    if (released) {
        HandlePointerExitAndEnter(data, nullptr);
        RemovePointerData(touch.fingerId);
        return;
    }
    HandlePointerExitAndEnter(data, data.CurrentObject());
    ProcessDrag(data);
}

void StandaloneInputModule::ProcessMouse() {
    PointerEventData& data = GetPointerData(PointerEventData::MousePointerId);
    const Vector3 mouse = Input::MousePosition();
    UpdatePointer(data, {mouse.x, mouse.y});
    data.scrollDelta = Input::MouseScrollDelta();
    ProcessPress(data, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0));
    HandlePointerExitAndEnter(data, data.CurrentObject());
    ProcessDrag(data);
    ProcessScroll(data);
}

void StandaloneInputModule::ProcessPress(PointerEventData& data, bool pressed, bool released) {
    // Down before up, so a tap that starts and ends within one frame is still a full click.
    if (pressed) Press(data);
    if (released) Release(data);
}

void StandaloneInputModule::Press(PointerEventData& data) {
    SceneObject* current = data.CurrentObject();
    data.eligibleForClick = true;
    data.dragging = false;
    data.delta = Vector2::Zero;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Before the down event, so that an object that selects itself in OnPointerDown keeps the
    // selection.
    DeselectIfSelectionChanged(current);
    HandlePointerExitAndEnter(data, current);
    SceneObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        current, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object that handles clicks but not downs is still remembered as pressed, or Release could
    // not click it.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    data.pointerPress = Ref<SceneObject>(pressed);
    data.rawPointerPress = Ref<SceneObject>(current);
    data.pointerDrag = Ref<SceneObject>(ExecuteEvents::GetEventHandler<IDragHandler>(current));
}

void StandaloneInputModule::Release(PointerEventData& data) {
    SceneObject* current = data.CurrentObject();
    SceneObject* pressed = data.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The up may come over another child than the down did: a press on a button's label and an up
    // over its icon both lead to the button, which is clicked.
    if (data.eligibleForClick && pressed && pressed == ExecuteEvents::GetEventHandler<IPointerClickHandler>(current))
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    // The mouse keeps its record between presses, so a drag target left here would let ProcessDrag
    // go on with the button up.
    data.eligibleForClick = false;
    data.dragging = false;
    data.pointerPress = {};
    data.rawPointerPress = {};
    data.pointerDrag = {};
}

void StandaloneInputModule::ProcessDrag(PointerEventData& data) {
    SceneObject* drag = data.pointerDrag.Get();
    if (!drag || !data.IsPointerMoving()) return;
    const EventSystem* system = GetEventSystem();
    const float threshold = system ? float(system->PixelDragThreshold()) : 0.0f;
    // Measured from the press, not from the last frame: with a threshold of 10, a press at (100,
    // 100) starts dragging at (106, 108).
    if (!data.dragging && Vector2::Distance(data.position, data.pressPosition) >= threshold) {
        ExecuteEvents::ExecuteHierarchy<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    if (!data.dragging) return;
    // The drag belongs to another object than the press, such as a scroll area around a button.
    // The pressed one gets its up now and is forgotten, so Release does not send it a second.
    if (data.pointerPress.Get() != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.pointerPress = {};
        data.rawPointerPress = {};
    }
    data.eligibleForClick = false;
    ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void StandaloneInputModule::ProcessScroll(PointerEventData& data) {
    if (data.scrollDelta.x == 0.0f && data.scrollDelta.y == 0.0f) return;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.CurrentObject(), [&](IScrollHandler& h) { h.OnScroll(data); });
}

void StandaloneInputModule::DeselectIfSelectionChanged(SceneObject* pressed) {
    EventSystem* system = GetEventSystem();
    if (!system) return;
    // A press on a child of the selected object leads to that object and keeps the selection.
    // Otherwise it is just cleared; selecting the new object is left to its own handlers.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(pressed) != system->CurrentSelectedObject())
        system->SetSelectedObject(nullptr);
}

} // namespace fig
