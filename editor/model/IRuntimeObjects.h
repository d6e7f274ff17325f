#pragma once
// IRuntimeObjects: the registry of exposed objects as the rest of the toolkit sees it. It re-raises
// every lifecycle event of the exposed objects and hands out the objects of the current mode.
#include <vector>

#include "platform/core/Event.h"

namespace fig {
class Component;
}

namespace fig::editor {

class ExposeToEditor;

template <class... T> using ObjectEvent = Event<ExposeToEditor*, T...>;
using ObjectParentChangedEvent = Event<ExposeToEditor*, ExposeToEditor*, ExposeToEditor*>;

class IRuntimeObjects {
public:
    virtual ~IRuntimeObjects() = default;

    virtual ObjectEvent<>& Awaked() = 0;
    virtual ObjectEvent<>& Started() = 0;
    virtual ObjectEvent<>& Enabled() = 0;
    virtual ObjectEvent<>& Disabled() = 0;
    virtual ObjectEvent<>& Destroying() = 0;
    virtual ObjectEvent<>& Destroyed() = 0;
    virtual ObjectEvent<>& MarkAsDestroyedChanging() = 0;
    virtual ObjectEvent<>& MarkAsDestroyedChanged() = 0;
    virtual ObjectEvent<>& TransformChanged() = 0;
    virtual ObjectEvent<>& NameChanged() = 0;
    virtual ObjectParentChangedEvent& ParentChanged() = 0;
    virtual ObjectEvent<Component*>& ComponentAdded() = 0;
    virtual ObjectEvent<Component*>& ComponentDestroyed() = 0;
    virtual ObjectEvent<Component*, bool>& ReloadComponentEditor() = 0;

    // The objects of the current mode; with rootsOnly only those without an exposed parent.
    // std::logic_error "Operation is invalid in PlayeMode" for rootsOnly without useCache while
    // playing.
    virtual std::vector<ExposeToEditor*> Get(bool rootsOnly, bool useCache = true) = 0;
};

} // namespace fig::editor
