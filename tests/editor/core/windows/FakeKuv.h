#pragma once
// A minimal editor root for the window tests, as a component so that it can die before the windows
// that know it. It keeps the registered windows (the first one becomes active, unregistering the
// active one activates the first left), hands out indices per window type, records the pointer-over
// calls and serves the default camera layer settings and a fake input; everything else is inert.
#include <stdexcept>
#include <vector>

#include "editor/core/CameraLayerSettings.h"
#include "editor/core/IKuv.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "tests/editor/core/windows/FakeInput.h"

namespace fig::editor::test {

class FakeKuv : public Behaviour, public IKuv {
    FIG_OBJECT(FakeKuv, Behaviour)
public:
    FakeKuv() = default;

    FakeInput input;
    // Every SetPointerOverWindow call, in order.
    std::vector<RuntimeWindow*> pointerOverCalls;

    KuvEvent<>& BeforePlaymodeStateChange() override { return m_event; }
    KuvEvent<>& PlaymodeStateChanging() override { return m_event; }
    KuvEvent<>& PlaymodeStateChanged() override { return m_event; }
    KuvEvent<RuntimeWindow*>& ActiveWindowChanging() override { return m_activeWindowChanging; }
    KuvEvent<RuntimeWindow*>& ActiveWindowChanged() override { return m_activeWindowChanged; }
    KuvEvent<RuntimeWindow*>& WindowRegistered() override { return m_windowEvent; }
    KuvEvent<RuntimeWindow*>& WindowUnregistered() override { return m_windowEvent; }
    KuvEvent<>& IsBusyChanged() override { return m_event; }
    KuvEvent<>& IsOpenedChanged() override { return m_event; }
    KuvEvent<>& IsDirtyChanged() override { return m_event; }
    KuvEvent<const std::vector<SceneObject*>&>& ObjectsRegistered() override { return m_objectsEvent; }
    KuvEvent<const std::vector<SceneObject*>&>& ObjectsDuplicated() override { return m_objectsEvent; }
    KuvEvent<const std::vector<SceneObject*>&>& ObjectsDeleted() override { return m_objectsEvent; }

    const editor::ComponentEditorSettings& GetComponentEditorSettings() const override { throw Unused(); }
    const editor::CameraLayerSettings& GetCameraLayerSettings() const override { return m_layers; }
    IUIRaycaster* Raycaster() const override { return nullptr; }
    fig::EventSystem* EventSystem() const override { return nullptr; }
    bool IsVR() const override { return false; }
    IInput* Input() const override { return const_cast<FakeInput*>(&input); }
    ITouchInput* TouchInput() const override { return nullptr; }
    IRuntimeSelection* Selection() const override { return nullptr; }
    IRuntimeUndo* Undo() const override { return nullptr; }
    RuntimeTools* Tools() const override { return nullptr; }
    editor::CursorHelper* GetCursorHelper() const override { return nullptr; }
    IRuntimeObjects* Object() const override { return nullptr; }
    IDragDrop* DragDrop() const override { return nullptr; }

    bool IsDirty() const override { return false; }
    void SetIsDirty(bool) override {}
    bool IsOpened() const override { return true; }
    void SetIsOpened(bool) override {}
    bool IsBusy() const override { return false; }
    void SetIsBusy(bool) override {}
    bool IsPlaymodeStateChanging() const override { return false; }
    bool IsPlaying() const override { return false; }
    void SetIsPlaying(bool) override {}
    bool IsApplicationPaused() const override { return false; }
    Transform* Root() const override { return nullptr; }
    bool IsInputFieldActive() const override { return false; }
    bool IsInputFieldFocused() const override { return false; }

    RuntimeWindow* ActiveWindow() const override { return m_active.Get(); }
    RuntimeWindow* PointerOverWindow() const override { return m_pointerOver.Get(); }
    std::vector<RuntimeWindow*> Windows() const override;

    void UpdateCurrentInputField() override {}
    bool Contains(RuntimeWindow* window) const override;
    int GetIndex(RuntimeWindowType type) const override;
    RuntimeWindow* GetWindow(RuntimeWindowType type) const override;
    void ActivateWindow(RuntimeWindowType type) override { ActivateWindow(GetWindow(type)); }
    void ActivateWindow(RuntimeWindow* window) override;
    void SetPointerOverWindow(RuntimeWindow* window) override;
    void RegisterWindow(RuntimeWindow* window) override;
    void UnregisterWindow(RuntimeWindow* window) override;
    void RegisterCreatedObjects(const std::vector<SceneObject*>&, bool) override {}
    void Duplicate(const std::vector<SceneObject*>&) override {}
    void Delete(const std::vector<SceneObject*>&) override {}
    void Close() override {}
    void AddObjectToHierarchy(SceneObject*, bool) override {}
    RoutineHandle StartFrameRoutine(FrameRoutine) override { return {}; }
    void StopFrameRoutine(RoutineHandle) override {}

private:
    static std::logic_error Unused() { return std::logic_error("not used by the window tests"); }

    CameraLayerSettings m_layers;
    std::vector<Ref<RuntimeWindow>> m_windows;
    Ref<RuntimeWindow> m_active;
    Ref<RuntimeWindow> m_pointerOver;
    KuvEvent<> m_event;
    KuvEvent<RuntimeWindow*> m_activeWindowChanging;
    KuvEvent<RuntimeWindow*> m_activeWindowChanged;
    KuvEvent<RuntimeWindow*> m_windowEvent;
    KuvEvent<const std::vector<SceneObject*>&> m_objectsEvent;
};

} // namespace fig::editor::test
