#pragma once
// Arguments of the box selection's Begin and Selection events.
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

#include <vector>

namespace fig::editor {

// Raised before a box starts; a listener that sets Cancel stops it.
struct BeginBoxSelectionArgs {
    bool Cancel = false;
};

// The objects a finished box selected, in the order they were found.
struct BoxSelectionArgs {
    std::vector<Ref<SceneObject>> GameObjects;
};

} // namespace fig::editor
