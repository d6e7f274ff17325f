#pragma once
// IOCGroup: gives a scene subtree a service container of its own. Components on the group's object
// or below it are served by this container (see IOC::GetContainerFor).
#include "editor/core/IOCContainer.h"
#include "platform/core/Behaviour.h"

namespace fig::editor {

class IOCGroup : public Behaviour {
    FIG_OBJECT(IOCGroup, Behaviour)
public:
    IOCContainer& Container() { return m_container; }

private:
    IOCContainer m_container;
};

} // namespace fig::editor
