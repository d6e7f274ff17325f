/*
 * Each frame passes one gate, a live editor root with no input field in edit, before the
 * overridable step reads the keys; that step handles the open key first and the play key second,
 * so one frame can act on both.
 */
#include "editor/core/KuvBaseInput.h"

#include "editor/core/IInput.h"
#include "editor/core/IKuv.h"
#include "editor/core/IOC.h"

namespace fig::editor {

FIG_DEFINE_TYPE(KuvBaseInput, t) {
    t.Field("RuntimeModifierKey", &KuvBaseInput::RuntimeModifierKey)
        .Field("EditorModifierKey", &KuvBaseInput::EditorModifierKey)
        .Field("OpenEditorKey", &KuvBaseInput::OpenEditorKey)
        .Field("PlayKey", &KuvBaseInput::PlayKey);
}

void KuvBaseInput::Start() {
    m_editor = IOC::Resolve<IKuv>();
}

void KuvBaseInput::Update() {
    IKuv* editor = Editor();
    if (!editor || editor->IsInputFieldActive()) return;
    UpdateOverride();
}

bool KuvBaseInput::OpenEditorAction() const {
    return KeyDown(OpenEditorKey);
}

bool KuvBaseInput::PlayAction() const {
    return KeyDown(PlayKey);
}

bool KuvBaseInput::KeyDown(KeyCode key) const {
    IKuv* editor = Editor();
    return editor && editor->Input()->GetKeyDown(key);
}

void KuvBaseInput::UpdateOverride() {
    if (OpenEditorAction())
        if (IKuv* editor = Editor()) editor->SetIsOpened(!editor->IsOpened());
    // Read again: toggling runs the editor's listeners, which may end it.
    IKuv* editor = Editor();
    // Tests the state left by the toggle above: if that closed the editor, a play key pressed in
    // the same frame is ignored.
    if (editor && editor->IsOpened() && PlayAction()) editor->SetIsPlaying(!editor->IsPlaying());
}

} // namespace fig::editor
