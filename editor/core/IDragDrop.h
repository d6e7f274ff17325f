#pragma once
// IDragDrop: the editor's drag-and-drop state, as far as the editor root needs it: the dragged
// objects can be cleared and the drag cursor reset.
namespace fig::editor {

class IDragDrop {
public:
    virtual ~IDragDrop() = default;

    virtual void ClearDragObjects() = 0;
    virtual void ResetCursor() = 0;
};

} // namespace fig::editor
