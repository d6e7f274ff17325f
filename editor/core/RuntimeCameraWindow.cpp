/*
 * Fits a camera to the view root of a window and prepares it for the editor. AwakeOverride and
 * SetCamera trim the culling mask and register the camera; OnDestroyOverride and the next
 * SetCamera undo this while m_camera still refers to the old one. OnEnable and Update compare the
 * view root with its last known place, and a change runs through HandleResize and
 * ViewRootScreenCorners to ResizeCamera, which raises the resize event. Mask changes and the
 * resize check do nothing without an editor.
 */
#include "editor/core/RuntimeCameraWindow.h"

#include "editor/core/CameraLayerSettings.h"
#include "editor/core/IKuv.h"
#include "editor/core/IKuvGraphics.h"
#include "editor/core/IKuvGraphicsLayer.h"
#include "editor/core/IOC.h"
#include "editor/core/IRenderTextureCamera.h"
#include "editor/core/RenderPipelineInfo.h"
#include "platform/core/Destroy.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace fig::editor {

FIG_DEFINE_TYPE(RuntimeCameraWindow, t) {
    t.Field("m_renderTextureUsage", &RuntimeCameraWindow::m_renderTextureUsage)
        .Field("m_camera", &RuntimeCameraWindow::m_camera)
        .Field("m_cameraDepth", &RuntimeCameraWindow::m_cameraDepth);
}

namespace {
// The layers a window camera keeps: everything but the editor's own layers, with the all-scenes
// layer back in.
uint32_t KeptLayers(const CameraLayerSettings& settings) {
    // The "& 31" keeps the shift inside 32 bits, since a larger shift is undefined: layer 5 gives
    // bit value 32, and layer 37 would give the same.
    return settings.RaycastMask() | (1u << (static_cast<unsigned>(settings.AllScenesLayer) & 31u));
}
} // namespace

// ---- Creation and destruction ------------------------------------------------------------------

void RuntimeCameraWindow::AwakeOverride() {
    // Runs first because it finds the view root and canvas that resizing reads. A window without a
    // camera stops after it and is set up by SetCamera later.
    RuntimeWindow::AwakeOverride();
    if (!m_camera) return;
    if (Image* image = GetComponent<Image>()) {
        Color color = image->GetColor();
        // Only the alpha changes: the image keeps its colour but no longer covers the camera's
        // picture.
        color.a = 0.0f;
        image->SetColor(color);
    }
    // The component is gone before the remaining steps. A Pointer already linked to it reads null
    // through its ServiceLink and returns screen points unchanged.
    if (!UsesRenderTextures()) DestroyRenderTextureCamera();
    RenderPipelineInfo::XRFix(m_camera.Get());
    SetCullingMask();
    RegisterGraphicsCamera();
}

void RuntimeCameraWindow::OnDestroyOverride() {
    // Both steps need m_camera, and the mask also needs the editor, so they come before the base
    // class unregisters the window.
    ResetCullingMask();
    UnregisterGraphicsCamera();
    RuntimeWindow::OnDestroyOverride();
}

bool RuntimeCameraWindow::UsesRenderTextures() const {
    // Usage Off gives false even when the pipeline setting forces render textures.
    return m_renderTextureUsage == editor::RenderTextureUsage::On ||
           (m_renderTextureUsage == editor::RenderTextureUsage::UsePipelineSettings &&
            RenderPipelineInfo::ForceUseRenderTextures());
}

void RuntimeCameraWindow::DestroyRenderTextureCamera() {
    if (!m_camera) return;
    if (auto* renderTextureCamera = m_camera->GetSceneObject()->GetComponent<IRenderTextureCamera>())
        DestroyImmediate(dynamic_cast<fig::Object*>(renderTextureCamera));
}

// ---- Camera ------------------------------------------------------------------------------------

fig::Camera* RuntimeCameraWindow::Camera() const {
    return m_camera.Get();
}

void RuntimeCameraWindow::SetCamera(fig::Camera* camera) {
    Log::Info("设置相机");
    if (camera == m_camera.Get()) return;
    if (m_camera) {
        // The helpers act on m_camera, so they must run before it is overwritten, or the old
        // camera would keep its trimmed mask and its registration.
        ResetCullingMask();
        UnregisterGraphicsCamera();
    }
    m_camera = camera;
    if (!camera) return;
    SetCullingMask();
    if (WindowType() == RuntimeWindowType::Scene) RegisterGraphicsCamera();
    RenderPipelineInfo::XRFix(camera);
    camera->SetDepth(static_cast<float>(m_cameraDepth));
}

void RuntimeCameraWindow::SetCameraDepth(int depth) {
    // Stored even without a camera, so that SetCamera can apply it to one assigned later.
    m_cameraDepth = depth;
    if (m_camera) m_camera->SetDepth(static_cast<float>(depth));
}

// ---- Graphics service --------------------------------------------------------------------------

IKuvCamera* RuntimeCameraWindow::GetGraphicsCamera() {
    // A layer in the window's own container wins over the shared service, and this path works
    // without a window camera.
    if (IKuvGraphicsLayer* layer = Container().Resolve<IKuvGraphicsLayer>()) return layer->Camera();
    IKuvGraphics* graphics = IOC::Resolve<IKuvGraphics>();
    if (!graphics || !m_camera) return nullptr;
    return graphics->GetOrCreateCamera(m_camera.Get(), CameraEvent::AfterImageEffectsOpaque);
}

void RuntimeCameraWindow::RegisterGraphicsCamera() {
    IKuvGraphics* graphics = IOC::Resolve<IKuvGraphics>();
    if (graphics && m_camera) graphics->RegisterCamera(m_camera.Get());
}

void RuntimeCameraWindow::UnregisterGraphicsCamera() {
    IKuvGraphics* graphics = IOC::Resolve<IKuvGraphics>();
    if (graphics && m_camera) graphics->UnregisterCamera(m_camera.Get());
}

// ---- Culling mask ------------------------------------------------------------------------------

void RuntimeCameraWindow::SetCullingMask() {
    SetCullingMask(m_camera.Get());
}

void RuntimeCameraWindow::ResetCullingMask() {
    ResetCullingMask(m_camera.Get());
}

void RuntimeCameraWindow::SetCullingMask(fig::Camera* camera) {
    if (!camera || !Editor()) return;
    // The AND only clears bits, so a layer the camera already had off stays off. In four bits,
    // mask 1101 with kept layers 0111 becomes 0101.
    camera->SetCullingMask(camera->CullingMask() & KeptLayers(Editor()->GetCameraLayerSettings()));
}

void RuntimeCameraWindow::ResetCullingMask(fig::Camera* camera) {
    if (!camera || !Editor()) return;
    // Turns on the layers outside the kept set and leaves the kept ones as the camera has them. In
    // four bits, mask 0101 with kept layers 0111 becomes 1101.
    camera->SetCullingMask(camera->CullingMask() | ~KeptLayers(Editor()->GetCameraLayerSettings()));
}

// ---- Resizing ----------------------------------------------------------------------------------

void RuntimeCameraWindow::OnEnable() {
    // A canvas lays itself out over the screen when it first draws: a window enabled before that
    // (in the scene's first frame) would size its camera from the canvas' default rect.
    if (fig::Canvas* canvas = Canvas()) canvas->RootCanvas()->Refresh();
    CheckResize();
}

void RuntimeCameraWindow::Update() {
    RuntimeWindow::Update();
    CheckResize();
}

void RuntimeCameraWindow::CheckResize() {
    RectTransform* viewRoot = ViewRoot();
    if (!Editor() || !m_camera || !viewRoot) return;
    const Rect rect = viewRoot->GetRect();
    const Vector3 position = viewRoot->Position();
    // The position counts too, since a window moved without changing size needs a new pixel
    // rectangle. Equal values end the check here, so a still window raises no resize event from
    // it.
    if (rect == m_lastViewRootRect && position == m_lastViewRootPosition) return;
    HandleResize();
    m_lastViewRootRect = rect;
    m_lastViewRootPosition = position;
}

void RuntimeCameraWindow::HandleResize() {
    std::array<Vector3, 4> corners;
    if (!m_camera || !ViewRootScreenCorners(corners)) return;
    const Vector3& bottomLeft = corners[0];
    // Corners run from bottom left to top left to top right. With (100, 50), (100, 350) and (500,
    // 350), the rectangle starts at (100, 50) and is 400 wide and 300 high.
    ResizeCamera(Rect(bottomLeft.x, bottomLeft.y, corners[2].x - bottomLeft.x, corners[1].y - bottomLeft.y));
}

bool RuntimeCameraWindow::ViewRootScreenCorners(std::array<Vector3, 4>& corners) const {
    RectTransform* viewRoot = ViewRoot();
    fig::Canvas* canvas = Canvas();
    if (!viewRoot || !canvas) return false;
    viewRoot->GetWorldCorners(corners);
    switch (canvas->RootCanvas()->GetRenderMode()) {
    // On an overlay canvas world units are already screen pixels, so the corners need no
    // conversion.
    case RenderMode::ScreenSpaceOverlay: return true;
    case RenderMode::ScreenSpaceCamera: {
        const fig::Camera* canvasCamera = canvas->RootCanvas()->WorldCamera();
        // A canvas drawn by this same camera is laid out over the camera's rectangle, so sizing
        // the camera from it would feed back into itself.
        if (canvasCamera == m_camera.Get()) return false;
        // These corners are world positions in front of the canvas camera and become pixels only
        // when projected through it.
        for (Vector3& corner : corners)
            corner = RectTransformUtility::WorldToScreenPoint(canvasCamera, corner);
        return true;
    }
    // The caller then leaves the camera's pixel rectangle as it is.
    case RenderMode::WorldSpace: return false;
    }
    return false;
}

void RuntimeCameraWindow::ResizeCamera(const Rect& pixelRect) {
    // HandleResize has checked m_camera before calling; another caller must do the same. The event
    // follows the change, so listeners read the new rectangle.
    m_camera->SetPixelRect(pixelRect);
    m_cameraResized();
}

} // namespace fig::editor
