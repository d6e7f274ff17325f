#pragma once
// SpriteGizmoManager: gives every exposed object with a light, a camera, an audio source or a
// component of a type registered at run time a SpriteGizmo, and draws all gizmos through one shared
// meshes cache of the graphics service: one 1 x 1 quad per gizmo type, at each gizmo's transform,
// with the type's material (which faces the camera and shows the picture). Gizmos exist while the
// editor is opened and not inside a play-mode change.
//
// Lifecycle:
//   Awake      resolves the editor root (error "Kuv is null" without one), becomes the fallback
//              ISpriteGizmoManager, then AwakeOverride.
//   Start      makes the shared cache (drawn before image effects, following moving gizmos by
//              itself), Cleanup, Initialize, StartOverride.
//   OnDestroy  Cleanup, unregisters every registered type, destroys the cache and drops the fallback.
// Initialize builds the types in force (registered ones first, then the built-in ones not
// overridden), follows the editor's opened and play-mode events and creates or destroys the gizmos;
// Cleanup undoes all of it and destroys the built-in quads.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editor/core/ServiceLink.h"
#include "editor/graphics/ISpriteGizmoManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/render/Mesh.h"

namespace fig {
class Material;
class SceneObject;
} // namespace fig

namespace fig::editor {

class ExposeToEditor;
class IKuv;
class IKuvGraphics;
class IMeshesCache;
class SpriteGizmo;

class SpriteGizmoManager : public Behaviour, public ISpriteGizmoManager {
    FIG_OBJECT(SpriteGizmoManager, Behaviour)
public:
    SpriteGizmoManager();

    // Largest number of gizmos drawn by one instanced draw.
    static constexpr int k_MaxBatchSize = 128;

    void Register(const TypeInfo& type, fig::Material* material) override;
    fig::Material* Unregister(const TypeInfo& type) override;
    void Refresh() override;

    // Kept for derived managers; nothing here applies it.
    float GizmoScale() const { return m_gizmoScale; }
    void SetGizmoScale(float value) { m_gizmoScale = value; }

    // The gizmo types in force, in order; empty until initialised.
    std::vector<const TypeInfo*> Types() const { return m_types ? *m_types : std::vector<const TypeInfo*>(); }
    IMeshesCache* MeshesCache() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    virtual void AwakeOverride() {}
    virtual void StartOverride() {}
    virtual void OnDestroyOverride() {}
    // A derived manager may filter or reorder the gizmo types.
    virtual std::vector<const TypeInfo*> GetTypes(std::vector<const TypeInfo*> types) { return types; }
    virtual void GreateGizmo(SceneObject& go, fig::Component& component, const TypeInfo& type);
    virtual void DestroyGizmo(SceneObject& go);

private:
    struct MeshAndMaterial {
        std::shared_ptr<fig::Mesh> quad;
        Ref<fig::Material> material;
    };
    using TypeMap = std::vector<std::pair<const TypeInfo*, MeshAndMaterial>>;

    static const MeshAndMaterial* Find(const TypeMap& map, const TypeInfo& type);
    void Initialize();
    void Cleanup();
    void OnIsOpenedChanged();
    void SubscribeAndCreate();
    void UnsubscribeAndDestroy();
    void SubscribeToEditor();
    void UnsubscribeFromEditor();
    void SubscribeToRegistry();
    void UnsubscribeFromRegistry();
    // Creates gizmos for every type of the object (a derived component counts); whether any was made.
    bool CreateGizmos(ExposeToEditor& object);
    bool DestroyGizmos(ExposeToEditor& object);
    void RefreshCache();

    void OnObjectAwaked(ExposeToEditor* object);
    void OnObjectDestroyed(ExposeToEditor* object);
    void OnObjectMarkAsDestroyedChanged(ExposeToEditor* object);
    void OnComponentAdded(ExposeToEditor* object, fig::Component* component);
    void OnGizmoComponentDestroyed(SpriteGizmo* gizmo);

    // Built-in gizmo types and the resource names of their materials.
    const std::vector<std::pair<const TypeInfo*, std::string>> m_builtIn;
    TypeMap m_registered;
    std::unique_ptr<TypeMap> m_typeToMeshAndMaterial;
    std::unique_ptr<std::vector<const TypeInfo*>> m_types;
    ServiceLink<IKuv> m_editor;
    ServiceLink<IKuvGraphics> m_graphics;
    ServiceLink<IMeshesCache> m_meshesCache;
    float m_gizmoScale = 1.0f;

    bool m_editorSubscribed = false;
    EventToken m_openedToken, m_beforePlaymodeToken, m_playmodeToken;
    bool m_registrySubscribed = false;
    EventToken m_awakedToken, m_destroyedToken, m_markToken, m_componentAddedToken;
};

} // namespace fig::editor
