/*
 * Stores a scene's objects in a vector whose order means nothing, and keeps hierarchy order
 * through the list of roots, from which searches and clearing start. Add appends to both, while
 * Remove touches only the vector. Clearing goes through DestroyImmediate one root at a time and
 * checks each link first, since the callbacks it triggers can change the scene midway. Active
 * falls back to the default scene when none has been set.
 */
#include "platform/core/Scene.h"

#include "platform/core/Destroy.h"

namespace fig {

namespace {
Scene* s_active = nullptr;

bool IsPathMatch(const SceneObject& start, std::string_view rest, SceneObject*& found) {
    if (rest.empty()) {
        found = const_cast<SceneObject*>(&start);
        return true;
    }
    Transform* t = start.GetTransform()->Find(rest);
    // On failure `found` is left alone, so the caller's search goes on with the next object of
    // that name.
    if (!t || !t->GetSceneObject()->ActiveInHierarchy()) return false;
    found = t->GetSceneObject();
    return true;
}
} // namespace

Scene::Scene(std::string name, bool live) : m_name(std::move(name)), m_live(live) {}

Scene::~Scene() {
    DestroyAll();
    // Without this, Active() would return a dangling reference.
    if (s_active == this) s_active = nullptr;
}

// Never freed: its objects would otherwise be destroyed during static destruction, after the log
// and the lifecycle lists they call into. The host ends them with Engine::Reset before exit.
Scene& Scene::Default() {
    static Scene* scene = new Scene();
    return *scene;
}

Scene& Scene::Active() { return s_active ? *s_active : Default(); }

void Scene::SetActive(Scene& scene) { s_active = &scene; }

std::vector<SceneObject*> Scene::RootObjects() const {
    std::vector<SceneObject*> roots;
    roots.reserve(m_roots.size());
    for (Transform* t : m_roots) roots.push_back(t->GetSceneObject());
    return roots;
}

SceneObject* Scene::Add(std::unique_ptr<SceneObject> object) {
    SceneObject* added = object.get();
    // The index the object is about to take: with three objects present it gets 3. Remove relies
    // on it to avoid a search.
    added->m_sceneIndex = m_objects.size();
    m_objects.push_back(std::move(object));
    m_roots.push_back(added->GetTransform());
    return added;
}

void Scene::Remove(SceneObject& object) {
    const size_t index = object.m_sceneIndex;
    // Held in a local so that the object's destructor runs at the end, when the vector and the
    // indices agree again.
    std::unique_ptr<SceneObject> removed = std::move(m_objects[index]);
    if (index + 1 != m_objects.size()) {
        // The last object fills the gap: removing B from [A, B, C, D] gives [A, D, C], and D's
        // index changes from 3 to 1.
        m_objects[index] = std::move(m_objects.back());
        m_objects[index]->m_sceneIndex = index;
    }
    m_objects.pop_back();
}

// ---------------------------------------------------------------------------------------------------
// Searches

SceneObject* Scene::FindWithTag(std::string_view tag) const {
    SceneObject* found = nullptr;
    Walk(false, [&](SceneObject& o) {
        // Walk cannot be stopped early, so the test on `found` is what keeps the first match.
        if (!found && o.CompareTag(tag)) found = &o;
    });
    return found;
}

std::vector<SceneObject*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    Walk(false, [&](SceneObject& o) {
        if (o.CompareTag(tag)) found.push_back(&o);
    });
    return found;
}

SceneObject* Scene::Find(std::string_view nameOrPath) const {
    const bool fromRoot = !nameOrPath.empty() && nameOrPath.front() == '/';
    if (fromRoot) nameOrPath.remove_prefix(1);
    if (nameOrPath.empty()) return nullptr;
    const size_t slash = nameOrPath.find('/');
    // "Canvas/Panel/Button" gives "Canvas" here and "Panel/Button" as the rest; without a slash,
    // the whole name is taken.
    const std::string_view first = nameOrPath.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);

    SceneObject* found = nullptr;
    if (fromRoot) {
        for (Transform* root : m_roots) {
            const SceneObject& o = *root->GetSceneObject();
            // A root that matches by name but lacks the rest does not end the search: with two
            // roots "A", "/A/B" finds the B under the second.
            if (o.ActiveInHierarchy() && o.Name() == first && IsPathMatch(o, rest, found)) break;
        }
        return found;
    }
    Walk(false, [&](SceneObject& o) {
        if (!found && o.Name() == first) IsPathMatch(o, rest, found);
    });
    return found;
}

// ---------------------------------------------------------------------------------------------------
// Clearing

namespace {
// Links, not pointers: a dying object's callbacks may destroy the roots after it.
std::vector<Ref<SceneObject>> Links(const std::vector<SceneObject*>& objects) {
    return {objects.begin(), objects.end()};
}
} // namespace

void Scene::Clear() { Clear(RootObjects()); }

void Scene::Clear(const std::vector<SceneObject*>& roots) {
    for (const Ref<SceneObject>& root : Links(roots))
        if (root && !root->m_persistent) DestroyImmediate(root.Get());
}

void Scene::DestroyAll() {
    // Callbacks of the dying objects may create new ones; those go too (within reason: an object
    // already being destroyed by a caller further up stays until that caller is done with it).
    for (int round = 0; round < 8 && !m_roots.empty(); ++round)
        for (const Ref<SceneObject>& root : Links(RootObjects()))
            if (root) DestroyImmediate(root.Get());
}

void DontDestroyOnLoad(Object* object) {
    SceneObject* so = dynamic_cast<SceneObject*>(object);
    if (auto* c = dynamic_cast<Component*>(object)) so = c->GetSceneObject();
    // Clear tests the flag on roots only, so for C in A/B/C it is A that gets marked, which keeps
    // the whole tree. A null object, or one that is neither a scene object nor a component,
    // changes nothing.
    if (so) so->GetTransform()->Root()->GetSceneObject()->m_persistent = true;
}

} // namespace fig
