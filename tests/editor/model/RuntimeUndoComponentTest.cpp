/*
 * Checks that adding and destroying components can be undone and redone, where a component that
 * comes back is a new instance. The small behaviours supply a recorded value, a link to another
 * object, a one-per-object mark and a requirement. The tests mostly work on one exposed object
 * from the fixture and look its components up again by type after a step, since an earlier pointer
 * may refer to an instance that is gone. Records of values and links have to follow the instance
 * that takes its place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/model/ExposeToEditor.h"
#include "editor/model/RuntimeUndo.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Destroy.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/platform/core/EngineFixture.h"

namespace fig::editor {
namespace {

// One per object, with a value and a link to record.
class Dial : public Behaviour {
    FIG_OBJECT(Dial, Behaviour)
public:
    float Speed = 1;
    Ref<Object> Link;
};
FIG_DEFINE_TYPE(Dial, t) {
    // The tests look these fields up by the same strings through FindField, so a rename here has
    // to be made there too.
    t.DisallowMultiple().Field("Speed", &Dial::Speed).Field("Link", &Dial::Link);
}

// Inherits the one-per-object mark of Dial.
class FineDial : public Dial {
    FIG_OBJECT(FineDial, Dial)
};
FIG_DEFINE_TYPE(FineDial, t) {
    (void)t;
}

class Helper : public Behaviour {
    FIG_OBJECT(Helper, Behaviour)
};
FIG_DEFINE_TYPE(Helper, t) {
    (void)t;
}

class Needy : public Behaviour {
    FIG_OBJECT(Needy, Behaviour)
};
FIG_DEFINE_TYPE(Needy, t) {
    // Helper may occur any number of times but Dial just once, so on an object that already has a
    // Dial the requirement must be met by the existing one.
    t.Requires<Helper>().Requires<Dial>();
}

// Holds links to other objects, so that records of it refer to components.
class Holder : public Behaviour {
    FIG_OBJECT(Holder, Behaviour)
public:
    std::vector<Ref<Object>> Links;
};
FIG_DEFINE_TYPE(Holder, t) {
    t.Field("Links", &Holder::Links);
}

class RuntimeUndoComponentTest : public ::fig::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The two components sit on separate objects, so the holder and its links stay in place
        // while dials come and go on the exposed object.
        exposed = SceneObject::Create("Exposed")->AddComponent<ExposeToEditor>();
        holder = SceneObject::Create("Holder")->AddComponent<Holder>();
    }

    SceneObject* Owner() const { return exposed->GetSceneObject(); }
    Dial* TheDial() const { return Owner()->GetComponent<Dial>(); }
    static const FieldInfo* Member(const TypeInfo& type, const char* name) { return type.FindField(name); }

    // Records setting the dial's speed, and the holder's links to the dial.
    void RecordDialChange(float speed) {
        // Both values are opened before either changes and closed after both have changed, because
        // a record needs the old and the new state. The group makes them one step: after a call
        // with 5, a single Undo gives Speed 1 and empty Links.
        undo.BeginRecord();
        undo.BeginRecordValue(TheDial(), Member(Dial::StaticType(), "Speed"));
        undo.BeginRecordValue(holder, Member(Holder::StaticType(), "Links"));
        TheDial()->Speed = speed;
        holder->Links = {TheDial()};
        undo.EndRecordValue(TheDial(), Member(Dial::StaticType(), "Speed"));
        undo.EndRecordValue(holder, Member(Holder::StaticType(), "Links"));
        undo.EndRecord();
    }

    RuntimeUndo undo{nullptr};
    Ref<ExposeToEditor> exposed;
    Ref<Holder> holder;
};

TEST_F(RuntimeUndoComponentTest, AddIsUndoneAndRedoneAndLaterRecordsFollowTheNewInstance) {
    std::vector<Component*> added;
    // The event is static and the lambda refers to a local vector, so the handler has to be
    // removed before the test returns.
    const EventToken token = ExposeToEditor::_ComponentAdded.Add([&](ExposeToEditor*, Component* c) { added.push_back(c); });
    undo.AddComponent(exposed.Get(), Dial::StaticType());
    ASSERT_NE(TheDial(), nullptr);
    RecordDialChange(5);

    undo.Undo();
    EXPECT_EQ(TheDial()->Speed, 1);
    undo.Undo(); // removed at once: the same frame can add a one-per-object type again
    EXPECT_EQ(TheDial(), nullptr);
    EXPECT_FALSE(undo.CanUndo());

    undo.Redo();
    ASSERT_NE(TheDial(), nullptr);
    EXPECT_EQ(TheDial()->Speed, 1);
    // The change was recorded on the first instance. Redoing it has to write 5 to the second one
    // and put that one into the holder's links.
    undo.Redo();
    EXPECT_EQ(TheDial()->Speed, 5);
    EXPECT_EQ(holder->Links, std::vector<Ref<Object>>{TheDial()});

    undo.Undo();
    EXPECT_TRUE(holder->Links.empty());
    // One event comes from the first add and one from its redo; the undo steps raise none.
    EXPECT_EQ(added.size(), 2u);
    EXPECT_EQ(added.back(), TheDial());
    ExposeToEditor::_ComponentAdded.Remove(token);
}

TEST_F(RuntimeUndoComponentTest, DestroyUndoneRestoresValuesAndOlderRecordsFollow) {
    for (const bool onExposedObject : {true, false}) {
        SCOPED_TRACE(onExposedObject ? "exposed object" : "plain object");
        // Empties the history so that the second pass counts its undo steps from zero, without the
        // entries of the first.
        undo.Reset();
        SceneObject* owner = onExposedObject ? Owner() : SceneObject::Create("Plain");
        owner->AddComponent<Dial>()->Link = holder;
        auto dialOf = [owner] { return owner->GetComponent<Dial>(); };
        int destroyedEvents = 0;
        const EventToken token = ExposeToEditor::_ComponentDestroyed.Add([&](ExposeToEditor*, Component*) {
            ++destroyedEvents;
        });

        undo.BeginRecordValue(dialOf(), Member(Dial::StaticType(), "Speed"));
        dialOf()->Speed = 3;
        undo.EndRecordValue(dialOf(), Member(Dial::StaticType(), "Speed"));
        // The field list names what has to survive the destroy: here Speed, which is 3 by now, and
        // the link to the holder.
        undo.DestroyComponent(dialOf(), Dial::StaticType().Fields());
        EXPECT_EQ(dialOf(), nullptr);
        // The event carries an ExposeToEditor, which the plain object lacks, so the destroy there
        // works without raising it.
        EXPECT_EQ(destroyedEvents, onExposedObject ? 1 : 0);

        undo.Undo();
        ASSERT_NE(dialOf(), nullptr);
        EXPECT_EQ(dialOf()->Speed, 3);
        EXPECT_EQ(dialOf()->Link, Ref<Object>(holder));
        undo.Undo(); // the value record made before the destroy now works on the new instance
        EXPECT_EQ(dialOf()->Speed, 1);
        // Two steps forward again: the first writes 3, the second destroys the restored instance.
        // The Undo after that has to build yet another one, again with 3.
        undo.Redo();
        EXPECT_EQ(dialOf()->Speed, 3);
        undo.Redo();
        EXPECT_EQ(dialOf(), nullptr);
        undo.Undo();
        EXPECT_EQ(dialOf()->Speed, 3);
        ExposeToEditor::_ComponentDestroyed.Remove(token);
        DestroyImmediate(dialOf());
    }
}

TEST_F(RuntimeUndoComponentTest, SecondComponentOfAOnePerObjectTypeIsRefused) {
    struct Case {
        const TypeInfo* present;
        const TypeInfo* added;
        const char* message;
    };
    // The message names Dial as the type already present even where the object holds a FineDial,
    // because the mark belongs to Dial and covers both types.
    const std::vector<Case> cases = {
        {&Dial::StaticType(), &Dial::StaticType(), "Can't add Dial because a Dial is already added to the game object!"},
        {&Dial::StaticType(), &FineDial::StaticType(),
         "Can't add FineDial because a Dial is already added to the game object!"},
        {&FineDial::StaticType(), &Dial::StaticType(), "Can't add Dial because a Dial is already added to the game object!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        undo.Reset();
        // The first and third case expect the same text, so a message left in the log could make a
        // later case pass by mistake.
        m_log.clear();
        // Added directly and not through the history, so CanUndo staying false proves that the
        // refused add left no entry.
        Component* present = Owner()->AddComponent(*c.present);
        undo.AddComponent(exposed.Get(), *c.added);
        EXPECT_TRUE(Logged(LogType::Log, c.message));
        EXPECT_FALSE(undo.CanUndo());
        EXPECT_EQ(Owner()->GetComponents<Dial>().size(), 1u);
        DestroyImmediate(present);
    }
    undo.AddComponent(exposed.Get(), Helper::StaticType());
    undo.AddComponent(exposed.Get(), Helper::StaticType());
    EXPECT_EQ(Owner()->GetComponents<Helper>().size(), 2u); // no mark: any number
}

TEST_F(RuntimeUndoComponentTest, RequirementsAreAddedFirstAndUndoneInOneStep) {
    undo.AddComponent(exposed.Get(), Dial::StaticType());
    undo.AddComponentWithRequirements(exposed.Get(), Needy::StaticType());
    ASSERT_NE(Owner()->GetComponent<Needy>(), nullptr);
    // The requirement has to stand before the component that needs it, hence the lower index.
    EXPECT_LT(Owner()->IndexOf(Owner()->GetComponent<Helper>()), Owner()->IndexOf(Owner()->GetComponent<Needy>()));
    EXPECT_EQ(Owner()->GetComponents<Dial>().size(), 1u);

    // One call takes away both Needy and the Helper added for it. The Dial has an entry of its own
    // and is not part of this step.
    undo.Undo();
    EXPECT_EQ(Owner()->GetComponent<Needy>(), nullptr);
    EXPECT_EQ(Owner()->GetComponent<Helper>(), nullptr);
    EXPECT_NE(TheDial(), nullptr); // was there before
    undo.Redo();
    EXPECT_NE(Owner()->GetComponent<Needy>(), nullptr);
    EXPECT_NE(Owner()->GetComponent<Helper>(), nullptr);
}

TEST_F(RuntimeUndoComponentTest, ComponentNeededByAnotherStaysWhenDestroyed) {
    undo.AddComponentWithRequirements(exposed.Get(), Needy::StaticType());
    Helper* helper = Owner()->GetComponent<Helper>();
    // Needy requires Helper, so the destroy is refused and the very same instance must still be
    // there. With nothing destroyed, the empty field list loses no values.
    undo.DestroyComponent(helper, {});
    EXPECT_EQ(Owner()->GetComponent<Helper>(), helper);
    undo.Undo(); // passes over the refused destroy and undoes the add
    EXPECT_EQ(Owner()->GetComponent<Needy>(), nullptr);
}

TEST_F(RuntimeUndoComponentTest, RigidBodyMakesChildMeshCollidersConvexAndIsKinematic) {
    SceneObject* child = SceneObject::Create("Child", false);
    child->GetTransform()->SetParent(Owner()->GetTransform(), false);
    MeshCollider* collider = child->AddComponent<MeshCollider>();
    // The collider sits on a child, so adding the body has to reach down the hierarchy to make it
    // convex, as well as setting the body itself to kinematic.
    undo.AddComponent(exposed.Get(), Rigidbody::StaticType());
    ASSERT_NE(Owner()->GetComponent<Rigidbody>(), nullptr);
    EXPECT_TRUE(Owner()->GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_TRUE(collider->Convex());
    undo.Undo();
    EXPECT_EQ(Owner()->GetComponent<Rigidbody>(), nullptr);
}

} // namespace
} // namespace fig::editor
