#pragma once
// CreateEditor: the launcher. A button click copies the editor-root template into the scene (after
// a splash, when one is set) and the launcher switches its own object off; when that editor closes,
// the launcher ends the copy it made and comes back. An editor root already in the scene is taken
// over the same way, but only its component is ended: the launcher did not make its object.
// Registered as the fallback IKuvState.
#include "editor/core/IKuvState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace fig {
class Button;
class ObjectTemplate;
} // namespace fig

namespace fig::editor {

class Splash;

class CreateEditor : public Behaviour, public IKuvState {
    FIG_OBJECT(CreateEditor, Behaviour)
public:
    static constexpr const char* EditorName = "Velmora";

    CreateEditor() = default;

    bool IsCreated() const override { return bool(m_editor); }
    KuvEvent<Object*>& Created() override { return m_created; }
    KuvEvent<Object*>& Destroyed() override { return m_destroyed; }

    // The button's click: creates the editor, through the splash when there is one. Ignored while
    // an editor is being created or the held one is open.
    void Open();

    void Awake() override;
    void OnDestroy() override;

private:
    IKuv* Editor() const;
    // The editor root of the launcher's scene, if there is one.
    Component* FindEditor() const;
    bool CheckEditorTemplate() const;
    void ShowSplash();
    void InstantiateEditor();
    void Listen();
    void OnEditorOpenedChanged();

    Ref<Button> m_createEditorButton;
    Ref<ObjectTemplate> m_editorTemplate;
    Ref<ObjectTemplate> m_splashTemplate;

    Ref<Component> m_editor;
    // The copy of the template that carries m_editor; null for an editor taken over.
    Ref<SceneObject> m_editorCopy;
    // The splash on screen until it calls back.
    Ref<Splash> m_splash;
    KuvEvent<Object*> m_created;
    KuvEvent<Object*> m_destroyed;
};

} // namespace fig::editor
