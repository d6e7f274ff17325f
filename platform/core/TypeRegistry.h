#pragma once
// The one type registry. Each object type registers once: its name, base type, factory, serialised
// fields (read and written through Value), callable methods (no argument or one), update priority and
// flags. Scene files, object templates, instantiation, named messages, UI bindings and undo member
// records all work from it.
//
// Declaring a type:
//   class Spinner : public Behaviour {
//       FIG_OBJECT(Spinner, Behaviour)
//   public:
//       float Speed = 90;
//       void Reverse();
//   };
//   FIG_DEFINE_TYPE(Spinner, t) { t.Priority(-10).Field("Speed", &Spinner::Speed).Method("Reverse", &Spinner::Reverse); }
//
// Types register when the program starts (and at the latest on first use of StaticType()).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Value.h"

namespace fig {

class Object;
class TypeInfo;

struct FieldInfo {
    std::string name;
    ValueKind kind = ValueKind::None;
    ValueKind elementKind = ValueKind::None;   // for lists
    const TypeInfo* objectType = nullptr;      // for object links (or list elements): the linked type
    // Fills objectType on first lookup of the field, so that types linking to each other (or to
    // themselves) can register without re-entering each other's registration.
    const TypeInfo* (*resolveObjectType)() = nullptr;
    std::function<Value(const Object&)> get;
    std::function<void(Object&, const Value&)> set; // throws std::invalid_argument on a wrong kind
    // Throws std::invalid_argument, as `set` would, when the value does not fit the field's C++ type
    // (kind, integer range, linked type); needs no object. Setters may still refuse values for
    // reasons of their own.
    void (*check)(const Value&) = nullptr;
};

struct MethodInfo {
    std::string name;
    bool hasArgument = false;
    ValueKind argumentKind = ValueKind::None;
    const TypeInfo* argumentObjectType = nullptr; // for object arguments (or list elements): the type taken
    // Fills argumentObjectType on first lookup of the method, as FieldInfo::resolveObjectType does.
    const TypeInfo* (*resolveArgumentObjectType)() = nullptr;
    std::function<void(Object&, const Value&)> invoke; // throws std::invalid_argument on an unfit argument
    // Throws std::invalid_argument, as `invoke` would, when the argument does not fit the parameter
    // (kind, integer range, linked type); null for a method without one.
    void (*check)(const Value&) = nullptr;
};

class TypeInfo {
public:
    const std::string& Name() const { return m_name; }
    const TypeInfo* Base() const { return m_base; }
    bool IsA(const TypeInfo& other) const {
        for (const TypeInfo* t = this; t; t = t->m_base)
            if (t == &other) return true;
        return false;
    }
    template <class T> bool IsA() const { return IsA(T::StaticType()); }

    int UpdatePriority() const { return m_updatePriority; }
    bool DisallowMultiple() const { return m_disallowMultiple; }
    const std::vector<const TypeInfo*>& RequiredComponents() const { return m_required; }

    bool CanCreate() const { return bool(m_factory); }
    std::unique_ptr<Object> Create() const; // throws std::logic_error for abstract types

    // Fields and methods of this type and its bases, bases first.
    const std::vector<const FieldInfo*>& Fields() const;
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;

private:
    template <class T> friend class TypeBuilder;
    friend class TypeRegistry;

    void ResolveLinks() const;

    std::string m_name;
    const TypeInfo* m_base = nullptr;
    std::function<std::unique_ptr<Object>()> m_factory;
    std::vector<FieldInfo> m_fields;
    std::vector<MethodInfo> m_methods;
    mutable bool m_linksResolved = false;
    mutable std::vector<const FieldInfo*> m_allFields; // bases first; filled on first Fields()
    mutable bool m_allFieldsKnown = false;
    int m_updatePriority = 0;
    bool m_disallowMultiple = false;
    std::vector<const TypeInfo*> m_required;
};

// Conversion between a C++ field type and Value. Specialised (in ValueTraits.h) for bool, integers,
// enums, float, std::string, the math types, Ref<T> and std::vector of any of them.
template <class T, class = void> struct ValueTraits;

template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : m_info(info) {}

    TypeBuilder& Priority(int priority) {
        m_info.m_updatePriority = priority;
        return *this;
    }
    TypeBuilder& DisallowMultiple() {
        m_info.m_disallowMultiple = true;
        return *this;
    }
    template <class C> TypeBuilder& Requires() {
        m_info.m_required.push_back(&C::StaticType());
        return *this;
    }
    template <class M> TypeBuilder& Field(std::string name, M T::*member);
    template <class G, class S> TypeBuilder& Property(std::string name, G getter, S setter);
    TypeBuilder& Method(std::string name, void (T::*method)());
    template <class A> TypeBuilder& Method(std::string name, void (T::*method)(A));

private:
    TypeInfo& m_info;
};

class TypeRegistry {
public:
    // The type registered under this name, or null.
    static const TypeInfo* Find(std::string_view name);
    static std::vector<const TypeInfo*> All();

    // Builds and registers T's type once. Registering two types under one name is a programming
    // error and throws std::logic_error.
    template <class T> static const TypeInfo& Define(const char* name, void (*reflect)(TypeBuilder<T>&)) {
        auto info = std::make_unique<TypeInfo>();
        info->m_name = name;
        if constexpr (!std::is_same_v<T, typename T::Super>) info->m_base = &T::Super::StaticType();
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info->m_factory = [] { return std::unique_ptr<Object>(new T()); };
        if (info->m_base) {
            info->m_updatePriority = info->m_base->m_updatePriority;
        }
        TypeBuilder<T> builder(*info);
        reflect(builder);
        return Add(std::move(info));
    }

private:
    static const TypeInfo& Add(std::unique_ptr<TypeInfo> info);
};

} // namespace fig

#define FIG_OBJECT(Self, BaseType)                                                                          \
public:                                                                                                     \
    using Super = BaseType;                                                                                 \
    static const ::fig::TypeInfo& StaticType();                                                             \
    const ::fig::TypeInfo& Type() const override { return StaticType(); }                                   \
    static void Reflect(::fig::TypeBuilder<Self>& builder);                                                 \
                                                                                                            \
private:

// Defines StaticType() and Reflect(), and registers the type while the program starts, so that
// scene files can name any type whose file is linked in. Use at namespace scope, inside the type's
// namespace.
#define FIG_DEFINE_TYPE(Self, builder)                                                                      \
    namespace {                                                                                             \
    [[maybe_unused]] const ::fig::TypeInfo& Self##_registeredAtStart = Self::StaticType();                  \
    }                                                                                                       \
    const ::fig::TypeInfo& Self::StaticType() {                                                             \
        static const ::fig::TypeInfo& info = ::fig::TypeRegistry::Define<Self>(#Self, &Self::Reflect);      \
        return info;                                                                                        \
    }                                                                                                       \
    void Self::Reflect([[maybe_unused]] ::fig::TypeBuilder<Self>& builder)

#include "platform/core/ValueTraits.h" // Field, Property and Method definitions
