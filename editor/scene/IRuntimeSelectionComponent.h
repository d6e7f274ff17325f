#pragma once
// IRuntimeSelectionComponent: the per-window selection component as the scene inputs, the outline
// and the navigation see it: its selection events, the window's handles and whether each may show,
// the selection switches, the grid settings forwarded to the handles, and the selection it edits
// (the editor's, or one of the window's own).
#include <vector>

#include "editor/scene/IScenePivot.h"
#include "editor/scene/RuntimeSelectionChangingArgs.h"
#include "editor/scene/RuntimeSelectionFilteringArgs.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace fig {
class Transform;
} // namespace fig

namespace fig::editor {

class BaseHandle;
class BoxSelection;
class IRuntimeSelection;
class PositionHandle;
class RotationHandle;
class RuntimeWindow;
class ScaleHandle;
class IRuntimeSelectionComponent;

// Raised with the component that raises it.
using RuntimeSelectionFilteringEvent = Event<IRuntimeSelectionComponent*, RuntimeSelectionFilteringArgs&>;
using RuntimeSelectionChangingEvent = Event<IRuntimeSelectionComponent*, RuntimeSelectionChangingArgs&>;

class IRuntimeSelectionComponent : public IScenePivot {
public:
    // ---- Events ------------------------------------------------------------------------------------

    virtual RuntimeSelectionFilteringEvent& Filtering() = 0;
    virtual RuntimeSelectionChangingEvent& SelectionChanging() = 0;
    // After this component changed the selection.
    virtual Event<>& SelectionChanged() = 0;

    // ---- Handles -----------------------------------------------------------------------------------

    virtual editor::PositionHandle* PositionHandle() const = 0;
    virtual editor::RotationHandle* RotationHandle() const = 0;
    virtual editor::ScaleHandle* ScaleHandle() const = 0;
    virtual BaseHandle* CustomHandle() const = 0;
    virtual void SetCustomHandle(BaseHandle* handle) = 0;
    virtual editor::BoxSelection* BoxSelection() const = 0;

    // True only while the flag is set and the handle exists. Writing shows or hides the handle at
    // once when its tool is the current one.
    virtual bool IsPositionHandleEnabled() const = 0;
    virtual void SetIsPositionHandleEnabled(bool value) = 0;
    virtual bool IsRotationHandleEnabled() const = 0;
    virtual void SetIsRotationHandleEnabled(bool value) = 0;
    virtual bool IsScaleHandleEnabled() const = 0;
    virtual void SetIsScaleHandleEnabled(bool value) = 0;
    // True only while the flag is set and the box selection exists. Writing enables or disables the
    // box selection component.
    virtual bool IsBoxSelectionEnabled() const = 0;
    virtual void SetIsBoxSelectionEnabled(bool value) = 0;

    // ---- Switches ----------------------------------------------------------------------------------

    // Whether exposed objects are told that they were selected or unselected.
    virtual bool IsSelectionVisible() const = 0;
    virtual void SetIsSelectionVisible(bool value) = 0;
    virtual bool CanSelect() const = 0;
    virtual void SetCanSelect(bool value) = 0;
    virtual bool CanSelectAll() const = 0;
    virtual void SetCanSelectAll(bool value) = 0;

    // ---- Grid --------------------------------------------------------------------------------------

    virtual float SizeOfGrid() const = 0;
    virtual void SetSizeOfGrid(float value) = 0;
    virtual bool IsGridVisible() const = 0;
    virtual void SetIsGridVisible(bool value) = 0;
    // Snapping to the grid while handles are dragged.
    virtual bool IsGridEnabled() const = 0;
    virtual void SetIsGridEnabled(bool value) = 0;
    virtual bool GridZTest() const = 0;
    virtual void SetGridZTest(bool value) = 0;

    // ---- Selection ---------------------------------------------------------------------------------

    virtual RuntimeWindow* Window() const = 0;
    // The window's own selection when one is set, else the editor's; null without either.
    virtual IRuntimeSelection* Selection() const = 0;
    virtual void SetSelection(IRuntimeSelection* selection) = 0;
    // The selected transforms that may be transformed, the active one first; empty when nothing is
    // selected.
    virtual std::vector<Ref<Transform>> GetHandleTargets() const = 0;
};

} // namespace fig::editor
