#pragma once
// KuvGraphics: the editor-wide drawing service, on the editor root's object. It keeps the window
// cameras registered with it, hands out one KuvCamera per registered camera and camera event
// (GetOrCreateCamera, with caches of its own), and keeps shared caches: every registered camera
// gets a KuvCamera bound to each shared cache, also cameras registered after the cache was made.
// CreateCamera makes a KuvCamera that the caller owns.
//
// Every KuvCamera is added to its camera's object while that object is inactive, so that its Awake
// already sees its event and caches.
//
// Lifecycle: Awake registers the service as the default container's fallback for IKuvGraphics;
// OnDestroy unregisters it and destroys every KuvCamera and shared cache it made (windows that
// unregister later no longer find the service).
#include <array>
#include <vector>

#include "editor/core/IKuvGraphics.h"
#include "editor/graphics/KuvCamera.h"
#include "editor/graphics/MeshesCache.h"
#include "editor/graphics/RenderersCache.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace fig::editor {

class KuvGraphics : public Behaviour, public IKuvGraphics {
    FIG_OBJECT(KuvGraphics, Behaviour)
public:
    KuvGraphics() = default;

    void RegisterCamera(Camera* camera) override;
    void UnregisterCamera(Camera* camera) override;
    IKuvCamera* GetOrCreateCamera(Camera* camera, CameraEvent cameraEvent) override;
    IKuvCamera* CreateCamera(Camera* camera, CameraEvent cameraEvent, bool meshesCache, bool renderersCache) override;
    IMeshesCache* CreateSharedMeshesCache(CameraEvent cameraEvent) override;
    IRenderersCache* CreateSharedRenderersCache(CameraEvent cameraEvent) override;
    void DestroySharedMeshesCache(IMeshesCache* cache) override;
    void DestroySharedRenderersCache(IRenderersCache* cache) override;

    bool IsRegistered(const Camera* camera) const;

    void Awake() override;
    void OnDestroy() override;

    // A shared cache, the KuvCameras bound to it (one per registration) and their event.
    template <class Cache> struct Data {
        Ref<Cache> cache;
        std::vector<Ref<KuvCamera>> cameras;
        CameraEvent event;
    };

private:
    struct RegisteredCamera {
        Ref<Camera> camera;
        std::array<Ref<KuvCamera>, CameraEventCount> byEvent;
    };

    RegisteredCamera* Find(const Camera* camera);
    // Binds a new KuvCamera on the object of `camera` to the shared cache.
    template <class Cache> void AddSharedCamera(Camera& camera, Data<Cache>& data);
    template <class Cache> void RemoveSharedCameras(const SceneObject& object, std::vector<Data<Cache>>& shared);
    template <class Cache> void DestroyShared(const void* cache, std::vector<Data<Cache>>& shared);
    template <class Cache> Data<Cache>& AddShared(CameraEvent cameraEvent, std::vector<Data<Cache>>& shared);

    std::vector<RegisteredCamera> m_cameras;
    std::vector<Data<MeshesCache>> m_meshesCache;
    std::vector<Data<RenderersCache>> m_renderersCache;
};

} // namespace fig::editor
