#pragma once
// KuvGraphicsLayer: a camera window's overlay camera for editor drawing. The overlay is a stripped
// copy of the window camera named "GraphicsLayerCamera": it renders no scene objects, sits one depth
// step above the window camera and clears only depth, so that what its KuvCamera draws lies over the
// finished scene with a clean depth buffer. With render textures in use (the window's
// RenderTextureUsage, or the pipeline's setting) it renders into a texture instead, cleared to
// transparent black, that a UI raw image composites over the scene with the shader
// "Corvix/Mirrane/RenderTextureOverlay".
//
// Lifecycle: Awake takes the camera window on its object, registers as the window container's
// IKuvGraphicsLayer, hears the window's CameraResized, resolves IKuvGraphics and builds the overlay
// camera. LateUpdate and CameraResized keep the overlay in step with the window camera (depth + 1,
// field of view, projection kind and size, viewport, enabled flag, projection matrix). OnDestroy
// undoes the registration, destroys the KuvCamera, the overlay camera's object and the overlay
// material. Update priority -55.
#include <memory>

#include "editor/core/IKuvGraphics.h"
#include "editor/core/IKuvCamera.h"
#include "editor/core/IKuvGraphicsLayer.h"
#include "editor/core/RuntimeCameraWindow.h"
#include "editor/core/ServiceLink.h"
#include "editor/graphics/RenderTextureCamera.h"
#include "platform/core/Behaviour.h"
#include "platform/render/Material.h"

namespace fig::editor {

class KuvGraphicsLayer : public Behaviour, public IKuvGraphicsLayer {
    FIG_OBJECT(KuvGraphicsLayer, Behaviour)
public:
    static constexpr const char* OverlayShaderName = "Corvix/Mirrane/RenderTextureOverlay";
    static constexpr const char* CameraName = "GraphicsLayerCamera";

    KuvGraphicsLayer() = default;

    IKuvCamera* Camera() const override { return m_graphicsCamera.Get(); }
    RuntimeCameraWindow* Window() const { return m_window.Get(); }
    // The overlay camera, and its render-texture camera when it renders into a texture.
    fig::Camera* OverlayCamera() const { return m_camera.Get(); }
    editor::RenderTextureCamera* RenderTextureCamera() const { return m_renderTextureCamera.Get(); }

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void PrepareOverlayCamera();
    fig::Camera* CopyWindowCamera(fig::Camera& windowCamera);
    void UseRenderTextureCamera(fig::Camera& overlay, editor::RenderTextureCamera* copied);
    void CreateRenderTextureCamera(fig::Camera& overlay);
    fig::Material* MakeOverlayMaterial();
    void KeepInStep();

    Ref<fig::Camera> m_camera;
    Ref<editor::RenderTextureCamera> m_renderTextureCamera;
    ServiceLink<IKuvGraphics> m_graphics;
    ServiceLink<IKuvCamera> m_graphicsCamera;
    Ref<RuntimeCameraWindow> m_window;
    Ref<fig::RectTransform> m_output;
    std::unique_ptr<fig::Material> m_overlayMaterial;
};

} // namespace fig::editor
