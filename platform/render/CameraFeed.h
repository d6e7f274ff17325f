#pragma once
// CameraFeed: shows what a camera sees on the object's renderer. When it wakes it makes a render
// texture (with a depth buffer), makes it the camera's target and gives it to the renderer as
// "_MainTex" through the renderer's property block, whatever material the renderer has. The texture
// belongs to the component.
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"

namespace fig {

class CameraFeed final : public Behaviour {
    FIG_OBJECT(CameraFeed, Behaviour)
public:
    Ref<Camera> GetCamera() const { return m_camera; }
    void SetCamera(Ref<Camera> camera);
    int Width() const { return m_width; }
    void SetWidth(int width);
    int Height() const { return m_height; }
    void SetHeight(int height);
    // Null until the component wakes.
    RenderTexture* Texture() const { return m_texture.get(); }

    void Awake() override;

private:
    void Connect();

    Ref<Camera> m_camera;
    int m_width = 256;
    int m_height = 256;
    std::unique_ptr<RenderTexture> m_texture;
};

} // namespace fig
