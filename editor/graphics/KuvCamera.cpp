/*
 * Records the draws of a meshes cache and a renderers cache into one command buffer and hangs it
 * on the camera of the same object. A refresh of either cache, a changed view, a new event or a
 * direct call ends in RefreshCommandBuffer, which records meshes, then renderers, then lets
 * subscribers append. m_attachedAt says whether and where the own buffer hangs, so Attach and
 * Detach do nothing when there is nothing to change. While a caller's buffer is set there is no
 * own one, and attaching is left to the caller.
 */
#include "editor/graphics/KuvCamera.h"

#include "editor/graphics/IMeshesCache.h"
#include "editor/graphics/IRenderersCache.h"
#include "editor/graphics/MeshesCache.h"
#include "editor/graphics/RenderersCache.h"
#include "platform/core/Destroy.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"

namespace fig::editor {

FIG_DEFINE_TYPE(KuvCamera, t) {
    t.Field("m_cameraEvent", &KuvCamera::m_cameraEvent);
}

namespace {
constexpr const char* kBufferName = "KuvCameraCommandBuffer";
constexpr int kAllPasses = -1;

// Events after image effects draw over a finished picture whose depth no longer matches the editor's
// geometry: the buffer starts from a clean depth target.
bool ClearsDepthFirst(CameraEvent event) {
    return event == CameraEvent::AfterImageEffects || event == CameraEvent::AfterImageEffectsOpaque;
}

// Empties the slot too, so that OnDestroy after Destroy does not destroy the same cache twice. A
// caller's cache stays in its slot.
template <class Cache> void DestroyIfOwn(KuvCamera::CacheLink<Cache>& slot) {
    if (!slot.own) return;
    if (Cache* cache = slot.link.Get()) cache->Destroy();
    slot = {};
}

// Stops hearing the cache held, destroys it when it is the camera's own, then holds and hears the
// new one.
template <class Cache>
void Rebind(KuvCamera::CacheLink<Cache>& slot, Cache* cache, bool own, fig::Event<>& (Cache::*event)(),
            const fig::Event<>::Handler& handler) {
    // Unsubscribing comes first, while the old cache is still alive; it also keeps a caller's
    // cache that is set twice at one subscription. A null cache leaves an empty slot, which is how
    // OnDestroy lets go of both.
    if (Cache* old = slot.link.Get()) (old->*event)().Remove(handler);
    DestroyIfOwn(slot);
    slot = {cache, own && cache};
    if (cache) (cache->*event)().Add(handler);
}
} // namespace

fig::Event<IKuvCamera*>& KuvCamera::Created() {
    // One event for all KuvCameras, built at the first call, so code that subscribes during static
    // initialisation finds it ready.
    static fig::Event<IKuvCamera*> event;
    return event;
}

fig::Event<IKuvCamera*>& KuvCamera::Destroyed() {
    static fig::Event<IKuvCamera*> event;
    return event;
}

// ---- Lifecycle ---------------------------------------------------------------------------------

void KuvCamera::Awake() {
    m_camera = GetComponent<fig::Camera>();
    if (!m_commandBufferOverride) CreateOwnBuffer();
    // Comes before Created, so a listener that subscribes to CommandBufferRefresh from Created has
    // missed this recording and has to ask for another.
    RefreshCommandBuffer();
    Created()(this);
}

void KuvCamera::OnEnable() {
    Attach();
}

void KuvCamera::OnDisable() {
    Detach();
}

void KuvCamera::OnPreRender() {
    // A caller's buffer is only appended to, never cleared: recording it again would draw twice.
    const fig::Camera* camera = m_camera.Get();
    if (camera && !m_commandBufferOverride && ViewChangedSinceRecorded(*camera)) RefreshCommandBuffer();
}

bool KuvCamera::ViewChangedSinceRecorded(const fig::Camera& camera) const {
    return camera.PixelRect() != m_recordedPixelRect || camera.ProjectionMatrix() != m_recordedProjection;
}

void KuvCamera::OnDestroy() {
    SetMeshesCache(nullptr);
    SetRenderersCache(nullptr);
    RemoveOwnBuffer();
    Destroyed()(this);
}

void KuvCamera::Destroy() {
    DestroyIfOwn(m_meshesCache);
    DestroyIfOwn(m_renderersCache);
    fig::Destroy(this);
}

// ---- Command buffer ----------------------------------------------------------------------------

fig::CommandBuffer* KuvCamera::CommandBuffer() const {
    if (fig::CommandBuffer* buffer = m_commandBufferOverride.Get()) return buffer;
    return m_commandBuffer.get();
}

void KuvCamera::CreateOwnBuffer() {
    if (m_commandBuffer || !m_camera) return;
    m_commandBuffer = std::make_unique<fig::CommandBuffer>(kBufferName);
    // When this already attaches during Awake, the Attach of OnEnable finds m_attachedAt set and
    // does not add the buffer a second time.
    if (IsActiveAndEnabled()) Attach();
}

void KuvCamera::RemoveOwnBuffer() {
    // The camera was given a raw pointer to the buffer, so it has to let go before the buffer is
    // freed.
    Detach();
    m_commandBuffer.reset();
}

void KuvCamera::Attach() {
    if (!m_commandBuffer || m_attachedAt || !m_camera) return;
    m_camera->AddCommandBuffer(m_cameraEvent, m_commandBuffer.get());
    m_attachedAt = m_cameraEvent;
}

void KuvCamera::Detach() {
    if (!m_attachedAt) return;
    // Removes at the event the buffer was attached at, since SetEvent has already overwritten
    // m_cameraEvent: on a move from BeforeImageEffects to AfterImageEffects the buffer still hangs
    // at BeforeImageEffects here.
    if (fig::Camera* camera = m_camera.Get()) camera->RemoveCommandBuffer(*m_attachedAt, m_commandBuffer.get());
    m_attachedAt.reset();
}

void KuvCamera::SetEvent(CameraEvent event) {
    m_cameraEvent = event;
    // Read before Detach resets it, so that changing the event of a disabled camera does not
    // attach its buffer.
    const bool attached = m_attachedAt.has_value();
    Detach();
    if (attached) Attach();
    // The depth clear at the start depends on the event.
    if (IsAwake() && m_commandBuffer) RefreshCommandBuffer();
}

void KuvCamera::SetCommandBufferOverride(fig::CommandBuffer* buffer) {
    m_commandBufferOverride = buffer;
    if (buffer) {
        // Nothing is recorded into the caller's buffer here; that waits for the next
        // RefreshCommandBuffer.
        RemoveOwnBuffer();
    } else if (IsAwake()) {
        CreateOwnBuffer();
        RefreshCommandBuffer();
    }
}

void KuvCamera::RefreshCommandBuffer() {
    const fig::Camera* camera = m_camera.Get();
    if (!camera) return;
    m_recordedPixelRect = camera->PixelRect();
    m_recordedProjection = camera->ProjectionMatrix();
    fig::CommandBuffer* buffer = m_commandBufferOverride.Get();
    if (!buffer) {
        buffer = m_commandBuffer.get();
        if (!buffer) return;
        buffer->Clear();
        if (ClearsDepthFirst(m_cameraEvent)) buffer->ClearRenderTarget(true, false, Color::Black);
    }
    RecordMeshes(*buffer);
    RecordRenderers(*buffer);
    m_commandBufferRefresh(this);
}

void KuvCamera::RecordMeshes(fig::CommandBuffer& buffer) const {
    const IMeshesCache* cache = m_meshesCache.link.Get();
    if (!cache) return;
    for (const auto& batch : cache->Batches()) {
        fig::Mesh* mesh = batch->Mesh();
        fig::Material* material = batch->Material();
        if (!mesh || !material) continue;
        const std::vector<Matrix4x4>& matrices = batch->Matrices();
        const int subMeshes = mesh->SubMeshCount();
        // An instanced batch costs one draw per sub-mesh, the others one per matrix and sub-mesh:
        // 100 matrices of a mesh with 2 sub-meshes give 2 draws here, 200 below.
        if (material->EnableInstancing()) {
            if (matrices.empty()) continue;
            for (int subMesh = 0; subMesh < subMeshes; ++subMesh)
                buffer.DrawMeshInstanced(mesh, subMesh, material, kAllPasses, matrices.data(), int(matrices.size()));
            continue;
        }
        for (const Matrix4x4& matrix : matrices)
            for (int subMesh = 0; subMesh < subMeshes; ++subMesh)
                buffer.DrawMesh(mesh, matrix, material, subMesh, kAllPasses);
    }
}

void KuvCamera::RecordRenderers(fig::CommandBuffer& buffer) const {
    const IRenderersCache* cache = m_renderersCache.link.Get();
    if (!cache) return;
    fig::Material* materialOverride = cache->MaterialOverride();
    for (const Ref<Renderer>& link : cache->Renderers()) {
        Renderer* renderer = link.Get();
        if (!renderer) continue;
        // The renderer's own material list sets the number of draws even under an override, and
        // the index doubles as the sub-mesh: three materials give draws of sub-meshes 0, 1 and 2.
        const std::vector<Ref<fig::Material>>& materials = renderer->SharedMaterials();
        for (size_t index = 0; index < materials.size(); ++index)
            buffer.DrawRenderer(renderer, materialOverride ? materialOverride : materials[index].Get(), int(index),
                                kAllPasses);
    }
}

// ---- Caches ------------------------------------------------------------------------------------

void KuvCamera::SetMeshesCache(IMeshesCache* cache) {
    Rebind(m_meshesCache, cache, false, &IMeshesCache::Refreshing, {this, &KuvCamera::OnCacheRefreshed});
}

void KuvCamera::SetRenderersCache(IRenderersCache* cache) {
    Rebind(m_renderersCache, cache, false, &IRenderersCache::Refreshed, {this, &KuvCamera::OnCacheRefreshed});
}

void KuvCamera::CreateMeshesCache() {
    DestroyIfOwn(m_meshesCache);
    Rebind<IMeshesCache>(m_meshesCache, GetSceneObject()->AddComponent<fig::editor::MeshesCache>(), true,
                         &IMeshesCache::Refreshing, {this, &KuvCamera::OnCacheRefreshed});
}

void KuvCamera::CreateRenderersCache() {
    DestroyIfOwn(m_renderersCache);
    Rebind<IRenderersCache>(m_renderersCache, GetSceneObject()->AddComponent<fig::editor::RenderersCache>(), true,
                            &IRenderersCache::Refreshed, {this, &KuvCamera::OnCacheRefreshed});
}

} // namespace fig::editor
