#pragma once
// PersistentCall: a binding written in a scene file: a target object, the name of one of its
// registered methods, and the argument for a method that takes one. Invoked through the type
// registry; a dead target does nothing, an unknown method or an argument the method cannot take
// (wrong kind, out of range, an object of another type) logs a warning and calls nothing.
//
// As a Value (scene files, instantiation) a call is the list {target, method, argument}, the form
// SceneFile reads and writes for fields declared with SceneFile::DeclareCallList.
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"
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

template <> struct ValueTraits<PersistentCall> {
    static constexpr ValueKind kind = ValueKind::List;
    static constexpr ValueKind elementKind = ValueKind::None; // mixed: target, method, argument
    static const TypeInfo* ObjectType() { return nullptr; }
    static Value ToValue(const PersistentCall& call);
    // Throws std::invalid_argument unless the value is such a list.
    static PersistentCall FromValue(const Value& value);
};

} // namespace fig
