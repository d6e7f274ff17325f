#pragma once
// ExposeToEditor: the mark of a scene object that the editing toolkit may edit, with its editing
// permissions. Marking it as destroyed switches its object off so that a deletion can be undone.
//
// Minimal form: only what the undo service needs (permissions and the destroyed mark). The object
// registry's events, bounds, save flags, names and hierarchy helpers are added with the registry.
#include "platform/core/Behaviour.h"

namespace fig::editor {

class ExposeToEditor : public Behaviour {
    FIG_OBJECT(ExposeToEditor, Behaviour)
public:
    bool CanTransform = true;
    bool CanInspect = true;
    bool CanDuplicate = true;
    bool CanDelete = true;
    bool CanRename = true;
    bool CanCreateTemplate = true;
    bool ShowSelectionGizmo = true;
    bool CanSelect = true;
    bool CanSnap = true;
    bool AddColliders = true;

    bool MarkAsDestroyed() const { return m_markAsDestroyed; }
    // Switches the scene object off when marked and on when restored; the same value does nothing.
    void SetMarkAsDestroyed(bool value);

private:
    bool m_markAsDestroyed = false;
};

} // namespace fig::editor
