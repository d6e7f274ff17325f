#pragma once
// A minimal editor root for the input tests: it hands out the low-level or the disabled input (by
// its opened switch, as the real root does) and keeps the opened, playing and input-field switches;
// everything else is inert.
#include "editor/core/DisabledInput.h"
#include "editor/core/IKuv.h"
#include "editor/core/InputLow.h"

#include <stdexcept>

namespace fig::editor::test {

class FakeKuv : public IKuv {
public:
    bool inputFieldActive = false;

    KuvEvent<>& BeforePlaymodeStateChange() override { return m_event; }
    KuvEvent<>& PlaymodeStateChanging() override { return m_event; }
    KuvEvent<>& PlaymodeStateChanged() override { return m_event; }
    KuvEvent<RuntimeWindow*>& ActiveWindowChanging() override { return m_windowEvent; }
    KuvEvent<RuntimeWindow*>& ActiveWindowChanged() override { return m_windowEvent; }
    KuvEvent<RuntimeWindow*>& WindowRegistered() override { return m_windowEvent; }
    KuvEvent<RuntimeWindow*>& WindowUnregistered() override { return m_windowEvent; }
    KuvEvent<>& IsBusyChanged() override { return m_event; }
    KuvEvent<>& IsOpenedChanged() override { return m_event; }
    KuvEvent<>& IsDirtyChanged() override { return m_event; }
    KuvEvent<const std::vector<SceneObject*>&>& ObjectsRegistered() override { return m_objectsEvent; }
    KuvEvent<const std::vector<SceneObject*>&>& ObjectsDuplicated() override { return m_objectsEvent; }
    KuvEvent<const std::vector<SceneObject*>&>& ObjectsDeleted() override { return m_objectsEvent; }

    const editor::ComponentEditorSettings& GetComponentEditorSettings() const override { throw Unused(); }
    const editor::CameraLayerSettings& GetCameraLayerSettings() const override { throw Unused(); }
    IUIRaycaster* Raycaster() const override { return nullptr; }
    fig::EventSystem* EventSystem() const override { return nullptr; }
    bool IsVR() const override { return false; }
    IInput* Input() const override { return m_opened ? static_cast<IInput*>(&m_low) : &m_disabled; }
    ITouchInput* TouchInput() const override {
        return m_opened ? static_cast<ITouchInput*>(&m_low) : &m_disabled;
    }
    IRuntimeSelection* Selection() const override { return nullptr; }
    IRuntimeUndo* Undo() const override { return nullptr; }
    RuntimeTools* Tools() const override { return nullptr; }
    editor::CursorHelper* GetCursorHelper() const override { return nullptr; }
    IRuntimeObjects* Object() const override { return nullptr; }
    IDragDrop* DragDrop() const override { return nullptr; }

    bool IsDirty() const override { return false; }
    void SetIsDirty(bool) override {}
    bool IsOpened() const override { return m_opened; }
    void SetIsOpened(bool value) override { m_opened = value; }
    bool IsBusy() const override { return false; }
    void SetIsBusy(bool) override {}
    bool IsPlaymodeStateChanging() const override { return false; }
    bool IsPlaying() const override { return m_playing; }
    void SetIsPlaying(bool value) override { m_playing = value; }
    bool IsApplicationPaused() const override { return false; }
    Transform* Root() const override { return nullptr; }
    bool IsInputFieldActive() const override { return inputFieldActive; }
    bool IsInputFieldFocused() const override { return inputFieldActive; }
    RuntimeWindow* ActiveWindow() const override { return nullptr; }
    RuntimeWindow* PointerOverWindow() const override { return nullptr; }
    std::vector<RuntimeWindow*> Windows() const override { return {}; }

    void UpdateCurrentInputField() override {}
    bool Contains(RuntimeWindow*) const override { return false; }
    int GetIndex(RuntimeWindowType) const override { return 0; }
    RuntimeWindow* GetWindow(RuntimeWindowType) const override { return nullptr; }
    void ActivateWindow(RuntimeWindowType) override {}
    void ActivateWindow(RuntimeWindow*) override {}
    void SetPointerOverWindow(RuntimeWindow*) override {}
    void RegisterWindow(RuntimeWindow*) override {}
    void UnregisterWindow(RuntimeWindow*) override {}
    void RegisterCreatedObjects(const std::vector<SceneObject*>&, bool) override {}
    void Duplicate(const std::vector<SceneObject*>&) override {}
    void Delete(const std::vector<SceneObject*>&) override {}
    void Close() override {}
    void AddObjectToHierarchy(SceneObject*, bool) override {}
    RoutineHandle StartFrameRoutine(FrameRoutine) override { return {}; }
    void StopFrameRoutine(RoutineHandle) override {}

private:
    static std::logic_error Unused() { return std::logic_error("not used by the input tests"); }

    KuvEvent<> m_event;
    KuvEvent<RuntimeWindow*> m_windowEvent;
    KuvEvent<const std::vector<SceneObject*>&> m_objectsEvent;
    mutable InputLow m_low;
    mutable DisabledInput m_disabled;
    bool m_opened = true;
    bool m_playing = false;
};

} // namespace fig::editor::test
