#pragma once
// KuvBase: the editor root. A script component on its own scene object that owns the editor's
// services (inputs, selection, tools, undo, object registry, cursor helper, drag and drop, UI
// raycaster and event system), keeps the registry of windows, and carries the opened, busy, playing
// and dirty switches. At most one is live: it is the default container's IKuv named "Instance", and
// a fallback registered at program start creates one on demand for an unnamed resolve of IKuv.
//
// Opening and closing switch the root's own scene object on and off; busy is a counter that blocks
// opening, closing and play-mode changes while above 0 and is cleared by any logged exception.
//
// What the root makes (the UI and scene-view camera of BuildUp, the event system, the base input and
// object registry it adds) it destroys when it is destroyed, also when its component dies alone. A
// second root that refused itself has no services: its object operations do nothing.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/core/CameraLayerSettings.h"
#include "editor/core/ComponentEditorSettings.h"
#include "editor/core/CursorHelper.h"
#include "editor/core/DisabledInput.h"
#include "editor/core/IKuv.h"
#include "editor/core/ServiceLink.h"
#include "editor/model/RuntimeTools.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/ui/RaycastResult.h"

namespace fig {
class InputField;
}

namespace fig::editor {

class ExposeToEditor;
class InputLow;
class RuntimeCameraWindow;
class RuntimeObjects;
class RuntimeSelection;

class KuvBase : public Behaviour, public IKuv {
    FIG_OBJECT(KuvBase, Behaviour)
public:
    static constexpr const char* InstanceName = "Instance";

    KuvBase();
    ~KuvBase() override;

    // The default container's IKuv named "Instance" (no fallback). Setting null removes it.
    static IKuv* Instance();
    static void SetInstance(IKuv* value);
    // Runs once at program start: logs the version and registers the fallback that creates an
    // editor root when IKuv is resolved while there is none.
    static void InitializeOnLoad();

    // Raised after the editor opened or closed (for UI bindings).
    Event<> IsOpenedEvent;
    Event<> IsClosedEvent;

    // ---- Events ------------------------------------------------------------------------------------

    KuvEvent<>& BeforePlaymodeStateChange() override { return m_beforePlaymodeStateChange; }
    KuvEvent<>& PlaymodeStateChanging() override { return m_playmodeStateChanging; }
    KuvEvent<>& PlaymodeStateChanged() override { return m_playmodeStateChanged; }
    KuvEvent<RuntimeWindow*>& ActiveWindowChanging() override { return m_activeWindowChanging; }
    KuvEvent<RuntimeWindow*>& ActiveWindowChanged() override { return m_activeWindowChanged; }
    KuvEvent<RuntimeWindow*>& WindowRegistered() override { return m_windowRegistered; }
    KuvEvent<RuntimeWindow*>& WindowUnregistered() override { return m_windowUnregistered; }
    KuvEvent<>& IsBusyChanged() override { return m_isBusyChanged; }
    KuvEvent<>& IsOpenedChanged() override { return m_isOpenedChanged; }
    KuvEvent<>& IsDirtyChanged() override { return m_isDirtyChanged; }
    KuvEvent<const std::vector<SceneObject*>&>& ObjectsRegistered() override { return m_objectsRegistered; }
    KuvEvent<const std::vector<SceneObject*>&>& ObjectsDuplicated() override { return m_objectsDuplicated; }
    KuvEvent<const std::vector<SceneObject*>&>& ObjectsDeleted() override { return m_objectsDeleted; }

    // ---- Properties --------------------------------------------------------------------------------

    const editor::ComponentEditorSettings& GetComponentEditorSettings() const override {
        return m_componentEditorSettings;
    }
    const editor::CameraLayerSettings& GetCameraLayerSettings() const override { return m_cameraLayerSettings; }
    IUIRaycaster* Raycaster() const override { return m_uiRaycaster.Get(); }
    fig::EventSystem* EventSystem() const override;
    bool IsVR() const override { return m_isVR; }
    IInput* Input() const override;
    ITouchInput* TouchInput() const override;
    IRuntimeSelection* Selection() const override;
    IRuntimeUndo* Undo() const override { return m_undo.get(); }
    RuntimeTools* Tools() const override { return &m_tools; }
    editor::CursorHelper* GetCursorHelper() const override { return &m_cursorHelper; }
    IRuntimeObjects* Object() const override;
    IDragDrop* DragDrop() const override { return m_dragDrop.get(); }

    bool IsDirty() const override { return m_isDirty; }
    void SetIsDirty(bool value) override;
    bool IsOpened() const override { return m_isOpened; }
    void SetIsOpened(bool value) override;
    bool IsBusy() const override { return m_counter > 0; }
    void SetIsBusy(bool value) override;
    bool IsPlaymodeStateChanging() const override { return m_isPlaymodeStateChanging; }
    bool IsPlaying() const override { return m_isPlaying; }
    void SetIsPlaying(bool value) override;
    bool IsApplicationPaused() const override { return m_isPaused; }

    Transform* Root() const override { return GetTransform(); }
    bool IsInputFieldActive() const override;
    bool IsInputFieldFocused() const override;

    RuntimeWindow* ActiveWindow() const override;
    RuntimeWindow* PointerOverWindow() const override;
    std::vector<RuntimeWindow*> Windows() const override;

    // ---- Operations --------------------------------------------------------------------------------

    void UpdateCurrentInputField() override;
    bool Contains(RuntimeWindow* window) const override;
    int GetIndex(RuntimeWindowType type) const override;
    RuntimeWindow* GetWindow(RuntimeWindowType type) const override;
    void ActivateWindow(RuntimeWindowType type) override;
    void ActivateWindow(RuntimeWindow* window) override;
    void SetPointerOverWindow(RuntimeWindow* window) override;
    void RegisterWindow(RuntimeWindow* window) override;
    void UnregisterWindow(RuntimeWindow* window) override;
    void RegisterCreatedObjects(const std::vector<SceneObject*>& objects, bool select) override;
    void Duplicate(const std::vector<SceneObject*>& objects) override;
    void Delete(const std::vector<SceneObject*>& objects) override;
    void Close() override;
    void AddObjectToHierarchy(SceneObject* object, bool scaleStays) override;
    RoutineHandle StartFrameRoutine(FrameRoutine routine) override;
    void StopFrameRoutine(RoutineHandle routine) override;

    // Gives an editor root made on demand its UI: the "UI" overlay canvas with the editor's UI
    // raycaster, the "SceneWindow" camera window on the main camera (or a camera of its own) and an
    // event system when the scene has none.
    virtual void BuildUp(SceneObject* editor);

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static IKuv* CreateOnDemand();

    void CreateHierarchyRoot();
    void ChooseInputsInForce();
    void ListenToLog(bool listen);
    void OnLogMessage(LogType type, const std::string& text);
    FrameRoutine RaisePlaymodeEventsAtEndOfFrame();
    void RaisePlaymodeEvents();
    void ResetDragDrop();

    // Remembers an object or component this root made, to destroy it with the root.
    template <class T> T* Made(T* object) {
        m_made.emplace_back(object);
        return object;
    }
    void DestroyMade();
    bool IsRefused() const { return !m_undo; }

    void CreateEventSystemObject();
    // An event system with the editor's input module (mouse off) on `object`.
    fig::EventSystem* AddEventSystem(SceneObject* object);
    RuntimeCameraWindow* AddSceneWindow(SceneObject* ui);
    // The graphics service and the window's graphics layer live in a library above this one: they
    // are found by type name in the type registry, and left out when that library is not linked in.
    static constexpr std::string_view KuvGraphicsTypeName = "KuvGraphics";
    static constexpr std::string_view KuvGraphicsLayerTypeName = "KuvGraphicsLayer";
    void AddGraphicsComponent(SceneObject& object, std::string_view typeName);
    fig::EventSystem* FindOrAddEventSystem(SceneObject* editor);
    static void StretchOverParent(Transform* transform);

    void RebuildWindowsArray();
    RuntimeWindow* Replacement(RuntimeWindowType type) const;
    bool IsWindowObject(const SceneObject* object) const;
    bool ReadScrollStart();
    bool ReadPointerPress() const;
    void FocusSingleSelectable();
    void ActivateWindowUnderPointer(bool pointerPress);

    static std::vector<Ref<ExposeToEditor>> ExposedBySiblingIndex(const std::vector<SceneObject*>& objects,
                                                                  bool (*allowed)(const ExposeToEditor&));
    SceneObject* DuplicateOne(SceneObject& source) const;
    void DeselectDeleted(const std::vector<Ref<ExposeToEditor>>& deleted);

    // ---- Settings ----------------------------------------------------------------------------------

    bool m_createHierarchyRoot = false;
    bool m_useBuiltinUndo = true;
    bool m_enableVRIfAvailable = true;
    bool m_isOpened = true;
    editor::CameraLayerSettings m_cameraLayerSettings;
    editor::ComponentEditorSettings m_componentEditorSettings;
    ServiceLink<IUIRaycaster> m_uiRaycaster;
    Ref<fig::EventSystem> m_eventSystem;

    // ---- Services ----------------------------------------------------------------------------------

    mutable DisabledInput m_disabledInput;
    std::unique_ptr<InputLow> m_inputLow;
    ServiceLink<IInput> m_input;
    ServiceLink<ITouchInput> m_touchInput;
    ServiceLink<IInput> m_activeInput;
    ServiceLink<ITouchInput> m_activeTouchInput;
    std::unique_ptr<RuntimeSelection> m_selection;
    mutable RuntimeTools m_tools;
    mutable editor::CursorHelper m_cursorHelper;
    std::unique_ptr<IRuntimeUndo> m_undo;
    std::unique_ptr<IDragDrop> m_dragDrop;
    Ref<RuntimeObjects> m_object;
    std::vector<Ref<fig::Object>> m_made;

    // ---- State -------------------------------------------------------------------------------------

    Ref<SceneObject> m_selectedObject;
    Ref<InputField> m_inputField;
    float m_zAxis = 0.0f;
    std::vector<Ref<SceneObject>> m_windows; // registration order, no duplicates
    std::vector<Ref<RuntimeWindow>> m_windowsArray;
    Ref<RuntimeWindow> m_activeWindow;
    Ref<RuntimeWindow> m_pointerOverWindow;
    std::vector<RaycastResult> m_raycastResults;
    bool m_isVR = false;
    bool m_isDirty = false;
    int m_counter = 0;
    EventToken m_logToken;
    bool m_isPlaymodeStateChanging = false;
    bool m_isPlaying = false;
    bool m_isPaused = false;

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
};

} // namespace fig::editor
