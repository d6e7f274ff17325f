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
    if (!m_editor || m_editor->IsInputFieldActive()) return;
    UpdateOverride();
}

bool KuvBaseInput::OpenEditorAction() const {
    return m_editor->Input()->GetKeyDown(OpenEditorKey);
}

bool KuvBaseInput::PlayAction() const {
    return m_editor->Input()->GetKeyDown(PlayKey);
}

void KuvBaseInput::UpdateOverride() {
    if (OpenEditorAction()) m_editor->SetIsOpened(!m_editor->IsOpened());
    if (m_editor->IsOpened() && PlayAction()) m_editor->SetIsPlaying(!m_editor->IsPlaying());
}

} // namespace fig::editor
