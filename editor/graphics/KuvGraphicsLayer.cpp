/*
 * Builds and maintains a second camera that draws editor graphics on top of a window camera's
 * picture. Awake links the window and the drawing service, then PrepareOverlayCamera copies the
 * window camera's object, strips it, asks the service for a KuvCamera on it and chooses between
 * texture output and a depth-only clear. From then on KeepInStep carries the window camera's
 * settings over, per frame and on resize. The copy stays inactive until it is configured, so its
 * components wake with their final settings.
 */
#include "editor/graphics/KuvGraphicsLayer.h"

#include "editor/core/CameraLayerSettings.h"
#include "editor/core/IKuv.h"
#include "editor/core/IOC.h"
#include "editor/core/RenderPipelineInfo.h"
#include "platform/core/Destroy.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

namespace fig::editor {

FIG_DEFINE_TYPE(KuvGraphicsLayer, t) {
    t.Priority(-55).Field("m_output", &KuvGraphicsLayer::m_output);
}

namespace {
// On the built-in pipeline the overlay draws before image effects; scriptable pipelines would run
// it after the opaque ones.
CameraEvent OverlayEvent() {
    return RenderPipelineInfo::Type() == RPType::Standard ? CameraEvent::BeforeImageEffects
                                                          : CameraEvent::AfterImageEffectsOpaque;
}

// A render-texture camera survives the stripping because UseRenderTextureCamera either reuses the
// copied one or removes it itself.
bool Kept(const Component* component) {
    return dynamic_cast<const Transform*>(component) || dynamic_cast<const Camera*>(component) ||
           dynamic_cast<const RenderTextureCamera*>(component);
}

// Leaves the copy with only its transform, camera and render-texture camera.
void Strip(SceneObject& copy) {
    Transform* transform = copy.GetTransform();
    // Children go from the last index down, since each immediate destroy shortens the list that
    // ChildCount reports.
    for (int i = transform->ChildCount(); i-- > 0;) DestroyImmediate(transform->GetChild(i)->GetSceneObject());
    const std::vector<Component*> components = copy.Components();
    for (size_t i = components.size(); i-- > 0;)
        if (!Kept(components[i])) DestroyImmediate(components[i]);
}
} // namespace

// ---- Lifecycle ---------------------------------------------------------------------------------

void KuvGraphicsLayer::Awake() {
    RuntimeCameraWindow* window = GetComponent<RuntimeCameraWindow>();
    m_window = window;
    if (!window) return;
    window->Container().RegisterFallback<IKuvGraphicsLayer>(this);
    window->CameraResized().Add(this, &KuvGraphicsLayer::KeepInStep);
    m_graphics = IOC::Resolve<IKuvGraphics>();
    const IKuv* editor = window->Editor();
    // With a maximum of 4, index 3 passes and index 4 logs the error. The overlay camera is built
    // either way.
    if (editor && window->Index() >= editor->GetCameraLayerSettings().MaxGraphicsLayers)
        Log::Error("m_editorWindow.Index >= m_editorWindow.Editor.CameraLayerSettings.MaxGraphicsLayers");
    PrepareOverlayCamera();
}

void KuvGraphicsLayer::LateUpdate() {
    KeepInStep();
}

void KuvGraphicsLayer::OnDestroy() {
    if (RuntimeCameraWindow* window = m_window.Get()) {
        window->Container().UnregisterFallback<IKuvGraphicsLayer>(this);
        window->CameraResized().Remove(this, &KuvGraphicsLayer::KeepInStep);
    }
    // CreateCamera leaves ownership with this class, so the KuvCamera is destroyed here, ahead of
    // the overlay object it sits on.
    if (IKuvCamera* camera = m_graphicsCamera.Get()) camera->Destroy();
    if (fig::Camera* overlay = m_camera.Get()) fig::Destroy(overlay->GetSceneObject());
    m_overlayMaterial.reset();
}

// ---- Overlay camera ----------------------------------------------------------------------------

void KuvGraphicsLayer::PrepareOverlayCamera() {
    fig::Camera* windowCamera = m_window->Camera();
    if (!windowCamera) return;
    // Nothing on the copy may wake while it is being stripped.
    SceneObject* windowObject = windowCamera->GetSceneObject();
    // The copy inherits the inactive state. The window object's own state is kept here and put
    // back once the overlay is configured, so an inactive window stays inactive.
    const bool active = windowObject->ActiveSelf();
    windowObject->SetActive(false);
    fig::Camera* overlay = CopyWindowCamera(*windowCamera);
    m_camera = overlay;
    overlay->SetDepth(windowCamera->Depth() + 1);
    overlay->SetCullingMask(0);
    // If no drawing service was resolved the overlay camera still exists, but m_graphicsCamera
    // stays empty and Camera() returns null.
    if (IKuvGraphics* graphics = m_graphics.Get())
        m_graphicsCamera = graphics->CreateCamera(overlay, OverlayEvent(), true, true);
    UseRenderTextureCamera(*overlay, overlay->GetComponent<editor::RenderTextureCamera>());
    overlay->SetAllowHDR(false);
    overlay->SetProjectionMatrix(windowCamera->ProjectionMatrix());
    windowObject->SetActive(active);
    overlay->GetSceneObject()->SetActive(true);
}

fig::Camera* KuvGraphicsLayer::CopyWindowCamera(fig::Camera& windowCamera) {
    Transform* windowTransform = windowCamera.GetTransform();
    const IKuv* editor = m_window->Editor();
    // A stereo camera renders both eyes from its own pose: the overlay stands beside it.
    const bool beside = editor && editor->IsVR() && windowCamera.StereoEnabled();
    SceneObject* copy =
        Instantiate(windowCamera.GetSceneObject(), beside ? windowTransform->Parent() : windowTransform, false);
    if (beside) copy->GetTransform()->SetSiblingIndex(windowTransform->GetSiblingIndex() + 1);
    Strip(*copy);
    copy->SetTag("Untagged");
    // With an identity local pose a child overlay coincides with the window camera and follows its
    // moves through the hierarchy, which is why KeepInStep copies no pose.
    copy->GetTransform()->SetLocalPositionAndRotation(Vector3::Zero, Quaternion::Identity);
    copy->GetTransform()->SetLocalScale(Vector3::One);
    copy->SetName(CameraName);
    return copy->GetComponent<fig::Camera>();
}

// Picks one of three outcomes: reuse the copied render-texture camera, create a new one, or render
// without a texture and remove the copied one.
void KuvGraphicsLayer::UseRenderTextureCamera(fig::Camera& overlay, editor::RenderTextureCamera* copied) {
    if (m_window->UsesRenderTextures()) {
        if (copied) copied->SetOverlayMaterial(MakeOverlayMaterial());
        else CreateRenderTextureCamera(overlay);
        overlay.SetClearFlags(CameraClearFlags::SolidColor);
        overlay.SetBackgroundColor(Color(0, 0, 0, 0));
        if (copied) m_renderTextureCamera = copied;
        return;
    }
    if (copied) DestroyImmediate(copied);
    overlay.SetClearFlags(CameraClearFlags::Depth);
}

void KuvGraphicsLayer::CreateRenderTextureCamera(fig::Camera& overlay) {
    SceneObject* object = overlay.GetSceneObject();
    const bool active = object->ActiveSelf();
    // The component must not wake before its output root and material are set. Coming from
    // PrepareOverlayCamera the object is inactive already, and it stays so afterwards.
    object->SetActive(false);
    auto* renderTextureCamera = object->AddComponent<editor::RenderTextureCamera>();
    // The root is m_output if set, else the Scene window's transform, else this window's own; the
    // cast gives null when that transform is no RectTransform.
    fig::RectTransform* root = m_output.Get();
    if (!root) {
        const IKuv* editor = m_window->Editor();
        const RuntimeWindow* sceneWindow = editor ? editor->GetWindow(RuntimeWindowType::Scene) : nullptr;
        root = dynamic_cast<fig::RectTransform*>((sceneWindow ? sceneWindow : m_window.Get())->GetTransform());
    }
    renderTextureCamera->SetOutputRoot(root);
    renderTextureCamera->SetOverlayMaterial(MakeOverlayMaterial());
    object->SetActive(active);
    m_renderTextureCamera = renderTextureCamera;
}

// The layer owns the material and gives out a bare pointer. A second call would free the first
// material, so its users must then take the new one.
fig::Material* KuvGraphicsLayer::MakeOverlayMaterial() {
    m_overlayMaterial = std::make_unique<fig::Material>(Shader::Find(OverlayShaderName));
    m_overlayMaterial->SetName(OverlayShaderName);
    m_overlayMaterial->SetHideFlags(HideFlags::HideAndDontSave);
    return m_overlayMaterial.get();
}

// ---- Keeping in step ---------------------------------------------------------------------------

void KuvGraphicsLayer::KeepInStep() {
    fig::Camera* overlay = m_camera.Get();
    const RuntimeCameraWindow* window = m_window.Get();
    const fig::Camera* windowCamera = window ? window->Camera() : nullptr;
    if (!overlay || !windowCamera) return;
    if (editor::RenderTextureCamera* renderTextureCamera = m_renderTextureCamera.Get())
        renderTextureCamera->TryResize(true);
    overlay->SetDepth(windowCamera->Depth() + 1);
    overlay->SetFieldOfView(windowCamera->FieldOfView());
    overlay->SetOrthographic(windowCamera->Orthographic());
    overlay->SetOrthographicSize(windowCamera->OrthographicSize());
    overlay->SetRect(windowCamera->ViewportRect());
    if (overlay->Enabled() != windowCamera->Enabled()) overlay->SetEnabled(windowCamera->Enabled());
    // A collapsed viewport such as 800 x 0 has no aspect ratio to build a projection from, so the
    // overlay keeps its previous matrix.
    if (windowCamera->PixelWidth() > 0 && windowCamera->PixelHeight() > 0)
        overlay->SetProjectionMatrix(windowCamera->ProjectionMatrix());
}

} // namespace fig::editor
