// Scene objects: components (single-instance and required types, interfaces, lookups), messages,
// tags, layers and the scene's searches.
#include "platform/core/SceneObject.h"

#include <stdexcept>

#include "platform/core/Destroy.h"
#include "platform/core/Scene.h"
#include "tests/platform/core/Recorder.h"

namespace fig::test {
namespace {

class SceneObjectTest : public EngineTest {};

// A plain abstract class with no Object base and no FIG_OBJECT, so lookups by it cannot rely on a
// registered type of its own.
class ISelectable {
public:
    virtual ~ISelectable() = default;
    virtual int Id() const = 0;
};

// The id tells instances apart, so a search test can state which one was returned and in what
// order.
class Selectable : public Behaviour, public ISelectable {
    FIG_OBJECT(Selectable, Behaviour)
public:
    int id = 0;
    int Id() const override { return id; }
};
FIG_DEFINE_TYPE(Selectable, builder) {}

class Single : public Behaviour {
    FIG_OBJECT(Single, Behaviour)
};
// SingleChild registers nothing itself, so its refusal next to a Single has to come from this flag
// on the base type.
FIG_DEFINE_TYPE(Single, builder) { builder.DisallowMultiple(); }

class SingleChild : public Single {
    FIG_OBJECT(SingleChild, Single)
};
FIG_DEFINE_TYPE(SingleChild, builder) {}

class Dependent : public Behaviour {
    FIG_OBJECT(Dependent, Behaviour)
public:
    bool sawRequiredInAwake = false;
    // Checked during Awake because a look after AddComponent returns could not tell whether the
    // Selectable arrived before or after this component woke.
    void Awake() override { sawRequiredInAwake = GetComponent<Selectable>() != nullptr; }
};
FIG_DEFINE_TYPE(Dependent, builder) { builder.Requires<Selectable>(); }

// Receives named messages.
class Listener : public Behaviour {
    FIG_OBJECT(Listener, Behaviour)
public:
    void Ping() { Journal::Add("Ping:" + Name()); }
    void Say(std::string text) { Journal::Add("Say(" + text + "):" + Name()); }
    // Throws a standard exception so the message test can see it turned into a log entry instead
    // of reaching the sender.
    void Fail() { throw std::runtime_error("listener failed"); }
    // Writes the journal line first, since Name() needs a living object. DestroyImmediate then
    // removes the whole object while its own handler is still running, so nothing may touch
    // members after that call.
    void Vanish() {
        Journal::Add("Vanish:" + Name());
        DestroyImmediate(GetSceneObject());
    }
};
FIG_DEFINE_TYPE(Listener, builder) {
    // Messages are looked up by these strings, not by the C++ names, so each string must match
    // what the tests send.
    builder.Method("Ping", &Listener::Ping)
        .Method("Say", &Listener::Say)
        .Method("Fail", &Listener::Fail)
        .Method("Vanish", &Listener::Vanish);
}

class SelfDestroyer : public Behaviour {
    FIG_OBJECT(SelfDestroyer, Behaviour)
public:
    // Destroys the component alone, not its object, which therefore survives with its transform.
    void Awake() override { DestroyImmediate(this); }
};
FIG_DEFINE_TYPE(SelfDestroyer, builder) {}

// Counts the two notifications separately, so a test can tell a change of local values from a
// change of parent.
class PanelTransform : public Transform {
    FIG_OBJECT(PanelTransform, Transform)
public:
    int changes = 0;
    int parentChanges = 0;

protected:
    void OnTransformChanged() override { ++changes; }
    void OnParentChanged(Transform*) override { ++parentChanges; }
};
FIG_DEFINE_TYPE(PanelTransform, builder) {}

// Creates the object as a root and then attaches it with its local values kept. Siblings end up in
// the order of the calls, which the hierarchy-order expectations below depend on.
SceneObject* Child(const char* name, SceneObject* parent, bool active = true) {
    SceneObject* o = SceneObject::Create(name, active);
    o->GetTransform()->SetParent(parent->GetTransform(), false);
    return o;
}

// ---------------------------------------------------------------------------------------------------
// Basics

TEST_F(SceneObjectTest, NewObjectHasDefaultsAndATransformFirst) {
    SceneObject* o = SceneObject::Create();
    EXPECT_EQ(o->Name(), "New Object");
    EXPECT_EQ(o->Tag(), "Untagged");
    EXPECT_TRUE(o->CompareTag("Untagged"));
    EXPECT_EQ(o->Layer(), 0);
    EXPECT_TRUE(o->ActiveSelf());
    EXPECT_TRUE(o->ActiveInHierarchy());
    EXPECT_FALSE(o->IsStatic());
    ASSERT_EQ(o->ComponentCount(), 1u);
    EXPECT_EQ(o->ComponentAt(0), o->GetTransform());
    EXPECT_EQ(o->GetScene(), &Scene::Active());
    EXPECT_EQ(o->GetTransform()->GetSceneObject(), o);
    EXPECT_TRUE(o->Type().IsA<SceneObject>());
    EXPECT_TRUE(o->GetTransform()->Type().IsA<Component>());
}

TEST_F(SceneObjectTest, LayerOutsideTheRangeIsRefused) {
    SceneObject* o = SceneObject::Create("A");
    o->SetLayer(31);
    EXPECT_EQ(o->Layer(), 31);
    // Layers run from 0 to 31. Both neighbours of that range throw, and the last check shows that
    // a refused call leaves the earlier layer in place.
    EXPECT_THROW(o->SetLayer(32), std::out_of_range);
    EXPECT_THROW(o->SetLayer(-1), std::out_of_range);
    EXPECT_EQ(o->Layer(), 31);
}

TEST_F(SceneObjectTest, ComponentsShareTheirObjectsNameAndTag) {
    SceneObject* o = SceneObject::Create("Before");
    Recorder* r = o->AddComponent<Recorder>();
    o->SetName("After");
    o->SetTag("Player");
    EXPECT_EQ(r->Name(), "After");
    EXPECT_EQ(o->GetTransform()->Name(), "After");
    EXPECT_TRUE(r->CompareTag("Player"));
    // Naming works in both directions: a component holds no name of its own, so renaming it
    // renames the object.
    r->SetName("Renamed");
    EXPECT_EQ(o->Name(), "Renamed");
}

// ---------------------------------------------------------------------------------------------------
// Adding components

TEST_F(SceneObjectTest, SingleInstanceTypesAreRefusedTheSecondTime) {
    SceneObject* o = SceneObject::Create("A");
    EXPECT_NE(o->AddComponent<Single>(), nullptr);
    EXPECT_EQ(o->AddComponent<Single>(), nullptr);
    EXPECT_TRUE(Logged(LogType::Warning, "Can't add component 'Single' to A"));
    EXPECT_EQ(o->AddComponent<SingleChild>(), nullptr); // the base type allows one
    // The object already received its transform at creation, so a second plain one counts as a
    // duplicate.
    EXPECT_EQ(o->AddComponent<Transform>(), nullptr);
    // One transform plus one Single: the three refused calls left nothing behind.
    EXPECT_EQ(o->ComponentCount(), 2u);
    // Recorder serves as the contrast, a type without the single-instance flag that can be added
    // repeatedly.
    EXPECT_NE(o->AddComponent<Recorder>(), nullptr);
    EXPECT_NE(o->AddComponent<Recorder>(), nullptr);
}

TEST_F(SceneObjectTest, RequiredTypesAreAddedFirst) {
    SceneObject* o = SceneObject::Create("A");
    Dependent* d = o->AddComponent<Dependent>();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->sawRequiredInAwake);
    // Index 0 is the transform, so the required Selectable takes 1 and the Dependent that asked
    // for it takes 2.
    EXPECT_EQ(o->IndexOf(o->GetComponent<Selectable>()), 1);
    EXPECT_EQ(o->IndexOf(d), 2);
    o->AddComponent<Dependent>(); // the existing Selectable serves it too
    EXPECT_EQ(o->GetComponents<Selectable>().size(), 1u);
}

TEST_F(SceneObjectTest, AddingByTypeInfoRefusesNonComponentsAndAbstractTypes) {
    SceneObject* o = SceneObject::Create("A");
    // The first type is not a component and the second is abstract. Each refusal returns null and
    // logs one error, which gives the count of 2.
    EXPECT_EQ(o->AddComponent(SceneObject::StaticType()), nullptr);
    EXPECT_EQ(o->AddComponent(Behaviour::StaticType()), nullptr);
    EXPECT_EQ(LogCount(LogType::Error), 2u);
    // The type comes from the registry by name, so the result is only known as a Component and
    // needs a cast to prove what was built.
    Component* added = o->AddComponent(*TypeRegistry::Find("Recorder"));
    EXPECT_NE(dynamic_cast<Recorder*>(added), nullptr);
}

TEST_F(SceneObjectTest, ATransformSubclassReplacesThePlainTransform) {
    SceneObject* parent = SceneObject::Create("P");
    SceneObject* o = Child("A", parent);
    // The object gets both a parent and a child, because the replacement has to repair the links
    // on either side of it.
    SceneObject* child = Child("C", o);
    o->GetTransform()->SetLocalPosition({1, 2, 3});
    // A Ref reads as null once its target is destroyed, which makes the loss of the old transform
    // testable; a raw pointer would simply dangle.
    const Ref<Transform> old(o->GetTransform());

    auto* panel = o->AddComponent<PanelTransform>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(old.IsNull());
    EXPECT_EQ(o->GetTransform(), panel);
    // The new transform takes over slot 0, keeping the rule that the transform is the first
    // component, and the count stays at 1.
    EXPECT_EQ(o->ComponentAt(0), panel);
    EXPECT_EQ(o->ComponentCount(), 1u);
    EXPECT_EQ(panel->LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(panel->Parent(), parent->GetTransform());
    EXPECT_EQ(parent->GetTransform()->GetChild(0), panel);
    EXPECT_EQ(child->GetTransform()->Parent(), panel);
    EXPECT_EQ(o->GetComponent<PanelTransform>(), panel);
    EXPECT_EQ(o->AddComponent<PanelTransform>(), nullptr);

    panel->SetLocalScale({2, 2, 2});
    panel->SetParent(nullptr);
    // The scale change is the one counted here. Neither taking over the old position nor the later
    // re-parenting adds to it; the latter shows up in parentChanges.
    EXPECT_EQ(panel->changes, 1);
    EXPECT_EQ(panel->parentChanges, 1);
    // Now a root, the panel is appended after P, which holds index 0.
    EXPECT_EQ(panel->GetSiblingIndex(), 1);
}

TEST_F(SceneObjectTest, AddReturnsNullWhenTheNewComponentDestroysItselfOnWaking) {
    SceneObject* o = SceneObject::Create("A");
    // Awake runs inside AddComponent, so the component is already gone when the call returns; null
    // spares the caller a dangling pointer.
    EXPECT_EQ(o->AddComponent<SelfDestroyer>(), nullptr);
    EXPECT_EQ(o->ComponentCount(), 1u);
}

// ---------------------------------------------------------------------------------------------------
// Lookups

TEST_F(SceneObjectTest, LookupsFindInterfacesAndSkipInactiveObjectsUnlessAsked) {
    // The tree is Root with children Hidden (inactive) and Visible, and Deep below Hidden. Deep is
    // active itself but counts as inactive because of its parent.
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* hidden = Child("Hidden", root, false);
    SceneObject* deep = Child("Deep", hidden);
    SceneObject* visible = Child("Visible", root);
    deep->AddComponent<Selectable>()->id = 1;
    visible->AddComponent<Selectable>()->id = 2;

    ISelectable* found = root->GetComponentInChildren<ISelectable>();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Id(), 2);
    // With inactive objects included, the search goes depth first: Hidden's subtree comes before
    // Visible, so Deep's id 1 wins over 2.
    EXPECT_EQ(root->GetComponentInChildren<ISelectable>(true)->Id(), 1);
    EXPECT_EQ(root->GetComponentsInChildren<Selectable>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Selectable>(true).size(), 2u);
    // GetComponent looks at the object alone, and Root has no Selectable yet.
    EXPECT_EQ(root->GetComponent<ISelectable>(), nullptr);
    EXPECT_EQ(hidden->GetComponentInChildren<Selectable>(), nullptr); // itself inactive

    // Added only now, because a Selectable on Root would have answered the downward searches
    // above.
    root->AddComponent<Selectable>()->id = 3;
    EXPECT_EQ(deep->GetComponentInParent<ISelectable>()->Id(), 3); // inactive ones skipped, itself included
    EXPECT_EQ(deep->GetComponentInParent<ISelectable>(true)->Id(), 1);
    EXPECT_EQ(visible->GetComponentInParent<Selectable>()->Id(), 2);

    // Starts with two entries to show that GetComponents replaces the contents of the list instead
    // of appending to them.
    std::vector<Selectable*> list{nullptr, nullptr};
    deep->GetComponents(list);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(deep->GetComponent<Selectable>()->GetComponent<Transform>(), deep->GetTransform());
    // A lookup by a base type returns the first component derived from it. The transform in slot 0
    // is passed over, as it is no Behaviour.
    EXPECT_EQ(deep->GetComponent(Behaviour::StaticType()), deep->GetComponent<Selectable>());
}

TEST_F(SceneObjectTest, SceneSearchesFollowHierarchyOrderAndActivity) {
    SceneObject* canvas = SceneObject::Create("Canvas");
    SceneObject* panel = Child("Panel", canvas);
    SceneObject* button = Child("Button", panel);
    SceneObject* off = SceneObject::Create("Off", false);
    Child("Button", off);
    // The ids are handed out in the order 2, 1, 3, unlike the hierarchy, so a search that followed
    // creation of components would fail the order check below.
    SceneObject::Create("Second")->AddComponent<Selectable>()->id = 2;
    button->AddComponent<Selectable>()->id = 1;
    off->AddComponent<Selectable>()->id = 3;
    button->SetTag("HierarchyRoot");
    off->SetTag("HierarchyRoot");
    Scene& scene = Scene::Active();

    struct Case {
        const char* query;
        SceneObject* expected;
    };
    // A name or path may begin at any depth, so Panel/Button matches below Canvas. A leading slash
    // ties the first part to a root, so /Panel finds nothing. Inactive objects are not found, nor
    // are paths through them, and the inactive Off also leaves only one Button to match.
    const Case cases[] = {
        {"Canvas", canvas}, {"Button", button},        {"Canvas/Panel/Button", button}, {"Panel/Button", button},
        {"/Canvas/Panel", panel}, {"/Panel", nullptr},   {"Off", nullptr},                {"Off/Button", nullptr},
        {"Canvas/Nope", nullptr}, {"", nullptr},         {"/", nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(scene.Find(c.query), c.expected) << c.query;

    EXPECT_EQ(scene.FindWithTag("HierarchyRoot"), button);
    EXPECT_EQ(scene.FindAllWithTag("HierarchyRoot").size(), 1u);
    EXPECT_EQ(scene.FindWithTag("None"), nullptr);

    std::vector<int> ids;
    for (ISelectable* s : scene.FindObjectsOfType<ISelectable>(true)) ids.push_back(s->Id());
    // Hierarchy order: Button under Canvas has 1, then the root Off has 3, then the root Second
    // has 2.
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(scene.FindObjectsOfType<Selectable>().size(), 2u);
    EXPECT_EQ(scene.FindObjectOfType<Selectable>()->id, 1);
    EXPECT_EQ(scene.FindObjectOfType<Listener>(true), nullptr);
}

TEST_F(SceneObjectTest, ObjectsOfAStoppedSceneNeverWake) {
    // The false argument makes a scene that does not run. Its objects count as inactive, and the
    // frame below gives Awake a chance to happen before the journal is checked.
    Scene store("Templates", false);
    SceneObject* o = SceneObject::Create(store, "Template");
    o->AddComponent<Recorder>();
    EXPECT_FALSE(o->ActiveInHierarchy());
    Engine::RunFrame();
    EXPECT_TRUE(Journal::Take().empty());
    EXPECT_EQ(Scene::Active().FindObjectOfType<Recorder>(true), nullptr);
    EXPECT_EQ(store.FindObjectOfType<Recorder>(true), o->GetComponent<Recorder>());
    SceneObject* elsewhere = SceneObject::Create("Live");
    // A parent from another scene is refused, so a hierarchy stays within one scene.
    EXPECT_THROW(elsewhere->GetTransform()->SetParent(o->GetTransform()), std::logic_error);
}

// ---------------------------------------------------------------------------------------------------
// Messages

TEST_F(SceneObjectTest, SendMessageCallsTheMethodOnComponentsThatHaveIt) {
    SceneObject* o = SceneObject::Create("A", false);
    // The Recorder between two Listeners shows that a component without the method is passed over
    // and does not end the delivery.
    o->AddComponent<Listener>();
    o->AddComponent<Recorder>();
    o->AddComponent<Listener>();
    EXPECT_TRUE(o->SendMessage("Ping")); // inactive objects receive direct messages
    EXPECT_TRUE(o->SendMessage("Say", "hi"));
    EXPECT_FALSE(o->SendMessage("Missing"));
    EXPECT_EQ(Journal::Take(), (Lines{"Ping:A", "Ping:A", "Say(hi):A", "Say(hi):A"}));

    EXPECT_TRUE(o->SendMessage("Say", 5)); // wrong argument kind: logged, not thrown
    // The result tells whether a component has the method, not whether the call succeeded.
    EXPECT_TRUE(o->SendMessage("Fail"));
    // Two failing messages times two Listeners: an exception in the first Listener does not keep
    // the second from being called.
    EXPECT_EQ(LogCount(LogType::Exception), 4u);
    EXPECT_TRUE(Logged(LogType::Exception, "Listener.Fail: listener failed"));
    EXPECT_TRUE(Logged(LogType::Exception, "Listener.Say"));
}

TEST_F(SceneObjectTest, BroadcastMessageReachesTheSubtreeAndSkipsInactiveObjectsUnlessAsked) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* off = Child("Off", root, false);
    SceneObject* on = Child("On", root);
    // Listeners are added deepest first, so the expected order can only come from the hierarchy:
    // each object before its children, siblings in order.
    Child("Deep", off)->AddComponent<Listener>();
    off->AddComponent<Listener>();
    on->AddComponent<Listener>();
    root->AddComponent<Listener>();
    EXPECT_TRUE(root->BroadcastMessage("Ping"));
    EXPECT_EQ(Journal::Take(), (Lines{"Ping:Root", "Ping:On"}));
    EXPECT_TRUE(root->BroadcastMessage("Ping", {}, true));
    EXPECT_EQ(Journal::Take(), (Lines{"Ping:Root", "Ping:Off", "Ping:Deep", "Ping:On"}));
    // The inactive starting object is skipped as well, so no Listener is reached and the result is
    // false.
    EXPECT_FALSE(off->BroadcastMessage("Ping"));
}

TEST_F(SceneObjectTest, AMessageHandlerMayDestroyTheObject) {
    SceneObject* o = SceneObject::Create("A");
    o->AddComponent<Listener>();
    o->AddComponent<Listener>();
    const Ref<SceneObject> alive(o);
    EXPECT_TRUE(o->SendMessage("Vanish"));
    EXPECT_TRUE(alive.IsNull());
    // The first handler destroys both Listeners, so delivery must notice that the second is gone.
    // One line in the journal proves it was not called.
    EXPECT_EQ(Journal::Take(), (Lines{"Vanish:A"}));
}

} // namespace
} // namespace fig::test
