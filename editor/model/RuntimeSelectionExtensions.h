#pragma once
// Component lookups over the selected scene objects.
#include <vector>

#include "editor/model/ExposeToEditor.h"
#include "editor/model/IRuntimeSelection.h"
#include "platform/core/SceneObject.h"

namespace fig::editor {

// For each selected scene object in order, its component of type T when it has one; empty when
// there is no active scene object.
template <class T> std::vector<T*> GetComponents(const IRuntimeSelection& selection) {
    std::vector<T*> components;
    if (!selection.activeSceneObject()) return components;
    for (SceneObject* object : selection.sceneObjects())
        if (T* component = object->GetComponent<T>()) components.push_back(component);
    return components;
}

inline std::vector<Transform*> GetTransforms(const IRuntimeSelection& selection) {
    return GetComponents<Transform>(selection);
}

inline std::vector<ExposeToEditor*> GetExposedToEditor(const IRuntimeSelection& selection) {
    return GetComponents<ExposeToEditor>(selection);
}

} // namespace fig::editor
