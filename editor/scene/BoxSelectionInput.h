#pragma once
// BoxSelectionInput: drives the box selection of its object from pointer button MouseButton. A
// release (or the button no longer held) ends a recorded press with EndSelect; a press over the
// active window, while no other tool is active, begins one. It runs after all per-frame updates,
// after the selection inputs, so that a release ending a box is never taken as a click.
//
// Lifecycle: Start takes the box selection of its own object when none is set.
#include "editor/core/ServiceLink.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace fig::editor {

class BoxSelection;

class BoxSelectionInput : public Behaviour {
    FIG_OBJECT(BoxSelectionInput, Behaviour)
public:
    BoxSelectionInput() = default;

    int MouseButton() const { return m_mouseButton; }
    void SetMouseButton(int button) { m_mouseButton = button; }
    editor::BoxSelection* BoxSelection() const { return m_boxSelection.Get(); }
    void SetBoxSelection(editor::BoxSelection* selection) { m_boxSelection = selection; }

    void Start() override;
    void LateUpdate() override;

private:
    int m_mouseButton = 0;
    Ref<editor::BoxSelection> m_boxSelection;
    bool m_pointerPressed = false;
};

} // namespace fig::editor
