#pragma once
// A minimal editor root for the scene-model tests: it owns a selection, a tool state and an undo
// service (recording or disabled) and a key input and hands them out, and keeps the opened, playing
// and paused switches and the active window with their events; everything else is inert.
#include <memory>
#include <stdexcept>

#include "editor/core/IKuv.h"
#include "editor/model/DisabledUndo.h"
#include "editor/model/RuntimeSelection.h"
#include "editor/model/RuntimeTools.h"
#include "editor/model/RuntimeUndo.h"
#include "tests/editor/model/FakeInput.h"

namespace fig::editor::test {

class FakeKuv : public IKuv {
public:
    explicit FakeKuv(bool useBuiltinUndo = true)
        : m_undo(useBuiltinUndo ? std::unique_ptr<IRuntimeUndo>(std::make_unique<RuntimeUndo>(this))
                                : std::unique_ptr<IRuntimeUndo>(std::make_unique<DisabledUndo>())),
          m_selection(this) {}

    RuntimeSelection& TheSelection() { return m_selection; }
    IRuntimeUndo& TheUndo() { return *m_undo; }
    FakeInput& TheInput() { return m_input; }

    KuvEvent<>& BeforePlaymodeStateChange() override { return m_event; }
    KuvEvent<>& PlaymodeStateChanging() override { return m_playmodeStateChanging; }
    KuvEvent<>& PlaymodeStateChanged() override { return m_event; }
    KuvEvent<RuntimeWindow*>& ActiveWindowChanging() override { return m_windowEvent; }
    KuvEvent<RuntimeWindow*>& ActiveWindowChanged() override { return m_activeWindowChanged; }
    KuvEvent<RuntimeWindow*>& WindowRegistered() override { return m_windowEvent; }
    KuvEvent<RuntimeWindow*>& WindowUnregistered() override { return m_windowEvent; }
    KuvEvent<>& IsBusyChanged() override { return m_event; }
    KuvEvent<>& IsOpenedChanged() override { return m_isOpenedChanged; }
    KuvEvent<>& IsDirtyChanged() override { return m_event; }
    KuvEvent<const std::vector<SceneObject*>&>& ObjectsRegistered() override { return m_objectsEvent; }
    KuvEvent<const std::vector<SceneObject*>&>& ObjectsDuplicated() override { return m_objectsEvent; }
    KuvEvent<const std::vector<SceneObject*>&>& ObjectsDeleted() override { return m_objectsEvent; }

    const editor::ComponentEditorSettings& GetComponentEditorSettings() const override { throw Unused(); }
    const editor::CameraLayerSettings& GetCameraLayerSettings() const override { throw Unused(); }
    IUIRaycaster* Raycaster() const override { return nullptr; }
    fig::EventSystem* EventSystem() const override { return nullptr; }
    bool IsVR() const override { return false; }
    IInput* Input() const override { return const_cast<FakeInput*>(&m_input); }
    ITouchInput* TouchInput() const override { return nullptr; }
    IRuntimeSelection* Selection() const override { return const_cast<RuntimeSelection*>(&m_selection); }
    IRuntimeUndo* Undo() const override { return m_undo.get(); }
    RuntimeTools* Tools() const override { return const_cast<RuntimeTools*>(&m_tools); }
    editor::CursorHelper* GetCursorHelper() const override { return nullptr; }
    IRuntimeObjects* Object() const override { return nullptr; }
    IDragDrop* DragDrop() const override { return nullptr; }

    bool IsDirty() const override { return false; }
    void SetIsDirty(bool) override {}
    bool IsOpened() const override { return m_opened; }
    void SetIsOpened(bool value) override {
        m_opened = value;
        m_isOpenedChanged();
    }
    bool IsBusy() const override { return false; }
    void SetIsBusy(bool) override {}
    bool IsPlaymodeStateChanging() const override { return false; }
    bool IsPlaying() const override { return m_playing; }
    void SetIsPlaying(bool value) override {
        m_playing = value;
        m_playmodeStateChanging();
    }
    bool IsApplicationPaused() const override { return m_paused; }
    void SetIsApplicationPaused(bool value) { m_paused = value; }
    Transform* Root() const override { return nullptr; }
    bool IsInputFieldActive() const override { return false; }
    bool IsInputFieldFocused() const override { return false; }
    RuntimeWindow* ActiveWindow() const override { return m_activeWindow; }
    // Raises ActiveWindowChanged with the window that was active before.
    void SetActiveWindow(RuntimeWindow* window) {
        RuntimeWindow* previous = m_activeWindow;
        m_activeWindow = window;
        m_activeWindowChanged(previous);
    }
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
    static std::logic_error Unused() { return std::logic_error("not used by the scene-model tests"); }

    KuvEvent<> m_event;
    KuvEvent<> m_playmodeStateChanging;
    KuvEvent<> m_isOpenedChanged;
    bool m_opened = true;
    bool m_playing = false;
    bool m_paused = false;
    KuvEvent<RuntimeWindow*> m_windowEvent;
    KuvEvent<RuntimeWindow*> m_activeWindowChanged;
    RuntimeWindow* m_activeWindow = nullptr;
    FakeInput m_input;
    KuvEvent<const std::vector<SceneObject*>&> m_objectsEvent;
    std::unique_ptr<IRuntimeUndo> m_undo;
    RuntimeSelection m_selection;
    RuntimeTools m_tools;
};

} // namespace fig::editor::test
