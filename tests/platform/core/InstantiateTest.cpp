// Instantiate: deep copies of live objects and of templates, with links inside the copy remapped.
#include "platform/core/Instantiate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "platform/core/ObjectTemplate.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "tests/platform/core/EngineFixture.h"

namespace fig {
namespace {

// Has one field of each kind a copy must treat: plain values that carry over unchanged, and
// references to a component, to an object, to its own type and in a list, which may need to point
// into the copy instead. Awake records speed and target as they stand at that moment, so a test
// can tell whether the fields were filled in before the hook ran or after it.
class CopyProbe : public Behaviour {
    FIG_OBJECT(CopyProbe, Behaviour)
public:
    float speed = 0;
    std::string label;
    Ref<Transform> target;
    Ref<SceneObject> buddy;
    Ref<CopyProbe> peer;
    std::vector<Ref<Transform>> path;

    void Awake() override {
        awakeSpeed = speed;
        awakeTarget = target;
        test::Journal::Add("Awake:" + Name());
    }
    // Starts at -1 rather than at the default speed of 0, so an Awake that has not run can be told
    // from one that saw an unset speed.
    float awakeSpeed = -1;
    Ref<Transform> awakeTarget;
};
// awakeSpeed and awakeTarget are left out of the registered fields: they are results of the
// probe's own Awake, not data to be copied.
FIG_DEFINE_TYPE(CopyProbe, t) {
    t.Field("speed", &CopyProbe::speed).Field("label", &CopyProbe::label).Field("target", &CopyProbe::target)
        .Field("buddy", &CopyProbe::buddy).Field("peer", &CopyProbe::peer).Field("path", &CopyProbe::path);
}

class InstantiateTest : public test::EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first, then the type is touched before any test loads a template.
        // CopyTemplate carries a CopyProbe that no line of its tests adds by hand.
        EngineTest::SetUp();
        (void)CopyProbe::StaticType();
        // The root is worked out from this source file's own path: tests/platform/core plus
        // ../../data/assets comes to tests/data/assets.
        Resources::SetAssetRoot(std::filesystem::path(__FILE__).parent_path() / "../../data/assets");
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The asset root and loaded resources are reached through static calls, so they would
        // outlast the fixture. They are dropped after the engine is torn down, and the root is
        // emptied last.
        Resources::UnloadAll();
        Resources::SetAssetRoot({});
    }

    // Returns the new child rather than the parent, so nested trees are built by passing each
    // result on. Children are indexed in the order of these calls, which ChildOf relies on.
    static SceneObject* Child(SceneObject* parent, std::string name) {
        SceneObject* o = SceneObject::Create(std::move(name));
        o->GetTransform()->SetParent(parent->GetTransform(), false);
        return o;
    }
    // Does no range check of its own; the index must be below the child count.
    static SceneObject* ChildOf(const SceneObject* o, int index) {
        return o->GetTransform()->GetChild(index)->GetSceneObject();
    }
};

// Gives the objects settings that differ from the defaults and from one another, so a property
// that is dropped, or lands on the wrong object, shows up. Spare hangs beside Arm to check sibling
// order as well as depth.
TEST_F(InstantiateTest, CopiesTheSubtreeWithItsComponentsAndFields) {
    SceneObject* root = SceneObject::Create("Rig");
    SceneObject* arm = Child(root, "Arm");
    SceneObject* hand = Child(arm, "Hand");
    SceneObject* spare = Child(root, "Spare");
    spare->SetActive(false);
    spare->SetHideFlags(HideFlags::DontSave); // copied all the same: only saving leaves it out
    arm->SetTag("Limb");
    arm->SetLayer(9);
    arm->SetStatic(true);
    arm->SetHideFlags(HideFlags::HideInInspector);
    arm->GetTransform()->SetLocalPosition(Vector3(0, 2, 0));
    hand->GetTransform()->SetLocalRotation(Quaternion::Euler(0, 45, 0));
    auto* probe = hand->AddComponent<CopyProbe>();
    probe->speed = 3.5f;
    probe->label = "hand";
    probe->SetEnabled(false);

    SceneObject* copy = Instantiate(root);
    // ASSERT rather than EXPECT, because the lines below go through this pointer and a failure
    // must end the test here.
    ASSERT_NE(copy, nullptr);
    // The suffix goes on the copied root alone; Arm, Hand and Spare keep their plain names.
    EXPECT_EQ(copy->Name(), "Rig(Clone)");
    ASSERT_EQ(copy->GetTransform()->ChildCount(), 2);
    SceneObject* arm2 = ChildOf(copy, 0);
    SceneObject* hand2 = ChildOf(arm2, 0);
    EXPECT_EQ(arm2->Name(), "Arm");
    EXPECT_EQ(hand2->Name(), "Hand");
    EXPECT_EQ(ChildOf(copy, 1)->Name(), "Spare");
    EXPECT_FALSE(ChildOf(copy, 1)->ActiveSelf());
    EXPECT_EQ(ChildOf(copy, 1)->GetHideFlags(), HideFlags::DontSave);
    EXPECT_EQ(arm2->Tag(), "Limb");
    EXPECT_EQ(arm2->Layer(), 9);
    EXPECT_TRUE(arm2->IsStatic());
    EXPECT_EQ(arm2->GetHideFlags(), HideFlags::HideInInspector);
    EXPECT_EQ(arm2->GetTransform()->LocalPosition(), Vector3(0, 2, 0));
    EXPECT_EQ(hand2->GetTransform()->LocalRotation(), Quaternion::Euler(0, 45, 0));
    auto* probe2 = hand2->GetComponent<CopyProbe>();
    ASSERT_NE(probe2, nullptr);
    EXPECT_NE(probe2, probe);
    EXPECT_EQ(probe2->speed, 3.5f);
    EXPECT_EQ(probe2->label, "hand");
    EXPECT_FALSE(probe2->Enabled());
    EXPECT_EQ(root->Name(), "Rig"); // the original is untouched
    // The original and the copy make two roots. Had a child been left unparented in the copy, the
    // count would be higher.
    EXPECT_EQ(Scene::Active().RootCount(), 2u);
}

TEST_F(InstantiateTest, LinksIntoTheCopiedSubtreeAreRemappedAndOthersKept) {
    SceneObject* outside = SceneObject::Create("Outside");
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* child = Child(root, "Child");
    auto* a = root->AddComponent<CopyProbe>();
    auto* b = child->AddComponent<CopyProbe>();
    a->target = child->GetTransform(); // component inside
    a->buddy = root;                   // the copied root itself
    a->peer = b;
    // Mixes inside, outside and root in one list, so the choice between remapping and keeping has
    // to be made for each element and the order must hold: the copy should read Child's copy,
    // Outside, Root's copy.
    a->path = {child->GetTransform(), outside->GetTransform(), root->GetTransform()};
    b->buddy = outside;                // outside: kept
    // Closes a cycle with a->peer. Whichever probe is copied first refers to one whose copy may
    // not exist yet, so such links can be settled only once both copies are there.
    b->peer = a;

    SceneObject* copy = Instantiate(root);
    SceneObject* child2 = ChildOf(copy, 0);
    auto* a2 = copy->GetComponent<CopyProbe>();
    auto* b2 = child2->GetComponent<CopyProbe>();
    EXPECT_EQ(a2->target.Get(), child2->GetTransform());
    EXPECT_EQ(a2->buddy.Get(), copy);
    EXPECT_EQ(a2->peer.Get(), b2);
    ASSERT_EQ(a2->path.size(), 3u);
    EXPECT_EQ(a2->path[0].Get(), child2->GetTransform());
    EXPECT_EQ(a2->path[1].Get(), outside->GetTransform());
    EXPECT_EQ(a2->path[2].Get(), copy->GetTransform());
    EXPECT_EQ(b2->buddy.Get(), outside);
    EXPECT_EQ(b2->peer.Get(), a2);
    // The original still points at its own objects.
    EXPECT_EQ(a->peer.Get(), b);
    // Remapping must write to the copies alone; the originals still refer to each other.
    EXPECT_EQ(b->peer.Get(), a);
}

TEST_F(InstantiateTest, CopyingAComponentReturnsTheMatchingComponentOfTheCopy) {
    SceneObject* root = SceneObject::Create("Twins");
    root->AddComponent<CopyProbe>()->label = "first";
    auto* second = root->AddComponent<CopyProbe>();
    second->label = "second";

    // Passing a component copies its whole object and hands back the counterpart of that
    // component. The second of two probes is used on purpose: a lookup by type alone would return
    // the one labelled "first".
    CopyProbe* copy = Instantiate(second);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, second);
    EXPECT_EQ(copy->label, "second");
    EXPECT_EQ(copy->GetSceneObject()->Name(), "Twins(Clone)");
    EXPECT_EQ(copy->GetSceneObject()->GetComponents<CopyProbe>().size(), 2u);

    // A Transform works as the argument too. It is taken from the original root, so the name gets
    // a single suffix.
    Transform* t = Instantiate(root->GetTransform());
    EXPECT_EQ(t->GetSceneObject()->Name(), "Twins(Clone)");
}

TEST_F(InstantiateTest, AwakeSeesCopiedFieldsAndTheOriginalsActiveFlag) {
    SceneObject* root = SceneObject::Create("Waker");
    SceneObject* child = Child(root, "Part");
    auto* probe = root->AddComponent<CopyProbe>();
    probe->speed = 9;
    probe->target = child->GetTransform();
    // Drops the original's own Awake line, written when the probe was added to an active object.
    test::Journal::Take();

    SceneObject* copy = Instantiate(root);
    // The journal shows the copy's final name, so the object was already renamed when Awake ran.
    EXPECT_EQ(test::Journal::Take(), (test::Lines{"Awake:Waker(Clone)"}));
    auto* probe2 = copy->GetComponent<CopyProbe>();
    // The original woke inside AddComponent, before its speed was set, and so recorded 0. A 9 here
    // can come only from the copy's own Awake running after its fields were filled.
    EXPECT_EQ(probe2->awakeSpeed, 9);
    // The link was already remapped when Awake read it: it is the copy's child, not the
    // original's.
    EXPECT_EQ(probe2->awakeTarget.Get(), ChildOf(copy, 0)->GetTransform());

    // An inactive original gives an inactive copy, whose Awake waits until it is activated and
    // then still sees the copied speed of 9.
    root->SetActive(false);
    test::Journal::Take();
    SceneObject* sleeping = Instantiate(root);
    EXPECT_FALSE(sleeping->ActiveSelf());
    EXPECT_TRUE(test::Journal::Take().empty());
    sleeping->SetActive(true);
    EXPECT_EQ(sleeping->GetComponent<CopyProbe>()->awakeSpeed, 9);
}

TEST_F(InstantiateTest, PlacesTheCopyAsAsked) {
    SceneObject* holder = SceneObject::Create("Holder");
    holder->GetTransform()->SetLocalPosition(Vector3(10, 0, 0));
    SceneObject* original = Child(holder, "Thing");
    original->GetTransform()->SetLocalPosition(Vector3(1, 0, 0));
    SceneObject* target = SceneObject::Create("Target");
    target->GetTransform()->SetLocalPosition(Vector3(0, 5, 0));

    struct Case {
        const char* what;
        SceneObject* copy;
        Transform* parent;
        Vector3 world;
    };
    // The original stands at 10 + 1 = 11 on x in the world. Keeping its local (1, 0, 0) under
    // Target at (0, 5, 0) gives (1, 5, 0); keeping its world placement gives (11, 0, 0). An
    // explicit position is read as a world position even with a parent.
    const Case cases[] = {
        {"no parent: the world placement", Instantiate(original), nullptr, Vector3(11, 0, 0)},
        {"parent, local", Instantiate(original, target->GetTransform()), target->GetTransform(), Vector3(1, 5, 0)},
        {"parent, world", Instantiate(original, target->GetTransform(), true), target->GetTransform(), Vector3(11, 0, 0)},
        {"position and rotation", Instantiate(original, Vector3(2, 3, 4), Quaternion::Euler(0, 90, 0), target->GetTransform()),
         target->GetTransform(), Vector3(2, 3, 4)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.copy->GetTransform()->Parent(), c.parent) << c.what;
        EXPECT_EQ(c.copy->GetTransform()->Position(), c.world) << c.what;
    }
    EXPECT_EQ(cases[3].copy->GetTransform()->Rotation(), Quaternion::Euler(0, 90, 0));
}

TEST_F(InstantiateTest, ANullOriginalIsRefused) {
    // The casts choose the overload, as a bare nullptr would not say which kind of original is
    // meant.
    EXPECT_THROW(Instantiate(static_cast<const SceneObject*>(nullptr)), std::invalid_argument);
    EXPECT_THROW(Instantiate(static_cast<const CopyProbe*>(nullptr)), std::invalid_argument);
    EXPECT_THROW(Instantiate(static_cast<const ObjectTemplate*>(nullptr)), std::invalid_argument);
    // The refusal comes before anything is created, so no half-made object stays in the scene.
    EXPECT_EQ(Scene::Active().ObjectCount(), 0u);
}

// ---------------------------------------------------------------------------------------------------
// Templates

TEST_F(InstantiateTest, TemplatesLoadByNameAndEachCopyLinksToItself) {
    Ref<ObjectTemplate> controls = Resources::Load<ObjectTemplate>("CopyTemplate");
    ASSERT_TRUE(controls);
    EXPECT_EQ(controls->Name(), "CopyTemplate");
    EXPECT_EQ(Scene::Active().ObjectCount(), 0u); // a template makes no scene objects

    SceneObject* parent = SceneObject::Create("View Root");
    parent->GetTransform()->SetLocalPosition(Vector3(0, 0, 5));
    SceneObject* first = Instantiate(controls.Get(), parent->GetTransform());
    SceneObject* second = Instantiate(controls.Get());
    SceneObject* inWorld = Instantiate(controls.Get(), parent->GetTransform(), true);
    SceneObject* placed = Instantiate(controls.Get(), Vector3(0, 3, 0), Quaternion::Euler(90, 0, 0), parent->GetTransform());
    // The template's root sits at (1, 0, 0). With the world flag that is kept as the world
    // position, so the parent's z of 5 does not show.
    EXPECT_EQ(inWorld->GetTransform()->Position(), Vector3(1, 0, 0));
    EXPECT_EQ(inWorld->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_EQ(placed->GetTransform()->Position(), Vector3(0, 3, 0));
    EXPECT_EQ(placed->GetTransform()->Rotation(), Quaternion::Euler(90, 0, 0));

    // The name comes from the template's root object, not from the asset, which is called
    // CopyTemplate.
    EXPECT_EQ(first->Name(), "Controls(Clone)");
    EXPECT_EQ(first->Tag(), "Respawn");
    EXPECT_EQ(first->GetTransform()->Parent(), parent->GetTransform());
    // Without the world flag the placement is local to the parent: (0, 0, 5) + (1, 0, 0) = (1, 0,
    // 5).
    EXPECT_EQ(first->GetTransform()->Position(), Vector3(1, 0, 5));
    EXPECT_EQ(second->GetTransform()->Position(), Vector3(1, 0, 0));
    // Two copies of one template are compared so that links shared between them would be caught:
    // each probe must refer to the button under its own root.
    for (SceneObject* copy : {first, second}) {
        auto* probe = copy->GetComponent<CopyProbe>();
        ASSERT_NE(probe, nullptr);
        SceneObject* button = ChildOf(copy, 0);
        EXPECT_EQ(button->Name(), "Button");
        EXPECT_FALSE(button->ActiveSelf());
        EXPECT_EQ(probe->speed, 7);
        EXPECT_EQ(probe->awakeSpeed, 7);
        EXPECT_EQ(probe->target.Get(), button->GetTransform());
        EXPECT_EQ(probe->buddy.Get(), button);
    }
}

TEST_F(InstantiateTest, AnInactiveCopyWakesOnlyWhenActivatedWhateverTheTemplatesFlag) {
    Ref<ObjectTemplate> controls = Resources::Load<ObjectTemplate>("CopyTemplate"); // an active root
    ASSERT_TRUE(controls);
    SceneObject* parent = SceneObject::Create("View Root");
    parent->GetTransform()->SetLocalPosition(Vector3(0, 0, 5));
    test::Journal::Take();

    SceneObject* copy = InstantiateInactive(controls.Get(), parent->GetTransform());
    EXPECT_EQ(copy->Name(), "Controls(Clone)");
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(copy->GetTransform()->Position(), Vector3(1, 0, 5));
    // No hook has run yet, which leaves the caller room to set fields that Awake will read.
    EXPECT_TRUE(test::Journal::Take().empty());
    auto* probe = copy->GetComponent<CopyProbe>();
    ASSERT_NE(probe, nullptr);
    probe->speed = 11; // configured before it wakes
    copy->SetActive(true);
    EXPECT_EQ(test::Journal::Take(), (test::Lines{"Awake:Controls(Clone)"}));
    EXPECT_EQ(probe->awakeSpeed, 11);
    EXPECT_EQ(probe->target.Get(), ChildOf(copy, 0)->GetTransform());
    EXPECT_TRUE(Instantiate(controls.Get())->ActiveSelf()); // the template itself is untouched
    EXPECT_THROW(InstantiateInactive(static_cast<const ObjectTemplate*>(nullptr)), std::invalid_argument);
}

TEST_F(InstantiateTest, ATemplateNeedsExactlyOneRoot) {
    // A bad template gives an empty reference instead of an exception; the reason goes to the log
    // with the file name and the number of roots found.
    EXPECT_FALSE(Resources::Load<ObjectTemplate>("TwoRoots"));
    EXPECT_TRUE(Logged(LogType::Error, "TwoRoots.json: a template needs exactly one root object, this file has 2"));
}

} // namespace
} // namespace fig
