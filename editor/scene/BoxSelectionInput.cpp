/*
 * Pairs presses and releases of one pointer button into BeginSelect and EndSelect calls on a box
 * selection, remembering an open press between frames in m_pointerPressed.
 */
#include "editor/scene/BoxSelectionInput.h"

#include "editor/core/IInput.h"
#include "editor/core/IKuv.h"
#include "editor/core/RuntimeWindow.h"
#include "editor/model/RuntimeTools.h"
#include "editor/scene/BoxSelection.h"
#include "platform/core/SceneObject.h"

namespace fig::editor {

FIG_DEFINE_TYPE(BoxSelectionInput, t) {
    t.Field("MouseButton", &BoxSelectionInput::m_mouseButton)
        .Field("m_boxSelection", &BoxSelectionInput::m_boxSelection);
}

void BoxSelectionInput::Start() {
    if (!m_boxSelection) m_boxSelection = GetSceneObject()->GetComponent<editor::BoxSelection>();
}

void BoxSelectionInput::LateUpdate() {
    editor::BoxSelection* box = m_boxSelection.Get();
    IKuv* editor = box ? box->Editor() : nullptr;
    const IInput* input = editor ? editor->Input() : nullptr;
    if (!input) return;
    // Runs before the enabled and active-window checks, so a box already begun still ends after
    // its window loses activation.
    if (!input->GetPointer(m_mouseButton) && m_pointerPressed) {
        m_pointerPressed = false;
        box->EndSelect();
        // EndSelect raises listeners that may destroy the box; the raw pointer must not be used
        // after that.
        if (!m_boxSelection) return;
    }
    if (!box->Enabled() || !box->IsWindowActive()) return;
    const RuntimeTools* tools = editor->Tools();
    if (tools && tools->ActiveTool() && tools->ActiveTool() != Ref<Object>(box)) return;
    if (input->GetPointerDown(m_mouseButton)) {
        m_pointerPressed = true;
        box->BeginSelect();
    }
}

} // namespace fig::editor
