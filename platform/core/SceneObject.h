#pragma once
// SceneObject: a node of the scene graph. It has a name, tag, layer, active flag, static flag, hide
// flags, a transform (always its first component) and further components, which it owns. Scene
// objects are owned by their scene; create them with SceneObject::Create and end them with
// Destroy / DestroyImmediate (Destroy.h).
//
// Component lookups use dynamic_cast, so interfaces work: GetComponent<ISelection>() finds the
// first component implementing ISelection. Lookups in children and parents search only objects
// active in the hierarchy unless includeInactive is given; the object itself counts as one of them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/Value.h"

namespace fig {

class Behaviour;
class Scene;

class SceneObject final : public Object {
    FIG_OBJECT(SceneObject, Object)
public:
    // A new root object at the end of the active scene's root list (or of `scene`), with a transform
    // at the origin. An object created inactive wakes none of its components until activated.
    static SceneObject* Create(std::string name = "New Object", bool active = true);
    static SceneObject* Create(Scene& scene, std::string name = "New Object", bool active = true);

    ~SceneObject() override;

    void SetName(std::string name) override;

    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }

    int Layer() const { return m_layer; }
    // 0..31; std::out_of_range otherwise.
    void SetLayer(int layer);

    bool ActiveSelf() const { return m_activeSelf; }
    // Active itself, all its ancestors active, and in a scene that runs.
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    // Activating wakes and enables the components of the subtree that become active in the
    // hierarchy; deactivating disables them and stops their frame routines.
    void SetActive(bool active);

    bool IsStatic() const { return m_isStatic; }
    void SetStatic(bool isStatic) { m_isStatic = isStatic; }

    Transform* GetTransform() const { return m_transform; }
    Scene* GetScene() const { return m_scene; }

    // This object and its descendants, parents before children, as links that stay safe while
    // callbacks destroy objects. Objects not active in the hierarchy (and their subtrees) are left
    // out unless includeInactive.
    std::vector<Ref<SceneObject>> Subtree(bool includeInactive = true) const;

    // True from the start of its destruction (DestroyImmediate, or the end of the frame after
    // Destroy) until it is gone. A dying object accepts no new components or children.
    bool IsBeingDestroyed() const { return m_beingDestroyed; }

    // Adds a component of the type. A type that allows one instance per object (DisallowMultiple,
    // also through a base type) is refused with a warning when the object already has one, and
    // null is returned; the required types of the type are added first where missing. Adding a
    // Transform subclass replaces the plain transform (keeping placement, parent and children).
    // If the object is active in the hierarchy the new behaviour is woken and enabled at once.
    Component* AddComponent(const TypeInfo& type);
    template <class T> T* AddComponent() { return static_cast<T*>(AddComponent(T::StaticType())); }

    template <class T> T* GetComponent() const;
    template <class T> void GetComponents(std::vector<T*>& out) const;
    template <class T> std::vector<T*> GetComponents() const;
    Component* GetComponent(const TypeInfo& type) const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

    // A copy of the component list (the transform first), safe to iterate while destroying.
    std::vector<Component*> Components() const;
    size_t ComponentCount() const { return m_components.size(); }
    Component* ComponentAt(size_t index) const { return m_components.at(index).get(); }
    // Index in the component list, or -1.
    int IndexOf(const Component* component) const;

    // Calls the registered method `name` (TypeInfo::FindMethod) on every component of this object
    // that has one, whether the object is active or not; components without it are skipped. A method
    // with an argument receives `arg`, one without ignores it. Exceptions are caught and logged as
    // "<Type>.<name>". Returns whether any component had the method.
    bool SendMessage(std::string_view name, const Value& arg = {});
    // SendMessage on this object and every descendant (depth first, parents before children).
    // Objects that are not active in the hierarchy are skipped unless includeInactive.
    bool BroadcastMessage(std::string_view name, const Value& arg = {}, bool includeInactive = false);

    // Called by the renderer just before a camera on this object renders: OnPreRender on its active
    // and enabled behaviours.
    void NotifyPreRender();
    // Called by the UI library when this object's rect transform changed size.
    void NotifyRectTransformDimensionsChange();

private:
    friend class Scene;
    friend class Transform;
    friend void Destroy(Object*);
    friend void DestroyImmediate(Object*);
    friend void DontDestroyOnLoad(Object*);

    SceneObject(Scene& scene, std::string name, bool active);

    bool HasComponentOfType(const TypeInfo& type) const;
    void AddRequiredComponents(const TypeInfo& type);
    Component* Attach(std::unique_ptr<Component> component);
    Component* ReplaceTransform(const TypeInfo& type);
    void RemoveComponent(Component& component);
    void DestroyNow();
    void DestroyComponentNow(Component& component);
    // Whether the component may be removed (not the transform, not needed by another component);
    // logs the reason when not.
    bool CheckRemovable(const Component& component) const;
    const Component* RequiredBy(const Component& component) const;
    // Recomputes ActiveInHierarchy after a change of the active flag or of the parent, and runs the
    // wake or sleep callbacks of the subtree if it changed.
    void RefreshActiveInHierarchy();
    void UpdateActiveFlags(bool active);
    bool ParentActiveInHierarchy() const;
    void NotifyBehaviours(const char* hookName, void (Behaviour::*hook)());

    std::vector<std::unique_ptr<Component>> m_components;
    Transform* m_transform = nullptr;
    Scene* m_scene = nullptr;
    size_t m_sceneIndex = 0; // slot in the scene's object list
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_isStatic = false;
    bool m_beingDestroyed = false;
    bool m_persistent = false; // kept when a new scene is loaded (DontDestroyOnLoad)
};

// ---------------------------------------------------------------------------------------------------
// Component lookups

namespace detail {
// The hierarchy as objects (for the lookups below, which cannot see Transform's definition).
size_t ChildObjectCount(const SceneObject& object);
SceneObject* ChildObject(const SceneObject& object, size_t index);
SceneObject* ParentObject(const SceneObject& object);

template <class T> T* FindOn(const SceneObject& object) {
    if constexpr (std::is_base_of_v<Transform, T>) {
        return dynamic_cast<T*>(object.GetTransform());
    } else {
        for (size_t i = 0, n = object.ComponentCount(); i < n; ++i)
            if (T* found = dynamic_cast<T*>(object.ComponentAt(i))) return found;
        return nullptr;
    }
}

template <class T> void CollectOn(const SceneObject& object, std::vector<T*>& out) {
    for (size_t i = 0, n = object.ComponentCount(); i < n; ++i)
        if (T* found = dynamic_cast<T*>(object.ComponentAt(i))) out.push_back(found);
}

template <class T> T* FindInSubtree(const SceneObject& object, bool includeInactive) {
    if (!includeInactive && !object.ActiveInHierarchy()) return nullptr;
    if (T* found = FindOn<T>(object)) return found;
    for (size_t i = 0, n = ChildObjectCount(object); i < n; ++i)
        if (T* found = FindInSubtree<T>(*ChildObject(object, i), includeInactive)) return found;
    return nullptr;
}

template <class T> void CollectInSubtree(const SceneObject& object, bool includeInactive, std::vector<T*>& out) {
    if (!includeInactive && !object.ActiveInHierarchy()) return;
    CollectOn<T>(object, out);
    for (size_t i = 0, n = ChildObjectCount(object); i < n; ++i)
        CollectInSubtree<T>(*ChildObject(object, i), includeInactive, out);
}
} // namespace detail

template <class T> T* SceneObject::GetComponent() const { return detail::FindOn<T>(*this); }

template <class T> void SceneObject::GetComponents(std::vector<T*>& out) const {
    out.clear();
    detail::CollectOn<T>(*this, out);
}

template <class T> std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    detail::CollectOn<T>(*this, out);
    return out;
}

template <class T> T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    return detail::FindInSubtree<T>(*this, includeInactive);
}

template <class T> std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    detail::CollectInSubtree<T>(*this, includeInactive, out);
    return out;
}

template <class T> T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* o = this; o; o = detail::ParentObject(*o)) {
        if (!includeInactive && !o->ActiveInHierarchy()) continue;
        if (T* found = detail::FindOn<T>(*o)) return found;
    }
    return nullptr;
}

template <class T> T* Component::GetComponent() const { return m_sceneObject->GetComponent<T>(); }
template <class T> void Component::GetComponents(std::vector<T*>& out) const { m_sceneObject->GetComponents(out); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_sceneObject->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return m_sceneObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return m_sceneObject->GetComponentInParent<T>(includeInactive);
}

} // namespace fig
