/*
 * Each LateUpdate turns held keys and buttons into at most one camera action. The virtual action
 * methods read the input, WantedGestures combines them with what the scene component permits, and
 * UpdateGestures latches the result into m_rotate, m_pan and m_freeMove. Act then drives the scene
 * component from those flags, or runs clicks and shortcuts when none is set. The flags outlive the
 * frame, so a change of active window has to clear them through StopGestures, because LateUpdate
 * returns early while the window is inactive.
 */
#include "editor/scene/RuntimeSceneInput.h"

#include "editor/core/IInput.h"
#include "editor/core/IKuv.h"
#include "editor/core/Pointer.h"
#include "editor/core/RuntimeWindow.h"
#include "editor/model/IRuntimeSelection.h"
#include "editor/model/RuntimeTools.h"
#include "editor/scene/RuntimeSceneComponent.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Terrain.h"
#include "platform/render/Camera.h"

namespace fig::editor {

FIG_DEFINE_TYPE(RuntimeSceneInput, t) {
    t.Priority(-60)
        .Field("FocusKey", &RuntimeSceneInput::FocusKey)
        .Field("FocusActiveKey", &RuntimeSceneInput::FocusActiveKey)
        .Field("SnapToGridKey", &RuntimeSceneInput::SnapToGridKey)
        .Field("SnapToGridKey2", &RuntimeSceneInput::SnapToGridKey2)
        .Field("RotateKey", &RuntimeSceneInput::RotateKey)
        .Field("RotateKey2", &RuntimeSceneInput::RotateKey2)
        .Field("RotateKey3", &RuntimeSceneInput::RotateKey3)
        .Field("MoveDownKey", &RuntimeSceneInput::MoveDownKey)
        .Field("MoveUpKey", &RuntimeSceneInput::MoveUpKey)
        .Field("PanButton", &RuntimeSceneInput::PanButton)
        .Field("RotateXSensitivity", &RuntimeSceneInput::RotateXSensitivity)
        .Field("RotateYSensitivity", &RuntimeSceneInput::RotateYSensitivity)
        .Field("MoveZSensitivity", &RuntimeSceneInput::MoveZSensitivity)
        .Field("FreeMoveSensitivity", &RuntimeSceneInput::FreeMoveSensitivity)
        .Field("FreeZoomSensitivity", &RuntimeSceneInput::FreeZoomSensitivity)
        .Field("FreeRotateSensitivity", &RuntimeSceneInput::FreeRotateSensitivity)
        .Field("SwapLRMB", &RuntimeSceneInput::SwapLRMB)
        .Field("m_beginRotateImmediately", &RuntimeSceneInput::m_beginRotateImmediately)
        .Field("m_beginFreeMoveImmediately", &RuntimeSceneInput::m_beginFreeMoveImmediately);
}

// ---- Actions ---------------------------------------------------------------------------------------

bool RuntimeSceneInput::AllowRotateAction() {
    // OrbitOrZoom asks this once a rotate gesture runs: a rotate key alone gives wheel zoom, and
    // the orbit button adds the turning.
    const IInput* input = Input();
    return input && input->GetPointer(RotateButton());
}

bool RuntimeSceneInput::RotateAction() {
    const IInput* input = Input();
    return input && (input->GetKey(RotateKey) || input->GetKey(RotateKey2) || input->GetKey(RotateKey3));
}

bool RuntimeSceneInput::PanAction() {
    const IInput* input = Input();
    const RuntimeTools* tools = Tools();
    if (!input) return false;
    if (input->GetPointer(PanButton)) return true;
    // In the View tool, with no active tool, the orbit button pans by itself. Adding a rotate key
    // leaves this true as well, and Act settles it by testing rotate before pan.
    return input->GetPointer(RotateButton()) && tools && tools->Current() == RuntimeTool::View && !tools->ActiveTool();
}

bool RuntimeSceneInput::FreeMoveAction() {
    const IInput* input = Input();
    if (!input) return false;
    // With SwapLRMB, button 1 is the orbit button, so flying moves to button 0 and needs a rotate
    // key with it; button 0 alone does not start a flight.
    return SwapLRMB ? input->GetPointer(0) && RotateAction() : input->GetPointer(1);
}

bool RuntimeSceneInput::FocusAction() {
    const IInput* input = Input();
    return input && input->GetKeyDown(FocusKey);
}

bool RuntimeSceneInput::FocusActiveAction() {
    const IInput* input = Input();
    return input && input->GetKey(FocusActiveKey);
}

bool RuntimeSceneInput::SnapToGridAction() {
    const IInput* input = Input();
    // G must go down in this very frame while the modifier is merely held, so holding both keys
    // snaps once.
    return input && input->GetKeyDown(SnapToGridKey) && input->GetKey(SnapToGridKey2);
}

Vector2 RuntimeSceneInput::RotateAxes() {
    const IInput* input = Input();
    return input ? Vector2(input->GetAxis(InputAxis::X), input->GetAxis(InputAxis::Y)) : Vector2::Zero;
}

float RuntimeSceneInput::ZoomAxis() {
    const IInput* input = Input();
    return input ? input->GetAxis(InputAxis::Z) : 0.0f;
}

Vector3 RuntimeSceneInput::MoveAxes() {
    const IInput* input = Input();
    if (!input) return Vector3::Zero;
    // The up key wins when both keys are held.
    const float up = input->GetKey(MoveUpKey) ? 0.5f : input->GetKey(MoveDownKey) ? -0.5f : 0.0f;
    return Vector3(input->GetAxis(InputAxis::Horizontal), input->GetAxis(InputAxis::Vertical), up);
}

void RuntimeSceneInput::UpdateCursorState(bool isPointerOverEditorArea, bool pan, bool rotate, bool freeMove) {
    if (RuntimeSceneComponent* scene = SceneComponent())
        scene->UpdateCursorState(isPointerOverEditorArea, pan, rotate, freeMove);
}

RuntimeSceneComponent* RuntimeSceneInput::SceneComponent() const {
    // A component of another type gives null here, and LateUpdate then does no scene work.
    return dynamic_cast<RuntimeSceneComponent*>(m_component.Get());
}

// ---- Each frame ------------------------------------------------------------------------------------

void RuntimeSceneInput::LateUpdate() {
    RuntimeSceneComponent* scene = SceneComponent();
    RuntimeTools* tools = Tools();
    // The gesture flags are left alone on this path; OnActiveWindowChanged clears them when the
    // window loses its place.
    if (!IsWindowActive() || !scene || !tools) {
        m_isPointerPressed = false;
        return;
    }
    const bool over = IsPointerOverWindow();
    // Taken before UpdateGestures overwrites the flags. Comparing the two shows starts and ends:
    // pan false before and true now is the one frame that calls BeginPan.
    const Gestures before{m_rotate, m_pan, m_freeMove};
    UpdateGestures(WantedGestures(*scene), over);
    tools->SetIsViewing(m_rotate || m_pan || m_freeMove);
    UpdateCursorOnChange(before, over);
    Act(*scene, m_pan && !before.pan, over);
}

// Alt with the pan button orbits only in the View tool.
RuntimeSceneInput::Gestures RuntimeSceneInput::WantedGestures(const RuntimeSceneComponent& scene) {
    const IInput* input = Input();
    Gestures wanted;
    // With SwapLRMB the orbit button rotates without a rotate key.
    wanted.rotate =
        (RotateAction() || (SwapLRMB && input && input->GetPointer(RotateButton()))) && scene.CanRotate();
    wanted.pan = PanAction() && scene.CanPan();
    wanted.freeMove = FreeMoveAction() && scene.CanFreeMove();
    const RuntimeTools* tools = Tools();
    // Outside the View tool pan beats rotate: a rotate key held with the pan button leaves rotate
    // false and pan true. In the View tool both may stay true, and Act then takes rotate.
    if (wanted.pan && !(tools && tools->Current() == RuntimeTool::View)) wanted.rotate = false;
    return wanted;
}

void RuntimeSceneInput::UpdateGestures(const Gestures& wanted, bool isPointerOver) {
    // The pointer matters only for starting. Wanted, not running and off the window gives false;
    // wanted and already running gives true wherever the pointer is; not wanted gives false.
    const auto next = [isPointerOver](bool running, bool want) { return want && (running || isPointerOver); };
    m_rotate = next(m_rotate, wanted.rotate);
    m_pan = next(m_pan, wanted.pan);
    m_freeMove = next(m_freeMove, wanted.freeMove);
    // Cleared so that the next gesture can report its first movement to the cursor again.
    if (!m_rotate) m_rotateActive = false;
    if (!m_freeMove) m_freeMoveActive = false;
}

void RuntimeSceneInput::UpdateCursorOnChange(const Gestures& before, bool isPointerOver) {
    // Pan reports both its start and its end, rotate and free move their end. Their start counts
    // here only when the matching begin-immediately flag is set; otherwise Fly or OrbitOrZoom
    // updates the cursor on the first real movement.
    const bool changed = before.pan != m_pan || (before.rotate && !m_rotate) || (before.freeMove && !m_freeMove) ||
                         (!before.rotate && m_rotate && m_beginRotateImmediately) ||
                         (!before.freeMove && m_freeMove && m_beginFreeMoveImmediately);
    if (changed)
        UpdateCursorState(isPointerOver, m_pan, m_rotate && m_beginRotateImmediately,
                          m_freeMove && m_beginFreeMoveImmediately);
}

void RuntimeSceneInput::Act(RuntimeSceneComponent& scene, bool panStarted, bool isPointerOver) {
    // Several flags can be set at once, so the order of these tests is the priority: fly, rotate,
    // pan, then idle.
    if (m_freeMove) {
        Fly(scene, isPointerOver);
    } else if (m_rotate) {
        OrbitOrZoom(scene, isPointerOver);
        scene.FreeMove(Vector2::Zero, Vector3::Zero, 0);
    } else if (m_pan) {
        const IInput* input = Input();
        const Vector3 pointer = input ? input->GetPointerXY(0) : Vector3::Zero;
        // BeginPan comes before the first Pan and receives the same point, so the drag is anchored
        // where it started.
        if (panStarted) scene.BeginPan(pointer);
        scene.Pan(pointer);
    } else {
        scene.FreeMove(Vector2::Zero, Vector3::Zero, 0);
        if (isPointerOver) IdleStep(scene);
    }
}

void RuntimeSceneInput::Fly(RuntimeSceneComponent& scene, bool isPointerOver) {
    const Vector2 rotate = RotateAxes() * FreeRotateSensitivity;
    // The 0.25 scales travel but not turning. With the default sensitivity, holding the up key
    // gives 0.5 * 1 * 0.25 = 0.125.
    const Vector3 move = MoveAxes() * (FreeMoveSensitivity * 0.25f);
    const float forward = ZoomAxis() * FreeZoomSensitivity * 0.25f;
    scene.FreeMove(rotate, move, forward);
    // The cursor is updated once per flight, on the first frame with some input; frames before
    // that leave m_freeMoveActive false and try again.
    if (m_freeMoveActive || (rotate == Vector2::Zero && move == Vector3::Zero && forward == 0)) return;
    UpdateCursorState(isPointerOver, m_pan, m_rotate, m_freeMove);
    m_freeMoveActive = true;
}

void RuntimeSceneInput::OrbitOrZoom(RuntimeSceneComponent& scene, bool isPointerOver) {
    const float zoom = ZoomAxis() * MoveZSensitivity;
    // Returning here leaves m_rotateActive unset, so wheel zoom with a rotate key does not count
    // as the first orbit movement.
    if (!AllowRotateAction()) {
        scene.Zoom(zoom, TowardsPointer(scene));
        return;
    }
    const Vector2 axes = RotateAxes();
    const float dx = axes.x * RotateXSensitivity, dy = axes.y * RotateYSensitivity;
    scene.Orbit(dx, dy, zoom);
    if (m_rotateActive || (dx == 0 && dy == 0 && zoom == 0)) return;
    UpdateCursorState(isPointerOver, m_pan, m_rotate, m_freeMove);
    m_rotateActive = true;
}

Quaternion RuntimeSceneInput::TowardsPointer(const RuntimeSceneComponent& scene) const {
    RuntimeWindow* window = scene.Window();
    const Camera* camera = window ? window->Camera() : nullptr;
    const Pointer* pointer = window ? window->GetPointer() : nullptr;
    // Identity is also what IdleStep passes, so without a camera or pointer the zoom behaves like
    // the plain wheel.
    if (!camera || !pointer) return Quaternion::Identity;
    // The ray is brought into the camera's own space first, because Vector3::Forward on the next
    // line is meant relative to the camera.
    const Vector3 direction = camera->GetTransform()->InverseTransformDirection(pointer->Ray().direction);
    return Quaternion::FromToRotation(Vector3::Forward, direction);
}

// Clicks, snapping, focusing and select-all, while no gesture runs and the pointer is over the window.
void RuntimeSceneInput::IdleStep(RuntimeSceneComponent& scene) {
    scene.Zoom(ZoomAxis() * MoveZSensitivity, Quaternion::Identity);
    BeginSelectAction();
    if (SelectAction()) SelectGO();
    if (SnapToGridAction()) scene.SnapToGrid();
    if (FocusAction()) {
        IRuntimeSelection* selection = scene.Selection();
        Transform* active = selection ? selection->activeTransform() : nullptr;
        // The modifier is tested first, so focusing everything works with an empty selection.
        // Focusing the selection needs an active object without terrain.
        if (FocusActiveAction()) scene.Focus(FocusMode::AllActive);
        else if (active && !HasTerrain(*active->GetSceneObject())) scene.Focus(FocusMode::Selected);
    }
    if (SelectAllAction()) SelectAll();
}

// ---- Window changes --------------------------------------------------------------------------------

void RuntimeSceneInput::Start() {
    RuntimeSelectionInput::Start();
    if (IKuv* editor = Editor()) {
        // Kept so that OnDestroy removes the token from the same editor it was added to.
        m_subscribedEditor = editor;
        m_activeWindowChangedToken =
            editor->ActiveWindowChanged().Add(this, &RuntimeSceneInput::OnActiveWindowChanged);
        // OnActiveWindowChanged compares against this, so it needs the state at the time of
        // subscribing.
        m_isActive = IsWindowActive();
    }
}

void RuntimeSceneInput::OnDestroy() {
    RuntimeSelectionInput::OnDestroy();
    if (IKuv* editor = m_subscribedEditor.Get()) editor->ActiveWindowChanged().Remove(m_activeWindowChangedToken);
}

void RuntimeSceneInput::OnActiveWindowChanged(RuntimeWindow*) {
    // m_isActive still holds the state from before the event, so the cursor and gestures are reset
    // only if this window was the active one.
    if (m_isActive) {
        UpdateCursorState(false, false, false, false);
        StopGestures();
    }
    m_isActive = IsWindowActive();
}

// A gesture cut off by a window change also ends the viewing it set, which no later frame of this
// input would clear while its window stays inactive.
void RuntimeSceneInput::StopGestures() {
    // Read before the flags are cleared. An input that ran no gesture leaves the viewing state of
    // the tools untouched.
    const bool wasViewing = m_rotate || m_pan || m_freeMove;
    m_rotate = m_pan = m_freeMove = false;
    m_rotateActive = m_freeMoveActive = false;
    RuntimeTools* tools = Tools();
    if (wasViewing && tools) tools->SetIsViewing(false);
}

} // namespace fig::editor
