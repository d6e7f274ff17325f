#include "platform/ui/PersistentCall.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace fig {

void PersistentCall::Invoke() const {
    Object* object = target.Get();
    if (!object) return;
    const MethodInfo* info = object->Type().FindMethod(method);
    if (!info) {
        Log::Warning("{} has no method {}", object->Type().Name(), method);
        return;
    }
    info->invoke(*object, argument);
}

} // namespace fig
