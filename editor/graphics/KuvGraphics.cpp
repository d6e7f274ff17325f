/*
 * Puts KuvCameras on the cameras registered with it, in two ways. A shared cache gets its own
 * KuvCamera on the registered cameras, whether the cache or the camera came first: AddShared walks
 * the cameras, RegisterCamera walks the caches. GetOrCreateCamera instead keeps one KuvCamera per
 * camera and event, with caches of its own. Adding a KuvCamera switches its object off and on,
 * which can run callbacks that change these lists, so references into them are not relied on
 * across that step.
 */
#include "editor/graphics/KuvGraphics.h"

#include <algorithm>

#include "editor/core/IOC.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

namespace fig::editor {

FIG_DEFINE_TYPE(KuvGraphics, t) {
    t.Priority(-60);
}

namespace {

// Adds a KuvCamera to the camera's object while that object is inactive, configures it and gives
// the object its active flag back, so that the KuvCamera wakes already configured. Null when the
// object takes no new components (it is being destroyed).
template <class Configure> KuvCamera* AddConfigured(Camera& camera, CameraEvent event, const Configure& configure) {
    SceneObject* object = camera.GetSceneObject();
    const bool active = object->ActiveSelf();
    object->SetActive(false);
    auto* kuvCamera = object->AddComponent<KuvCamera>();
    if (kuvCamera) {
        kuvCamera->SetEvent(event);
        configure(*kuvCamera);
    }
    // For an object that was active, this is where the KuvCamera wakes and first records, with its
    // event and caches set. An object that was inactive stays so, and the waking waits.
    object->SetActive(active);
    return kuvCamera;
}

// The cache is bound as a caller's, not as the KuvCamera's own, so destroying one KuvCamera leaves
// the shared cache to the others.
void Bind(KuvCamera& kuvCamera, MeshesCache* cache) { kuvCamera.SetMeshesCache(cache); }
void Bind(KuvCamera& kuvCamera, RenderersCache* cache) { kuvCamera.SetRenderersCache(cache); }

template <class Cache> void DestroyAll(std::vector<KuvGraphics::Data<Cache>>& shared) {
    for (auto& data : shared) {
        for (const Ref<KuvCamera>& camera : data.cameras)
            if (KuvCamera* alive = camera.Get()) alive->Destroy();
        // The KuvCameras do not own this cache, so it is destroyed here, after the cameras that
        // draw from it.
        if (Cache* cache = data.cache.Get()) cache->Destroy();
    }
    shared.clear();
}

} // namespace

// ---- Lifecycle ---------------------------------------------------------------------------------

void KuvGraphics::Awake() {
    IOC::RegisterFallback<IKuvGraphics>(this);
}

void KuvGraphics::OnDestroy() {
    IOC::UnregisterFallback<IKuvGraphics>(this);
    DestroyAll(m_meshesCache);
    DestroyAll(m_renderersCache);
    for (const RegisteredCamera& registered : m_cameras)
        for (const Ref<KuvCamera>& camera : registered.byEvent)
            if (KuvCamera* alive = camera.Get()) alive->Destroy();
    m_cameras.clear();
}

// ---- Registered cameras ------------------------------------------------------------------------

KuvGraphics::RegisteredCamera* KuvGraphics::Find(const Camera* camera) {
    // The result points into m_cameras and is void after an entry is added or erased. An entry
    // whose camera has died is skipped, so that a null argument does not match it.
    for (RegisteredCamera& registered : m_cameras)
        if (registered.camera && registered.camera.Get() == camera) return &registered;
    return nullptr;
}

bool KuvGraphics::IsRegistered(const Camera* camera) const {
    return const_cast<KuvGraphics*>(this)->Find(camera) != nullptr;
}

void KuvGraphics::RegisterCamera(Camera* camera) {
    if (!camera) return;
    std::erase_if(m_cameras, [](const RegisteredCamera& registered) { return !registered.camera; });
    for (auto& data : m_meshesCache) AddSharedCamera(*camera, data);
    for (auto& data : m_renderersCache) AddSharedCamera(*camera, data);
    if (!Find(camera)) m_cameras.push_back({camera, {}});
}

void KuvGraphics::UnregisterCamera(Camera* camera) {
    if (!camera) return;
    RemoveSharedCameras(*camera->GetSceneObject(), m_meshesCache);
    RemoveSharedCameras(*camera->GetSceneObject(), m_renderersCache);
    RegisteredCamera* registered = Find(camera);
    if (!registered) return;
    // Copied because the erase below ends the entry that registered points to. The entry is gone
    // before the KuvCameras are destroyed.
    const auto byEvent = registered->byEvent;
    std::erase_if(m_cameras, [&](const RegisteredCamera& r) { return &r == registered; });
    for (const Ref<KuvCamera>& kuvCamera : byEvent)
        if (KuvCamera* alive = kuvCamera.Get()) alive->Destroy();
}

IKuvCamera* KuvGraphics::GetOrCreateCamera(Camera* camera, CameraEvent cameraEvent) {
    if (!camera || !Find(camera)) return nullptr;
    const size_t slot = size_t(cameraEvent);
    // The event's number is the index into byEvent, and at() throws when it is out of range. A
    // KuvCamera destroyed in the meantime reads as null here, so a new one is made for the slot.
    if (KuvCamera* existing = Find(camera)->byEvent.at(slot).Get()) return existing;
    auto* made = static_cast<KuvCamera*>(CreateCamera(camera, cameraEvent, true, true));
    // Activating the camera's object may have run callbacks that changed the registrations.
    if (RegisteredCamera* registered = Find(camera)) registered->byEvent[slot] = made;
    return made;
}

// Does not enter the result in m_cameras, so UnregisterCamera and OnDestroy do not destroy it;
// GetOrCreateCamera enters its own.
IKuvCamera* KuvGraphics::CreateCamera(Camera* camera, CameraEvent cameraEvent, bool meshesCache, bool renderersCache) {
    if (!camera) return nullptr;
    return AddConfigured(*camera, cameraEvent, [&](KuvCamera& kuvCamera) {
        if (meshesCache) kuvCamera.CreateMeshesCache();
        if (renderersCache) kuvCamera.CreateRenderersCache();
    });
}

// ---- Shared caches -----------------------------------------------------------------------------

IMeshesCache* KuvGraphics::CreateSharedMeshesCache(CameraEvent cameraEvent) {
    Data<MeshesCache>& data = AddShared(cameraEvent, m_meshesCache);
    return data.cache.Get();
}

IRenderersCache* KuvGraphics::CreateSharedRenderersCache(CameraEvent cameraEvent) {
    Data<RenderersCache>& data = AddShared(cameraEvent, m_renderersCache);
    return data.cache.Get();
}

void KuvGraphics::DestroySharedMeshesCache(IMeshesCache* cache) {
    // Cast to the concrete class before the address is taken, because the interface part of an
    // object can lie at another address than the object itself. Null or another implementation
    // gives null, which DestroyShared ignores.
    DestroyShared(static_cast<const void*>(dynamic_cast<MeshesCache*>(cache)), m_meshesCache);
}

void KuvGraphics::DestroySharedRenderersCache(IRenderersCache* cache) {
    DestroyShared(static_cast<const void*>(dynamic_cast<RenderersCache*>(cache)), m_renderersCache);
}

template <class Cache>
KuvGraphics::Data<Cache>& KuvGraphics::AddShared(CameraEvent cameraEvent, std::vector<Data<Cache>>& shared) {
    auto* cache = GetSceneObject()->AddComponent<Cache>();
    // Decided at compile time because only the meshes cache interface has a refresh mode.
    if constexpr (std::is_same_v<Cache, MeshesCache>) cache->SetRefreshMode(CacheRefreshMode::Manual);
    shared.push_back({cache, {}, cameraEvent});
    // The entry is found by index and the cameras are copied, since AddSharedCamera can run
    // callbacks that grow either vector and move its elements. With two caches present the new one
    // is at 2 and stays there if a callback appends another.
    const size_t index = shared.size() - 1;
    std::vector<Ref<Camera>> cameras;
    for (const RegisteredCamera& registered : m_cameras) cameras.push_back(registered.camera);
    for (const Ref<Camera>& camera : cameras)
        if (Camera* alive = camera.Get()) AddSharedCamera(*alive, shared[index]);
    return shared[index];
}

template <class Cache> void KuvGraphics::AddSharedCamera(Camera& camera, Data<Cache>& data) {
    Cache* cache = data.cache.Get();
    if (!cache) return;
    KuvCamera* made = AddConfigured(camera, data.event, [&](KuvCamera& kuvCamera) { Bind(kuvCamera, cache); });
    if (made) data.cameras.emplace_back(made);
}

template <class Cache>
void KuvGraphics::RemoveSharedCameras(const SceneObject& object, std::vector<Data<Cache>>& shared) {
    for (auto& data : shared) {
        // Goes from the back so that an erase moves only entries already visited: of three,
        // erasing index 1 shifts the old index 2, which is done. An empty list ends at the first
        // test.
        for (size_t i = data.cameras.size(); i-- > 0;) {
            KuvCamera* camera = data.cameras[i].Get();
            if (!camera || camera->GetSceneObject() != &object) continue;
            camera->Destroy();
            data.cameras.erase(data.cameras.begin() + std::ptrdiff_t(i));
        }
    }
}

template <class Cache> void KuvGraphics::DestroyShared(const void* cache, std::vector<Data<Cache>>& shared) {
    if (!cache) return;
    const auto it = std::find_if(shared.begin(), shared.end(), [&](const Data<Cache>& data) {
        return static_cast<const void*>(data.cache.Get()) == cache;
    });
    if (it == shared.end()) return;
    // The entry leaves the shared list before anything is destroyed, so a callback raised by the
    // destruction no longer finds this cache there.
    std::vector<Data<Cache>> found;
    found.push_back(std::move(*it));
    shared.erase(it);
    DestroyAll(found);
}

} // namespace fig::editor
