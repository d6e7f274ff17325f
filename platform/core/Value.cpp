/*
 * Names the kinds of a Value and converts its stored alternative to the C++ type a caller asks
 * for. As<T> picks a path at compile time: integers go through ToInt, floating types through
 * ToFloat, and the rest through Exact, which demands the very alternative. A stored kind that does
 * not fit ends in ThrowKind, so a caller gets a value or an exception. The code relies on
 * ValueKind and Value::Storage listing their alternatives in the same order, since an index is
 * cast straight to a kind.
 */
#include "platform/core/Value.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace fig {

const char* ValueKindName(ValueKind kind) {
    switch (kind) {
    case ValueKind::None: return "None";
    case ValueKind::Bool: return "Bool";
    case ValueKind::Int: return "Int";
    case ValueKind::Float: return "Float";
    case ValueKind::String: return "String";
    case ValueKind::Vector2: return "Vector2";
    case ValueKind::Vector3: return "Vector3";
    case ValueKind::Vector4: return "Vector4";
    case ValueKind::Quaternion: return "Quaternion";
    case ValueKind::Color: return "Color";
    case ValueKind::Color32: return "Color32";
    case ValueKind::Rect: return "Rect";
    case ValueKind::Bounds: return "Bounds";
    case ValueKind::Object: return "Object";
    case ValueKind::List: return "List";
    }
    return "Unknown";
}

// ---------------------------------------------------------------------------------------------------
// Typed access

namespace {

// [[noreturn]] lets the callers end on this call without a return statement after it.
[[noreturn]] void ThrowKind(ValueKind expected, ValueKind actual) {
    throw std::invalid_argument(std::string("expected ") + ValueKindName(expected) + " but the value is " +
                                ValueKindName(actual));
}

// Walks Storage's alternatives from index 0 until one is T: for float the match is at index 3, and
// ValueKind(3) is Float. A T that Storage lacks runs past the last alternative and fails to
// compile.
template <class T, size_t I = 0> constexpr ValueKind KindOf() {
    if constexpr (std::is_same_v<std::variant_alternative_t<I, Value::Storage>, T>) return ValueKind(I);
    else return KindOf<T, I + 1>();
}

template <class T> T Exact(const Value& v) {
    if (const T* p = std::get_if<T>(&v.GetStorage())) return *p;
    ThrowKind(KindOf<T>(), v.Kind());
}

// Float to Int only for whole numbers in range: a silent truncation would hide a wrong file.
int64_t ToInt(const Value& v) {
    if (const int64_t* i = std::get_if<int64_t>(&v.GetStorage())) return *i;
    if (const float* f = std::get_if<float>(&v.GetStorage())) {
        // The limit of 9.2e18 lies just under 2^63 (about 9.22e18), as casting a float outside
        // int64_t's range is undefined. So 3.0 gives 3, while 2.5, NaN and infinity throw.
        if (std::isfinite(*f) && std::trunc(*f) == *f && *f >= -9.2e18f && *f <= 9.2e18f) return int64_t(*f);
        throw std::invalid_argument("expected Int but the value is Float " + std::to_string(*f) +
                                    ", not a whole number");
    }
    ThrowKind(ValueKind::Int, v.Kind());
}

float ToFloat(const Value& v) {
    if (const float* f = std::get_if<float>(&v.GetStorage())) return *f;
    // A float holds integers exactly up to 2^24, so 16777217 comes back as 16777216.
    if (const int64_t* i = std::get_if<int64_t>(&v.GetStorage())) return float(*i);
    ThrowKind(ValueKind::Float, v.Kind());
}

} // namespace

template <class T> T Value::As() const {
    if constexpr (std::is_same_v<T, int64_t>) {
        return ToInt(*this);
    } else if constexpr (std::is_same_v<T, int>) {
        const int64_t i = ToInt(*this);
        if (!std::in_range<int>(i)) throw std::invalid_argument("integer " + std::to_string(i) + " is out of range");
        return int(i);
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        return T(ToFloat(*this));
    } else if constexpr (std::is_same_v<T, Ref<Object>>) {
        // None reads as a null link, so an absent reference and an explicit null are one thing.
        if (IsNone()) return Ref<Object>();
        return Exact<T>(*this);
    } else {
        return Exact<T>(*this);
    }
}

// As is defined here rather than in the header, so other files can link just these instantiations;
// a new type in Storage needs its own line here.
template bool Value::As<bool>() const;
template int64_t Value::As<int64_t>() const;
template int Value::As<int>() const;
template float Value::As<float>() const;
template double Value::As<double>() const;
template std::string Value::As<std::string>() const;
template Vector2 Value::As<Vector2>() const;
template Vector3 Value::As<Vector3>() const;
template Vector4 Value::As<Vector4>() const;
template Quaternion Value::As<Quaternion>() const;
template Color Value::As<Color>() const;
template Color32 Value::As<Color32>() const;
template Rect Value::As<Rect>() const;
template Bounds Value::As<Bounds>() const;
template Ref<Object> Value::As<Ref<Object>>() const;
template Value::List Value::As<Value::List>() const;

// ---------------------------------------------------------------------------------------------------
// Equality: same kind and equal by that kind's own ==. The math types use the engine's approximate
// equality; links compare by identity.

bool operator==(const Value& a, const Value& b) { return a.m_storage == b.m_storage; }

} // namespace fig
