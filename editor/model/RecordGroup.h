#pragma once
// RecordGroup: makes what is recorded during its lifetime one undo step. It opens a group unless
// one is already open (the records then join that one) and ends the group it opened on every path,
// also when the recording throws, so that no group stays open for later records to merge into.
//
//   RecordAsOne(undo, [&] { undo.RegisterCreatedObjects(objects); selection.SetObjects(copies); });
#include "editor/model/IRuntimeUndo.h"

namespace fig::editor {

class RecordGroup {
public:
    explicit RecordGroup(IRuntimeUndo& undo);
    // Ends the group if End was not reached (the recording threw); a failure of that end is logged,
    // so that it does not replace the exception in flight.
    ~RecordGroup();
    RecordGroup(const RecordGroup&) = delete;
    RecordGroup& operator=(const RecordGroup&) = delete;

    // Ends the group this scope opened (if any); what EndRecord throws reaches the caller.
    void End();

private:
    IRuntimeUndo& m_undo;
    bool m_ownGroup;
};

// Runs `record` so that what it records is one step.
template <class F> void RecordAsOne(IRuntimeUndo& undo, F&& record) {
    RecordGroup group(undo);
    record();
    group.End();
}

} // namespace fig::editor
