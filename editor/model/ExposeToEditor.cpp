#include "editor/model/ExposeToEditor.h"

#include "platform/core/SceneObject.h"

namespace fig::editor {

FIG_DEFINE_TYPE(ExposeToEditor, t) {
    t.Field("CanTransform", &ExposeToEditor::CanTransform)
        .Field("CanInspect", &ExposeToEditor::CanInspect)
        .Field("CanDuplicate", &ExposeToEditor::CanDuplicate)
        .Field("CanDelete", &ExposeToEditor::CanDelete)
        .Field("CanRename", &ExposeToEditor::CanRename)
        .Field("CanCreateTemplate", &ExposeToEditor::CanCreateTemplate)
        .Field("ShowSelectionGizmo", &ExposeToEditor::ShowSelectionGizmo)
        .Field("CanSelect", &ExposeToEditor::CanSelect)
        .Field("CanSnap", &ExposeToEditor::CanSnap)
        .Field("AddColliders", &ExposeToEditor::AddColliders);
}

void ExposeToEditor::SetMarkAsDestroyed(bool value) {
    if (m_markAsDestroyed == value) return;
    m_markAsDestroyed = value;
    GetSceneObject()->SetActive(!value);
}

} // namespace fig::editor
