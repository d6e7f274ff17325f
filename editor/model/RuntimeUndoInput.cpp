/*
 * Turns shortcut presses into steps on the editor's undo service. Awake links the editor and
 * registers the instance; Update fetches the undo service each frame and asks UndoAction, then
 * RedoAction, both of which go through Shortcut.
 */
#include "editor/model/RuntimeUndoInput.h"

#include "editor/core/IInput.h"
#include "editor/core/IKuv.h"
#include "editor/core/IOC.h"
#include "editor/model/IRuntimeUndo.h"
#include "platform/core/Log.h"

namespace fig::editor {

FIG_DEFINE_TYPE(RuntimeUndoInput, t) {
    t.Field("UndoKey", &RuntimeUndoInput::UndoKey)
        .Field("RedoKey", &RuntimeUndoInput::RedoKey)
        .Field("RuntimeModifierKey", &RuntimeUndoInput::RuntimeModifierKey)
        .Field("EditorModifierKey", &RuntimeUndoInput::EditorModifierKey);
}

void RuntimeUndoInput::Awake() {
    m_kuv = IOC::Resolve<IKuv>();
    if (!m_kuv.Get()) Log::Error("m_kuv is null");
    m_instance = this;
}

void RuntimeUndoInput::OnDestroy() {
    // An older instance destroyed after a newer one woke must not clear the newer one's
    // registration.
    if (m_instance == this) m_instance = nullptr;
}

void RuntimeUndoInput::Update() {
    IKuv* kuv = Editor();
    IRuntimeUndo* undo = kuv ? kuv->Undo() : nullptr;
    if (!undo) return;
    // Undo is asked first, so a frame in which both shortcuts fire takes one undo step and no
    // redo.
    if (UndoAction())
        undo->Undo();
    else if (RedoAction())
        undo->Redo();
}

bool RuntimeUndoInput::UndoAction() {
    return Shortcut(UndoKey);
}

bool RuntimeUndoInput::RedoAction() {
    return Shortcut(RedoKey);
}

IKuv* RuntimeUndoInput::Editor() const {
    return m_kuv.Get();
}

bool RuntimeUndoInput::Shortcut(KeyCode key) const {
    IKuv* kuv = Editor();
    const IInput* input = kuv ? kuv->Input() : nullptr;
    return input && input->GetKeyDown(key) && input->GetKey(ModifierKey());
}

} // namespace fig::editor
