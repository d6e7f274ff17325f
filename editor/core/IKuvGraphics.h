#pragma once
// IKuvGraphics: the editor-wide drawing service. It hands out IKuvCameras per registered window
// camera and camera event, and keeps shared caches that every registered camera draws.
#include "platform/render/CameraEvent.h"

namespace fig {
class Camera;
}

namespace fig::editor {

class IKuvCamera;
class IMeshesCache;
class IRenderersCache;

class IKuvGraphics {
public:
    virtual ~IKuvGraphics() = default;

    virtual void RegisterCamera(Camera* camera) = 0;
    virtual void UnregisterCamera(Camera* camera) = 0;
    // The camera's IKuvCamera at that event, made on first request; null for an unregistered camera.
    virtual IKuvCamera* GetOrCreateCamera(Camera* camera, CameraEvent cameraEvent) = 0;
    virtual IKuvCamera* CreateCamera(Camera* camera, CameraEvent cameraEvent, bool meshesCache,
                                     bool renderersCache) = 0;
    virtual IMeshesCache* CreateSharedMeshesCache(CameraEvent cameraEvent) = 0;
    virtual IRenderersCache* CreateSharedRenderersCache(CameraEvent cameraEvent) = 0;
    virtual void DestroySharedMeshesCache(IMeshesCache* cache) = 0;
    virtual void DestroySharedRenderersCache(IRenderersCache* cache) = 0;
};

} // namespace fig::editor
