/*
 * Keeps the state that editor tools share and tells listeners when it changes. Most setters funnel
 * into one of two private Change helpers, which ignore a write of the value already held; one
 * raises a single event after the store, the other raises an event on each side of it. The current
 * tool and the custom tool object are linked, so their setters are written out separately and
 * update both fields.
 */
#pragma once
// RuntimeTools: the editor-wide tool state. Every writer that changes a value stores it first and
// then raises its changed event once; the changing events come before the value is stored.
#include <memory>

#include "editor/model/LockObject.h"
#include "editor/model/RuntimeToolsTypes.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace fig::editor {

using RuntimeToolsEvent = Event<>;
// The new tool and the new custom tool object.
using RuntimeToolChangingEvent = Event<RuntimeTool, Ref<Object>>;

class RuntimeTools {
public:
    // Runs Reset while the active tool, lock object and custom object are still null, so no event
    // is raised and the current tool stays None.
    RuntimeTools();

    // ---- Events ------------------------------------------------------------------------------------

    RuntimeToolChangingEvent& ToolChanging() { return m_toolChanging; }
    // Raised by both SetCurrent and SetCustom. It carries no arguments, so a listener reads
    // Current() and Custom() to learn the new state.
    RuntimeToolsEvent& ToolChanged() { return m_toolChanged; }
    // The changing events for pivot and selection mode carry no new value; during them the getter
    // still returns the old one.
    RuntimeToolsEvent& PivotRotationChanging() { return m_pivotRotationChanging; }
    RuntimeToolsEvent& PivotRotationChanged() { return m_pivotRotationChanged; }
    RuntimeToolsEvent& PivotModeChanging() { return m_pivotModeChanging; }
    RuntimeToolsEvent& PivotModeChanged() { return m_pivotModeChanged; }
    RuntimeToolsEvent& SelectionModeChanging() { return m_selectionModeChanging; }
    RuntimeToolsEvent& SelectionModeChanged() { return m_selectionModeChanged; }
    RuntimeToolsEvent& IsViewingChanged() { return m_isViewingChanged; }
    RuntimeToolsEvent& AutoFocusChanged() { return m_autoFocusChanged; }
    RuntimeToolsEvent& UnitSnappingChanged() { return m_unitSnappingChanged; }
    RuntimeToolsEvent& IsSnappingChanged() { return m_isSnappingChanged; }
    RuntimeToolsEvent& SnappingModeChanged() { return m_snappingModeChanged; }
    RuntimeToolsEvent& LockAxesChanged() { return m_lockAxesChanged; }
    RuntimeToolsEvent& ActiveToolChanged() { return m_activeToolChanged; }
    RuntimeToolsEvent& IsBoxSelectionEnabledChanged() { return m_isBoxSelectionEnabledChanged; }
    RuntimeToolsEvent& ShowSelectionGizmosChanged() { return m_showSelectionGizmosChanged; }
    RuntimeToolsEvent& ShowGizmosChanged() { return m_showGizmosChanged; }

    // ---- State -------------------------------------------------------------------------------------

    bool IsViewing() const { return m_isViewing; }
    // Becoming true clears the active tool first.
    void SetIsViewing(bool value);
    bool AutoFocus() const { return m_autoFocus; }
    // Writing true over false raises the event; writing true again does nothing.
    void SetAutoFocus(bool value) { Change(m_autoFocus, value, m_autoFocusChanged); }
    bool UnitSnapping() const { return m_unitSnapping; }
    void SetUnitSnapping(bool value) { Change(m_unitSnapping, value, m_unitSnappingChanged); }
    bool IsSnapping() const { return m_isSnapping; }
    void SetIsSnapping(bool value) { Change(m_isSnapping, value, m_isSnappingChanged); }
    // The editor:: prefix is needed because this method hides the type of the same name inside the
    // class. SelectionMode below needs it for the same reason.
    editor::SnappingMode SnappingMode() const { return m_snappingMode; }
    void SetSnappingMode(editor::SnappingMode value) { Change(m_snappingMode, value, m_snappingModeChanged); }

    // The handle being dragged, or null.
    Ref<Object> ActiveTool() const { return m_activeTool; }
    void SetActiveTool(Ref<Object> value) { Change(m_activeTool, value, m_activeToolChanged); }

    const std::shared_ptr<LockObject>& LockAxes() const { return m_lockAxes; }
    // Lock objects are compared by pointer, so only replacing the object raises the event here;
    // editing the axes of the one already set does not.
    void SetLockAxes(std::shared_ptr<LockObject> value) { Change(m_lockAxes, std::move(value), m_lockAxesChanged); }

    RuntimeTool Current() const { return m_current; }
    // A change of tool also drops the custom tool object. Writing the tool already in use returns
    // early and leaves that object in place.
    void SetCurrent(RuntimeTool value);
    Ref<Object> Custom() const { return m_custom; }
    // A new custom tool object makes Custom the current tool.
    void SetCustom(Ref<Object> value);

    bool IsBoxSelectionEnabled() const { return m_isBoxSelectionEnabled; }
    // SetCurrent also turns this on when it switches to a tool other than Custom, so a value of
    // false set here does not survive such a switch.
    void SetIsBoxSelectionEnabled(bool value) {
        Change(m_isBoxSelectionEnabled, value, m_isBoxSelectionEnabledChanged);
    }

    RuntimePivotMode PivotMode() const { return m_pivotMode; }
    // The order is changing event, store, changed event. Writing Center while the mode is Center
    // raises neither.
    void SetPivotMode(RuntimePivotMode value) { Change(m_pivotMode, value, m_pivotModeChanging, m_pivotModeChanged); }
    RuntimePivotRotation PivotRotation() const { return m_pivotRotation; }
    void SetPivotRotation(RuntimePivotRotation value) {
        Change(m_pivotRotation, value, m_pivotRotationChanging, m_pivotRotationChanged);
    }
    const Vector3& CustomPivotPosition() const { return m_customPivotPosition; }
    // A plain store without an event: code that depends on the position has to read it when
    // needed.
    void SetCustomPivotPosition(const Vector3& value) { m_customPivotPosition = value; }
    editor::SelectionMode SelectionMode() const { return m_selectionMode; }
    void SetSelectionMode(editor::SelectionMode value) {
        Change(m_selectionMode, value, m_selectionModeChanging, m_selectionModeChanged);
    }

    bool ShowSelectionGizmos() const { return m_showSelectionGizmos; }
    void SetShowSelectionGizmos(bool value) { Change(m_showSelectionGizmos, value, m_showSelectionGizmosChanged); }
    bool ShowGizmos() const { return m_showGizmos; }
    void SetShowGizmos(bool value) { Change(m_showGizmos, value, m_showGizmosChanged); }

    // Clears the active tool, the lock object and the custom tool (with their events), then puts
    // viewing, snapping, gizmo visibility and pivot mode back without events.
    void Reset();

private:
    // T is deduced from both the field and the value, so the two must have exactly the same type.
    template <class T> static void Change(T& field, T value, RuntimeToolsEvent& changed) {
        if (field == value) return;
        // Stored before the event, so a listener that writes the same value again stops at the
        // comparison above instead of raising the event endlessly.
        field = std::move(value);
        changed();
    }
    // For values whose listeners need a moment before the switch, while the old value is still
    // readable. The equality test comes first, so a changing event is followed by a real store.
    template <class T> static void Change(T& field, T value, RuntimeToolsEvent& changing, RuntimeToolsEvent& changed) {
        if (field == value) return;
        changing();
        field = std::move(value);
        changed();
    }

    RuntimeToolChangingEvent m_toolChanging;
    RuntimeToolsEvent m_toolChanged;
    RuntimeToolsEvent m_pivotRotationChanging;
    RuntimeToolsEvent m_pivotRotationChanged;
    RuntimeToolsEvent m_pivotModeChanging;
    RuntimeToolsEvent m_pivotModeChanged;
    RuntimeToolsEvent m_selectionModeChanging;
    RuntimeToolsEvent m_selectionModeChanged;
    RuntimeToolsEvent m_isViewingChanged;
    RuntimeToolsEvent m_autoFocusChanged;
    RuntimeToolsEvent m_unitSnappingChanged;
    RuntimeToolsEvent m_isSnappingChanged;
    RuntimeToolsEvent m_snappingModeChanged;
    RuntimeToolsEvent m_lockAxesChanged;
    RuntimeToolsEvent m_activeToolChanged;
    RuntimeToolsEvent m_isBoxSelectionEnabledChanged;
    RuntimeToolsEvent m_showSelectionGizmosChanged;
    RuntimeToolsEvent m_showGizmosChanged;

    // Reset leaves some of the fields below alone: auto focus, snapping mode, box selection, pivot
    // rotation, custom pivot position and selection mode keep their values across it.
    bool m_isViewing = false;
    bool m_autoFocus = false;
    bool m_unitSnapping = false;
    bool m_isSnapping = false;
    editor::SnappingMode m_snappingMode = editor::SnappingMode::Vertex;
    Ref<Object> m_activeTool;
    // Ownership is shared with whoever supplied the object; null means that no lock object is set.
    std::shared_ptr<LockObject> m_lockAxes;
    RuntimeTool m_current = RuntimeTool::None;
    // Setting a new object here through SetCustom also moves m_current to Custom, and SetCurrent
    // clears it on a change, so the two fields should be written together.
    Ref<Object> m_custom;
    bool m_isBoxSelectionEnabled = true;
    RuntimePivotMode m_pivotMode = RuntimePivotMode::Center;
    RuntimePivotRotation m_pivotRotation = RuntimePivotRotation::Local;
    Vector3 m_customPivotPosition;
    editor::SelectionMode m_selectionMode = editor::SelectionMode::Part;
    bool m_showSelectionGizmos = true;
    bool m_showGizmos = true;
};

} // namespace fig::editor
