#pragma once
// Scene: owns its scene objects and keeps its root objects in order. One scene is active: new
// objects go there. Scene files are read into it by the scene loader, which sets its name and path.
//
// Searches walk the roots in order, depth first, parents before children.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/SceneObject.h"

namespace fig {

class Scene {
public:
    // A scene that does not run (`live` false) holds objects that are never active in the
    // hierarchy: nothing in it wakes, updates or runs routines (a store for object templates).
    explicit Scene(std::string name = {}, bool live = true);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene new objects go to: Default() unless another one was made active.
    static Scene& Active();
    static void SetActive(Scene& scene);
    // The scene that exists from the start.
    static Scene& Default();

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Path() const { return m_path; }
    void SetPath(std::string path) { m_path = std::move(path); }
    // The scene's place in the build's scene list (SceneManager::SetBuildScenes), -1 for a scene
    // that is not in it: one made in code, read from a file of the user's or from text, or a
    // template store.
    int BuildIndex() const { return m_buildIndex; }
    void SetBuildIndex(int index) { m_buildIndex = index; }
    bool IsLive() const { return m_live; }

    // The root objects in sibling order (a copy).
    std::vector<SceneObject*> RootObjects() const;
    size_t RootCount() const { return m_roots.size(); }
    // Every object of the scene, roots and descendants.
    size_t ObjectCount() const { return m_objects.size(); }

    // Components of type T (classes or interfaces), in hierarchy order. Objects not active in the
    // hierarchy are skipped unless includeInactive.
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const;

    // The first / every object active in the hierarchy with this tag.
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;

    // An object active in the hierarchy by name, or by path of names "Canvas/Panel/Button". A path
    // starting with "/" must begin at a root object; otherwise its first name may be any object.
    SceneObject* Find(std::string_view nameOrPath) const;

    // Destroys every object at once, except those marked with DontDestroyOnLoad. Each active
    // behaviour hears OnDisable, then every woken one OnDestroy. Takes time linear in the objects.
    void Clear();
    // The same for these roots only (a scene load clears the roots it found once the new ones are built).
    void Clear(const std::vector<SceneObject*>& roots);
    // Destroys every object, persistent ones included (shutdown).
    void DestroyAll();

private:
    friend class SceneObject;
    friend class Transform;

    SceneObject* Add(std::unique_ptr<SceneObject> object);
    // Frees an object whose components are already torn down and which has no children left.
    void Remove(SceneObject& object);
    template <class F> void Walk(bool includeInactive, F&& visit) const;

    std::string m_name;
    std::string m_path;
    int m_buildIndex = -1;
    bool m_live = true;
    std::vector<std::unique_ptr<SceneObject>> m_objects;
    std::deque<Transform*> m_roots; // a deque: clearing removes from the front, loading adds at the back
};

// Keeps the root of the object's hierarchy (an object's, or a component's object's) when a new scene
// is loaded. It stays in the active scene's root list.
void DontDestroyOnLoad(Object* object);

// ---------------------------------------------------------------------------------------------------

namespace detail {
template <class F> void WalkSubtree(SceneObject& object, bool includeInactive, F& visit) {
    if (!includeInactive && !object.ActiveInHierarchy()) return;
    visit(object);
    for (Transform* child : object.GetTransform()->Children())
        WalkSubtree(*child->GetSceneObject(), includeInactive, visit);
}
} // namespace detail

template <class F> void Scene::Walk(bool includeInactive, F&& visit) const {
    for (Transform* root : m_roots) detail::WalkSubtree(*root->GetSceneObject(), includeInactive, visit);
}

template <class T> std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    Walk(includeInactive, [&](SceneObject& object) { detail::CollectOn<T>(object, out); });
    return out;
}

template <class T> T* Scene::FindObjectOfType(bool includeInactive) const {
    for (Transform* root : m_roots)
        if (T* found = detail::FindInSubtree<T>(*root->GetSceneObject(), includeInactive)) return found;
    return nullptr;
}

} // namespace fig
