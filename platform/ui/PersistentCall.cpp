/*
 * Calls a method by name on a referenced object and converts such a call to and from a three-item
 * list. Invoke looks the method up each time and checks the argument before calling.
 */
#include "platform/ui/PersistentCall.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"

#include <stdexcept>

namespace fig {

namespace {

// Whether `method` can take the call's argument; warns when not, so nothing is cast or thrown.
bool ArgumentFits(const Object& object, const MethodInfo& method, const Value& argument) {
    try {
        // Only std::invalid_argument means a misfit; other exceptions pass through to the caller.
        method.check(argument);
    } catch (const std::invalid_argument& e) {
        Log::Warning("{0}.{1} is not called: {2}", object.Type().Name(), method.name, e.what());
        return false;
    }
    return true;
}

} // namespace

void PersistentCall::Invoke() const {
    Object* object = target.Get();
    if (!object) return;
    const MethodInfo* info = object->Type().FindMethod(method);
    if (!info) {
        Log::Warning("{0} has no method \"{1}\"", object->Type().Name(), method);
        return;
    }
    // The argument is checked only for methods that take one.
    if (info->hasArgument && !ArgumentFits(*object, *info, argument)) return;
    info->invoke(*object, argument);
}

Value ValueTraits<PersistentCall>::ToValue(const PersistentCall& call) {
    return Value(Value::List{Value(call.target), Value(call.method), call.argument});
}

PersistentCall ValueTraits<PersistentCall>::FromValue(const Value& value) {
    const Value::List list = value.As<Value::List>();
    // Checked before the items are indexed; As handles the type of each.
    if (list.size() != 3) throw std::invalid_argument("a call is a list of target, method and argument");
    return {list[0].As<Ref<Object>>(), list[1].As<std::string>(), list[2]};
}

} // namespace fig
