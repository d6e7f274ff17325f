/*
 * Builds a record from its states and callbacks and refuses one that could not be both undone and
 * redone.
 */
#include "editor/model/Record.h"

#include <stdexcept>

namespace fig::editor {

Record::Record(std::any target, std::any newState, std::any oldState, UndoRedoCallback redoCallback,
               UndoRedoCallback undoCallback, PurgeCallback purgeCallback, EraseReferenceCallback eraseCallback)
    : m_oldState(std::move(oldState)),
      m_newState(std::move(newState)),
      m_target(std::move(target)),
      m_redoCallback(std::move(redoCallback)),
      m_undoCallback(std::move(undoCallback)),
      m_purgeCallback(std::move(purgeCallback)),
      m_eraseCallback(std::move(eraseCallback)) {
    // The members are tested, not the parameters, because the parameters were moved from above.
    // The purge and erase callbacks may stay empty.
    if (!m_redoCallback) throw std::invalid_argument("redoCallback");
    if (!m_undoCallback) throw std::invalid_argument("undoCallback");
}

} // namespace fig::editor
