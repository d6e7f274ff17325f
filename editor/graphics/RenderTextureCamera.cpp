#include "editor/graphics/RenderTextureCamera.h"

#include <algorithm>
#include <cmath>

#include "editor/core/RenderPipelineInfo.h"
#include "platform/core/Destroy.h"
#include "platform/core/Screen.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransformUtility.h"

namespace fig::editor {

FIG_DEFINE_TYPE(RenderTextureCamera, t) {
    t.Priority(-90)
        .Field("m_outputRoot", &RenderTextureCamera::m_outputRoot)
        .Field("m_overlayMaterial", &RenderTextureCamera::m_overlayMaterial)
        .Field("m_allowMSAA", &RenderTextureCamera::m_allowMSAA)
        .Field("m_fullscreen", &RenderTextureCamera::m_fullscreen)
        .Field("m_output", &RenderTextureCamera::m_output);
}

namespace {
constexpr int kMinTextureSize = 2;
constexpr int kMaxTextureSize = 8192;
constexpr int kDepthBits = 24;

int TextureSide(float pixels) {
    return std::clamp(int(std::lround(pixels)), kMinTextureSize, kMaxTextureSize);
}

fig::RectTransform* RectOf(const Component* component) {
    return component ? dynamic_cast<fig::RectTransform*>(component->GetTransform()) : nullptr;
}

// Gives a rect the size, whatever its anchors.
void SetSize(fig::RectTransform& rect, Vector2 size) {
    const auto* parent = dynamic_cast<const fig::RectTransform*>(rect.Parent());
    const Vector2 parentSize = parent ? parent->GetRect().Size() : Vector2::Zero;
    const Vector2 anchored = rect.AnchorMax() - rect.AnchorMin();
    rect.SetSizeDelta(size - Vector2(parentSize.x * anchored.x, parentSize.y * anchored.y));
}
} // namespace

// ---- Settings ----------------------------------------------------------------------------------

fig::RectTransform* RenderTextureCamera::RectTransform() const {
    return RectOf(m_output.Get());
}

void RenderTextureCamera::SetOutputRoot(fig::RectTransform* root) {
    m_outputRoot = root;
    FindCanvas();
}

void RenderTextureCamera::SetOverlayMaterial(fig::Material* material) {
    m_overlayMaterial = material;
    if (RawImage* output = m_output.Get()) output->SetMaterial(material);
}

void RenderTextureCamera::SetAllowMSAA(bool allow) {
    if (!m_output || !m_camera) return;
    m_allowMSAA = allow;
    ResizeTexture();
}

void RenderTextureCamera::SetFullscreen(bool fullscreen) {
    m_fullscreen = fullscreen;
    ResizeOutput();
}

// ---- Lifecycle ---------------------------------------------------------------------------------

void RenderTextureCamera::Awake() {
    m_camera = GetComponent<fig::Camera>();
    if (!m_fullscreen && m_camera) m_camera->SetRect(Rect(0, 0, 1, 1));
    if (m_output) m_outputRoot = RectOf(m_output.Get());
    else MakeOutput();
    FindCanvas();
    ResizeTexture();
    ResizeOutput();
    if (SceneObject* made = m_madeOutput.Get()) made->SetActive(true);
}

void RenderTextureCamera::LateUpdate() {
    TryResize(true);
}

void RenderTextureCamera::OnDestroy() {
    if (m_texture) {
        fig::Camera* camera = m_camera.Get();
        if (camera && camera->TargetTexture().Get() == m_texture.get()) camera->SetTargetTexture(nullptr);
        m_texture->Release();
        m_texture.reset();
    }
    if (SceneObject* made = m_madeOutput.Get()) fig::Destroy(made);
}

void RenderTextureCamera::MakeOutput() {
    SceneObject* object = SceneObject::Create(GetSceneObject()->Name() + " Output", false);
    auto* rect = object->AddComponent<fig::RectTransform>();
    auto* image = object->AddComponent<RawImage>();
    image->SetRaycastTarget(false);
    if (fig::Material* material = m_overlayMaterial.Get()) image->SetMaterial(material);
    rect->SetParent(m_outputRoot.Get(), false);
    rect->SetAnchorMin(Vector2::Zero);
    rect->SetAnchorMax(Vector2::One);
    rect->SetOffsetMin(Vector2::Zero);
    rect->SetOffsetMax(Vector2::Zero);
    rect->SetPivot(Vector2::Zero);
    m_output = image;
    m_madeOutput = object;
}

void RenderTextureCamera::FindCanvas() {
    const fig::RectTransform* root = m_outputRoot.Get();
    m_canvas = root ? root->GetComponentInParent<Canvas>(true) : nullptr;
    m_canvasScaler = root ? root->GetComponentInParent<CanvasScaler>(true) : nullptr;
}

bool RenderTextureCamera::IsOverlayCanvas() const {
    const Canvas* canvas = m_canvas.Get();
    return canvas && canvas->RootCanvas()->GetRenderMode() == RenderMode::ScreenSpaceOverlay;
}

// ---- Resizing ----------------------------------------------------------------------------------

bool RenderTextureCamera::TryResize(bool resizeOutput) {
    if (s_skipFrames >= 1) {
        --s_skipFrames;
        return false;
    }
    RawImage* output = m_output.Get();
    const fig::RectTransform* rect = RectOf(output);
    if (!rect) return false;
    const bool texture =
        rect->GetRect() != m_outputRect || Screen::Width() != m_screenWidth || Screen::Height() != m_screenHeight;
    // A new texture size comes with a new screen or output size, which the output follows.
    bool outputChanged = resizeOutput && (texture || rect->Position() != m_position);
    const fig::Camera* camera = m_camera.Get();
    if (IsOverlayCanvas() && camera && output->UVRect() != camera->ViewportRect()) outputChanged = true;
    if (texture) ResizeTexture();
    if (outputChanged) ResizeOutput();
    return texture || outputChanged;
}

void RenderTextureCamera::ResizeTexture() {
    const fig::RectTransform* rect = RectOf(m_output.Get());
    int width = 0, height = 0;
    if (m_fullscreen) {
        width = TextureSide(float(Screen::Width()));
        height = TextureSide(float(Screen::Height()));
    } else if (rect) {
        const CanvasScaler* scaler = m_canvasScaler.Get();
        const float scale = scaler ? scaler->ScaleFactor() : 1.0f;
        width = TextureSide(rect->GetRect().width * scale);
        height = TextureSide(rect->GetRect().height * scale);
    } else {
        return;
    }
    auto texture = std::make_unique<RenderTexture>(width, height, kDepthBits);
    texture->SetName(GetSceneObject()->Name() + " RenderTexture");
    texture->SetFilterMode(FilterMode::Point);
    texture->SetAntiAliasing(m_allowMSAA ? std::max(1, RenderPipelineInfo::MSAASampleCount()) : 1);
    if (fig::Camera* camera = m_camera.Get()) camera->SetTargetTexture(texture.get());
    if (RawImage* output = m_output.Get()) output->SetTexture(texture.get());
    if (rect) m_outputRect = rect->GetRect();
    m_screenWidth = Screen::Width();
    m_screenHeight = Screen::Height();
    if (m_texture) m_texture->Release();
    m_texture = std::move(texture);
}

void RenderTextureCamera::ResizeOutput() {
    RawImage* output = m_output.Get();
    fig::RectTransform* rect = RectOf(output);
    if (!rect) return;
    if (m_fullscreen && IsOverlayCanvas()) {
        const fig::Camera* camera = m_camera.Get();
        if (!camera) return;
        output->SetUVRect(camera->ViewportRect());
    } else if (m_fullscreen) {
        const fig::RectTransform* root = m_outputRoot.Get();
        const fig::Camera* canvasCamera = m_canvas ? m_canvas->RootCanvas()->WorldCamera() : nullptr;
        Vector2 low, high;
        if (root &&
            RectTransformUtility::ScreenPointToLocalPointInRectangle(*root, Vector2::Zero, canvasCamera, low) &&
            RectTransformUtility::ScreenPointToLocalPointInRectangle(
                *root, Vector2(float(Screen::Width()), float(Screen::Height())), canvasCamera, high)) {
            rect->SetAnchoredPosition(low);
            SetSize(*rect, Vector2(std::abs(high.x - low.x), std::abs(high.y - low.y)));
        }
    }
    m_position = rect->Position();
}

} // namespace fig::editor
