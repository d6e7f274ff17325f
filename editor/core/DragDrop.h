#pragma once
// DragDrop: the editor's drag-and-drop state: the objects being dragged and whether a drag runs.
// During a drag the state itself may hold the editor's cursor lock (SetCursor); ResetCursor gives
// the lock back. Dragged objects that die during the drag drop out of the list.
#include <vector>

#include "editor/core/IDragDrop.h"
#include "editor/core/KnownCursor.h"
#include "editor/core/ServiceLink.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace fig::editor {

class CursorHelper;
class IKuv;

class DragDrop : public IDragDrop {
public:
    explicit DragDrop(IKuv* editor);

    bool InProgress() const { return m_inProgress; }
    // The dragged objects that are still alive.
    std::vector<Object*> DragObjects() const;

    // Starts a drag of the live objects among `objects`; with none there is no drag.
    void BeginDrag(const std::vector<Object*>& objects);
    // Ends the drag and hands out the dragged objects still alive; empty when no drag ran.
    std::vector<Object*> Drop();
    // Ends the drag without a drop.
    void Cancel();

    // Shows the cursor image for the drag, with the drag state as the locker. False when someone
    // else holds the cursor (or the editor has no cursor helper).
    bool SetCursor(KnownCursor cursor);

    void ClearDragObjects() override;
    void ResetCursor() override;

private:
    CursorHelper* CursorHelperOfEditor() const;

    ServiceLink<IKuv> m_editor;
    std::vector<Ref<Object>> m_dragObjects;
    bool m_inProgress = false;
};

} // namespace fig::editor
