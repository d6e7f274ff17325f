// Sections:
//   ---- State
//   ---- Pivot and camera
//   ---- Navigation
//   ---- Focus
//   ---- Cursor
//   ---- Scene gizmo and grid
//   ---- Lifecycle

#include "editor/scene/RuntimeSceneComponent.h"

#include <array>
#include <cmath>

#include "editor/core/CursorHelper.h"
#include "editor/core/IKuv.h"
#include "editor/core/IOC.h"
#include "editor/core/Pointer.h"
#include "editor/core/RuntimeWindow.h"
#include "editor/model/ExposeToEditor.h"
#include "editor/model/IRuntimeObjects.h"
#include "editor/model/RuntimeTools.h"
#include "editor/scene/FocusPose.h"
#include "editor/scene/FreeMoveStep.h"
#include "editor/scene/GridFade.h"
#include "editor/scene/OrbitStep.h"
#include "editor/scene/PanPlane.h"
#include "editor/scene/PanStep.h"
#include "editor/scene/RuntimeSceneInput.h"
#include "editor/scene/SceneCursor.h"
#include "editor/scene/SceneGizmo.h"
#include "editor/scene/SceneGrid.h"
#include "editor/scene/ValueAnimationStep.h"
#include "editor/scene/ZoomStep.h"
#include "editor/utils/ValueAnimator.h"
#include "platform/core/Destroy.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/RectTransform.h"

namespace fig::editor {

FIG_DEFINE_TYPE(RuntimeSceneComponent, t) {
    t.Priority(-55)
        .Field("ViewTexture", &RuntimeSceneComponent::ViewTexture)
        .Field("MoveTexture", &RuntimeSceneComponent::MoveTexture)
        .Field("FreeMoveTexture", &RuntimeSceneComponent::FreeMoveTexture)
        .Field("m_sceneGizmoTransform", &RuntimeSceneComponent::m_sceneGizmoTransform)
        .Field("m_isSceneGizmoEnabled", &RuntimeSceneComponent::m_isSceneGizmoEnabled)
        .Field("m_canPan", &RuntimeSceneComponent::m_canPan)
        .Field("m_canZoom", &RuntimeSceneComponent::m_canZoom)
        .Field("m_changeOrthographicSizeOnly", &RuntimeSceneComponent::m_changeOrthographicSizeOnly)
        .Field("m_canRotate", &RuntimeSceneComponent::m_canRotate)
        .Field("m_canFreeMove", &RuntimeSceneComponent::m_canFreeMove)
        .Field("m_orbitDistance", &RuntimeSceneComponent::m_orbitDistance)
        .Field("m_boundingSphereRadius", &RuntimeSceneComponent::m_boundingSphereRadius)
        .Field("m_minOrthoSize", &RuntimeSceneComponent::m_minOrthoSize)
        .Field("m_maxOrthoSize", &RuntimeSceneComponent::m_maxOrthoSize)
        .Field("m_constantZoomSpeed", &RuntimeSceneComponent::m_constantZoomSpeed)
        .Field("m_zoomSensitivity", &RuntimeSceneComponent::m_zoomSensitivity)
        .Field("m_moveSensitivity", &RuntimeSceneComponent::m_moveSensitivity)
        .Field("m_rotationSensitivity", &RuntimeSceneComponent::m_rotationSensitivity)
        .Field("m_freeMovementSmoothSpeed", &RuntimeSceneComponent::m_freeMovementSmoothSpeed)
        .Field("m_freeRotationSmoothSpeed", &RuntimeSceneComponent::m_freeRotationSmoothSpeed)
        .Field("m_rotationInvertX", &RuntimeSceneComponent::m_rotationInvertX)
        .Field("m_rotationInvertY", &RuntimeSceneComponent::m_rotationInvertY)
        .Field("m_sceneGizmo", &RuntimeSceneComponent::m_sceneGizmo);
}

namespace {

constexpr float FocusDuration = 0.1f;
// Objects that are not saved with the scene: not-saved-in-editor, not-saved-in-build, do-not-unload.
constexpr HideFlags NotSaved = HideFlags::DontSave;

bool IsTemplateAsset(const SceneObject& object) { return !object.GetScene() || !object.GetScene()->IsLive(); }

void EncloseSubtree(const Transform& transform, FocusFrame& frame) {
    const auto enclose = [&frame](const Bounds& bounds) {
        if (frame.hasBounds) frame.bounds.Encapsulate(bounds);
        else frame.bounds = bounds;
        frame.hasBounds = true;
    };
    SceneObject* object = transform.GetSceneObject();
    for (Renderer* renderer : object->GetComponentsInChildren<Renderer>(true))
        if (renderer->Enabled()) enclose(renderer->WorldBounds());
    for (RectTransform* rect : object->GetComponentsInChildren<RectTransform>(true)) {
        std::array<Vector3, 4> corners;
        rect->GetWorldCorners(corners);
        Bounds bounds(corners[0], Vector3::Zero);
        for (const Vector3& corner : corners) bounds.Encapsulate(corner);
        enclose(bounds);
    }
}

// The box that frames the transforms, or a point at their average position when nothing in them
// has bounds.
FocusFrame FrameOf(const std::vector<Transform*>& transforms) {
    FocusFrame frame;
    Vector3 sum;
    for (const Transform* transform : transforms) {
        sum += transform->Position();
        EncloseSubtree(*transform, frame);
    }
    frame.averagePosition = transforms.empty() ? Vector3::Zero : sum / float(transforms.size());
    return frame;
}

} // namespace

// ---- State -----------------------------------------------------------------------------------------

Camera* RuntimeSceneComponent::SceneCamera() const {
    RuntimeWindow* window = Window();
    return window ? window->Camera() : nullptr;
}

NavigationSettings RuntimeSceneComponent::Settings(const Camera& camera) const {
    NavigationSettings s;
    s.orthographic = camera.Orthographic();
    s.fieldOfView = camera.FieldOfView();
    s.canPan = m_canPan;
    s.canZoom = m_canZoom;
    s.canRotate = m_canRotate;
    s.canFreeMove = m_canFreeMove;
    s.changeOrthographicSizeOnly = m_changeOrthographicSizeOnly;
    s.constantZoomSpeed = m_constantZoomSpeed;
    s.zoomSensitivity = m_zoomSensitivity;
    s.moveSensitivity = m_moveSensitivity;
    s.rotationSensitivity = m_rotationSensitivity;
    s.freeMovementSmoothSpeed = m_freeMovementSmoothSpeed;
    s.freeRotationSmoothSpeed = m_freeRotationSmoothSpeed;
    s.rotationInvertX = m_rotationInvertX;
    s.rotationInvertY = m_rotationInvertY;
    s.boundingSphereRadius = m_boundingSphereRadius;
    s.minOrthoSize = m_minOrthoSize;
    s.maxOrthoSize = m_maxOrthoSize;
    return s;
}

NavigationState RuntimeSceneComponent::ReadState(const Camera& camera) const {
    NavigationState s;
    const Transform* t = camera.GetTransform();
    s.cameraPosition = t->Position();
    s.cameraRotation = t->Rotation();
    s.orthographicSize = camera.OrthographicSize();
    s.pivot = Pivot();
    s.secondaryPivot = SecondaryPivot();
    s.targetPosition = m_targetPosition;
    s.targetRotation = m_targetRotation;
    s.orbitDistance = m_orbitDistance;
    return s;
}

// Writes only what changed: an idle frame touches no transform.
void RuntimeSceneComponent::WriteState(Camera& camera, const NavigationState& s) {
    Transform* t = camera.GetTransform();
    if (t->Position() != s.cameraPosition) t->SetPosition(s.cameraPosition);
    if (t->Rotation() != s.cameraRotation) t->SetRotation(s.cameraRotation);
    if (camera.OrthographicSize() != s.orthographicSize) camera.SetOrthographicSize(s.orthographicSize);
    Transform* pivot = PivotTransform();
    if (pivot && pivot->Position() != s.pivot) pivot->SetPosition(s.pivot);
    Transform* secondary = SecondaryPivotTransform();
    if (secondary && secondary->Position() != s.secondaryPivot) secondary->SetPosition(s.secondaryPivot);
    m_targetPosition = s.targetPosition;
    m_targetRotation = s.targetRotation;
    m_orbitDistance = s.orbitDistance;
}

void RuntimeSceneComponent::TakeCameraPoseAsTarget(const Camera& camera) {
    m_targetPosition = camera.GetTransform()->Position();
    m_targetRotation = camera.GetTransform()->Rotation();
    m_orbitDistance = Vector3::Distance(Pivot(), m_targetPosition);
}

// ---- Pivot and camera ------------------------------------------------------------------------------

void RuntimeSceneComponent::SetPivot(const Vector3& value) {
    RuntimeSelectionComponent::SetPivot(value);
    m_orbitDistance = Vector3::Distance(value, m_targetPosition);
}

void RuntimeSceneComponent::SetCameraPosition(const Vector3& value) {
    RuntimeSelectionComponent::SetCameraPosition(value);
    Camera* camera = SceneCamera();
    if (!camera) return;
    TakeCameraPoseAsTarget(*camera);
    if (camera->Orthographic()) camera->SetOrthographicSize(Settings(*camera).OrthographicSizeAt(m_orbitDistance));
}

void RuntimeSceneComponent::SetCameraPositionAndPivot(const Vector3& position, const Vector3& pivot) {
    RuntimeSelectionComponent::SetCameraPositionAndPivot(position, pivot);
    if (Camera* camera = SceneCamera()) TakeCameraPoseAsTarget(*camera);
}

// ---- Navigation ------------------------------------------------------------------------------------

void RuntimeSceneComponent::Zoom(float deltaZ, const Quaternion& rotation, float epsilonSq) {
    Camera* camera = SceneCamera();
    if (m_lockInput || !camera) return;
    NavigationState next;
    if (ZoomStep{ReadState(*camera), Settings(*camera), deltaZ, rotation, epsilonSq}.Run(next))
        WriteState(*camera, next);
}

void RuntimeSceneComponent::Orbit(float deltaX, float deltaY, float deltaZ) {
    Camera* camera = SceneCamera();
    if (m_lockInput || !camera) return;
    NavigationState next;
    if (OrbitStep{ReadState(*camera), Settings(*camera), deltaX, deltaY, deltaZ}.Run(next)) WriteState(*camera, next);
}

void RuntimeSceneComponent::BeginPan(const Vector3& mousePosition) {
    Camera* camera = SceneCamera();
    RuntimeWindow* window = Window();
    Pointer* pointer = window ? window->GetPointer() : nullptr;
    if (m_lockInput || !m_canPan || !camera || !pointer) return;
    m_lastMousePosition = mousePosition;
    PanPlane choice;
    choice.cameraPosition = camera->GetTransform()->Position();
    choice.cameraRotation = camera->GetTransform()->Rotation();
    choice.pivot = Pivot();
    choice.pointerRay = pointer->Ray();
    RaycastHit hit;
    choice.hasHit = Physics::Raycast(choice.pointerRay, hit);
    choice.hitPoint = hit.point;
    choice.Run(m_dragPlane);
}

void RuntimeSceneComponent::Pan(const Vector3& mousePosition) {
    Camera* camera = SceneCamera();
    if (m_lockInput || !m_canPan || !camera) return;
    const auto rayAt = [camera](const Vector3& p) { return camera->ScreenPointToRay(Vector3(p.x, p.y, 0)); };
    NavigationState next;
    const PanStep step{ReadState(*camera), Settings(*camera), m_dragPlane, rayAt(m_lastMousePosition),
                       rayAt(mousePosition)};
    if (!step.Run(next)) return;
    m_lastMousePosition = mousePosition;
    WriteState(*camera, next);
}

void RuntimeSceneComponent::FreeMove(const Vector2& rotate, const Vector3& move, float forward) {
    Camera* camera = SceneCamera();
    if (m_lockInput || !camera) return;
    NavigationState next;
    if (FreeMoveStep{ReadState(*camera), Settings(*camera), rotate, move, forward, Time::DeltaTime()}.Run(next))
        WriteState(*camera, next);
}

// ---- Focus -----------------------------------------------------------------------------------------

void RuntimeSceneComponent::Focus(FocusMode mode) {
    if (m_lockInput) return;
    m_autoFocusTransform = nullptr;
    std::vector<Transform*> framed;
    Transform* active = nullptr;
    if (mode == FocusMode::AllActive) {
        IKuv* editor = Editor();
        IRuntimeObjects* objects = editor ? editor->Object() : nullptr;
        if (!objects) return;
        for (ExposeToEditor* root : objects->Get(true, true))
            for (Transform* t : root->GetSceneObject()->GetComponentsInChildren<Transform>(false)) framed.push_back(t);
    } else {
        IRuntimeSelection* selection = Selection();
        active = selection ? selection->activeTransform() : nullptr;
        if (!active) return;
        const SceneObject& object = *active->GetSceneObject();
        if (HasFlag(object.GetHideFlags(), NotSaved) || IsTemplateAsset(object)) return;
        m_autoFocusTransform = active;
        for (SceneObject* selected : selection->sceneObjects()) framed.push_back(selected->GetTransform());
    }
    FocusFrame::Result frame;
    if (!FrameOf(framed).Run(frame)) return;
    const Ref<Transform> activeRef(active);
    Focus(frame.position, frame.size);
    if (mode == FocusMode::AllActive) SetSecondaryPivot(frame.position);
    else if (activeRef) SetSecondaryPivot(activeRef->Position());
}

void RuntimeSceneComponent::Focus(const Vector3& objPosition, float objSize) {
    Camera* camera = SceneCamera();
    if (!camera) return;
    FocusPose::Result pose;
    const NavigationState from = ReadState(*camera);
    if (!FocusPose{from, Settings(*camera), objPosition, objSize}.Run(pose)) return;
    if (Transform* pivot = PivotTransform()) pivot->SetPosition(pose.pivot);
    SetSecondaryPivot(pose.pivot);
    const uint32_t id = ++m_focusAnimation;
    m_isFocusing = true;
    const Ref<Camera> cameraRef(camera);
    const auto show = [this, cameraRef, from, pose](float t) {
        const float f = EaseOutCubic(t);
        m_orbitDistance = ValueAnimationStep::Interpolate(from.orbitDistance, pose.orbitDistance, f);
        Camera* c = cameraRef.Get();
        if (!c) return;
        m_targetPosition = ValueAnimationStep::Interpolate(from.cameraPosition, pose.cameraPosition, f);
        c->GetTransform()->SetPosition(m_targetPosition);
        c->SetOrthographicSize(ValueAnimationStep::Interpolate(from.orthographicSize, pose.orthographicSize, f));
    };
    const auto done = [this, id] {
        if (id == m_focusAnimation) m_isFocusing = false;
    };
    ValueAnimator* runner = Runner();
    if (!runner) {
        show(1);
        done();
        return;
    }
    runner->Run({0, 1, 0, FocusDuration, Delegate<void(float)>::Owned(this, show), Delegate<void()>::Owned(this, done)});
}

// While AutoFocus is on, the camera keeps its offset to the focused object as that object moves.
void RuntimeSceneComponent::FollowFocusedObject() {
    IKuv* editor = Editor();
    RuntimeTools* tools = editor ? editor->Tools() : nullptr;
    Transform* followed = m_autoFocusTransform.Get();
    Camera* camera = SceneCamera();
    if (!tools || !tools->AutoFocus() || tools->ActiveTool() || !followed || !camera || m_isFocusing ||
        m_lockInput || followed->Position() == Pivot())
        return;
    const Vector3 delta = followed->Position() - SecondaryPivot();
    NavigationState next = ReadState(*camera);
    next.cameraPosition += delta;
    next.pivot += delta;
    next.secondaryPivot += delta;
    // The target moves too, or the next free-flight step would pull the camera back.
    next.targetPosition += delta;
    WriteState(*camera, next);
}

// ---- Cursor ----------------------------------------------------------------------------------------

void RuntimeSceneComponent::UpdateCursorState(bool isPointerOverEditorArea, bool pan, bool rotate, bool freeMove) {
    IKuv* editor = Editor();
    CursorHelper* cursor = editor ? editor->GetCursorHelper() : nullptr;
    if (!cursor) return;
    const RuntimeTools* tools = editor->Tools();
    SceneCursorRequest request;
    request.overEditorArea = isPointerOverEditorArea;
    request.pan = pan;
    request.rotate = rotate;
    request.freeMove = freeMove;
    request.canPan = m_canPan;
    request.canRotate = m_canRotate;
    request.canFreeMove = m_canFreeMove;
    request.viewTool = tools && tools->Current() == RuntimeTool::View;
    Texture2D* image = nullptr;
    switch (ChooseSceneCursor(request)) {
    case SceneCursor::None: cursor->ResetCursor(this); return;
    case SceneCursor::View: image = ViewTexture.Get(); break;
    case SceneCursor::Move: image = MoveTexture.Get(); break;
    case SceneCursor::FreeMove: image = FreeMoveTexture.Get(); break;
    }
    cursor->SetCursor(this, image, Vector2(0.5f, 0.5f), CursorMode::Auto);
}

// ---- Scene gizmo and grid --------------------------------------------------------------------------

editor::SceneGizmo* RuntimeSceneComponent::SceneGizmo() const { return m_sceneGizmo.Get(); }

void RuntimeSceneComponent::SetIsSceneGizmoEnabled(bool value) {
    m_isSceneGizmoEnabled = value;
    if (m_sceneGizmo) m_sceneGizmo->GetSceneObject()->SetActive(value);
}

void RuntimeSceneComponent::SetIsOrthographic(bool value) {
    editor::SceneGizmo* gizmo = m_sceneGizmo.Get();
    if (!gizmo) RuntimeSelectionComponent::SetIsOrthographic(value);
    else if (gizmo->IsOrthographic() != value) gizmo->SetIsOrthographic(value);
}

void RuntimeSceneComponent::PrepareSceneGizmo() {
    if (!m_sceneGizmo) m_sceneGizmo = GetSceneObject()->GetComponentInChildren<editor::SceneGizmo>(true);
    editor::SceneGizmo* gizmo = m_sceneGizmo.Get();
    if (!gizmo) return;
    if (!gizmo->Window()) gizmo->SetWindow(Window());
    m_orientationChangingToken = gizmo->OrientationChanging().Add(this, &RuntimeSceneComponent::OnOrientationChanging);
    m_orientationChangedToken = gizmo->OrientationChanged().Add(this, &RuntimeSceneComponent::OnOrientationChanged);
    m_projectionChangedToken = gizmo->ProjectionChanged().Add(this, &RuntimeSceneComponent::OnProjectionChanged);
    gizmo->SetPivot(PivotTransform());
    if (!m_isSceneGizmoEnabled) gizmo->GetSceneObject()->SetActive(false);
}

void RuntimeSceneComponent::StopListeningToSceneGizmo() {
    editor::SceneGizmo* gizmo = m_sceneGizmo.Get();
    if (!gizmo) return;
    gizmo->OrientationChanging().Remove(m_orientationChangingToken);
    gizmo->OrientationChanged().Remove(m_orientationChangedToken);
    gizmo->ProjectionChanged().Remove(m_projectionChangedToken);
}

// The swing moves the camera itself; nothing else may steer it meanwhile. An orthographic grid is
// hidden until the view is still again.
void RuntimeSceneComponent::OnOrientationChanging() {
    m_lockInput = true;
    m_isSceneGizmoOrientationChanging = true;
    Camera* camera = SceneCamera();
    if (camera && camera->Orthographic())
        if (SceneGrid* grid = Grid()) grid->SetAlpha(0);
}

// The pivot goes back in front of the camera at the orbit distance, and the new pose is where the
// next navigation starts from.
void RuntimeSceneComponent::OnOrientationChanged() {
    m_lockInput = false;
    m_isSceneGizmoOrientationChanging = false;
    Camera* camera = SceneCamera();
    if (!camera) return;
    const Transform* t = camera->GetTransform();
    SetPivot(t->Position() + t->Forward() * m_orbitDistance);
    SetSecondaryPivot(Pivot());
    TakeCameraPoseAsTarget(*camera);
}

// The orthographic view shows what the perspective one showed at the pivot's distance.
void RuntimeSceneComponent::OnProjectionChanged() {
    Camera* camera = SceneCamera();
    if (!camera) return;
    const Vector3 position = camera->GetTransform()->Position();
    camera->SetOrthographicSize(Vector3::Distance(position, Pivot()) *
                                std::sin(camera->FieldOfView() * Mathf::Deg2Rad / 2));
    SceneGrid* grid = Grid();
    if (camera->Orthographic() || !grid) return;
    grid->GetTransform()->SetRotation(Quaternion::Identity);
    if (NearGridPlane(position.y, grid->GetTransform()->Position().y)) grid->SetAlpha(0);
}

// Stores the camera's pose when it differs from the previous frame's.
bool RuntimeSceneComponent::CameraMovedSinceLastFrame(const Transform& camera) {
    if (camera.Position() == m_prevCamPosition && camera.Rotation() == m_prevCamRotation) return false;
    m_prevCamPosition = camera.Position();
    m_prevCamRotation = camera.Rotation();
    return true;
}

void RuntimeSceneComponent::FadeGrid() {
    SceneGrid* grid = Grid();
    Camera* camera = SceneCamera();
    if (!grid || !camera) return;
    const Transform& cameraTransform = *camera->GetTransform();
    GridFade fade;
    fade.alpha = grid->Alpha();
    fade.frameTime = Time::DeltaTime();
    fade.orthographic = camera->Orthographic();
    if (fade.orthographic) {
        grid->GetTransform()->SetRotation(OrthographicGridRotation(cameraTransform.Forward()));
        fade.cameraMoved = CameraMovedSinceLastFrame(cameraTransform);
        fade.orientationChanging = m_isSceneGizmoOrientationChanging;
    }
    fade.cameraHeight = cameraTransform.Position().y;
    fade.gridHeight = grid->GetTransform()->Position().y;
    float alpha = fade.alpha;
    if (fade.Run(alpha)) grid->SetAlpha(alpha);
}

// ---- Lifecycle -------------------------------------------------------------------------------------

void RuntimeSceneComponent::AwakeOverride() {
    RuntimeSelectionComponent::AwakeOverride();
    Window()->Container().RegisterFallback<IRuntimeSceneComponent>(this);
    Runner();
    LoadMissingCursorTextures();
    PrepareSceneGizmo();
    if (Camera* camera = SceneCamera()) {
        camera->GetTransform()->LookAt(Pivot());
        TakeCameraPoseAsTarget(*camera);
    }
}

// The scene's one runner, made as "Run" under this component when there is none yet.
ValueAnimator* RuntimeSceneComponent::Runner() {
    if (auto* runner = IOC::Resolve<ValueAnimator>()) return runner;
    SceneObject* run = SceneObject::Create("Run");
    run->GetTransform()->SetParent(GetTransform(), false);
    auto* runner = run->AddComponent<ValueAnimator>();
    IOC::Register<ValueAnimator>(runner);
    m_createdRunner = run;
    return runner;
}

void RuntimeSceneComponent::LoadMissingCursorTextures() {
    const std::pair<Ref<Texture2D>*, const char*> cursors[] = {
        {&ViewTexture, "Ulm_Eye"}, {&MoveTexture, "Ulm_Hand"}, {&FreeMoveTexture, "Ulm_FreeMove"}};
    for (const auto& [texture, name] : cursors)
        if (!*texture) *texture = Resources::Load<Texture2D>(name);
}

void RuntimeSceneComponent::Start() {
    if (!GetComponent<RuntimeSelectionInputBase>()) GetSceneObject()->AddComponent<RuntimeSceneInput>();
    RuntimeSelectionComponent::Start();
}

void RuntimeSceneComponent::Update() {
    FollowFocusedObject();
    FadeGrid();
}

void RuntimeSceneComponent::OnDestroyOverride() {
    RuntimeSelectionComponent::OnDestroyOverride();
    if (RuntimeWindow* window = Window()) window->Container().UnregisterFallback<IRuntimeSceneComponent>(this);
    StopListeningToSceneGizmo();
    if (IKuv* editor = Editor())
        if (CursorHelper* cursor = editor->GetCursorHelper()) cursor->ResetCursor(this);
    if (m_createdRunner && !m_createdRunner->IsBeingDestroyed()) Destroy(m_createdRunner.Get());
}

} // namespace fig::editor
