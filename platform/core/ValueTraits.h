/*
 * Converts C++ values to and from Value by rules chosen at compile time, and uses those rules to
 * build the reflection records of a type. A specialization is picked by the type's category, and
 * list and enum traits hand their parts to the traits of the element or underlying type.
 * TypeBuilder's Field, Property and Method wrap the conversions and a member pointer or callable
 * in closures over Object, then append the record to m_info and return the builder for chaining.
 * Reads go through ToValue; writes and calls go through FromValue, which throws before the object
 * is touched.
 */
#pragma once
// ValueTraits<T>: how a C++ field type is read into and written from a Value, and the definitions of
// TypeBuilder's Field, Property and Method. Included by TypeRegistry.h; a type's Reflect body needs
// nothing else.
//
//   bool                          -> Bool
//   integers, enums               -> Int (range-checked on the way back)
//   float, double                 -> Float
//   std::string                   -> String
//   Vector2 ... Bounds            -> their own kind
//   Ref<T>                        -> Object (setting checks the linked object is a T)
//   std::vector<X>                -> List of X's kind
//
// Every FromValue throws std::invalid_argument with a readable reason when the value does not fit.
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace fig {

// ---------------------------------------------------------------------------------------------------
// Scalars

template <> struct ValueTraits<bool> {
    static constexpr ValueKind kind = ValueKind::Bool;
    // None and the null ObjectType mean that the type has no elements and links to no object type;
    // lists and Ref supply real ones.
    static constexpr ValueKind elementKind = ValueKind::None;
    static const TypeInfo* ObjectType() { return nullptr; }
    static Value ToValue(bool v) { return Value(v); }
    static bool FromValue(const Value& v) { return v.As<bool>(); }
};

template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr ValueKind kind = ValueKind::Int;
    static constexpr ValueKind elementKind = ValueKind::None;
    static const TypeInfo* ObjectType() { return nullptr; }
    static Value ToValue(T v) { return Value(int64_t(v)); }
    static T FromValue(const Value& v) {
        const int64_t i = v.As<int64_t>();
        // For a uint8_t field 255 passes and 256 throws; a whole Float such as 3.0 has already
        // become 3 in As.
        if (!std::in_range<T>(i)) throw std::invalid_argument("integer " + std::to_string(i) + " is out of range");
        return T(i);
    }
};

template <class T> struct ValueTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
    using Underlying = std::underlying_type_t<T>;
    static constexpr ValueKind kind = ValueKind::Int;
    static constexpr ValueKind elementKind = ValueKind::None;
    static const TypeInfo* ObjectType() { return nullptr; }
    static Value ToValue(T v) { return ValueTraits<Underlying>::ToValue(Underlying(v)); }
    // The check covers the underlying type's range, not the list of enumerators: with uint8_t
    // below, 200 is accepted even if no enumerator has that value.
    static T FromValue(const Value& v) { return T(ValueTraits<Underlying>::FromValue(v)); }
};

template <class T> struct ValueTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static constexpr ValueKind kind = ValueKind::Float;
    static constexpr ValueKind elementKind = ValueKind::None;
    static const TypeInfo* ObjectType() { return nullptr; }
    // Value stores floats, so a double is narrowed here and comes back with float precision.
    static Value ToValue(T v) { return Value(float(v)); }
    static T FromValue(const Value& v) { return T(v.As<float>()); }
};

// ---------------------------------------------------------------------------------------------------
// Types stored as they are: strings and the math types

namespace detail {
// None doubles as the answer for types not stored as they are, which turns the specialization
// below off for them.
template <class T> constexpr ValueKind StoredKind() {
    if constexpr (std::is_same_v<T, std::string>) return ValueKind::String;
    else if constexpr (std::is_same_v<T, Vector2>) return ValueKind::Vector2;
    else if constexpr (std::is_same_v<T, Vector3>) return ValueKind::Vector3;
    else if constexpr (std::is_same_v<T, Vector4>) return ValueKind::Vector4;
    else if constexpr (std::is_same_v<T, Quaternion>) return ValueKind::Quaternion;
    else if constexpr (std::is_same_v<T, Color>) return ValueKind::Color;
    else if constexpr (std::is_same_v<T, Color32>) return ValueKind::Color32;
    else if constexpr (std::is_same_v<T, Rect>) return ValueKind::Rect;
    else if constexpr (std::is_same_v<T, Bounds>) return ValueKind::Bounds;
    else return ValueKind::None;
}
} // namespace detail

template <class T> struct ValueTraits<T, std::enable_if_t<detail::StoredKind<T>() != ValueKind::None>> {
    static constexpr ValueKind kind = detail::StoredKind<T>();
    static constexpr ValueKind elementKind = ValueKind::None;
    static const TypeInfo* ObjectType() { return nullptr; }
    static Value ToValue(const T& v) { return Value(v); }
    static T FromValue(const Value& v) { return v.As<T>(); }
};

// ---------------------------------------------------------------------------------------------------
// Links and lists

template <class T> struct ValueTraits<Ref<T>> {
    static constexpr ValueKind kind = ValueKind::Object;
    static constexpr ValueKind elementKind = ValueKind::None;
    static const TypeInfo* ObjectType() { return &T::StaticType(); }
    static Value ToValue(const Ref<T>& v) { return Value(Ref<Object>(v.Get())); }
    static Ref<T> FromValue(const Value& v) {
        Object* object = v.As<Ref<Object>>().Get();
        // None and a null link both clear the target, before there is an object whose type could
        // be checked.
        if (!object) return Ref<T>();
        if constexpr (std::is_same_v<T, Object>) {
            return Ref<T>(object);
        } else {
            // static_cast does no check of its own, so the IsA test must come first: a cast to a
            // wrong type would be undefined.
            if (!object->Type().IsA(T::StaticType()))
                throw std::invalid_argument("object '" + object->Name() + "' of type " + object->Type().Name() +
                                            " is not a " + T::StaticType().Name());
            return Ref<T>(static_cast<T*>(object));
        }
    }
};

template <class X> struct ValueTraits<std::vector<X>> {
    static constexpr ValueKind kind = ValueKind::List;
    // Describes one level: for a vector of int vectors this is List, and the inner Int does not
    // show.
    static constexpr ValueKind elementKind = ValueTraits<X>::kind;
    static const TypeInfo* ObjectType() { return ValueTraits<X>::ObjectType(); }
    static Value ToValue(const std::vector<X>& v) {
        Value::List list;
        list.reserve(v.size());
        for (const X& e : v) list.push_back(ValueTraits<X>::ToValue(e));
        return Value(std::move(list));
    }
    static std::vector<X> FromValue(const Value& v) {
        // As returns the list by value, so a matching kind is read in place through std::get to
        // spare the copy. With another kind, As throws before FromList runs.
        if (v.Kind() != ValueKind::List) return FromList(v.As<Value::List>()); // throws the kind error
        return FromList(std::get<Value::List>(v.GetStorage()));
    }

private:
    static std::vector<X> FromList(const Value::List& list) {
        std::vector<X> out;
        out.reserve(list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            try {
                out.push_back(ValueTraits<X>::FromValue(list[i]));
            } catch (const std::invalid_argument& e) {
                // Adds the position to the reason: reading {1, 2, "x"} as ints gives "element 2:
                // expected Int but the value is String". Nested lists stack one prefix per level.
                throw std::invalid_argument("element " + std::to_string(i) + ": " + e.what());
            }
        }
        return out;
    }
};

// std::vector<bool> hands out proxies, so it cannot share the loop above.
template <> struct ValueTraits<std::vector<bool>> {
    static constexpr ValueKind kind = ValueKind::List;
    static constexpr ValueKind elementKind = ValueKind::Bool;
    static const TypeInfo* ObjectType() { return nullptr; }
    static Value ToValue(const std::vector<bool>& v) {
        Value::List list;
        for (bool e : v) list.push_back(Value(e));
        return Value(std::move(list));
    }
    static std::vector<bool> FromValue(const Value& v) {
        std::vector<bool> out;
        for (const Value& e : v.As<Value::List>()) out.push_back(e.As<bool>());
        return out;
    }
};

// ---------------------------------------------------------------------------------------------------
// TypeBuilder

namespace detail {
// Runs the conversion for its exceptions and drops the result, so a value can be tested without an
// object to write to.
template <class V> void CheckValue(const Value& v) { (void)ValueTraits<V>::FromValue(v); }

template <class V> FieldInfo MakeFieldInfo(std::string name) {
    FieldInfo field;
    field.name = std::move(name);
    field.kind = ValueTraits<V>::kind;
    field.elementKind = ValueTraits<V>::elementKind;
    // Keeps the function, not its result: T::StaticType() runs when the link type is asked for,
    // not while the field is being described.
    field.resolveObjectType = &ValueTraits<V>::ObjectType;
    field.check = &CheckValue<V>;
    return field;
}
} // namespace detail

template <class T>
template <class M>
TypeBuilder<T>& TypeBuilder<T>::Field(std::string name, M T::*member) {
    static_assert(!std::is_member_function_pointer_v<M T::*>, "Field takes a data member; use Property");
    FieldInfo field = detail::MakeFieldInfo<M>(std::move(name));
    // The downcast is unchecked, so the caller must pass an object that is a T; the same holds for
    // the closures of Property and Method.
    field.get = [member](const Object& o) { return ValueTraits<M>::ToValue(static_cast<const T&>(o).*member); };
    field.set = [member](Object& o, const Value& v) { static_cast<T&>(o).*member = ValueTraits<M>::FromValue(v); };
    m_info.m_fields.push_back(std::move(field));
    return *this;
}

// Getter: a const member function or a callable taking const T&. Setter: a member function or a
// callable taking (T&, value).
template <class T>
template <class G, class S>
TypeBuilder<T>& TypeBuilder<T>::Property(std::string name, G getter, S setter) {
    using V = std::decay_t<std::invoke_result_t<G, const T&>>;
    // V is the getter's result without const and reference, so a getter returning const
    // std::string& uses the std::string traits. The setter must accept that same V.
    FieldInfo field = detail::MakeFieldInfo<V>(std::move(name));
    field.get = [getter](const Object& o) { return ValueTraits<V>::ToValue(std::invoke(getter, static_cast<const T&>(o))); };
    field.set = [setter](Object& o, const Value& v) { std::invoke(setter, static_cast<T&>(o), ValueTraits<V>::FromValue(v)); };
    m_info.m_fields.push_back(std::move(field));
    return *this;
}

template <class T> TypeBuilder<T>& TypeBuilder<T>::Method(std::string name, void (T::*method)()) {
    MethodInfo info;
    info.name = std::move(name);
    // The Value parameter is ignored; it is there so that both kinds of method share one invoke
    // signature.
    info.invoke = [method](Object& o, const Value&) { (static_cast<T&>(o).*method)(); };
    m_info.m_methods.push_back(std::move(info));
    return *this;
}

template <class T>
template <class A>
TypeBuilder<T>& TypeBuilder<T>::Method(std::string name, void (T::*method)(A)) {
    using V = std::decay_t<A>;
    MethodInfo info;
    info.name = std::move(name);
    info.hasArgument = true;
    info.argumentKind = ValueTraits<V>::kind;
    info.resolveArgumentObjectType = &ValueTraits<V>::ObjectType;
    info.check = &detail::CheckValue<V>;
    // The converted argument is a temporary that lives through the call, so a const reference
    // parameter can bind to it. A value that does not fit throws before the method starts.
    info.invoke = [method](Object& o, const Value& v) { (static_cast<T&>(o).*method)(ValueTraits<V>::FromValue(v)); };
    m_info.m_methods.push_back(std::move(info));
    return *this;
}

} // namespace fig
