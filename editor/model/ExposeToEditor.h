#pragma once
// ExposeToEditor: the mark of a scene object that the editing toolkit may edit. It carries the
// editing permissions and bounds settings, announces its lifecycle through static events (read by
// the object registry) and can be marked as destroyed (switched off, not saved) so that a deletion
// can be undone. Objects hidden from the hierarchy raise none of the static events.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"

namespace fig {
class Collider;
class MeshFilter;
class SkinnedMeshRenderer;
class SpriteRenderer;
} // namespace fig

namespace fig::editor {

enum class BoundsType : int {
    Any = 0,
    Mesh = 1,
    SkinnedMesh = 2,
    Custom = 3,
    None = 4,
    Sprite = 5,
    RectTransform = 6
};

class ExposeToEditor;

template <class... T> using ExposeToEditorEvent = Event<ExposeToEditor*, T...>;
template <class T> using ExposeToEditorChangeEvent = Event<ExposeToEditor*, T*, T*>;
using ExposeToEditorKestraEvent = Event<ExposeToEditor*>;

class ExposeToEditor : public Behaviour {
    FIG_OBJECT(ExposeToEditor, Behaviour)
public:
    static constexpr const char* HierarchyRootTag = "HierarchyRoot";

    // ---- Static events -----------------------------------------------------------------------------

    static inline ExposeToEditorEvent<> _Awaked;
    static inline ExposeToEditorEvent<> _Destroying;
    static inline ExposeToEditorEvent<> _Destroyed;
    static inline ExposeToEditorEvent<> _MarkAsDestroyedChanging;
    static inline ExposeToEditorEvent<> _MarkAsDestroyedChanged;
    static inline ExposeToEditorEvent<> _NameChanged;
    static inline ExposeToEditorEvent<> _TransformChanged;
    static inline ExposeToEditorEvent<> _Started;
    static inline ExposeToEditorEvent<> _Enabled;
    static inline ExposeToEditorEvent<> _Disabled;
    static inline ExposeToEditorChangeEvent<ExposeToEditor> _ParentChanged;
    static inline ExposeToEditorEvent<Component*> _ComponentAdded;
    static inline ExposeToEditorEvent<Component*> _ComponentDestroyed;
    static inline ExposeToEditorEvent<Component*, bool> _ReloadComponentEditor;

    // Centre and size 0: returned where no bounds apply.
    static constexpr fig::Bounds EmptyBounds{};

    // ---- Settings ----------------------------------------------------------------------------------

    ExposeToEditorKestraEvent Selected;
    ExposeToEditorKestraEvent Unselected;
    Ref<SceneObject> BoundsObject;
    editor::BoundsType BoundsType = editor::BoundsType::Any;
    fig::Bounds CustomBounds;

    bool CanTransform = true;
    bool CanInspect = true;
    bool CanDuplicate = true;
    bool CanDelete = true;
    bool CanRename = true;
    bool CanCreateTemplate = true;
    bool ShowSelectionGizmo = true;
    bool CanSelect = true;
    bool CanSnap = true;
    bool AddColliders = true;

    // Raised with "Name", "ActiveSelf" or "ActiveInHierarchy".
    Event<const std::string&> PropertyChanged;

    // ---- Run-time state ----------------------------------------------------------------------------

    std::vector<Ref<Collider>> Colliders;
    fig::MeshFilter* MeshFilter() const;
    fig::SkinnedMeshRenderer* SkinnedMeshRenderer() const;
    fig::SpriteRenderer* SpriteRenderer() const;
    editor::BoundsType EffectiveBoundsType() const { return m_effectiveBoundsType; }
    bool IsAwaked() const { return m_isAwaked; }

    // Once: BoundsObject defaults to the own object.
    void Init();

    bool MarkAsDestroyed() const { return m_markAsDestroyed; }
    // Switches the scene object off when marked and on when restored and sets the save flags of the
    // exposed subtree; the same value does nothing.
    void SetMarkAsDestroyed(bool value);

    // In BoundsObject's local space, by the effective bounds type.
    fig::Bounds Bounds() const;
    // The union of the world bounds of the renderers of the subtree at unit local scale, or a
    // square of minBoundsSize with zero depth at the object's position when there are none.
    fig::Bounds CalculateBounds(float minBoundsSize) const;

    Vector3 LocalPosition() const;
    void SetLocalPosition(const Vector3& value);
    Vector3 LocalScale() const;
    void SetLocalScale(const Vector3& value);
    Vector3 LocalEuler() { return GetLocalEulerAngles(true); }
    void SetLocalEuler(const Vector3& value) { SetLocalEulerAngles(value, true); }
    // The remembered angles, replaced by the transform's when they no longer match and `sync`.
    Vector3 GetLocalEulerAngles(bool syncWithTransform);
    void SetLocalEulerAngles(const Vector3& value, bool updateLocalRotation);

    bool ActiveInHierarchy() const;
    bool ActiveSelf() const;
    void SetActiveSelf(bool value);
    const std::string& Name() const;
    void SetName(std::string name) override { SetName(std::move(name), false); }
    void SetName(std::string name, bool ignoreHideFlags);

    // Null (and no event) when the object refuses the type.
    Component* AddComponent(const TypeInfo& type);
    void DestroyComponent(Component* component);
    void ReloadComponentEditor(Component* component, bool force);

    ExposeToEditor* GetParent(bool includeDestroyed) const;
    std::vector<ExposeToEditor*> GetChildren(bool includeDestroyed) const;
    bool HasChildren(bool includeDestroyed) const;
    // The next sibling (among rootObjects for a root object) carrying an unmarked ExposeToEditor.
    ExposeToEditor* NextSibling(const std::vector<SceneObject*>& rootObjects) const;

    bool IsHidden() const;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnBeforeTransformParentChanged() override;
    void OnTransformParentChanged() override;

private:
    bool HasUnexposedParent() const;
    void FindBoundsSources();
    void ApplySaveFlags(bool marked);
    fig::Bounds BoundsOf(editor::BoundsType type) const;
    void RaiseUnlessHidden(const ExposeToEditorEvent<>& event);

    Ref<fig::MeshFilter> m_meshFilter;
    Ref<fig::SkinnedMeshRenderer> m_skinnedMeshRenderer;
    Ref<fig::SpriteRenderer> m_spriteRenderer;
    bool m_markAsDestroyed = false;
    editor::BoundsType m_effectiveBoundsType = editor::BoundsType::Any;
    Vector3 m_localEulerAngles;
    bool m_isAwaked = false;
    bool m_initialized = false;
    bool m_isPaused = false;
    Ref<ExposeToEditor> m_oldParent;
};

} // namespace fig::editor
