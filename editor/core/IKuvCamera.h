#pragma once
// IKuvCamera: one command buffer on one camera at one camera event, re-recorded on demand from its
// meshes and renderers caches. CommandBufferRefresh lets other parts append their draws while it is
// recorded.
#include "platform/core/Event.h"
#include "platform/render/CameraEvent.h"

namespace fig {
class Camera;
class CommandBuffer;
} // namespace fig

namespace fig::editor {

class IMeshesCache;
class IRenderersCache;

class IKuvCamera {
public:
    virtual ~IKuvCamera() = default;

    virtual fig::Event<IKuvCamera*>& CommandBufferRefresh() = 0;
    virtual fig::Camera* Camera() const = 0;
    // The override when one is set, else the camera's own buffer.
    virtual fig::CommandBuffer* CommandBuffer() const = 0;
    virtual fig::CommandBuffer* CommandBufferOverride() const = 0;
    virtual void SetCommandBufferOverride(fig::CommandBuffer* buffer) = 0;
    virtual CameraEvent Event() const = 0;
    virtual void SetEvent(CameraEvent event) = 0;
    virtual IRenderersCache* RenderersCache() const = 0;
    virtual IMeshesCache* MeshesCache() const = 0;
    virtual void RefreshCommandBuffer() = 0;
    virtual void Destroy() = 0;
};

} // namespace fig::editor
