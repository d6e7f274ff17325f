/*
 * Merges two sources of gizmo types, the run-time m_registered list and m_builtIn, into
 * m_typeToMeshAndMaterial, whose keys give m_types. Initialize then checks the editor state and,
 * if it is opened, runs SubscribeAndCreate, which sweeps the existing objects once and afterwards
 * leaves single objects to the registry events. Both paths end in the virtual GreateGizmo and
 * DestroyGizmo, which change the entries of the shared cache. A new registration takes effect only
 * when Start or Refresh rebuilds the map. A set m_types marks the initialised state, so Cleanup
 * must come before another Initialize.
 */
#include "editor/graphics/SpriteGizmoManager.h"

#include "editor/core/IKuv.h"
#include "editor/core/IKuvGraphics.h"
#include "editor/core/IOC.h"
#include "editor/graphics/GraphicsUtility.h"
#include "editor/graphics/IMeshesCache.h"
#include "editor/graphics/SpriteGizmo.h"
#include "editor/model/ExposeToEditor.h"
#include "editor/model/IRuntimeObjects.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Destroy.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"

namespace fig::editor {

FIG_DEFINE_TYPE(SpriteGizmoManager, t) {
    t.Priority(-1);
}

namespace {

std::shared_ptr<Mesh> NewQuad() { return std::shared_ptr<Mesh>(GraphicsUtility::CreateQuad(1, 1)); }

} // namespace

SpriteGizmoManager::SpriteGizmoManager()
    : m_builtIn{{&Light::StaticType(), "CorvixLightGizmo"},
                {&Camera::StaticType(), "CorvixCameraGizmo"},
                {&AudioSource::StaticType(), "CorvixAudioSourceGizmo"}} {}

// Matches by the address of the TypeInfo, so a base type does not match. The result points into
// the map and is invalid once the map is changed or reset.
const SpriteGizmoManager::MeshAndMaterial* SpriteGizmoManager::Find(const TypeMap& map, const TypeInfo& type) {
    for (const auto& [entryType, entry] : map)
        if (entryType == &type) return &entry;
    return nullptr;
}

IMeshesCache* SpriteGizmoManager::MeshesCache() const { return m_meshesCache.Get(); }

// ---- Registration ------------------------------------------------------------------------------

void SpriteGizmoManager::Register(const TypeInfo& type, Material* material) {
    // Gizmos are drawn in instanced batches, so a material without instancing is refused; a null
    // one gets the same warning.
    if (!material || !material->EnableInstancing()) {
        Log::Warning("material enableInstance == false");
        return;
    }
    MeshAndMaterial entry{NewQuad(), Ref<Material>(material)};
    for (auto& [entryType, existing] : m_registered)
        if (entryType == &type) {
            // Registering a type again replaces its entry in place and keeps its position in the
            // order. The map in force holds its own copy, so the previous quad lives on there
            // until the next Cleanup.
            existing = std::move(entry);
            return;
        }
    m_registered.emplace_back(&type, std::move(entry));
}

Material* SpriteGizmoManager::Unregister(const TypeInfo& type) {
    for (auto it = m_registered.begin(); it != m_registered.end(); ++it)
        if (it->first == &type) {
            // Read before the erase, which destroys the entry holding the reference. Gizmos
            // already shown for the type stay until the map is rebuilt.
            Material* material = it->second.material.Get();
            m_registered.erase(it);
            return material;
        }
    return nullptr;
}

void SpriteGizmoManager::Refresh() {
    Cleanup();
    Initialize();
}

// ---- Lifecycle ---------------------------------------------------------------------------------

void SpriteGizmoManager::Awake() {
    m_editor = IOC::Resolve<IKuv>();
    if (!m_editor.Get()) Log::Error("Kuv is null");
    IOC::RegisterFallback<ISpriteGizmoManager>(this);
    AwakeOverride();
}

void SpriteGizmoManager::Start() {
    m_graphics = IOC::Resolve<IKuvGraphics>();
    if (IKuvGraphics* graphics = m_graphics.Get()) {
        m_meshesCache = graphics->CreateSharedMeshesCache(CameraEvent::BeforeImageEffects);
        if (IMeshesCache* cache = m_meshesCache.Get()) cache->SetRefreshMode(CacheRefreshMode::OnTransformChange);
    }
    // A Refresh that ran before Start has already set m_types, and Initialize would then only log
    // its warning and return.
    Cleanup();
    Initialize();
    StartOverride();
}

void SpriteGizmoManager::OnDestroy() {
    // Must run while the cache still exists, because DestroyGizmo calls into it.
    Cleanup();
    m_registered.clear();
    if (IKuvGraphics* graphics = m_graphics.Get())
        if (IMeshesCache* cache = m_meshesCache.Get()) graphics->DestroySharedMeshesCache(cache);
    m_meshesCache = {};
    m_typeToMeshAndMaterial.reset();
    m_types.reset();
    OnDestroyOverride();
    IOC::UnregisterFallback<ISpriteGizmoManager>(this);
}

void SpriteGizmoManager::Initialize() {
    if (m_types) {
        Log::Warning("Already initialized");
        return;
    }
    m_typeToMeshAndMaterial = std::make_unique<TypeMap>();
    // The copy shares the quad with m_registered, so a registered type keeps the same mesh, and
    // with it the same cache key, across a Refresh.
    for (const auto& [type, entry] : m_registered)
        if (entry.quad && entry.material) m_typeToMeshAndMaterial->emplace_back(type, entry);
    for (const auto& [type, resource] : m_builtIn) {
        // With Light registered at run time, for example, the built-in light material is not even
        // loaded.
        if (Find(*m_typeToMeshAndMaterial, *type)) continue;
        // A resource that fails to load leaves its type out of the map, so that type gets no
        // gizmos and no error is logged here.
        if (const Ref<Material> material = Resources::Load<Material>(resource))
            m_typeToMeshAndMaterial->emplace_back(type, MeshAndMaterial{NewQuad(), material});
    }
    std::vector<const TypeInfo*> types;
    for (const auto& [type, entry] : *m_typeToMeshAndMaterial) types.push_back(type);
    // GetTypes can drop or reorder types freely, but a type it adds without an entry in the map is
    // ignored by GreateGizmo.
    m_types = std::make_unique<std::vector<const TypeInfo*>>(GetTypes(std::move(types)));
    // Called directly because the event reports only later changes, while the editor may already
    // be open.
    OnIsOpenedChanged();
    SubscribeToEditor();
}

void SpriteGizmoManager::Cleanup() {
    // Dropping the map in force destroys the built-in quads; registered ones stay with m_registered.
    m_typeToMeshAndMaterial.reset();
    m_types.reset();
    UnsubscribeFromEditor();
    UnsubscribeAndDestroy();
}

// ---- Editor state ------------------------------------------------------------------------------

void SpriteGizmoManager::SubscribeToEditor() {
    IKuv* editor = m_editor.Get();
    // The flag stops a second subscription, which would overwrite the tokens and leave the first
    // handlers impossible to remove.
    if (!editor || m_editorSubscribed) return;
    m_openedToken = editor->IsOpenedChanged().Add(this, &SpriteGizmoManager::OnIsOpenedChanged);
    m_beforePlaymodeToken = editor->BeforePlaymodeStateChange().Add(this, &SpriteGizmoManager::UnsubscribeAndDestroy);
    m_playmodeToken = editor->PlaymodeStateChanged().Add(this, &SpriteGizmoManager::SubscribeAndCreate);
    m_editorSubscribed = true;
}

void SpriteGizmoManager::UnsubscribeFromEditor() {
    IKuv* editor = m_editor.Get();
    if (!editor || !m_editorSubscribed) return;
    editor->IsOpenedChanged().Remove(m_openedToken);
    editor->BeforePlaymodeStateChange().Remove(m_beforePlaymodeToken);
    editor->PlaymodeStateChanged().Remove(m_playmodeToken);
    m_editorSubscribed = false;
}

void SpriteGizmoManager::OnIsOpenedChanged() {
    IKuv* editor = m_editor.Get();
    // A missing editor counts as closed.
    if (editor && editor->IsOpened())
        SubscribeAndCreate();
    else
        UnsubscribeAndDestroy();
}

void SpriteGizmoManager::SubscribeAndCreate() {
    IKuv* editor = m_editor.Get();
    IRuntimeObjects* registry = editor ? editor->Object() : nullptr;
    if (!registry || !m_types) return;
    const std::vector<ExposeToEditor*> objects = registry->Get(false, true);
    for (const TypeInfo* type : *m_types)
        for (ExposeToEditor* object : objects) {
            const Ref<ExposeToEditor> alive(object);
            if (!alive) continue;
            if (Component* component = object->GetSceneObject()->GetComponent(*type))
                GreateGizmo(*object->GetSceneObject(), *component, *type);
        }
    // GreateGizmo only changes entries, so one refresh after the loop covers the whole sweep.
    RefreshCache();
    SubscribeToRegistry();
}

void SpriteGizmoManager::UnsubscribeAndDestroy() {
    // Comes first so that no registry event can create a gizmo while the existing ones are being
    // destroyed.
    UnsubscribeFromRegistry();
    Scene* scene = GetSceneObject() ? GetSceneObject()->GetScene() : nullptr;
    if (!scene) return;
    // Searching the scene instead of going by type lets this work after Cleanup has already reset
    // m_types.
    for (SpriteGizmo* gizmo : scene->FindObjectsOfType<SpriteGizmo>(true)) {
        const Ref<SpriteGizmo> alive(gizmo);
        // Gizmos that belong to an object template are left alone.
        if (alive && !ObjectTemplate::Owning(*gizmo)) DestroyGizmo(*gizmo->GetSceneObject());
    }
}

void SpriteGizmoManager::SubscribeToRegistry() {
    IKuv* editor = m_editor.Get();
    IRuntimeObjects* registry = editor ? editor->Object() : nullptr;
    if (!registry || m_registrySubscribed) return;
    m_awakedToken = registry->Awaked().Add(this, &SpriteGizmoManager::OnObjectAwaked);
    m_destroyedToken = registry->Destroyed().Add(this, &SpriteGizmoManager::OnObjectDestroyed);
    m_markToken = registry->MarkAsDestroyedChanged().Add(this, &SpriteGizmoManager::OnObjectMarkAsDestroyedChanged);
    m_componentAddedToken = registry->ComponentAdded().Add(this, &SpriteGizmoManager::OnComponentAdded);
    m_registrySubscribed = true;
}

void SpriteGizmoManager::UnsubscribeFromRegistry() {
    IKuv* editor = m_editor.Get();
    IRuntimeObjects* registry = editor ? editor->Object() : nullptr;
    if (!m_registrySubscribed) return;
    // Cleared even when the registry is gone, so that SubscribeToRegistry can attach to a new one
    // later.
    m_registrySubscribed = false;
    if (!registry) return;
    registry->Awaked().Remove(m_awakedToken);
    registry->Destroyed().Remove(m_destroyedToken);
    registry->MarkAsDestroyedChanged().Remove(m_markToken);
    registry->ComponentAdded().Remove(m_componentAddedToken);
}

// ---- Gizmos ------------------------------------------------------------------------------------

void SpriteGizmoManager::GreateGizmo(SceneObject& go, Component& component, const TypeInfo& type) {
    const MeshAndMaterial* entry = m_typeToMeshAndMaterial ? Find(*m_typeToMeshAndMaterial, type) : nullptr;
    if (!entry) return;
    auto* gizmo = go.GetComponent<SpriteGizmo>();
    // An object carries one SpriteGizmo. A repeated call reuses it, and since the handler is added
    // only on creation, it is not added twice.
    if (!gizmo) {
        gizmo = go.AddComponent<SpriteGizmo>();
        if (!gizmo) return;
        gizmo->Component = Ref<Component>(&component);
        gizmo->ComponentDestroyed.Add(this, &SpriteGizmoManager::OnGizmoComponentDestroyed);
    }
    gizmo->Mesh = Ref<Mesh>(entry->quad.get());
    if (IMeshesCache* cache = m_meshesCache.Get()) {
        // The cache is keyed by quad: gizmos of one type gather their transforms under the same
        // mesh, and setting the material again for that mesh just repeats the same value.
        cache->Add(entry->quad.get(), gizmo->GetTransform());
        cache->SetMaterial(entry->quad.get(), entry->material.Get());
    }
}

void SpriteGizmoManager::DestroyGizmo(SceneObject& go) {
    auto* gizmo = go.GetComponent<SpriteGizmo>();
    if (!gizmo) return;
    Destroy(gizmo);
    if (IMeshesCache* cache = m_meshesCache.Get()) cache->Remove(gizmo->Mesh.Get(), gizmo->GetTransform());
}

bool SpriteGizmoManager::CreateGizmos(ExposeToEditor& object) {
    bool created = false;
    // The conditional yields a copy of the list, or an empty list before Initialize, so the loop
    // then does nothing and the result is false.
    for (const TypeInfo* type : m_types ? *m_types : std::vector<const TypeInfo*>())
        if (Component* component = object.GetSceneObject()->GetComponent(*type)) {
            GreateGizmo(*object.GetSceneObject(), *component, *type);
            created = true;
        }
    return created;
}

bool SpriteGizmoManager::DestroyGizmos(ExposeToEditor& object) {
    // Becomes true when a matching component is found, whether or not a gizmo was there. The
    // caller uses it only to decide on a cache refresh.
    bool destroyed = false;
    for (const TypeInfo* type : m_types ? *m_types : std::vector<const TypeInfo*>())
        if (object.GetSceneObject()->GetComponent(*type)) {
            DestroyGizmo(*object.GetSceneObject());
            destroyed = true;
        }
    return destroyed;
}

void SpriteGizmoManager::RefreshCache() {
    if (IMeshesCache* cache = m_meshesCache.Get()) cache->Refresh(false, k_MaxBatchSize);
}

void SpriteGizmoManager::OnObjectAwaked(ExposeToEditor* object) {
    if (object && CreateGizmos(*object)) RefreshCache();
}

void SpriteGizmoManager::OnObjectDestroyed(ExposeToEditor* object) {
    if (object && DestroyGizmos(*object)) RefreshCache();
}

void SpriteGizmoManager::OnObjectMarkAsDestroyedChanged(ExposeToEditor* object) {
    if (!object) return;
    // Marking an object removes its gizmo as destruction would, and clearing the mark creates it
    // again.
    if (object->MarkAsDestroyed())
        OnObjectDestroyed(object);
    else
        OnObjectAwaked(object);
}

void SpriteGizmoManager::OnComponentAdded(ExposeToEditor* object, Component* component) {
    if (!object || !component || !m_types) return;
    for (const TypeInfo* type : *m_types)
        if (&component->Type() == type) {
            GreateGizmo(*object->GetSceneObject(), *component, *type);
            RefreshCache();
            // The types in force are distinct unless GetTypes repeats one, so the first match is
            // enough.
            return;
        }
}

void SpriteGizmoManager::OnGizmoComponentDestroyed(SpriteGizmo* gizmo) {
    // Runs inside SpriteGizmo::Update, which goes on to disable the gizmo after this handler
    // returns.
    gizmo->ComponentDestroyed.Remove(this, &SpriteGizmoManager::OnGizmoComponentDestroyed);
    Destroy(gizmo);
    if (IMeshesCache* cache = m_meshesCache.Get()) cache->Remove(gizmo->Mesh.Get(), gizmo->GetTransform());
    RefreshCache();
}

} // namespace fig::editor
