#include "editor/core/DragDrop.h"

#include "editor/core/CursorHelper.h"
#include "editor/core/IKuv.h"

namespace fig::editor {

std::vector<Object*> DragDrop::DragObjects() const {
    std::vector<Object*> alive;
    for (const Ref<Object>& object : m_dragObjects)
        if (object) alive.push_back(object.Get());
    return alive;
}

void DragDrop::BeginDrag(const std::vector<Object*>& objects) {
    ClearDragObjects();
    for (Object* object : objects)
        if (object) m_dragObjects.emplace_back(object);
    m_inProgress = !m_dragObjects.empty();
}

std::vector<Object*> DragDrop::Drop() {
    std::vector<Object*> dropped = DragObjects();
    Cancel();
    return dropped;
}

void DragDrop::Cancel() {
    ClearDragObjects();
    ResetCursor();
}

bool DragDrop::SetCursor(KnownCursor cursor) {
    CursorHelper* cursorHelper = m_editor ? m_editor->GetCursorHelper() : nullptr;
    return cursorHelper && cursorHelper->SetCursor(this, cursor);
}

void DragDrop::ClearDragObjects() {
    m_dragObjects.clear();
    m_inProgress = false;
}

void DragDrop::ResetCursor() {
    if (CursorHelper* cursorHelper = m_editor ? m_editor->GetCursorHelper() : nullptr) cursorHelper->ResetCursor(this);
}

} // namespace fig::editor
