#pragma once
// RuntimeCameraWindow: a window that shows a camera. It keeps the camera's pixel rectangle on the
// view root's rectangle, takes the editor's own layers out of the camera's culling mask (the
// all-scenes layer stays in) and registers the camera with the editor graphics service.
#include <array>

#include "editor/core/RenderTextureUsage.h"
#include "editor/core/RuntimeWindow.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"

namespace fig::editor {

class IKuvCamera;

class RuntimeCameraWindow : public RuntimeWindow {
    FIG_OBJECT(RuntimeCameraWindow, RuntimeWindow)
public:
    RuntimeCameraWindow() = default;

    // Raised after the camera's pixel rectangle was set from the view root.
    Event<>& CameraResized() { return m_cameraResized; }

    editor::RenderTextureUsage RenderTextureUsage() const { return m_renderTextureUsage; }
    void SetRenderTextureUsage(editor::RenderTextureUsage usage) { m_renderTextureUsage = usage; }
    // Whether the editor overlay of this window renders through a render texture: usage On, or the
    // pipeline's setting forces render textures.
    bool UsesRenderTextures() const;

    fig::Camera* Camera() const override;
    // The old camera gets its culling mask back and is unregistered; the new one loses the editor's
    // layers, is registered (Scene windows) and takes the camera depth.
    void SetCamera(fig::Camera* camera) override;

    int CameraDepth() const { return m_cameraDepth; }
    virtual void SetCameraDepth(int depth);

    // The drawing target of this window: its graphics layer's camera when it has one, else the
    // graphics service's camera for the window camera after opaque image effects.
    IKuvCamera* GetGraphicsCamera();

    void OnEnable() override;
    void Update() override;

protected:
    void AwakeOverride() override;
    void OnDestroyOverride() override;
    void HandleResize() override;

    virtual void RegisterGraphicsCamera();
    virtual void UnregisterGraphicsCamera();
    virtual void ResizeCamera(const Rect& pixelRect);
    virtual void SetCullingMask();
    virtual void ResetCullingMask();
    virtual void SetCullingMask(fig::Camera* camera);
    virtual void ResetCullingMask(fig::Camera* camera);

private:
    // Destroys at once a render-texture camera on the window camera.
    void DestroyRenderTextureCamera();
    // Calls HandleResize when the view root moved or changed its rectangle since the last check.
    void CheckResize();
    // The view root's corners in screen pixels; false when the canvas does not map them to the
    // window camera's screen.
    bool ViewRootScreenCorners(std::array<Vector3, 4>& corners) const;

    Event<> m_cameraResized;
    editor::RenderTextureUsage m_renderTextureUsage = editor::RenderTextureUsage::UsePipelineSettings;
    Ref<fig::Camera> m_camera;
    int m_cameraDepth = 0;
    Vector3 m_lastViewRootPosition;
    Rect m_lastViewRootRect;
};

} // namespace fig::editor
