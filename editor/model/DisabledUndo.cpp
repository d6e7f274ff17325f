/*
 * Deletes objects immediately when no history is kept, without running either callback.
 */
#include "editor/model/DisabledUndo.h"

#include "editor/model/ExposeToEditor.h"
#include "platform/core/Destroy.h"
#include "platform/core/SceneObject.h"

namespace fig::editor {

void DisabledUndo::DestroyObjects(const ExposedObjects& destoryedObjects, ValueCallback, ValueCallback) {
    // An entry already gone, perhaps with its parent, is skipped.
    for (const Ref<ExposeToEditor>& exposed : destoryedObjects)
        if (exposed && exposed->CanDelete) DestroyImmediate(exposed->GetSceneObject());
}

} // namespace fig::editor
