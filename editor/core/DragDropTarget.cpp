/*
 * Links a drop target to the editor root that IOC resolves in Awake, and tracks pointer hover. The
 * hover flag changes before the enter and exit hooks run, so an override already sees the new
 * state.
 */
#include "editor/core/DragDropTarget.h"

#include "editor/core/IKuv.h"
#include "editor/core/IOC.h"
#include "platform/core/Log.h"

namespace fig::editor {

FIG_DEFINE_TYPE(DragDropTarget, t) {}

void DragDropTarget::OnPointerEnter(PointerEventData& data) {
    SetIsPointerOver(true);
    OnPointerEnterOverride(data);
}

void DragDropTarget::OnPointerExit(PointerEventData& data) {
    SetIsPointerOver(false);
    OnPointerExitOverride(data);
}

void DragDropTarget::Awake() {
    m_editor = IOC::Resolve<IKuv>();
    if (!m_editor.Get()) {
        Log::Error("Kuv is null");
        return;
    }
    AwakeOverride();
}

void DragDropTarget::OnDestroy() {
    if (Editor()) OnDestroyOverride();
}

IKuv* DragDropTarget::Editor() const {
    return m_editor.Get();
}

} // namespace fig::editor
