#pragma once
// IBoxSelection: the rectangle dragged over a scene window to select what lies inside it. Begin is
// raised before a box starts (a listener may cancel it), Filtering once per object about to be
// selected (any listener may veto it), Selection with the result when the box ends.
#include "editor/scene/BeginBoxSelectionArgs.h"
#include "editor/scene/BoxSelectionArgs.h"
#include "editor/scene/BoxSelectionMethod.h"
#include "editor/scene/FilteringArgs.h"
#include "platform/core/Event.h"
#include "platform/math/Bounds.h"

namespace fig {
class Canvas;
class Object;
} // namespace fig

namespace fig::editor {

// Raised with the box selection component as the sender.
using BeginBoxSelectionEvent = Event<Object*, BeginBoxSelectionArgs&>;
using BoxFilteringEvent = Event<Object*, FilteringArgs&>;
using BoxSelectionEvent = Event<Object*, const BoxSelectionArgs&>;

class IBoxSelection {
public:
    virtual ~IBoxSelection() = default;

    virtual BeginBoxSelectionEvent& Begin() = 0;
    virtual BoxFilteringEvent& Filtering() = 0;
    virtual BoxSelectionEvent& Selection() = 0;
    virtual bool IsDragging() const = 0;
    // The rectangle exists and its diagonal is longer than 25 canvas units.
    virtual bool IsThresholdPassed() const = 0;
    // The last box in screen pixels (z extent 0).
    virtual const Bounds& SelectionBounds() const = 0;
    virtual fig::Canvas* Canvas() const = 0;
    // The override when it is not Vertex (0), else the method.
    virtual BoxSelectionMethod MethodOverride() const = 0;
    virtual void SetMethodOverride(BoxSelectionMethod method) = 0;
};

} // namespace fig::editor
