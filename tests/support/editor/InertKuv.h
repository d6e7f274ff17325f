/*
 * Answers the IKuv interface with constants, nulls and empty bodies, so that code under test can
 * be given a root without building an editor. The only state is the event members and two settings
 * objects. Nothing connects the setters and operations to the getters or events: calling one
 * changes no later answer and notifies no listener. A test that relies on such a link has to
 * override both sides, or raise the event itself.
 */
#pragma once
// An editor root that does nothing, for test fakes to build on: it hands out no services, keeps no
// windows, reports opened and otherwise false, ignores every switch and operation and serves the
// default settings. Each event is its own member, so subscribing works and a fake can raise it
// through its accessor. A fake overrides only what its tests need.
#include <vector>

#include "editor/core/CameraLayerSettings.h"
#include "editor/core/ComponentEditorSettings.h"
#include "editor/core/IKuv.h"

namespace fig::editor::test {

class InertKuv : public IKuv {
public:
    // ---- Events ------------------------------------------------------------------------------------

    KuvEvent<>& BeforePlaymodeStateChange() override { return m_beforePlaymodeStateChange; }
    KuvEvent<>& PlaymodeStateChanging() override { return m_playmodeStateChanging; }
    // SetIsPlaying() raises neither this event nor the two before it, so a test of play mode
    // raises them itself, in the order it wants to exercise.
    KuvEvent<>& PlaymodeStateChanged() override { return m_playmodeStateChanged; }
    KuvEvent<RuntimeWindow*>& ActiveWindowChanging() override { return m_activeWindowChanging; }
    KuvEvent<RuntimeWindow*>& ActiveWindowChanged() override { return m_activeWindowChanged; }
    // RegisterWindow() does not raise this; a test that wants listeners to hear of a window raises
    // it with that window.
    KuvEvent<RuntimeWindow*>& WindowRegistered() override { return m_windowRegistered; }
    KuvEvent<RuntimeWindow*>& WindowUnregistered() override { return m_windowUnregistered; }
    KuvEvent<>& IsBusyChanged() override { return m_isBusyChanged; }
    KuvEvent<>& IsOpenedChanged() override { return m_isOpenedChanged; }
    KuvEvent<>& IsDirtyChanged() override { return m_isDirtyChanged; }
    // Listeners get a reference to the caller's vector, so one that needs the list after the call
    // has to copy it.
    KuvEvent<const std::vector<SceneObject*>&>& ObjectsRegistered() override { return m_objectsRegistered; }
    KuvEvent<const std::vector<SceneObject*>&>& ObjectsDuplicated() override { return m_objectsDuplicated; }
    KuvEvent<const std::vector<SceneObject*>&>& ObjectsDeleted() override { return m_objectsDeleted; }

    // ---- Properties --------------------------------------------------------------------------------

    const editor::ComponentEditorSettings& GetComponentEditorSettings() const override {
        return m_componentEditor;
    }
    const editor::CameraLayerSettings& GetCameraLayerSettings() const override { return m_cameraLayers; }
    // This and the service getters down to DragDrop() return null. A fake must override those that
    // the tested code dereferences, for example Input() returning the address of a FakeInput.
    IUIRaycaster* Raycaster() const override { return nullptr; }
    // The type is qualified because inside the class the plain name EventSystem means this method.
    fig::EventSystem* EventSystem() const override { return nullptr; }
    bool IsVR() const override { return false; }
    IInput* Input() const override { return nullptr; }
    ITouchInput* TouchInput() const override { return nullptr; }
    IRuntimeSelection* Selection() const override { return nullptr; }
    IRuntimeUndo* Undo() const override { return nullptr; }
    RuntimeTools* Tools() const override { return nullptr; }
    editor::CursorHelper* GetCursorHelper() const override { return nullptr; }
    IRuntimeObjects* Object() const override { return nullptr; }
    IDragDrop* DragDrop() const override { return nullptr; }

    bool IsDirty() const override { return false; }
    // The value is dropped: after SetIsDirty(true), IsDirty() is still false and IsDirtyChanged()
    // has not been raised. The other setters behave alike.
    void SetIsDirty(bool) override {}
    // Stays true even after SetIsOpened(false) or Close(), so a test of closing needs its own
    // override.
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

    RuntimeWindow* ActiveWindow() const override { return nullptr; }
    RuntimeWindow* PointerOverWindow() const override { return nullptr; }
    // A fresh empty vector each time, so loops over the windows run zero times.
    std::vector<RuntimeWindow*> Windows() const override { return {}; }

    // ---- Operations --------------------------------------------------------------------------------

    void UpdateCurrentInputField() override {}
    // False even for a window just passed to RegisterWindow(), since that call records nothing.
    bool Contains(RuntimeWindow*) const override { return false; }
    // 0 is not a sign of "not found", and it is no valid index into Windows() either, which is
    // empty.
    int GetIndex(RuntimeWindowType) const override { return 0; }
    RuntimeWindow* GetWindow(RuntimeWindowType) const override { return nullptr; }
    // A fake that overrides just one of the two overloads hides the other for calls made through
    // the fake's own type; calls through IKuv still reach both.
    void ActivateWindow(RuntimeWindowType) override {}
    void ActivateWindow(RuntimeWindow*) override {}
    void SetPointerOverWindow(RuntimeWindow*) override {}
    void RegisterWindow(RuntimeWindow*) override {}
    void UnregisterWindow(RuntimeWindow*) override {}
    void RegisterCreatedObjects(const std::vector<SceneObject*>&, bool) override {}
    void Duplicate(const std::vector<SceneObject*>&) override {}
    // The objects are left alive and ObjectsDeleted() stays silent; Duplicate() likewise creates
    // nothing.
    void Delete(const std::vector<SceneObject*>&) override {}
    void Close() override {}
    void AddObjectToHierarchy(SceneObject*, bool) override {}
    // The routine is discarded without being run, and the caller gets a default handle. Work that
    // the tested code defers to later frames therefore does not happen unless a fake overrides
    // this.
    RoutineHandle StartFrameRoutine(FrameRoutine) override { return {}; }
    void StopFrameRoutine(RoutineHandle) override {}

private:
    KuvEvent<> m_beforePlaymodeStateChange;
    KuvEvent<> m_playmodeStateChanging;
    KuvEvent<> m_playmodeStateChanged;
    KuvEvent<RuntimeWindow*> m_activeWindowChanging;
    KuvEvent<RuntimeWindow*> m_activeWindowChanged;
    KuvEvent<RuntimeWindow*> m_windowRegistered;
    KuvEvent<RuntimeWindow*> m_windowUnregistered;
    KuvEvent<> m_isBusyChanged;
    KuvEvent<> m_isOpenedChanged;
    KuvEvent<> m_isDirtyChanged;
    KuvEvent<const std::vector<SceneObject*>&> m_objectsRegistered;
    KuvEvent<const std::vector<SceneObject*>&> m_objectsDuplicated;
    KuvEvent<const std::vector<SceneObject*>&> m_objectsDeleted;
    // Both settings objects are default-constructed and private. A fake that needs other values
    // overrides the getter and returns a member of its own, since the getter hands out a reference
    // that must outlive the call.
    ComponentEditorSettings m_componentEditor;
    CameraLayerSettings m_cameraLayers;
};

} // namespace fig::editor::test
