#pragma once
// BoxSelectionArgs: what a finished box selection hands to its listeners: the scene objects inside
// the box.
#include <vector>

#include "platform/core/Ref.h"

namespace fig {
class SceneObject;
} // namespace fig

namespace fig::editor {

struct BoxSelectionArgs {
    std::vector<Ref<SceneObject>> GameObjects;
};

} // namespace fig::editor
