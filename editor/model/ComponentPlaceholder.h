#pragma once
// ComponentPlaceholder: stands in for a component that an undo step has removed. Records that
// referred to the component refer to the placeholder meanwhile (instead of dropping the reference),
// and are pointed at the new component when the step is redone.
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace fig::editor {

class ComponentPlaceholder final : public Object {
    FIG_OBJECT(ComponentPlaceholder, Object)
public:
    ComponentPlaceholder() : Object("Placeholder") {}
};

} // namespace fig::editor
