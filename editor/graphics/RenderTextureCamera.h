#pragma once
// RenderTextureCamera: makes the camera of its object render into a render texture that a UI raw
// image (the output) shows, keeping the texture the size of the screen (Fullscreen) or of the output,
// and the output over the output root. The texture has a 24-bit depth buffer and point filtering,
// and is multisampled as the pipeline says when AllowMSAA is on.
//
// Lifecycle: Awake takes the camera, makes the output when none is set (an inactive object named
// after the camera plus " Output" under the output root, stretched over it, activated at the end),
// finds the canvas and canvas scaler above the output root and sizes texture and output. LateUpdate
// resizes what no longer fits. OnDestroy takes the texture off the camera and frees it, and destroys
// the output it made (an output set from outside stays). Update priority -90.
#include <memory>

#include "editor/core/IRenderTextureCamera.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

namespace fig::editor {

class RenderTextureCamera : public Behaviour, public IRenderTextureCamera {
    FIG_OBJECT(RenderTextureCamera, Behaviour)
public:
    RenderTextureCamera() = default;

    // While positive, resize checks are skipped, each counting it down by one.
    static int SkipFrames() { return s_skipFrames; }
    static void SetSkipFrames(int frames) { s_skipFrames = frames; }

    fig::RectTransform* OutputRoot() const { return m_outputRoot.Get(); }
    // Also finds the canvas and canvas scaler above the root.
    void SetOutputRoot(fig::RectTransform* root);
    fig::Material* OverlayMaterial() const { return m_overlayMaterial.Get(); }
    // Also puts the material on the output.
    void SetOverlayMaterial(fig::Material* material);
    bool AllowMSAA() const { return m_allowMSAA; }
    // Ignored without an output or camera; otherwise makes the texture again.
    void SetAllowMSAA(bool allow);
    bool Fullscreen() const { return m_fullscreen; }
    void SetFullscreen(bool fullscreen);
    RawImage* Output() const { return m_output.Get(); }
    fig::RectTransform* RectTransform() const override;
    RenderTexture* Texture() const { return m_texture.get(); }

    // Resizes the texture (and, when allowed, the output) if they no longer fit; true if it did.
    bool TryResize(bool resizeOutput);

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void MakeOutput();
    void FindCanvas();
    bool IsOverlayCanvas() const;
    void ResizeTexture();
    void ResizeOutput();

    static inline int s_skipFrames = 0;

    Ref<fig::RectTransform> m_outputRoot;
    Ref<fig::Material> m_overlayMaterial;
    bool m_allowMSAA = true;
    bool m_fullscreen = true;
    Ref<fig::Camera> m_camera;
    Ref<RawImage> m_output;
    Ref<SceneObject> m_madeOutput;
    Ref<Canvas> m_canvas;
    Ref<CanvasScaler> m_canvasScaler;
    int m_screenWidth = 0;
    int m_screenHeight = 0;
    Rect m_outputRect;
    Vector3 m_position;
    std::unique_ptr<RenderTexture> m_texture;
};

} // namespace fig::editor
