#pragma once
// The roots of selected objects: the topmost ancestor below the hierarchy root.
#include <vector>

#include "editor/model/IRuntimeSelection.h"

namespace fig::editor {

class RuntimeSelectionUtil {
public:
    // For a scene object or a component (its scene object): the topmost ancestor reached while the
    // parents are not tagged "HierarchyRoot". Any other object is returned unchanged.
    static Ref<Object> GetRoot(const Ref<Object>& obj);
    // The roots of all objects, each once, in the order first reached; absent for absent input.
    static ObjectArray GetRoots(const ObjectArray& objects);
};

} // namespace fig::editor
