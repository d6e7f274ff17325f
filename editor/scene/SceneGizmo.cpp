// SceneGizmo sections:
//   Settings and accessors
//   Creation and destruction
//   Enabling and drawing
//   Layout and hit boxes
//   Per frame
//   Clicks, swing and projection
#include "editor/scene/SceneGizmo.h"

#include <algorithm>
#include <cmath>

#include "editor/core/IKuv.h"
#include "editor/core/IKuvGraphics.h"
#include "editor/core/IKuvGraphicsLayer.h"
#include "editor/core/IOC.h"
#include "editor/core/Pointer.h"
#include "editor/core/RuntimeWindow.h"
#include "editor/graphics/IRenderPipelineCameraUtility.h"
#include "editor/graphics/IRenderersCache.h"
#include "editor/graphics/KuvCamera.h"
#include "editor/graphics/RuntimeHandlesComponent.h"
#include "editor/model/RuntimeTools.h"
#include "editor/scene/SceneGizmoInput.h"
#include "editor/scene/ValueAnimationStep.h"
#include "editor/utils/ValueAnimator.h"
#include "platform/core/Destroy.h"
#include "platform/core/Layers.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Shader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace fig::editor {

namespace {

constexpr const char* kShaderName = "Corvix/Tolvek/RawImage";

// The table's order must match HitBox, because Collider and EnableColliders tie positions to that
// enum. axis is what Select stores on a hit; (1, 1, 1) marks the centre cube and is not a
// direction. An arm is 0.3 long around 0.225, so it spans 0.075 to 0.375 and overlaps the centre
// cube, which reaches 0.1125.
struct HitBoxShape {
    Vector3 size, centre, axis;
};
// Sizes and centres in units of the widget's screen scale, and the part each box selects.
constexpr HitBoxShape kHitBoxes[SceneGizmo::kHitBoxCount] = {
    {{0.225f, 0.225f, 0.225f}, {0, 0, 0}, {1, 1, 1}},     {{0.15f, 0.3f, 0.15f}, {0, 0.225f, 0}, {0, 1, 0}},
    {{0.15f, 0.3f, 0.15f}, {0, -0.225f, 0}, {0, -1, 0}},  {{0.3f, 0.15f, 0.15f}, {0.225f, 0, 0}, {1, 0, 0}},
    {{0.3f, 0.15f, 0.15f}, {-0.225f, 0, 0}, {-1, 0, 0}},  {{0.15f, 0.15f, 0.3f}, {0, 0, 0.225f}, {0, 0, 1}},
    {{0.15f, 0.15f, 0.3f}, {0, 0, -0.225f}, {0, 0, -1}},
};

} // namespace

FIG_DEFINE_TYPE(SceneGizmo, t) {
    t.Field("BtnProjection", &SceneGizmo::m_btnProjection)
        .Field("Pivot", &SceneGizmo::m_pivot)
        .Field("Size", &SceneGizmo::m_size)
        .Field("PivotPoint", &SceneGizmo::m_pivotPoint)
        .Field("Anchor", &SceneGizmo::m_anchor)
        .Field("Up", &SceneGizmo::m_up)
        .Field("Appearance", &SceneGizmo::m_appearance)
        .Field("m_textColor", &SceneGizmo::m_textColor);
}

// ---- Settings and accessors ------------------------------------------------------------------------

SceneGizmo::SceneGizmo() = default;
SceneGizmo::~SceneGizmo() = default;

Button* SceneGizmo::BtnProjection() const { return m_btnProjection.Get(); }
void SceneGizmo::SetBtnProjection(Button* button) { m_btnProjection = button; }
Transform* SceneGizmo::Pivot() const { return m_pivot.Get(); }
void SceneGizmo::SetPivot(Transform* pivot) { m_pivot = pivot; }
RuntimeHandlesComponent* SceneGizmo::Appearance() const { return m_appearance.Get(); }
void SceneGizmo::SetAppearance(RuntimeHandlesComponent* appearance) { m_appearance = appearance; }
fig::Camera* SceneGizmo::GizmoCamera() const { return m_camera.Get(); }
SceneObject* SceneGizmo::Output() const { return m_output.Get(); }
BoxCollider* SceneGizmo::Collider(HitBox box) const { return m_colliders[size_t(box)].Get(); }

fig::Camera* SceneGizmo::SceneCamera() const { return Window() ? Window()->Camera() : nullptr; }

float SceneGizmo::GizmoScale() const {
    const RuntimeHandlesComponent* appearance = m_appearance.Get();
    return appearance ? appearance->SceneGizmoScale() : 1.0f;
}

// Answers from the gizmo's own camera, not the scene's. SetIsOrthographic writes both, and Start
// brings them into line if the scene camera changed after creation.
bool SceneGizmo::IsOrthographic() const {
    const fig::Camera* camera = m_camera.Get();
    return camera && camera->Orthographic();
}

void SceneGizmo::SetTextColor() {
    if (const Button* button = m_btnProjection.Get())
        if (auto* caption = button->GetComponentInChildren<Text>(true)) caption->SetColor(m_textColor);
    Redraw();
}

// ---- Creation and destruction ----------------------------------------------------------------------

void SceneGizmo::AwakeOverride() {
    // The order of the steps matters: the utility needs the camera from SetupGizmoCamera, and
    // UpdateLayout sizes the boxes from CreateColliders and binds its texture to the material from
    // CreateOutput.
    RuntimeHandlesComponent::InitializeIfRequired(m_appearance);
    if (!m_pivot) m_pivot = GetTransform();
    CreateColliders();
    SetupGizmoCamera();
    m_cameraUtility = IOC::Resolve<IRenderPipelineCameraUtility>();
    if (IRenderPipelineCameraUtility* utility = m_cameraUtility.Get()) {
        utility->SetBackgroundColor(m_camera.Get(), Color(0, 0, 0, 0));
        utility->EnablePostProcessing(m_camera.Get(), false);
        m_postProcessingToken = utility->PostProcessingEnabled().Add(this, &SceneGizmo::OnPostProcessingEnabled);
        utility->ResetCullingMask(m_camera.Get());
    }
    CreateOutput();
    UpdateLayout();
    SnapAlphas();
    Sync();
    FindRunner();
    if (Button* button = m_btnProjection.Get())
        m_buttonToken = button->onClick.Add(this, &SceneGizmo::OnProjectionButtonClick);
    SetTextColor();
    if (!GetComponent<SceneGizmoInput>()) GetSceneObject()->AddComponent<SceneGizmoInput>();
}

// Builds one box per HitBox on a single child object, activated last, when all boxes are in place.
// The boxes start disabled and wait for the pointer to enter the widget.
void SceneGizmo::CreateColliders() {
    SceneObject* object = SceneObject::Create("Colliders", false);
    object->GetTransform()->SetParent(GetTransform(), false);
    object->SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
    for (size_t i = 0; i < m_colliders.size(); ++i) {
        auto* collider = object->AddComponent<BoxCollider>();
        collider->SetEnabled(false);
        m_colliders[i] = collider;
    }
    m_collidersGO = object;
    object->SetActive(true);
}

void SceneGizmo::SetupGizmoCamera() {
    auto* camera = GetComponent<fig::Camera>();
    if (!camera) camera = GetSceneObject()->AddComponent<fig::Camera>();
    m_camera = camera;
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0, 0, 0, 0));
    // The widget is drawn only by its command buffer, never the scene round this object.
    camera->SetCullingMask(0);
    if (const fig::Camera* scene = SceneCamera()) camera->SetOrthographic(scene->Orthographic());
    camera->SetRect(Rect(0, 0, 1, 1));

    // This KuvCamera owns the command buffer that draws the widget into the render texture.
    // m_kuvCamera, made in Init, is a separate one that shows the finished texture as a quad over
    // the scene.
    auto* owner = GetSceneObject()->AddComponent<KuvCamera>();
    owner->SetEvent(CameraEvent::BeforeImageEffects);
    m_kuvGizmoCamera = owner;
    m_gizmoRefreshToken = owner->CommandBufferRefresh().Add(this, &SceneGizmo::OnCommandBufferRefresh);
}

void SceneGizmo::CreateOutput() {
    m_material = std::make_unique<Material>(Shader::Find(kShaderName));
    fig::Camera* scene = SceneCamera();
    if (!scene) return;
    m_outputMesh = RuntimeHandlesComponent::CreateRawImageMesh();
    SceneObject* output = SceneObject::Create("SceneGizmoOutput", false);
    output->GetTransform()->SetParent(scene->GetTransform(), false);
    output->GetTransform()->SetLocalPosition(Vector3(0, 0, m_camera->NearClipPlane()));
    output->AddComponent<MeshFilter>()->SetSharedMesh(m_outputMesh.get());
    auto* renderer = output->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterials({m_material.get()});
    // Only the drawing camera's buffer shows the quad, and only while the gizmo is enabled.
    renderer->SetEnabled(false);
    m_output = output;
    output->SetActive(true);
}

void SceneGizmo::FindRunner() {
    // A ValueAnimator already in the active scene is shared; otherwise one is made under this
    // object. As the runner may be shared, an outdated swing is ignored through m_swingId and the
    // runner itself is not stopped.
    ValueAnimator* runner = Scene::Active().FindObjectOfType<ValueAnimator>();
    if (!runner) {
        SceneObject* run = SceneObject::Create("Run");
        run->GetTransform()->SetParent(GetTransform(), false);
        runner = run->AddComponent<ValueAnimator>();
    }
    m_runner = runner;
}

void SceneGizmo::OnDestroyOverride() {
    if (Button* button = m_btnProjection.Get()) button->onClick.Remove(m_buttonToken);
    ReleaseActiveTool();
    // Cleanup must come before the output is destroyed, since it looks up the quad's renderer
    // there to take it out of the cache.
    Cleanup();
    if (KuvCamera* owner = m_kuvGizmoCamera.Get()) {
        owner->CommandBufferRefresh().Remove(m_gizmoRefreshToken);
        owner->Destroy();
    }
    // The camera lets go of the texture before m_renderTexture frees it below.
    if (fig::Camera* camera = m_camera.Get()) camera->SetTargetTexture({});
    if (SceneObject* output = m_output.Get()) Destroy(output);
    if (SceneObject* colliders = m_collidersGO.Get()) Destroy(colliders);
    if (IRenderPipelineCameraUtility* utility = m_cameraUtility.Get())
        utility->PostProcessingEnabled().Remove(m_postProcessingToken);
    m_material.reset();
    m_renderTexture.reset();
}

// ---- Enabling and drawing --------------------------------------------------------------------------

void SceneGizmo::Start() {
    KuvComponent::Start();
    // The scene camera's projection may have changed since creation. Going through
    // SetIsOrthographic also updates the caption and tells listeners.
    if (const fig::Camera* scene = SceneCamera(); scene && scene->Orthographic() != IsOrthographic())
        SetIsOrthographic(scene->Orthographic());
    Init();
    // Update counts this down by one per frame, so the first two updates redraw even if nothing
    // has changed.
    m_pendingRedraws = 2;
}

void SceneGizmo::OnEnable() {
    if (IsStarted()) Init();
}

void SceneGizmo::OnDisable() { Cleanup(); }

void SceneGizmo::Init() {
    fig::Camera* scene = SceneCamera();
    auto* renderer = m_output ? m_output->GetComponent<MeshRenderer>() : nullptr;
    // A set m_kuvCamera means the gizmo is already being drawn, so repeated calls from Start and
    // OnEnable do not create a second one.
    if (!scene || !renderer || m_kuvCamera.Get()) return;
    // The quad goes to the window's graphics-layer camera when it has one, otherwise to the scene
    // camera.
    fig::Camera* drawing = scene;
    if (auto* layer = Window()->Container().Resolve<IKuvGraphicsLayer>(); layer && layer->Camera())
        if (fig::Camera* overlay = layer->Camera()->Camera()) drawing = overlay;
    // The view may have turned while the gizmo was disabled, so the axis alphas jump to their end
    // values instead of fading.
    SnapAlphas();
    IKuvCamera* owner = nullptr;
    if (auto* graphics = IOC::Resolve<IKuvGraphics>())
        owner = graphics->CreateCamera(drawing, CameraEvent::AfterImageEffects, false, true);
    if (!owner) {
        auto* own = drawing->GetSceneObject()->AddComponent<KuvCamera>();
        own->SetEvent(CameraEvent::AfterImageEffects);
        own->CreateRenderersCache();
        owner = own;
    }
    m_kuvCamera = owner;
    if (IRenderersCache* cache = owner->RenderersCache()) {
        cache->Add(renderer, false, false);
        cache->Refresh();
    }
    Redraw();
    if (Button* button = m_btnProjection.Get()) button->GetSceneObject()->SetActive(true);
}

void SceneGizmo::Cleanup() {
    // The renderer leaves the cache while its owner still exists. m_kuvCamera is then emptied, so
    // the call from OnDestroyOverride after OnDisable has nothing left to release, and Init can
    // run again.
    if (IKuvCamera* owner = m_kuvCamera.Get()) {
        if (IRenderersCache* cache = owner->RenderersCache())
            if (auto* renderer = m_output ? m_output->GetComponent<MeshRenderer>() : nullptr) cache->Remove(renderer);
        owner->Destroy();
    }
    m_kuvCamera = {};
    if (Button* button = m_btnProjection.Get()) button->GetSceneObject()->SetActive(false);
}

void SceneGizmo::Redraw() {
    fig::Camera* camera = m_camera.Get();
    KuvCamera* owner = m_kuvGizmoCamera.Get();
    if (!camera || !owner) return;
    camera->SetEnabled(true);
    owner->RefreshCommandBuffer();
}

void SceneGizmo::OnCommandBufferRefresh(IKuvCamera* owner) {
    RuntimeHandlesComponent* appearance = m_appearance.Get();
    const fig::Camera* camera = m_camera.Get();
    CommandBuffer* buffer = owner ? owner->CommandBuffer() : nullptr;
    if (!appearance || !camera || !buffer) return;
    // The widget keeps the identity rotation and stays on the world axes; it seems to turn because
    // Sync gives the gizmo camera the scene camera's rotation.
    appearance->DoSceneGizmo(*buffer, m_propertyBlocks, *camera, m_gizmoPosition, Quaternion::Identity,
                             m_selectedAxis, GizmoScale(), m_textColor, m_xAlpha, m_yAlpha, m_zAlpha);
}

void SceneGizmo::OnPostProcessingEnabled(fig::Camera* camera, bool) {
    if (camera != m_camera.Get()) return;
    UpdateLayout();
    Redraw();
}

// ---- Layout and hit boxes --------------------------------------------------------------------------

Rect SceneGizmo::ViewRect() const {
    // Places the widget in screen pixels. Anchor and pivot y count down from the top, while the
    // result's y is the bottom edge: with an 800 by 600 view at the origin, a scaled size of 100
    // by 100, anchor (1, 0) and pivot (1, 0), left is 800 - 100 = 700 and bottom is 600 - (0 +
    // 100) = 500, the top right corner.
    const fig::Camera* scene = SceneCamera();
    const Rect r = scene ? scene->PixelRect() : Rect();
    const Vector2 s = m_size * GizmoScale();
    const float left = r.x + r.width * m_anchor.x - s.x * m_pivotPoint.x;
    const float bottom = r.y + r.height - (r.height * m_anchor.y + s.y * (1 - m_pivotPoint.y));
    return Rect(left, bottom, s.x, s.y);
}

Vector2 SceneGizmo::ScreenPointToViewPoint(Vector2 screenPoint) const {
    // The origin moves to the widget's lower left corner with no clamping, so a point outside
    // gives coordinates that Update's Contains test rejects. With the rectangle at (700, 500), the
    // point (750, 560) becomes (50, 60).
    const Rect rect = ViewRect();
    return Vector2(screenPoint.x - rect.x, screenPoint.y - rect.y);
}

void SceneGizmo::UpdateLayout() {
    const fig::Camera* scene = SceneCamera();
    fig::Camera* camera = m_camera.Get();
    // These are recorded before the early return, so Sync compares with what was last seen and
    // does not ask for a layout each frame while one is impossible.
    m_screenWidth = float(Screen::Width());
    m_screenHeight = float(Screen::Height());
    m_cameraPixelRect = scene ? scene->PixelRect() : Rect();
    m_scale = GizmoScale();
    if (!scene || !camera || camera->PixelRect().width <= 0 || camera->PixelRect().height <= 0) return;
    camera->SetDepth(scene->Depth() + 1);
    const Vector2 s = m_size * m_scale;
    // At least one pixel each way, since a small scale can truncate to zero: 0.5 becomes 0, then
    // 1. The material gets the unrounded size.
    const int width = std::max(1, int(s.x)), height = std::max(1, int(s.y));
    auto texture = std::make_unique<RenderTexture>(width, height, 24);
    texture->SetFilterMode(FilterMode::Point);
    texture->SetAntiAliasing(std::max(1, QualitySettings::AntiAliasing()));
    if (Material* material = m_material.get()) {
        material->SetMainTexture(texture.get());
        material->SetFloat("_Width", s.x);
        material->SetFloat("_Height", s.y);
        material->SetVector("_PivotAndAnchor", Vector4(m_pivotPoint.x, m_pivotPoint.y, m_anchor.x, m_anchor.y));
    }
    // The camera takes the new target before the assignment below frees the old texture.
    camera->SetTargetTexture(texture.get());
    m_renderTexture = std::move(texture);
    m_aspect = camera->Aspect();
    // Sized after the new target, whose height sets the widget's screen scale.
    InitColliders();
}

void SceneGizmo::InitColliders() {
    const fig::Camera* camera = m_camera.Get();
    SceneObject* object = m_collidersGO.Get();
    if (!camera || !object) return;
    const Transform& self = *GetTransform();
    // The widget sits a fixed distance ahead of this object, which also carries the camera, so a
    // change of rotation moves it and the boxes have to be placed again.
    m_gizmoPosition = self.Position() + self.Forward() * kGizmoDistance;
    const float s = RuntimeHandlesComponent::GetScreenScale(m_gizmoPosition, *camera) * GizmoScale();
    object->GetTransform()->SetPosition(m_gizmoPosition);
    // The parent turns with the view, so the world rotation is reset to keep the boxes on the
    // world axes, as the widget is drawn.
    object->GetTransform()->SetRotation(Quaternion::Identity);
    for (size_t i = 0; i < m_colliders.size(); ++i) {
        BoxCollider* collider = m_colliders[i].Get();
        if (!collider) continue;
        collider->SetSize(kHitBoxes[i].size * s);
        collider->SetCenter(kHitBoxes[i].centre * s);
    }
}

void SceneGizmo::EnableColliders() {
    const float alphas[] = {m_xAlpha, m_yAlpha, m_zAlpha};
    for (size_t i = 0; i < m_colliders.size(); ++i) {
        BoxCollider* collider = m_colliders[i].Get();
        if (!collider) continue;
        // Right/left boxes belong to x, up/down to y, forward/backward to z.
        const Vector3 axis = kHitBoxes[i].axis;
        const float alpha = i == size_t(HitBox::Centre) ? 1.0f : axis.x != 0 ? alphas[0] : axis.y != 0 ? alphas[1] : alphas[2];
        // Only a fully visible axis can be hit. The exact comparison works because UpdateAlpha
        // clamps to 1.0f; at 0.9 both boxes of the axis stay off.
        collider->SetEnabled(alpha == 1.0f);
    }
}

void SceneGizmo::DisableColliders() {
    for (const Ref<BoxCollider>& collider : m_colliders)
        if (collider) collider->SetEnabled(false);
}

void SceneGizmo::HitTest() {
    const fig::Camera* camera = m_camera.Get();
    const Pointer* pointer = Window() ? Window()->GetPointer() : nullptr;
    if (!camera || !pointer) return;
    const Vector2 point = ScreenPointToViewPoint(pointer->ScreenPoint());
    const Ray ray = camera->ScreenPointToRay(Vector3(point.x, point.y, 0));
    const float maxDistance = kGizmoDistance * (m_gizmoPosition - camera->GetTransform()->Position()).Magnitude();
    float nearest = maxDistance;
    Vector3 selected;
    for (size_t i = 0; i < m_colliders.size(); ++i) {
        BoxCollider* collider = m_colliders[i].Get();
        RaycastHit hit;
        // nearest shrinks with each hit, so the closest enabled box wins where an arm and the
        // centre cube overlap; on equal distances the box earlier in the table stays.
        if (!collider || !collider->Enabled() || !collider->Raycast(ray, hit, nearest) || hit.distance >= nearest)
            continue;
        nearest = hit.distance;
        selected = kHitBoxes[i].axis;
    }
    Select(selected);
}

void SceneGizmo::Select(const Vector3& axis) {
    if (axis == m_selectedAxis) return;
    m_selectedAxis = axis;
    Redraw();
}

// ---- Per frame -------------------------------------------------------------------------------------

bool SceneGizmo::Sync() {
    const fig::Camera* scene = SceneCamera();
    fig::Camera* camera = m_camera.Get();
    if (!scene || !camera) return false;
    bool changed = false;
    if (float(Screen::Width()) != m_screenWidth || float(Screen::Height()) != m_screenHeight ||
        !(scene->PixelRect() == m_cameraPixelRect) || GizmoScale() != m_scale) {
        UpdateLayout();
        changed = true;
    }
    if (camera->Aspect() != m_aspect) {
        m_aspect = camera->Aspect();
        changed = true;
    }
    // Depth sets only the drawing order, so fixing it is not reported as a change.
    if (camera->Depth() != scene->Depth() + 1) camera->SetDepth(scene->Depth() + 1);
    // Only the rotation is copied: the widget turns with the view while the gizmo object keeps its
    // own position.
    const Quaternion rotation = scene->GetTransform()->Rotation();
    if (!(camera->GetTransform()->Rotation() == rotation)) {
        camera->GetTransform()->SetRotation(rotation);
        changed = true;
    }
    return changed;
}

bool SceneGizmo::UpdateAlpha(float& alpha, const Vector3& forward, const Vector3& axis, float delta) {
    const float before = alpha;
    // An axis pointing nearly along the view, towards or away from it, fades out; others fade in.
    // Once an alpha rests at 0 or 1 the result is false, so a settled gizmo is not redrawn for it.
    if (std::fabs(Vector3::Dot(forward, axis)) > kEndOnDot) alpha = std::max(0.0f, alpha - delta);
    else alpha = std::min(1.0f, alpha + delta);
    return alpha != before;
}

bool SceneGizmo::UpdateAlphas(float delta) {
    const fig::Camera* scene = SceneCamera();
    if (!scene) return false;
    const Vector3 forward = scene->GetTransform()->Forward();
    // Each axis is updated before the results are joined; calling inside the || would skip y and z
    // once x had changed.
    const bool x = UpdateAlpha(m_xAlpha, forward, Vector3::Right, delta);
    const bool y = UpdateAlpha(m_yAlpha, forward, Vector3::Up, delta);
    const bool z = UpdateAlpha(m_zAlpha, forward, Vector3::Forward, delta);
    return x || y || z;
}

// The alphas range from 0 to 1, so a step of 1 reaches either end at once.
void SceneGizmo::SnapAlphas() { UpdateAlphas(1.0f); }

void SceneGizmo::ReleaseActiveTool() {
    const IKuv* editor = Editor();
    RuntimeTools* tools = editor ? editor->Tools() : nullptr;
    if (tools && tools->ActiveTool().Get() == this) tools->SetActiveTool({});
}

void SceneGizmo::OnWindowDeactivated() { ReleaseActiveTool(); }

void SceneGizmo::Update() {
    const bool changed = Sync();
    // The step is the share of the fade time that passed: with a duration of 0.2 s, a 0.02 s frame
    // moves an alpha by 0.1.
    const bool faded = UpdateAlphas(Time::DeltaTime() / m_animationDuration);
    if (changed || faded) {
        InitColliders();
        if (m_mouseOver) EnableColliders();
    }
    if (changed || faded || m_mouseOver || m_projectionChanged || m_pendingRedraws > 0) {
        m_projectionChanged = false;
        m_pendingRedraws = std::max(0, m_pendingRedraws - 1);
        Redraw();
    }

    const IKuv* editor = Editor();
    RuntimeTools* tools = editor ? editor->Tools() : nullptr;
    RuntimeWindow* window = Window();
    if (!tools || !window) return;
    const Ref<Object> active = tools->ActiveTool();
    if (tools->IsViewing() || (active && active.Get() != this)) {
        // While the camera is moved or another tool is active, hovering is suspended: the
        // highlight goes, but m_mouseOver keeps its value for when it resumes.
        Select(Vector3::Zero);
        return;
    }
    const Pointer* pointer = window->GetPointer();
    const fig::Camera* camera = m_camera.Get();
    const bool over = pointer && camera && camera->PixelRect().Contains(ScreenPointToViewPoint(pointer->ScreenPoint())) &&
                      IsWindowActive() && window->IsPointerOver();
    if (over) {
        if (!m_mouseOver || changed) {
            InitColliders();
            EnableColliders();
        }
        HitTest();
        // Holding the active tool while an axis is highlighted keeps
        // RuntimeSelectionInputBase::IsPointerFree false, so a click on the widget does not also
        // select an object behind it, and RuntimeToolsInput ignores its keys.
        if (m_selectedAxis != Vector3::Zero) tools->SetActiveTool(Ref<Object>(this));
        else ReleaseActiveTool();
        m_mouseOver = true;
    } else if (m_mouseOver) {
        DisableColliders();
        ReleaseActiveTool();
        Select(Vector3::Zero);
        m_mouseOver = false;
    }
}

// ---- Clicks, swing and projection ------------------------------------------------------------------

void SceneGizmo::Click() {
    if (m_selectedAxis == Vector3::Zero) return;
    if (m_selectedAxis == Vector3::One) {
        SetIsOrthographic(!IsOrthographic());
        Redraw();
        return;
    }
    // The camera looks against the chosen axis: the right box, axis (1, 0, 0), gives the direction
    // (-1, 0, 0), and OnSwingStep ends with the camera on the +x side of the pivot.
    ChangeOrientation(-m_selectedAxis);
}

void SceneGizmo::ChangeOrientation(const Vector3& axis) {
    fig::Camera* scene = SceneCamera();
    if (!m_runner) FindRunner(); // the runner found on creation may have gone with its object
    ValueAnimator* runner = m_runner.Get();
    if (!scene || !runner) return;
    // Only the first of several overlapping swings announces itself. A second click raises
    // m_swingId, say from 1 to 2, so the callbacks of swing 1 fail their id test and OnSwingDone
    // runs once, for the latest.
    if (!m_isSwinging) m_orientationChanging.Invoke();
    const unsigned id = ++m_swingId;
    m_isSwinging = true;
    const Transform* pivot = m_pivot.Get();
    const Vector3 p = pivot ? pivot->Position() : GetTransform()->Position();
    // Measured once, so the camera keeps this distance from the pivot through the whole swing.
    const float distance = (scene->GetTransform()->Position() - p).Magnitude();
    const Quaternion from = scene->GetTransform()->Rotation();
    const Quaternion to = Quaternion::LookRotation(axis, m_up);
    ValueAnimation swing;
    swing.From = 0;
    swing.To = 1;
    swing.Duration = kSwingDuration;
    swing.OnUpdate = Delegate<void(float)>::Owned(this, [this, id, from, to, p, distance](float t) {
        if (id == m_swingId) OnSwingStep(t, from, to, p, distance);
    });
    swing.OnDone = Delegate<void()>::Owned(this, [this, id] {
        if (id == m_swingId) OnSwingDone();
    });
    runner->Run(std::move(swing));
}

void SceneGizmo::OnSwingStep(float t, Quaternion from, Quaternion to, Vector3 pivot, float distance) {
    fig::Camera* scene = SceneCamera();
    if (!scene) return;
    const Quaternion q = ValueAnimationStep::Interpolate(from, to, EaseOutCubic(t));
    // The position follows from the rotation: a step back from the pivot along the view direction.
    // With no rotation and a distance of 10 that is pivot + (0, 0, -10).
    scene->GetTransform()->SetPosition(pivot + q * (Vector3(0, 0, -1) * distance));
    scene->GetTransform()->SetRotation(q);
}

void SceneGizmo::OnSwingDone() {
    // Cleared before the event below, so a listener that starts another swing has it announced as
    // a new one.
    m_isSwinging = false;
    DisableColliders();
    InitColliders();
    if (m_mouseOver) EnableColliders();
    m_orientationChanged.Invoke();
}

void SceneGizmo::SetIsOrthographic(bool value) {
    m_projectionChanged = true;
    if (fig::Camera* camera = m_camera.Get()) camera->SetOrthographic(value);
    if (fig::Camera* scene = SceneCamera()) scene->SetOrthographic(value);
    SetCaption(value);
    m_projectionChangedEvent.Invoke();
    // The screen scale is computed from the camera whose projection has just changed, so the boxes
    // are fitted again.
    InitColliders();
}

void SceneGizmo::SetCaption(bool orthographic) {
    const Button* button = m_btnProjection.Get();
    if (auto* caption = button ? button->GetComponentInChildren<Text>(true) : nullptr)
        caption->SetText(orthographic ? "Ortho" : "Persp");
}

void SceneGizmo::OnProjectionButtonClick() {
    // The button toggles from the scene camera's state, so it still flips what the user sees if
    // other code changed that camera alone.
    const fig::Camera* scene = SceneCamera();
    if (scene) SetIsOrthographic(!scene->Orthographic());
}

} // namespace fig::editor
