/*
 * Keeps the dragged objects as Refs and borrows the cursor through the editor root's CursorHelper,
 * using its own address as the locker. Drop and Cancel both empty the list and release the cursor.
 */
#include "editor/core/DragDrop.h"

#include "editor/core/CursorHelper.h"
#include "editor/core/IKuv.h"

namespace fig::editor {

DragDrop::DragDrop(IKuv* editor) : m_editor(editor) {}

std::vector<Object*> DragDrop::DragObjects() const {
    std::vector<Object*> alive;
    for (const Ref<Object>& object : m_dragObjects)
        if (object) alive.push_back(object.Get());
    return alive;
}

void DragDrop::BeginDrag(const std::vector<Object*>& objects) {
    // Replaces the list of a drag still running, but leaves the cursor lock as it is.
    ClearDragObjects();
    for (Object* object : objects)
        if (object) m_dragObjects.emplace_back(object);
    m_inProgress = !m_dragObjects.empty();
}

std::vector<Object*> DragDrop::Drop() {
    // Copied first, because Cancel empties the list.
    std::vector<Object*> dropped = DragObjects();
    Cancel();
    return dropped;
}

void DragDrop::Cancel() {
    ClearDragObjects();
    ResetCursor();
}

bool DragDrop::SetCursor(KnownCursor cursor) {
    CursorHelper* cursorHelper = CursorHelperOfEditor();
    return cursorHelper && cursorHelper->SetCursor(this, cursor);
}

void DragDrop::ClearDragObjects() {
    m_dragObjects.clear();
    m_inProgress = false;
}

void DragDrop::ResetCursor() {
    // Has no effect unless this object is the locker, so ending a drag can't take the cursor from
    // another holder.
    if (CursorHelper* cursorHelper = CursorHelperOfEditor()) cursorHelper->ResetCursor(this);
}

CursorHelper* DragDrop::CursorHelperOfEditor() const {
    IKuv* editor = m_editor.Get();
    return editor ? editor->GetCursorHelper() : nullptr;
}

} // namespace fig::editor
