#pragma once
// KuvCamera: one command buffer on the camera of its object, run at one camera event, recorded from
// a meshes cache and a renderers cache; CommandBufferRefresh lets other parts append their draws
// after the cached content. It records when a bound cache refreshes or someone asks, never per frame.
// A caller's buffer (CommandBufferOverride) replaces the own one, which is then removed.
//
// Lifecycle, in order:
//   configured (on an inactive object): Event, caches (CreateMeshesCache / SetMeshesCache, ...);
//   Awake: takes the camera, makes the own buffer, records once, raises the static Created;
//   OnEnable / OnDisable: attach the own buffer to the camera at Event / detach it;
//   OnPreRender: records the own buffer again when the camera's pixel rect or projection changed
//   since it was last recorded (a screen resize, a viewport rect set later), since what subscribers
//   draw is sized from them;
//   OnDestroy: unsubscribes from both caches, destroys the caches it created, frees its buffer and
//   raises the static Destroyed.
// A cache set from outside is never destroyed by the camera.
#include <memory>
#include <optional>

#include "editor/core/IKuvCamera.h"
#include "editor/core/ServiceLink.h"
#include "platform/core/Behaviour.h"
#include "platform/render/Camera.h"
#include "platform/render/CommandBuffer.h"

namespace fig::editor {

class KuvCamera : public Behaviour, public IKuvCamera {
    FIG_OBJECT(KuvCamera, Behaviour)
public:
    KuvCamera() = default;

    static fig::Event<IKuvCamera*>& Created();
    static fig::Event<IKuvCamera*>& Destroyed();

    fig::Event<IKuvCamera*>& CommandBufferRefresh() override { return m_commandBufferRefresh; }
    fig::Camera* Camera() const override { return m_camera.Get(); }
    fig::CommandBuffer* CommandBuffer() const override;
    fig::CommandBuffer* CommandBufferOverride() const override { return m_commandBufferOverride.Get(); }
    void SetCommandBufferOverride(fig::CommandBuffer* buffer) override;
    CameraEvent Event() const override { return m_cameraEvent; }
    // Moves the own buffer to the new event and records it again.
    void SetEvent(CameraEvent event) override;

    IRenderersCache* RenderersCache() const override { return m_renderersCache.link.Get(); }
    IMeshesCache* MeshesCache() const override { return m_meshesCache.link.Get(); }
    // A cache of the caller's (not destroyed by this camera); an own cache is destroyed first.
    void SetRenderersCache(IRenderersCache* cache);
    void SetMeshesCache(IMeshesCache* cache);
    // Adds a new cache component to this object, owned by this camera.
    void CreateMeshesCache();
    void CreateRenderersCache();

    void RefreshCommandBuffer() override;
    // Destroys the own caches, then this component.
    void Destroy() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPreRender() override;
    void OnDestroy() override;

    // A cache and whether this camera made it (and so destroys it).
    template <class Cache> struct CacheLink {
        ServiceLink<Cache> link;
        bool own = false;
    };

private:
    void CreateOwnBuffer();
    void RemoveOwnBuffer();
    void Attach();
    void Detach();
    void RecordMeshes(fig::CommandBuffer& buffer) const;
    void RecordRenderers(fig::CommandBuffer& buffer) const;
    void OnCacheRefreshed() { RefreshCommandBuffer(); }
    bool ViewChangedSinceRecorded(const fig::Camera& camera) const;

    fig::Event<IKuvCamera*> m_commandBufferRefresh;
    Ref<fig::Camera> m_camera;
    std::unique_ptr<fig::CommandBuffer> m_commandBuffer;
    Ref<fig::CommandBuffer> m_commandBufferOverride;
    std::optional<CameraEvent> m_attachedAt;
    CameraEvent m_cameraEvent = CameraEvent::BeforeImageEffects;
    CacheLink<IRenderersCache> m_renderersCache;
    CacheLink<IMeshesCache> m_meshesCache;
    // The camera's view when the buffer was last recorded.
    Rect m_recordedPixelRect;
    Matrix4x4 m_recordedProjection;
};

} // namespace fig::editor
