/*
 * Turns touches into selection and camera movement for one scene window. Each LateUpdate first
 * settles whether a drag is running, then evaluates the gesture predicates, compares the camera
 * with a remembered frame to tell a tap from a camera gesture, selects, and finally applies one
 * gesture to the scene component. The order matters: the predicates read m_isDragging, and the
 * look and orbit deltas are measured from the m_prevScreenPoint stored at the end of the frame
 * before. The mode comes from the on-screen controls through OnModeChanged.
 */
#include "editor/scene/MobileSceneInput.h"

#include <stdexcept>

#include "editor/core/IInput.h"
#include "editor/core/IKuv.h"
#include "editor/core/ITouchInput.h"
#include "editor/core/RuntimeWindow.h"
#include "editor/model/RuntimeTools.h"
#include "editor/scene/IRuntimeSceneComponent.h"
#include "editor/scene/RuntimeSelectionComponent.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"

namespace fig::editor {

FIG_DEFINE_TYPE(MobileSceneInput, t) {
    t.Field("RotateSensitivity", &MobileSceneInput::RotateSensitivity)
        .Field("ZoomSensitivity", &MobileSceneInput::ZoomSensitivity)
        .Field("MoveSensitivity", &MobileSceneInput::MoveSensitivity)
        .Field("m_sceneControls", &MobileSceneInput::m_sceneControls);
}

namespace {
constexpr const char* kControlsTemplate = "Ulm_MobileSceneControls";
// Below this cosine the direction from the camera to the pivot has turned.
constexpr float kUnturnedCosine = 0.999f;
// A pan has moved the camera once it went further than this, squared.
constexpr float kPanMovedSqr = 0.0001f;
} // namespace

// ---------------------------------------------------------------------------------------------------
// Lifecycle

void MobileSceneInput::Start() {
    RuntimeSelectionInputBase::Start();
    if (IScenePivot* frame = PivotFrame()) {
        // The camera position and pivot found here are what OnResetPosition returns to; the
        // rotation is not stored because it follows from the two.
        m_defaultCameraPosition = frame->CameraPosition();
        Log::Info("{0}", m_defaultCameraPosition);
        m_defaultPivot = frame->Pivot();
    }
    if (IKuv* kuv = Editor()) {
        // Kept so that OnDestroy removes the token from the very editor it was added to.
        m_subscribedEditor = kuv;
        m_activeWindowToken = kuv->ActiveWindowChanged().Add([this](RuntimeWindow* w) { OnActiveWindowChanged(w); });
    }
    // Has to precede the subscriptions below, which need the controls to exist.
    TakeSceneControls();
    if (MobileSceneControls* controls = m_sceneControls.Get()) {
        m_focusToken = controls->Focus().Add([this] { OnFocus(); });
        m_modeToken = controls->ModeChanged().Add([this](Mode mode) { OnModeChanged(mode); });
        m_resetToken = controls->ResetPosition().Add([this] { OnResetPosition(); });
        // ModeChanged reports later changes only, so the starting mode is copied.
        m_mode = controls->CurrentMode();
    }
}

void MobileSceneInput::TakeSceneControls() {
    // Controls that are already assigned win over the template.
    if (m_sceneControls) return;
    const Ref<ObjectTemplate> controlsTemplate = Resources::Load<ObjectTemplate>(kControlsTemplate);
    // Without the template the input runs without buttons and keeps its initial mode.
    if (!controlsTemplate) return;
    RuntimeWindow* window = Window();
    SceneObject* copy = Instantiate(controlsTemplate.Get(), window ? window->ViewRoot() : nullptr, false);
    m_sceneControls = copy->GetComponentInChildren<MobileSceneControls>(true);
}

void MobileSceneInput::OnDestroy() {
    RuntimeSelectionInputBase::OnDestroy();
    if (IKuv* kuv = m_subscribedEditor.Get()) kuv->ActiveWindowChanged().Remove(m_activeWindowToken);
    if (MobileSceneControls* controls = m_sceneControls.Get()) {
        controls->Focus().Remove(m_focusToken);
        controls->ModeChanged().Remove(m_modeToken);
        controls->ResetPosition().Remove(m_resetToken);
    }
}

// ---------------------------------------------------------------------------------------------------
// Handlers

void MobileSceneInput::OnActiveWindowChanged(RuntimeWindow*) {
    if (!m_component) return;
    // LateUpdate returns before Step while the window is inactive, so m_zoom would stay set.
    // Clearing it makes the next pinch count as begun and measure its finger distance anew.
    // m_isActive still holds the old state at this point.
    if (m_isActive) m_zoom = false;
    m_isActive = IsWindowActive();
}

void MobileSceneInput::OnFocus() {
    if (IRuntimeSceneComponent* scene = SceneComponent()) scene->Focus(FocusMode::Selected);
}

void MobileSceneInput::OnModeChanged(Mode mode) {
    m_mode = mode;
    // Box selection is switched on by entering its mode and off by entering another one; PanAction
    // checks this switch.
    if (RuntimeSelectionComponent* component = m_component.Get())
        component->SetIsBoxSelectionEnabled(mode == Mode::BoxSelection);
}

void MobileSceneInput::OnResetPosition() {
    Log::Info("重置相机");
    IScenePivot* frame = PivotFrame();
    if (!frame) return;
    frame->SetSecondaryPivot(m_defaultPivot);
    frame->SetPivot(m_defaultPivot);
    // Comes after the pivot is in place, because setting the camera position also turns the camera
    // to look at the pivot.
    frame->SetCameraPosition(m_defaultCameraPosition);
}

void MobileSceneInput::OnBoxSelection(Object* sender, const BoxSelectionArgs& e) {
    // Returning to the earlier mode also switches box selection off through OnModeChanged, before
    // the base class handles the result.
    if (MobileSceneControls* controls = m_sceneControls.Get()) controls->SetCurrentMode(controls->PreviousMode());
    RuntimeSelectionInputBase::OnBoxSelection(sender, e);
}

// ---------------------------------------------------------------------------------------------------
// Selection

void MobileSceneInput::BeginSelectAction() {
    // A press on one of the shown buttons must not start a selection.
    if (IsPointerOverScene()) RuntimeSelectionInputBase::BeginSelectAction();
}

// The viewing flag is not consulted: a one-finger tap counts as an orbit or look gesture.
void MobileSceneInput::SelectGO() {
    if (MaySelect()) OnSelectGO();
}

// ---------------------------------------------------------------------------------------------------
// Gesture predicates

bool MobileSceneInput::BeginDrag() {
    // Only a first finger that lands on the scene starts a drag; one that slides in from a button
    // or from outside is past its Began phase. The count is tested before GetTouch, which needs a
    // touch to exist.
    return IsPointerOverScene() && TouchCount() > 0 && GetTouch(0).phase == TouchPhase::Began;
}

bool MobileSceneInput::EndDrag() {
    // Off the window the drag is held open. The camera does not move meanwhile, since the gesture
    // predicates test the window themselves.
    if (!IsPointerOverWindow()) return false;
    if (TouchCount() == 0) return true;
    const TouchPhase phase = GetTouch(0).phase;
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

bool MobileSceneInput::ZoomAction() {
    // Exactly two fingers, which rules out the one-finger gestures in the same frame.
    return IsPointerOverWindow() && m_isDragging && TouchCount() == 2;
}

bool MobileSceneInput::PanAction() {
    // In orthographic projection one finger pans whatever the mode, as rotate and orbit are
    // refused there: mode Orbit gives a pan. The last test keeps a box drag from moving the
    // camera.
    return OneFingerGesture() && (m_mode == Mode::Pan || IsOrthographic()) && !IsBoxSelectionEnabled();
}

bool MobileSceneInput::RotateAction() {
    return OneFingerGesture() && m_mode == Mode::View && !IsOrthographic();
}

bool MobileSceneInput::OrbitAction() {
    return OneFingerGesture() && m_mode == Mode::Orbit && !IsOrthographic();
}

bool MobileSceneInput::MoveAction() {
    // True while the finger of a double tap stays down. ApplyGesture reads it only while looking
    // around, so it has no effect in Orbit mode.
    return OneFingerGesture() && GetTouch(0).tapCount == 2 && !IsOrthographic();
}

Vector2 MobileSceneInput::RotateAxes() {
    // Movement since the last completed LateUpdate, in screen pixels.
    return PointerScreenPoint() - m_prevScreenPoint;
}

float MobileSceneInput::ZoomAxis() {
    // Needs two touches, which ZoomAction has established. Fingers going from 200 to 260 apart
    // give +60, pinching gives a negative value. The distance is stored for the next frame, so a
    // second call in the same frame would return 0.
    const Vector3 between = Vector3(GetTouch(0).position - GetTouch(1).position);
    const float delta = between.Magnitude() - m_betweenTouches.Magnitude();
    m_betweenTouches = between;
    return delta;
}

bool MobileSceneInput::OneFingerGesture() const {
    return IsPointerOverWindow() && m_isDragging && TouchCount() == 1;
}

// ---------------------------------------------------------------------------------------------------
// Each frame

void MobileSceneInput::LateUpdate() {
    MobileSceneControls* controls = m_sceneControls.Get();
    // Done before the early return below, so the buttons follow the projection even while the
    // window is inactive.
    if (controls && controls->IsOrthographicMode() != IsOrthographic()) controls->SetIsOrthographicMode(IsOrthographic());
    RuntimeTools* tools = Tools();
    if (!IsWindowActive() || !tools || !IsPointerFree()) {
        // A finger that is still down must be lifted and put down again before it can steer the
        // camera.
        m_isDragging = false;
        return;
    }
    const bool wasDragging = m_isDragging;
    if (m_isDragging) m_isDragging = !EndDrag();
    else m_isDragging = BeginDrag();

    // Step overwrites the stored state, so each gesture may be stepped only once per frame or its
    // began flag is lost.
    const Gesture zoom = Step(m_zoom, ZoomAction());
    const Gesture pan = Step(m_pan, PanAction());
    const Gesture rotate = Step(m_rotate, RotateAction());
    const Gesture orbit = Step(m_orbit, OrbitAction());
    const bool move = MoveAction();

    // Read before it is overwritten, to recognise the frame in which viewing starts.
    const bool wasViewing = tools->IsViewing();
    const bool viewing = zoom.now || pan.now || rotate.now || orbit.now;
    tools->SetIsViewing(viewing);
    // A touch that starts no camera gesture (a tap or a box) also starts a fresh comparison, so
    // that a camera turned by an earlier gesture does not swallow it.
    if ((viewing && !wasViewing) || (m_isDragging && !wasDragging))
        if (IScenePivot* frame = PivotFrame()) {
            m_prevPivot = frame->Pivot();
            m_prevCameraPosition = frame->CameraPosition();
            m_cameraTransformChanged = false;
        }
    // Once set, the flag holds until the next fresh comparison, so a camera that returns to its
    // starting place does not turn the gesture back into a tap.
    if (!m_cameraTransformChanged) DetectCameraChange();

    BeginSelectAction();
    if (!m_cameraTransformChanged && SelectAction()) SelectGO();

    ApplyGesture(zoom, pan, rotate, orbit, move);
    // Stored last, because RotateAxes still needed the old point above.
    m_prevScreenPoint = PointerScreenPoint();
}

MobileSceneInput::Gesture MobileSceneInput::Step(bool& previous, bool now) {
    // A gesture held for two frames yields {true, true}, then {true, false}; after release it
    // yields {false, false}.
    const Gesture gesture{now, now && !previous};
    previous = now;
    return gesture;
}

void MobileSceneInput::DetectCameraChange() {
    const IScenePivot* frame = PivotFrame();
    if (!frame) return;
    const Vector3 camera = frame->CameraPosition();
    const Vector3 before = m_prevPivot - m_prevCameraPosition, now = frame->Pivot() - camera;
    const float beforeLength = before.Magnitude(), nowLength = now.Magnitude();
    // Zooming changes the distance to the pivot, turning changes the direction. A cosine of 0.999
    // is about 2.6 degrees, so smaller jitter still counts as a tap. The test for a length above
    // zero keeps a camera sitting on its pivot out of the division.
    if (!Mathf::Approximately(beforeLength, nowLength)) m_cameraTransformChanged = true;
    else if (beforeLength > 0 && Vector3::Dot(before, now) / (beforeLength * nowLength) < kUnturnedCosine)
        m_cameraTransformChanged = true;
    // Camera and pivot shifted together leave the vector between them unchanged, so a pan is
    // judged by the camera's own path: more than 0.01 units, whose square is the limit.
    if (m_pan && (camera - m_prevCameraPosition).SqrMagnitude() > kPanMovedSqr) m_cameraTransformChanged = true;
}

void MobileSceneInput::ApplyGesture(const Gesture& zoom, const Gesture& pan, const Gesture& rotate,
                                    const Gesture& orbit, bool move) {
    IRuntimeSceneComponent* scene = SceneComponent();
    // A component without navigation can still select, but no gesture moves its camera.
    if (!scene) return;
    const Vector3 point(PointerScreenPoint());
    if (zoom.now) {
        ApplyZoom(*scene, zoom.began);
    } else if (pan.now) {
        // In its first frame a pan begins and continues at the same point.
        if (pan.began) scene->BeginPan(point);
        scene->Pan(point);
    } else if (rotate.now) {
        // Drops the point left by an earlier touch. If that was (100, 100) and the finger lands at
        // (400, 300), the view would otherwise jump by 300 and 200 pixels times the sensitivity;
        // now the first delta is zero.
        if (rotate.began) m_prevScreenPoint = point;
        // The second component of the move is forward, so a held double tap flies ahead while the
        // finger looks around.
        const Vector3 forward = move ? Vector3(0, MoveSensitivity, 0) : Vector3::Zero;
        scene->FreeMove(RotateAxes() * RotateSensitivity, forward, 0);
    } else {
        if (orbit.now) {
            if (orbit.began) m_prevScreenPoint = point;
            const Vector2 a = RotateAxes() * RotateSensitivity;
            scene->Orbit(a.x, a.y, 0);
        }
        // Apart from pan, each branch ends in one FreeMove call, here with zero deltas.
        scene->FreeMove(Vector2::Zero, Vector3::Zero, 0);
    }
}

void MobileSceneInput::ApplyZoom(IRuntimeSceneComponent& scene, bool began) {
    // Makes the first ZoomAxis result zero, whatever distance an earlier pinch left behind.
    if (began) m_betweenTouches = Vector3(GetTouch(0).position - GetTouch(1).position);
    const float z = ZoomAxis() * ZoomSensitivity;
    // Orbit mode zooms through the orbit operation; the other modes zoom along the pointer ray.
    if (m_mode == Mode::Orbit) {
        scene.Orbit(0, 0, z);
    } else {
        RuntimeWindow* window = Window();
        const Camera* camera = window ? window->Camera() : nullptr;
        const Pointer* pointer = window ? window->GetPointer() : nullptr;
        // The ray is brought into camera space and expressed as a rotation from straight ahead, so
        // a ray along the camera's forward axis gives the identity. That is also used without a
        // camera or pointer.
        Quaternion towards = Quaternion::Identity;
        if (camera && pointer)
            towards = Quaternion::FromToRotation(
                Vector3::Forward, camera->GetTransform()->InverseTransformDirection(pointer->Ray().direction));
        scene.Zoom(z, towards);
    }
    scene.FreeMove(Vector2::Zero, Vector3::Zero, 0);
}

// ---------------------------------------------------------------------------------------------------
// Reading the window and the touches

bool MobileSceneInput::IsPointerOverScene() const {
    if (!IsPointerOverWindow()) return false;
    const MobileSceneControls* controls = m_sceneControls.Get();
    const IInput* input = Input();
    // Without controls or input there is no button to hit, so being over the window is enough.
    return !controls || !input || !controls->IsOverButton(input->GetPointerXY(0));
}

int MobileSceneInput::TouchCount() const {
    IKuv* kuv = Editor();
    const ITouchInput* touch = kuv ? kuv->TouchInput() : nullptr;
    // Without touch input the count is 0, so no drag can begin and a running one ends once the
    // pointer is over the window.
    return touch ? touch->TouchCount() : 0;
}

// Callers check TouchCount first.
Touch MobileSceneInput::GetTouch(int index) const {
    IKuv* kuv = Editor();
    const ITouchInput* touch = kuv ? kuv->TouchInput() : nullptr;
    // Not reached after a positive TouchCount, which depends on the same lookup.
    if (!touch) throw std::out_of_range("no touch input");
    return touch->GetTouch(index);
}

bool MobileSceneInput::IsOrthographic() const {
    const IScenePivot* frame = PivotFrame();
    // Without a frame the projection counts as perspective.
    return frame && frame->IsOrthographic();
}

IScenePivot* MobileSceneInput::PivotFrame() const {
    // The navigating component is preferred; the plain selection component still supplies pivot
    // and camera position. Null when there is neither.
    if (IRuntimeSceneComponent* scene = SceneComponent()) return scene;
    return m_component.Get();
}

Vector2 MobileSceneInput::PointerScreenPoint() const {
    RuntimeWindow* window = Window();
    const Pointer* pointer = window ? window->GetPointer() : nullptr;
    return pointer ? pointer->ScreenPoint() : Vector2::Zero;
}

} // namespace fig::editor
