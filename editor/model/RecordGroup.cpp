/*
 * Opens an undo group at construction if none is open and closes it once, through End or the
 * destructor.
 */
#include "editor/model/RecordGroup.h"

#include "platform/core/Log.h"

namespace fig::editor {

RecordGroup::RecordGroup(IRuntimeUndo& undo) : m_undo(undo), m_ownGroup(!undo.IsRecording()) {
    if (m_ownGroup) m_undo.BeginRecord();
}

RecordGroup::~RecordGroup() {
    try {
        End();
    } catch (...) {
        Log::CurrentException("RecordGroup");
    }
}

void RecordGroup::End() {
    if (!m_ownGroup) return;
    // Cleared before the call, so that the destructor does not end the group again if EndRecord
    // throws.
    m_ownGroup = false;
    m_undo.EndRecord();
}

} // namespace fig::editor
