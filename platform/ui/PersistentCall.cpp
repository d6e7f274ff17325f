#include "platform/ui/PersistentCall.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"

#include <stdexcept>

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

Value ValueTraits<PersistentCall>::ToValue(const PersistentCall& call) {
    return Value(Value::List{Value(call.target), Value(call.method), call.argument});
}

PersistentCall ValueTraits<PersistentCall>::FromValue(const Value& value) {
    const Value::List list = value.As<Value::List>();
    if (list.size() != 3) throw std::invalid_argument("a call is a list of target, method and argument");
    return {list[0].As<Ref<Object>>(), list[1].As<std::string>(), list[2]};
}

} // namespace fig
