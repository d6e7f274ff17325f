#pragma once
// CameraRenderer: renders one camera: its object's OnPreRender, the target and pixel rectangle, the
// clear, the depth texture when the camera's mode includes Depth (global "_CameraDepthTexture"), the
// scene renderers it sees (opaque queues front to back, then transparent ones back to front) and its
// command buffers at their events.
namespace fig {

class Camera;

class CameraRenderer {
public:
    static void Render(Camera& camera);
    // The camera being rendered, or null.
    static Camera* Current();
};

} // namespace fig
