#include "editor/core/IOC.h"

#include "editor/core/IOCGroup.h"
#include "platform/core/Component.h"

namespace fig::editor {

IOCContainer& IOC::Default() {
    static IOCContainer s_defaultContainer;
    return s_defaultContainer;
}

IOCContainer& IOC::GetContainerFor(const Component* component) {
    if (!component) return Default();
    // Inactive objects count too: a service that unregisters while its subtree is switched off must
    // reach the same container it registered in.
    IOCGroup* group = component->GetComponentInParent<IOCGroup>(true);
    return group ? group->Container() : Default();
}

} // namespace fig::editor
