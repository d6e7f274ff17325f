/*
 * Declares small reflected classes and then reads, writes and calls their members by name, with
 * Value carrying the data. FIG_DEFINE_TYPE fills a builder for each class, StaticType gives the
 * finished TypeInfo, and the tests go on through FindField or FindMethod to get, set, check and
 * invoke. A value that does not fit raises std::invalid_argument, and SetError turns that into
 * text to compare. Gadget links to itself, and Widget and Sprocket link to each other, so
 * describing one type must not require the other to be finished first.
 */
#include "platform/core/TypeRegistry.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace fig {
namespace {

// The gap between 0 and 7 shows that reflection carries the enumerator's number and not its
// position.
enum class Mood : uint8_t { Calm = 0, Angry = 7 };

// Holds one member for each kind of value the reflection has to carry, and default values that
// differ from what the tests write.
class Gadget : public Object {
    FIG_OBJECT(Gadget, Object)
public:
    Gadget() : Object("gadget") {}

    bool on = false;
    int count = 0;
    // Narrower than the Int kind it is reflected as, so a range check is needed: 200 fits, 256
    // does not.
    uint8_t small = 0;
    Mood mood = Mood::Calm;
    double weight = 0;
    std::string label;
    Vector3 position;
    Color tint;
    Bounds box;
    Ref<Gadget> partner;        // links to its own type: must register without re-entering itself
    Ref<Object> anything;
    std::vector<Ref<Gadget>> crew;
    std::vector<int> numbers;
    // The standard packs this vector into bits and returns proxies instead of bool references, so
    // its elements need handling of their own.
    std::vector<bool> switches;

    float Speed() const { return m_speed; }
    void SetSpeed(float s) { m_speed = s; }
    void Reset() { ++resets; }
    void Add(int n) { count += n; }
    void Adopt(Ref<Gadget> g) { partner = g; } // takes its own type: must register without re-entering itself
    int resets = 0;

private:
    // Private, so the type description can reach it only through the Speed and SetSpeed pair.
    float m_speed = 1;
};
// A property may be computed instead of stored. Doubled keeps half of what it is given in count:
// setting 10 stores 5 and reads back 10, while an odd 7 would store 3 and read back 6.
FIG_DEFINE_TYPE(Gadget, t) {
    t.Priority(-20)
        .Field("on", &Gadget::on).Field("count", &Gadget::count).Field("small", &Gadget::small)
        .Field("mood", &Gadget::mood).Field("weight", &Gadget::weight).Field("label", &Gadget::label)
        .Field("position", &Gadget::position).Field("tint", &Gadget::tint).Field("box", &Gadget::box)
        .Field("partner", &Gadget::partner).Field("anything", &Gadget::anything).Field("crew", &Gadget::crew)
        .Field("numbers", &Gadget::numbers).Field("switches", &Gadget::switches)
        .Property("Speed", &Gadget::Speed, &Gadget::SetSpeed)
        .Property("Doubled", [](const Gadget& g) { return g.count * 2; }, [](Gadget& g, int v) { g.count = v / 2; })
        .Method("Reset", &Gadget::Reset)
        .Method("Add", &Gadget::Add)
        .Method("Adopt", &Gadget::Adopt);
}

// Declared ahead because Sprocket and Widget hold links to each other, and one of them has to come
// first.
class Widget;
class Sprocket : public Object {
    FIG_OBJECT(Sprocket, Object)
public:
    Sprocket() : Object("sprocket") {}
    Ref<Widget> widget;
};

class Widget : public Gadget {
    FIG_OBJECT(Widget, Gadget)
public:
    Ref<Sprocket> sprocket;
    std::string extra;
};

// Both classes are complete before either is described, since each description names the other
// class as a link type.
FIG_DEFINE_TYPE(Sprocket, t) { t.Field("widget", &Sprocket::widget); }
// Sets no priority, so the value it reports has to come from Gadget, whereas DisallowMultiple is
// its own.
FIG_DEFINE_TYPE(Widget, t) { t.Field("sprocket", &Widget::sprocket).Field("extra", &Widget::extra).DisallowMultiple(); }

// Returns the refusal's message, or a fixed text when the value was accepted, so a missing refusal
// appears as an ordinary mismatch. The field must be registered, because the lookup result is used
// directly.
std::string SetError(Object& o, const char* field, const Value& v) {
    try {
        o.Type().FindField(field)->set(o, v);
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "no error";
}

TEST(TypeRegistryTest, FieldsRoundTripThroughValue) {
    Gadget g, other;
    const TypeInfo& type = Gadget::StaticType();
    // Pairs a field name with a value of exactly the kind that field reports. Doubled overwrites
    // count, which does no harm because each pair is read back before the next is set.
    const Value values[][2] = {
        {Value("on"), Value(true)},
        {Value("count"), Value(-42)},
        {Value("small"), Value(200)},
        {Value("mood"), Value(7)},
        {Value("weight"), Value(2.5)},
        {Value("label"), Value("hello")},
        {Value("position"), Value(Vector3(1, 2, 3))},
        {Value("tint"), Value(Color(0.5f, 0.25f, 1, 1))},
        {Value("box"), Value(Bounds(Vector3(1, 1, 1), Vector3(2, 4, 6)))},
        {Value("partner"), Value(Ref<Object>(&other))},
        {Value("anything"), Value(Ref<Object>(&other))},
        {Value("crew"), Value(Value::List{Value(Ref<Object>(&other)), Value(Ref<Object>(&g))})},
        {Value("numbers"), Value(Value::List{Value(1), Value(2), Value(3)})},
        {Value("switches"), Value(Value::List{Value(true), Value(false)})},
        {Value("Speed"), Value(9.5f)},
        {Value("Doubled"), Value(10)},
    };
    for (const auto& [nameValue, value] : values) {
        const std::string name = nameValue.As<std::string>();
        const FieldInfo* field = type.FindField(name);
        // Stops the test here, as the lines below dereference the field.
        ASSERT_NE(field, nullptr) << name;
        EXPECT_EQ(field->kind, value.Kind()) << name;
        field->set(g, value);
        EXPECT_EQ(field->get(g), value) << name;
    }
    EXPECT_EQ(g.mood, Mood::Angry);
    // The value carried a link to a plain Object, and the setter turned it back into the field's
    // own link type.
    EXPECT_EQ(g.partner.Get(), &other);
    EXPECT_EQ(g.Speed(), 9.5f);
}

TEST(TypeRegistryTest, FieldInfoDescribesLinksAndLists) {
    const TypeInfo& type = Gadget::StaticType();
    // The object type is the one named in the link's declaration. For a list, elementKind and
    // objectType describe the elements while kind stays List.
    EXPECT_EQ(type.FindField("partner")->objectType, &Gadget::StaticType());
    EXPECT_EQ(type.FindField("anything")->objectType, &Object::StaticType());
    EXPECT_EQ(type.FindField("crew")->kind, ValueKind::List);
    EXPECT_EQ(type.FindField("crew")->elementKind, ValueKind::Object);
    EXPECT_EQ(type.FindField("crew")->objectType, &Gadget::StaticType());
    EXPECT_EQ(type.FindField("numbers")->elementKind, ValueKind::Int);
    EXPECT_EQ(type.FindField("mood")->kind, ValueKind::Int);
    EXPECT_EQ(type.FindField("weight")->kind, ValueKind::Float);
    // Types that link to each other both resolve.
    EXPECT_EQ(Widget::StaticType().FindField("sprocket")->objectType, &Sprocket::StaticType());
    EXPECT_EQ(Sprocket::StaticType().FindField("widget")->objectType, &Widget::StaticType());
}

TEST(TypeRegistryTest, SettingRefusesValuesThatDoNotFit) {
    Gadget g;
    Sprocket s;
    struct Case {
        const char* field;
        Value value;
        const char* error;
    };
    // Covers range, kind and link type. 256 is one past the largest uint8_t, and 1 << 40 does not
    // fit an int. For lists of links the message gives the zero-based position, so element 1 is
    // the second entry.
    const Case cases[] = {
        {"small", Value(256), "integer 256 is out of range"},
        {"count", Value(int64_t(1) << 40), "integer 1099511627776 is out of range"},
        {"count", Value(1.5f), "expected Int but the value is Float 1.500000, not a whole number"},
        {"label", Value(3), "expected String but the value is Int"},
        {"partner", Value(Ref<Object>(&s)), "object 'sprocket' of type Sprocket is not a Gadget"},
        {"crew", Value(Value::List{Value(Ref<Object>(&g)), Value(Ref<Object>(&s))}),
         "element 1: object 'sprocket' of type Sprocket is not a Gadget"},
        {"numbers", Value(5), "expected List but the value is Int"},
        {"switches", Value(Value::List{Value(1)}), "expected Bool but the value is Int"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SetError(g, c.field, c.value), c.error) << c.field;
        // The same refusal without an object, as file readers check values before building.
        EXPECT_THROW(g.Type().FindField(c.field)->check(c.value), std::invalid_argument) << c.field;
    }
    // A refused value must leave the object untouched, so both members still hold their defaults.
    EXPECT_EQ(g.small, 0);
    EXPECT_TRUE(g.partner.IsNull());
}

TEST(TypeRegistryTest, LinksAcceptSubtypesAndNull) {
    Gadget g;
    Widget w;
    // Widget derives from Gadget, so the link accepts it although the value is typed as a plain
    // Object.
    g.Type().FindField("partner")->set(g, Value(Ref<Object>(&w)));
    EXPECT_EQ(g.partner.Get(), &w);
    // An empty Value clears the link instead of being refused as the wrong kind.
    g.Type().FindField("partner")->set(g, Value());
    EXPECT_TRUE(g.partner.IsNull());
}

TEST(TypeRegistryTest, MethodsInvokeWithAndWithoutArgument) {
    Gadget g;
    const MethodInfo* reset = g.Type().FindMethod("Reset");
    const MethodInfo* add = g.Type().FindMethod("Add");
    ASSERT_TRUE(reset && add);
    EXPECT_FALSE(reset->hasArgument);
    EXPECT_TRUE(add->hasArgument);
    EXPECT_EQ(add->argumentKind, ValueKind::Int);
    // Invoke has one signature for all methods, so a method without a parameter is given an empty
    // Value.
    reset->invoke(g, Value());
    add->invoke(g, Value(5));
    EXPECT_EQ(g.resets, 1);
    EXPECT_EQ(g.count, 5);
    EXPECT_THROW(add->invoke(g, Value("five")), std::invalid_argument);
    EXPECT_EQ(g.Type().FindMethod("Missing"), nullptr);
}

TEST(TypeRegistryTest, MethodInfoDescribesAndChecksArguments) {
    Gadget g;
    Widget w;
    Sprocket s;
    const MethodInfo* adopt = g.Type().FindMethod("Adopt");
    ASSERT_NE(adopt, nullptr);
    EXPECT_EQ(adopt->argumentKind, ValueKind::Object);
    EXPECT_EQ(adopt->argumentObjectType, &Gadget::StaticType());
    EXPECT_EQ(g.Type().FindMethod("Add")->argumentObjectType, nullptr);
    // A method without a parameter has no check to call, so callers must test for one before using
    // it.
    EXPECT_EQ(g.Type().FindMethod("Reset")->check, nullptr);
    // Found through a derived type, the argument type is resolved too.
    EXPECT_EQ(Widget::StaticType().FindMethod("Adopt")->argumentObjectType, &Gadget::StaticType());

    struct Case {
        const char* method;
        Value argument;
        bool fits;
    };
    // An empty link fits like a null pointer would. The integer 1 << 40 has the right kind but is
    // too large for the int parameter.
    const Case cases[] = {
        {"Adopt", Value(Ref<Object>(&w)), true}, // a subtype
        {"Adopt", Value(Ref<Object>()), true},
        {"Adopt", Value(Ref<Object>(&s)), false},
        {"Adopt", Value(3), false},
        {"Add", Value(int64_t(1) << 40), false},
        {"Add", Value(-2), true},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const MethodInfo& method = *g.Type().FindMethod(c.method);
        if (c.fits) {
            // Fitting arguments are only checked and not passed on, which keeps partner null for
            // the final expectation.
            EXPECT_NO_THROW(method.check(c.argument)) << "case " << i;
        } else {
            EXPECT_THROW(method.check(c.argument), std::invalid_argument) << "case " << i;
            EXPECT_THROW(method.invoke(g, c.argument), std::invalid_argument) << "case " << i;
        }
    }
    // Still null, so the refused links were stopped before Adopt ran.
    EXPECT_TRUE(g.partner.IsNull());
}

TEST(TypeRegistryTest, DerivedTypesSeeBaseFieldsFirstAndInheritPriority) {
    const TypeInfo& widget = Widget::StaticType();
    EXPECT_EQ(widget.Base(), &Gadget::StaticType());
    EXPECT_EQ(Gadget::StaticType().Base(), &Object::StaticType());
    EXPECT_TRUE(widget.IsA<Gadget>());
    EXPECT_FALSE(Gadget::StaticType().IsA<Widget>());
    EXPECT_EQ(widget.UpdatePriority(), -20);
    EXPECT_TRUE(widget.DisallowMultiple());
    // The flag set on the derived type does not travel up to its base.
    EXPECT_FALSE(Gadget::StaticType().DisallowMultiple());

    const std::vector<const FieldInfo*> fields = widget.Fields();
    // Inherited fields come first and the two of Widget follow, so the list starts with Gadget's
    // first field and ends with Widget's last.
    ASSERT_EQ(fields.size(), Gadget::StaticType().Fields().size() + 2);
    EXPECT_EQ(fields.front()->name, "on");
    EXPECT_EQ(fields.back()->name, "extra");
    EXPECT_NE(widget.FindField("label"), nullptr);
    EXPECT_NE(widget.FindMethod("Reset"), nullptr);
}

TEST(TypeRegistryTest, FindsTypesByNameAndCreatesThem) {
    EXPECT_EQ(TypeRegistry::Find(Widget::StaticType().Name()), &Widget::StaticType());
    EXPECT_EQ(TypeRegistry::Find("NoSuchType"), nullptr);
    std::unique_ptr<Object> made = Widget::StaticType().Create();
    // Compares the type reported by the object itself, which shows that a real Widget was built
    // behind the Object pointer.
    EXPECT_EQ(&made->Type(), &Widget::StaticType());
}

class Duplicate : public Object {
    FIG_OBJECT(Duplicate, Object)
};
// An empty description function to pass to Define by hand, with the signature it expects.
void ReflectNothing(TypeBuilder<Duplicate>&) {}
FIG_DEFINE_TYPE(Duplicate, t) {}

TEST(TypeRegistryTest, RegisteringANameTwiceIsRefused) {
    (void)Duplicate::StaticType();
    // The StaticType call above makes sure the name is already taken; otherwise this call could be
    // the first registration and succeed.
    EXPECT_THROW(TypeRegistry::Define<Duplicate>("Duplicate", &ReflectNothing), std::logic_error);
}

} // namespace
} // namespace fig
