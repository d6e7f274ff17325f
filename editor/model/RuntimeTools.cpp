/*
 * Implements the tool-state changes that touch several fields at once, where the order of stores
 * and events matters to listeners.
 */
#include "editor/model/RuntimeTools.h"

namespace fig::editor {

// Snapping mode and box selection start at their initial values through the member initialisers.
RuntimeTools::RuntimeTools() { Reset(); }

void RuntimeTools::SetIsViewing(bool value) {
    if (m_isViewing == value) return;
    // Stored before the active tool is cleared, so an ActiveToolChanged listener already reads
    // IsViewing() as true.
    m_isViewing = value;
    if (value) SetActiveTool(nullptr);
    m_isViewingChanged();
}

void RuntimeTools::SetCurrent(RuntimeTool value) {
    if (m_current == value) return;
    // Current() and Custom() still return the old tool during this event; the arguments carry the
    // new one.
    m_toolChanging(value, nullptr);
    m_current = value;
    // Switching to Custom leaves box selection as it was.
    if (value != RuntimeTool::Custom) m_isBoxSelectionEnabled = true;
    m_custom = nullptr;
    m_toolChanged();
}

void RuntimeTools::SetCustom(Ref<Object> value) {
    if (m_custom == value) return;
    m_toolChanging(RuntimeTool::Custom, value);
    m_current = RuntimeTool::Custom;
    m_custom = value;
    m_toolChanged();
}

void RuntimeTools::Reset() {
    SetActiveTool(nullptr);
    if (m_lockAxes) {
        m_lockAxes.reset();
        m_lockAxesChanged();
    }
    SetCustom(nullptr);
    m_isViewing = false;
    m_unitSnapping = false;
    m_isSnapping = false;
    m_showSelectionGizmos = true;
    m_showGizmos = true;
    m_pivotMode = RuntimePivotMode::Center;
}

} // namespace fig::editor
