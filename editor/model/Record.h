#pragma once
// Record: one undoable change of one target. It keeps the target and its old and new states as
// shared references (it owns none of them) and the callbacks that put the target into either state,
// that run when the record leaves the history for good, and that follow a replaced object.
#include <any>
#include <memory>

#include "platform/core/Delegate.h"
#include "platform/core/Ref.h"

namespace fig::editor {

class Record;

using UndoRedoCallback = Delegate<bool(Record&)>;
using PurgeCallback = Delegate<void(Record&)>;
using EraseReferenceCallback = Delegate<bool(Record&, Ref<Object> oldRef, Ref<Object> newRef)>;

class Record {
public:
    // Throws std::invalid_argument naming "redoCallback" or "undoCallback" when one is missing.
    Record(std::any target, std::any newState, std::any oldState, UndoRedoCallback redoCallback,
           UndoRedoCallback undoCallback, PurgeCallback purgeCallback = {}, EraseReferenceCallback eraseCallback = {});

    const std::any& Target() const { return m_target; }
    void SetTarget(std::any target) { m_target = std::move(target); }
    const std::any& OldState() const { return m_oldState; }
    void SetOldState(std::any state) { m_oldState = std::move(state); }
    const std::any& NewState() const { return m_newState; }
    void SetNewState(std::any state) { m_newState = std::move(state); }

    // Each returns whether the target changed.
    bool Undo() { return m_undoCallback(*this); }
    bool Redo() { return m_redoCallback(*this); }
    void Purge() {
        if (m_purgeCallback) m_purgeCallback(*this);
    }
    // True when the record has become empty and may be dropped.
    bool Erase(Ref<Object> oldRef, Ref<Object> newRef) {
        return m_eraseCallback ? m_eraseCallback(*this, oldRef, newRef) : false;
    }

private:
    std::any m_oldState;
    std::any m_newState;
    std::any m_target;
    UndoRedoCallback m_redoCallback;
    UndoRedoCallback m_undoCallback;
    PurgeCallback m_purgeCallback;
    EraseReferenceCallback m_eraseCallback;
};

using RecordPtr = std::shared_ptr<Record>;

} // namespace fig::editor
