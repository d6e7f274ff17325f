#pragma once
// Value: the one variant through which reflected fields and method arguments are read and written
// (scene files, object templates, instantiation, named messages, UI bindings, undo member records).
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Color32.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace fig {

class Object;

// Order matches Value::Storage.
enum class ValueKind : uint8_t {
    None, Bool, Int, Float, String, Vector2, Vector3, Vector4, Quaternion, Color, Color32, Rect, Bounds,
    Object, List,
};

const char* ValueKindName(ValueKind kind);

class Value {
public:
    using List = std::vector<Value>;
    using Storage = std::variant<std::monostate, bool, int64_t, float, std::string, Vector2, Vector3, Vector4,
                                 Quaternion, Color, Color32, Rect, Bounds, Ref<Object>, List>;

    Value() = default;
    Value(bool v) : m_storage(v) {}
    Value(int v) : m_storage(int64_t(v)) {}
    Value(int64_t v) : m_storage(v) {}
    Value(uint32_t v) : m_storage(int64_t(v)) {}
    Value(float v) : m_storage(v) {}
    Value(double v) : m_storage(float(v)) {}
    Value(const char* v) : m_storage(std::string(v)) {}
    Value(std::string v) : m_storage(std::move(v)) {}
    Value(const Vector2& v) : m_storage(v) {}
    Value(const Vector3& v) : m_storage(v) {}
    Value(const Vector4& v) : m_storage(v) {}
    Value(const Quaternion& v) : m_storage(v) {}
    Value(const Color& v) : m_storage(v) {}
    Value(const Color32& v) : m_storage(v) {}
    Value(const Rect& v) : m_storage(v) {}
    Value(const Bounds& v) : m_storage(v) {}
    Value(Ref<Object> v) : m_storage(v) {}
    Value(List v) : m_storage(std::move(v)) {}

    ValueKind Kind() const { return ValueKind(m_storage.index()); }
    bool IsNone() const { return Kind() == ValueKind::None; }

    // Typed access; throws std::invalid_argument naming both kinds when the value holds another kind.
    // Int and Float convert into each other; everything else must match exactly.
    template <class T> T As() const;

    const Storage& GetStorage() const { return m_storage; }

    friend bool operator==(const Value& a, const Value& b);

private:
    Storage m_storage;
};

} // namespace fig
