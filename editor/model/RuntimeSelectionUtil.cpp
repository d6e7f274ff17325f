/*
 * Maps objects to the top of their hierarchies. GetRoots runs GetRoot on each entry and drops
 * repeats, so two children of one parent yield one root.
 */
#include "editor/model/RuntimeSelectionUtil.h"

#include <unordered_set>

#include "platform/core/SceneObject.h"

namespace fig::editor {

namespace {
constexpr const char* HierarchyRootTag = "HierarchyRoot";

SceneObject* SceneObjectOf(Object* obj) {
    if (auto* sceneObject = dynamic_cast<SceneObject*>(obj)) return sceneObject;
    if (auto* component = dynamic_cast<Component*>(obj)) return component->GetSceneObject();
    return nullptr;
}
} // namespace

Ref<Object> RuntimeSelectionUtil::GetRoot(const Ref<Object>& obj) {
    SceneObject* sceneObject = SceneObjectOf(obj.Get());
    if (!sceneObject) return obj;
    // With A under the tagged root and B under A, starting at B climbs to A and stops there. An
    // object without a parent is its own root.
    Transform* root = sceneObject->GetTransform();
    while (root->Parent() && !root->Parent()->CompareTag(HierarchyRootTag)) root = root->Parent();
    return Ref<Object>(root->GetSceneObject());
}

ObjectArray RuntimeSelectionUtil::GetRoots(const ObjectArray& objects) {
    if (!objects) return std::nullopt;
    std::vector<Ref<Object>> roots;
    std::unordered_set<Ref<Object>> seen;
    for (const Ref<Object>& obj : *objects) {
        Ref<Object> root = GetRoot(obj);
        // The set only detects repeats; the vector keeps the order.
        if (seen.insert(root).second) roots.push_back(root);
    }
    return roots;
}

} // namespace fig::editor
