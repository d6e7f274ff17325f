#pragma once
// PersistentCall: a binding written in a scene file: a target object, the name of one of its
// registered methods, and the argument for a method that takes one. Invoked through the type
// registry; a dead target does nothing, an unknown method logs a warning.
#include "platform/core/Ref.h"
#include "platform/core/Value.h"

#include <string>

namespace fig {

class Object;

struct PersistentCall {
    Ref<Object> target;
    std::string method;
    Value argument;

    void Invoke() const;
};

} // namespace fig
