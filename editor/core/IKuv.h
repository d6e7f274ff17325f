#pragma once
// IKuv: the editor root as the rest of the editing toolkit sees it. It hands out the editor's
// services (inputs, selection, tools, undo, object registry, cursor helper, drag and drop, UI
// raycaster and event system), keeps the registered windows with the active one and the one under
// the pointer, and carries the opened, busy, playing and dirty switches with their events.
//
// Pointers handed out or passed to events are valid for the call; keep a Ref<T> to hold on to an
// engine object across frames.
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/FrameRoutine.h"

namespace fig {
class EventSystem;
class SceneObject;
class Transform;
} // namespace fig

namespace fig::editor {

struct CameraLayerSettings;
struct ComponentEditorSettings;
class CursorHelper;
class IDragDrop;
class IInput;
class IRuntimeObjects;
class IRuntimeSelection;
class IRuntimeUndo;
class ITouchInput;
class IUIRaycaster;
class RuntimeTools;
class RuntimeWindow;
enum class RuntimeWindowType : int;

// The editor root's events: no argument, or one of type T.
template <class... T> using KuvEvent = Event<T...>;

class IKuv {
public:
    virtual ~IKuv() = default;

    // ---- Events ------------------------------------------------------------------------------------

    virtual KuvEvent<>& BeforePlaymodeStateChange() = 0;
    virtual KuvEvent<>& PlaymodeStateChanging() = 0;
    virtual KuvEvent<>& PlaymodeStateChanged() = 0;
    // The window about to become active (may be null).
    virtual KuvEvent<RuntimeWindow*>& ActiveWindowChanging() = 0;
    // The window that was active before (may be null).
    virtual KuvEvent<RuntimeWindow*>& ActiveWindowChanged() = 0;
    virtual KuvEvent<RuntimeWindow*>& WindowRegistered() = 0;
    virtual KuvEvent<RuntimeWindow*>& WindowUnregistered() = 0;
    virtual KuvEvent<>& IsBusyChanged() = 0;
    virtual KuvEvent<>& IsOpenedChanged() = 0;
    virtual KuvEvent<>& IsDirtyChanged() = 0;
    virtual KuvEvent<const std::vector<SceneObject*>&>& ObjectsRegistered() = 0;
    virtual KuvEvent<const std::vector<SceneObject*>&>& ObjectsDuplicated() = 0;
    virtual KuvEvent<const std::vector<SceneObject*>&>& ObjectsDeleted() = 0;

    // ---- Properties --------------------------------------------------------------------------------

    virtual const editor::ComponentEditorSettings& GetComponentEditorSettings() const = 0;
    virtual const editor::CameraLayerSettings& GetCameraLayerSettings() const = 0;
    virtual IUIRaycaster* Raycaster() const = 0;
    virtual fig::EventSystem* EventSystem() const = 0;
    virtual bool IsVR() const = 0;
    // The inputs in force; never null after creation.
    virtual IInput* Input() const = 0;
    virtual ITouchInput* TouchInput() const = 0;
    virtual IRuntimeSelection* Selection() const = 0;
    virtual IRuntimeUndo* Undo() const = 0;
    virtual RuntimeTools* Tools() const = 0;
    virtual editor::CursorHelper* GetCursorHelper() const = 0;
    virtual IRuntimeObjects* Object() const = 0;
    virtual IDragDrop* DragDrop() const = 0;

    virtual bool IsDirty() const = 0;
    virtual void SetIsDirty(bool value) = 0;
    virtual bool IsOpened() const = 0;
    virtual void SetIsOpened(bool value) = 0;
    // True while the busy counter is above 0; setting true raises it, false lowers it.
    virtual bool IsBusy() const = 0;
    virtual void SetIsBusy(bool value) = 0;
    virtual bool IsPlaymodeStateChanging() const = 0;
    virtual bool IsPlaying() const = 0;
    virtual void SetIsPlaying(bool value) = 0;
    virtual bool IsApplicationPaused() const = 0;

    // The editor root's own transform.
    virtual Transform* Root() const = 0;
    virtual bool IsInputFieldActive() const = 0;
    virtual bool IsInputFieldFocused() const = 0;

    virtual RuntimeWindow* ActiveWindow() const = 0;
    virtual RuntimeWindow* PointerOverWindow() const = 0;
    virtual std::vector<RuntimeWindow*> Windows() const = 0;

    // ---- Operations --------------------------------------------------------------------------------

    virtual void UpdateCurrentInputField() = 0;
    virtual bool Contains(RuntimeWindow* window) const = 0;
    // The smallest non-negative index not used by a registered window of the type.
    virtual int GetIndex(RuntimeWindowType type) const = 0;
    // The first registered window of the type, or null.
    virtual RuntimeWindow* GetWindow(RuntimeWindowType type) const = 0;
    virtual void ActivateWindow(RuntimeWindowType type) = 0;
    virtual void ActivateWindow(RuntimeWindow* window) = 0;
    virtual void SetPointerOverWindow(RuntimeWindow* window) = 0;
    virtual void RegisterWindow(RuntimeWindow* window) = 0;
    virtual void UnregisterWindow(RuntimeWindow* window) = 0;
    virtual void RegisterCreatedObjects(const std::vector<SceneObject*>& objects, bool select) = 0;
    virtual void Duplicate(const std::vector<SceneObject*>& objects) = 0;
    virtual void Delete(const std::vector<SceneObject*>& objects) = 0;
    virtual void Close() = 0;
    virtual void AddObjectToHierarchy(SceneObject* object, bool scaleStays) = 0;
    // Run or stop a frame routine on the editor root's scene object, for callers that are not
    // components.
    virtual RoutineHandle StartFrameRoutine(FrameRoutine routine) = 0;
    virtual void StopFrameRoutine(RoutineHandle routine) = 0;
};

} // namespace fig::editor
