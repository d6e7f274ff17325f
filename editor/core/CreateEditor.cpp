/*
 * Starts an editor from a template and switches the launcher's object on and off opposite to it. A
 * click reaches Open, which goes to InstantiateEditor directly or through the splash's callback;
 * from there Listen ties the launcher to the editor's open state. OnEditorOpenedChanged undoes
 * this on close, clearing the held references so that a later click can start again.
 */
#include "editor/core/CreateEditor.h"

#include "editor/core/IOC.h"
#include "editor/core/Splash.h"
#include "platform/core/Destroy.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

namespace fig::editor {

FIG_DEFINE_TYPE(CreateEditor, t) {
    t.Priority(-100)
        .Field("m_createEditorButton", &CreateEditor::m_createEditorButton)
        .Field("m_editorTemplate", &CreateEditor::m_editorTemplate)
        .Field("m_splashTemplate", &CreateEditor::m_splashTemplate);
}

void CreateEditor::Awake() {
    IOC::RegisterFallback<IKuvState>(this);
    m_editor = FindEditor();
    // An editor found closed is held but not listened to, and the launcher stays active so its
    // button can still be used.
    if (Editor() && Editor()->IsOpened()) {
        Listen();
        GetSceneObject()->SetActive(false);
    }
    if (m_createEditorButton) m_createEditorButton->onClick.Add(this, &CreateEditor::Open);
}

void CreateEditor::OnDestroy() {
    IOC::UnregisterFallback<IKuvState>(this);
    if (m_createEditorButton) m_createEditorButton->onClick.Remove(this, &CreateEditor::Open);
    if (IKuv* editor = Editor()) editor->IsOpenedChanged().Remove(this, &CreateEditor::OnEditorOpenedChanged);
}

// Casts across from the held Component to its IKuv interface; an empty m_editor gives null, so
// callers test the result.
IKuv* CreateEditor::Editor() const {
    return dynamic_cast<IKuv*>(m_editor.Get());
}

Component* CreateEditor::FindEditor() const {
    return dynamic_cast<Component*>(GetSceneObject()->GetScene()->FindObjectOfType<IKuv>());
}

void CreateEditor::Open() {
    Log::Info("OnOpen");
    if (m_splash || (Editor() && Editor()->IsOpened()) || !CheckEditorTemplate()) return;
    if (m_splashTemplate) ShowSplash();
    else InstantiateEditor();
}

bool CreateEditor::CheckEditorTemplate() const {
    if (m_editorTemplate) return true;
    Log::Error("CreateEditor on \"{0}\": no editor template is set", Name());
    return false;
}

void CreateEditor::ShowSplash() {
    SceneObject* copy = Instantiate(m_splashTemplate.Get());
    m_splash = copy->GetComponent<Splash>();
    // A template without a Splash doesn't block the launch: its copy is destroyed and the editor
    // is made at once.
    if (!m_splash) {
        Log::Warning("CreateEditor: the splash template \"{0}\" carries no Splash", m_splashTemplate->Name());
        Destroy(copy);
        InstantiateEditor();
        return;
    }
    m_splash->Show(Delegate<void()>(this, &CreateEditor::InstantiateEditor));
}

void CreateEditor::InstantiateEditor() {
    // Cleared before the checks, because a splash still held would make Open ignore later clicks
    // if creation fails below.
    m_splash = nullptr;
    if (!CheckEditorTemplate()) return;
    SceneObject* copy = Instantiate(m_editorTemplate.Get());
    auto* editor = dynamic_cast<Component*>(copy->GetComponent<IKuv>());
    if (!editor) {
        Log::Error("CreateEditor: the editor template \"{0}\" carries no editor root", m_editorTemplate->Name());
        Destroy(copy);
        return;
    }
    copy->SetName(EditorName);
    // Must be set before Listen, which dereferences Editor() without a null test.
    m_editor = editor;
    m_editorCopy = copy;
    Listen();
    copy->GetTransform()->SetAsFirstSibling();
    m_created(editor);
    GetSceneObject()->SetActive(false);
    // An editor configured to start closed closed itself while it was copied: nothing would bring
    // the launcher back, so that close is handled now.
    OnEditorOpenedChanged();
}

void CreateEditor::Listen() {
    Editor()->IsOpenedChanged().Add(this, &CreateEditor::OnEditorOpenedChanged);
}

void CreateEditor::OnEditorOpenedChanged() {
    IKuv* editor = Editor();
    // Opening also raises this event; only a close goes on.
    if (!editor || editor->IsOpened()) return;
    editor->IsOpenedChanged().Remove(this, &CreateEditor::OnEditorOpenedChanged);
    // The locals keep both pointers for the teardown while the members are cleared first, so
    // IsCreated is already false when m_destroyed is raised.
    Component* component = m_editor.Get();
    SceneObject* copy = m_editorCopy.Get();
    m_editor = nullptr;
    m_editorCopy = nullptr;
    GetSceneObject()->SetActive(true);
    if (copy) Destroy(copy);
    else Destroy(component);
    m_destroyed(component);
}

} // namespace fig::editor
