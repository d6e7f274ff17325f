/*
 * Checks how a Value takes its kind from the constructor argument, how As<T>() reads it back, and
 * when two values are equal. Reads go straight from a temporary Value to As<T>(), which either
 * returns the content or throws std::invalid_argument with a message naming the wanted and the
 * actual kind. Numbers may cross between Int and Float on reading, yet equality keeps the two
 * kinds apart. The tests share no state, so their order does not matter.
 */
#include "platform/core/Value.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace fig {
namespace {

// Returns the message of the std::invalid_argument that read throws, or "no error" when it returns
// normally. An exception of another type passes through and fails the calling test.
std::string KindError(const Value& v, auto read) {
    try {
        read(v);
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "no error";
}

TEST(ValueTest, KindNamesCoverEveryKind) {
    // Counts on the kinds being numbered without gaps from 0 and on List being the last, so a kind
    // added after List needs a new bound here.
    for (int k = 0; k <= int(ValueKind::List); ++k) EXPECT_STRNE(ValueKindName(ValueKind(k)), "Unknown") << k;
    EXPECT_STREQ(ValueKindName(ValueKind::Quaternion), "Quaternion");
    EXPECT_STREQ(ValueKindName(ValueKind::Object), "Object");
}

TEST(ValueTest, ConstructorsPickTheKind) {
    struct Case {
        Value value;
        ValueKind kind;
    };
    const Case cases[] = {
        {Value(), ValueKind::None},           {Value(true), ValueKind::Bool},
        {Value(3), ValueKind::Int},           {Value(uint32_t(7)), ValueKind::Int},
        {Value(2.5), ValueKind::Float},       {Value("text"), ValueKind::String},
        {Value(Vector3(1, 2, 3)), ValueKind::Vector3}, {Value(Quaternion()), ValueKind::Quaternion},
        {Value(Color32(1, 2, 3, 4)), ValueKind::Color32}, {Value(Ref<Object>()), ValueKind::Object},
        {Value(Value::List{Value(1)}), ValueKind::List},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value.Kind(), c.kind) << ValueKindName(c.kind);
}

TEST(ValueTest, IntAndFloatConvertOnlyWhereNothingIsLost) {
    EXPECT_EQ(Value(3).As<float>(), 3.0f);
    EXPECT_EQ(Value(4.0f).As<int64_t>(), 4);
    EXPECT_EQ(Value(-2.0f).As<int>(), -2);
    EXPECT_EQ(Value(int64_t(1) << 40).As<int64_t>(), int64_t(1) << 40);

    EXPECT_THROW(Value(1.5f).As<int64_t>(), std::invalid_argument);
    // 1e30 is a whole number, but int64_t ends near 9.2e18, so range is refused as well as
    // fractions.
    EXPECT_THROW(Value(1e30f).As<int64_t>(), std::invalid_argument);
    // 2^40 was read back as int64_t above; the same value is refused for a 32-bit int instead of
    // being cut to its low bits.
    EXPECT_THROW(Value(int64_t(1) << 40).As<int>(), std::invalid_argument);
}

TEST(ValueTest, WrongKindNamesBothKinds) {
    EXPECT_EQ(KindError(Value("x"), [](const Value& v) { v.As<float>(); }), "expected Float but the value is String");
    EXPECT_EQ(KindError(Value(1), [](const Value& v) { v.As<bool>(); }), "expected Bool but the value is Int");
    EXPECT_EQ(KindError(Value(Vector3()), [](const Value& v) { v.As<Quaternion>(); }),
              "expected Quaternion but the value is Vector3");
    EXPECT_EQ(KindError(Value(true), [](const Value& v) { v.As<Value::List>(); }), "expected List but the value is Bool");
    EXPECT_EQ(KindError(Value(2), [](const Value& v) { v.As<Ref<Object>>(); }), "expected Object but the value is Int");
}

TEST(ValueTest, NoneReadsAsANullLink) {
    EXPECT_TRUE(Value().As<Ref<Object>>().IsNull());
}

TEST(ValueTest, EqualityNeedsTheSameKind) {
    EXPECT_EQ(Value(2), Value(int64_t(2)));
    // As<float>() would turn the first value into 2.0, but equality does not convert.
    EXPECT_FALSE(Value(2) == Value(2.0f));
    EXPECT_FALSE(Value("a") == Value("b"));
    EXPECT_EQ(Value(), Value());
    EXPECT_EQ(Value(Value::List{Value(1), Value("a")}), Value(Value::List{Value(1), Value("a")}));
    EXPECT_FALSE(Value(Value::List{Value(1)}) == Value(Value::List{Value(1), Value(1)}));
    // The math types compare approximately, as everywhere in the engine.
    EXPECT_EQ(Value(Vector3(1, 2, 3)), Value(Vector3(1, 2, 3.000001f)));
}

} // namespace
} // namespace fig
