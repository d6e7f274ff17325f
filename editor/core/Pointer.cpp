/*
 * Turns the position of input pointer 0 into a point and a ray for the window's camera. Init
 * caches the canvas and render-texture links, ScreenPointToViewPoint uses them to convert, and
 * ScreenPoint, Ray and WorldToScreenPoint go through that conversion. The window's camera is read
 * anew on use, but its render-texture camera is cached, so Init must run again after the window
 * gets another camera.
 */
#include "editor/core/Pointer.h"

#include <limits>

#include "editor/core/IInput.h"
#include "editor/core/IKuv.h"
#include "editor/core/RuntimeWindow.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace fig::editor {

FIG_DEFINE_TYPE(Pointer, t) {
    t.Field("m_clampToCameraPixelRect", &Pointer::m_clampToCameraPixelRect).Field("m_window", &Pointer::m_window);
}

void Pointer::Awake() {
    Init();
}

void Pointer::Start() {
    // Repeats the lookups, so a camera the window received since Awake is picked up.
    Init();
}

void Pointer::Init() {
    if (!m_window) m_window = GetComponent<RuntimeWindow>();
    m_canvas = GetComponentInParent<Canvas>(true);
    const Camera* camera = m_window ? m_window->Camera() : nullptr;
    m_renderTextureCamera = camera ? camera->GetSceneObject()->GetComponent<IRenderTextureCamera>() : nullptr;
    // The scaler matters only for render-texture output; otherwise the conversion returns before
    // reading it.
    m_canvasScaler = m_renderTextureCamera.Get() ? GetComponentInParent<CanvasScaler>(true) : nullptr;
}

RuntimeWindow* Pointer::Window() const {
    return m_window.Get();
}

Vector2 Pointer::ScreenPoint() const {
    RuntimeWindow* window = m_window.Get();
    IKuv* editor = window ? window->Editor() : nullptr;
    IInput* input = editor ? editor->Input() : nullptr;
    return input ? ScreenPointToViewPoint(input->GetPointerXY(0)) : Vector2();
}

Vector2 Pointer::ScreenPointToViewPoint(Vector2 screenPoint) const {
    const IRenderTextureCamera* renderTextureCamera = m_renderTextureCamera.Get();
    const RectTransform* output = renderTextureCamera ? renderTextureCamera->RectTransform() : nullptr;
    const Canvas* canvas = m_canvas.Get();
    // This tests the canvas above the pointer, not the one that holds the output image.
    if (!output || (canvas && canvas->RootCanvas()->GetRenderMode() == RenderMode::ScreenSpaceOverlay))
        return screenPoint;
    const Canvas* outputCanvas = output->GetComponentInParent<Canvas>(true);
    const Camera* canvasCamera = outputCanvas ? outputCanvas->RootCanvas()->WorldCamera() : nullptr;
    Vector2 local;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*output, screenPoint, canvasCamera, local);
    const CanvasScaler* scaler = m_canvasScaler.Get();
    if (!scaler) return local;
    // Here the local point is dropped and the input point returned as it came.
    if (scaler->UIScaleMode() == ScaleMode::ScaleWithScreenSize) return screenPoint;
    // With a scale factor of 2, the local point (100, 50) becomes (200, 100).
    return local * scaler->ScaleFactor();
}

fig::Ray Pointer::Ray() const {
    const Camera* camera = m_window ? m_window->Camera() : nullptr;
    if (!camera) return NoHitRay();
    const Vector2 point = ScreenPoint();
    // The tested point is the one the ray is built from, so the two cannot disagree.
    if (m_clampToCameraPixelRect && !camera->PixelRect().Contains(point)) return NoHitRay();
    return camera->ScreenPointToRay(point);
}

fig::Ray Pointer::NoHitRay() {
    // Starts at the largest float height and points further up, so scene geometry lies behind it.
    return fig::Ray(Vector3::Up * std::numeric_limits<float>::max(), Vector3::Up);
}

bool Pointer::WorldToScreenPoint(const Vector3& /*worldPoint*/, const Vector3& point, Vector2& screenPoint) const {
    const Camera* camera = m_window ? m_window->Camera() : nullptr;
    if (!camera) return false;
    // Uses the same conversion as ScreenPoint, so the two results can be compared directly.
    screenPoint = ScreenPointToViewPoint(camera->WorldToScreenPoint(point));
    return true;
}

bool Pointer::XY(const Vector3& /*worldPoint*/, Vector2& screenPoint) const {
    screenPoint = ScreenPoint();
    // Succeeds even without an editor or input; the point is then ScreenPoint's default.
    return true;
}

bool Pointer::ToWorldMatrix(const Vector3& /*worldPoint*/, Matrix4x4& matrix) const {
    const Camera* camera = m_window ? m_window->Camera() : nullptr;
    if (!camera) return false;
    matrix = camera->CameraToWorldMatrix();
    return true;
}

} // namespace fig::editor
