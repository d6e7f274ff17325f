// Transforms: local/world round trips under rotated and scaled parents, re-parenting, sibling
// order, paths, movement helpers and change tracking.
#include "platform/core/Transform.h"

#include <stdexcept>

#include "platform/core/Destroy.h"
#include "tests/platform/core/EngineFixture.h"

namespace fig::test {
namespace {

class TransformTest : public EngineTest {
protected:
    // A given parent is attached with local values kept, so the new transform starts exactly at
    // its parent's placement rather than at the world origin.
    static Transform* Make(const char* name, Transform* parent = nullptr) {
        Transform* t = SceneObject::Create(name)->GetTransform();
        if (parent) t->SetParent(parent, false);
        return t;
    }
};

// Compares each axis within a tolerance, because values that pass through several rotations and
// scales pick up rounding errors.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A quaternion and its negative describe the same rotation, hence the absolute value. The dot
// product is the cosine of half the angle between them, so this limit accepts a difference of
// about half a degree.
void ExpectSameRotation(const Quaternion& a, const Quaternion& b) {
    EXPECT_GT(std::abs(Quaternion::Dot(a, b)), 1 - 1e-5f) << a << " vs " << b;
}

struct Placement {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// Parent placements that exercise translation, rotation, uniform and non-uniform scale.
const Placement kParents[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
    {{-4, 0.5f, 2}, {30, 45, 60}, {2, 2, 2}},
    {{0, -1, 0}, {0, 0, 90}, {1, 3, 0.5f}},
};

TEST_F(TransformTest, WorldAndLocalValuesRoundTripUnderParents) {
    for (const Placement& p : kParents) {
        // Adds the placement to every failure message in this pass; without it a failure would not
        // show which parent caused it.
        SCOPED_TRACE(testing::Message() << p.position << p.euler << p.scale);
        Transform* parent = Make("P");
        parent->SetLocalPosition(p.position);
        parent->SetLocalEulerAngles(p.euler);
        parent->SetLocalScale(p.scale);
        Transform* child = Make("C", parent);
        // Two levels below the placed parent, so world values set on it have to be converted back
        // through a rotated child as well.
        Transform* grandchild = Make("G", child);
        child->SetLocalPosition({0.5f, -1, 2});
        child->SetLocalRotation(Quaternion::Euler(10, 20, 30));

        // The child's world position is the parent's transform of its local position.
        ExpectNear(child->Position(), parent->TransformPoint(child->LocalPosition()));
        ExpectSameRotation(child->Rotation(), parent->Rotation() * child->LocalRotation());

        const Vector3 target(3, -2, 7);
        const Quaternion turn = Quaternion::Euler(5, 100, -40);
        grandchild->SetPosition(target);
        grandchild->SetRotation(turn);
        // Read after both setters, which also shows that turning the grandchild did not move it.
        ExpectNear(grandchild->Position(), target);
        ExpectSameRotation(grandchild->Rotation(), turn);
        ExpectNear(child->InverseTransformPoint(child->TransformPoint({1, 2, 3})), {1, 2, 3});
        ExpectNear(child->InverseTransformVector(child->TransformVector({1, 2, 3})), {1, 2, 3});
        ExpectNear(child->InverseTransformDirection(child->TransformDirection({0, 0, 1})), {0, 0, 1});
        // One matrix undoes the other, so their product has to be the identity in all 16 elements.
        const Matrix4x4 product = child->WorldToLocalMatrix() * child->LocalToWorldMatrix();
        for (int i = 0; i < 16; ++i) EXPECT_NEAR(product[i], Matrix4x4::Identity[i], 1e-4f) << i;
        // Clears this pass before the next placement is built. The fixed step is set after the
        // reset so that the reset cannot undo it.
        Engine::Reset();
        Time::SetFixedStep(Step);
    }
}

TEST_F(TransformTest, MovingAParentMovesItsSubtree) {
    Transform* root = Make("R");
    Transform* node = root;
    // Builds a chain of ten links, each one unit along x from the last, so the end lies at x = 10.
    for (int i = 0; i < 10; ++i) {
        node = Make("N", node);
        node->SetLocalPosition({1, 0, 0});
    }
    ExpectNear(node->Position(), {10, 0, 0});
    root->SetLocalRotation(Quaternion::AngleAxis(90, Vector3::Up));
    // A quarter turn about up carries +x to -z, so (10, 0, 0) becomes (0, 0, -10), and forward,
    // +z, becomes +x.
    ExpectNear(node->Position(), {0, 0, -10});
    ExpectNear(node->Forward(), Vector3::Right);
    root->SetLocalScale({2, 2, 2});
    ExpectNear(node->Position(), {0, 0, -20});
    ExpectNear(node->LossyScale(), {2, 2, 2});
    // Changing a middle node leaves the cached path above it valid.
    root->GetChild(0)->SetLocalPosition({0, 1, 0});
    // The first link now leads to (0, 2, 0) in world space after the doubling. The nine links
    // below it still add 2 each along -z, giving -18.
    ExpectNear(node->Position(), {0, 2, -18});
    ExpectNear(root->GetChild(0)->Position(), {0, 2, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementOrLocalValues) {
    Transform* parent = Make("P");
    parent->SetPosition({10, 0, 0});
    parent->SetRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});

    Transform* kept = Make("Kept");
    kept->SetPosition({1, 2, 3});
    kept->SetRotation(Quaternion::Euler(0, 45, 0));
    // Without a second argument the world placement is kept, so the local scale must become 1 / 2
    // = 0.5 to cancel the parent's scale of 2.
    kept->SetParent(parent);
    ExpectNear(kept->Position(), {1, 2, 3});
    ExpectSameRotation(kept->Rotation(), Quaternion::Euler(0, 45, 0));
    ExpectNear(kept->LossyScale(), {1, 1, 1});
    ExpectNear(kept->LocalScale(), {0.5f, 0.5f, 0.5f});

    Transform* local = Make("Local");
    local->SetLocalPosition({1, 0, 0});
    local->SetParent(parent, false);
    ExpectNear(local->LocalPosition(), {1, 0, 0});
    // Here the local values are kept: (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 0, -2) and
    // moved by the parent's (10, 0, 0).
    ExpectNear(local->Position(), {10, 0, -2});

    kept->SetParent(nullptr);
    ExpectNear(kept->Position(), {1, 2, 3});
    ExpectNear(kept->LocalScale(), {1, 1, 1});
    EXPECT_EQ(kept->Parent(), nullptr);
}

TEST_F(TransformTest, ParentingCyclesAreRefused) {
    Transform* a = Make("A");
    Transform* b = Make("B", a);
    Transform* c = Make("C", b);
    // C already lies below A, so this would close a loop without a root. The exception must come
    // before any link changes, as the next checks confirm.
    EXPECT_THROW(a->SetParent(c), std::logic_error);
    EXPECT_THROW(a->SetParent(a), std::logic_error);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(c->Root(), a);
    EXPECT_TRUE(c->IsChildOf(*a));
    // A transform counts as a child of itself.
    EXPECT_TRUE(c->IsChildOf(*c));
    EXPECT_FALSE(a->IsChildOf(*c));
}

TEST_F(TransformTest, SiblingOrderForChildrenAndRoots) {
    Transform* parent = Make("P");
    Transform* a = Make("A", parent);
    Transform* b = Make("B", parent);
    Transform* c = Make("C", parent);
    // Joins the children's names in their current order, so each expectation reads as one short
    // string.
    auto order = [&] {
        std::string names;
        for (Transform* t : parent->Children()) names += t->GetSceneObject()->Name();
        return names;
    };
    EXPECT_EQ(order(), "ABC");
    c->SetAsFirstSibling();
    EXPECT_EQ(order(), "CAB");
    c->SetAsLastSibling();
    EXPECT_EQ(order(), "ABC");
    // The index applies after the transform is taken out: ABC without A is BC, and inserting at 1
    // gives BAC.
    a->SetSiblingIndex(1);
    EXPECT_EQ(order(), "BAC");
    // Indices past either end are clamped, so 99 means last and -5 means first. GetChild is
    // stricter and throws for them.
    a->SetSiblingIndex(99);
    EXPECT_EQ(order(), "BCA");
    a->SetSiblingIndex(-5);
    EXPECT_EQ(order(), "ABC");
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    EXPECT_EQ(parent->GetChild(2), c);
    EXPECT_THROW(parent->GetChild(3), std::out_of_range);
    EXPECT_THROW(parent->GetChild(-1), std::out_of_range);

    Transform* second = Make("Second");
    Transform* third = Make("Third");
    EXPECT_EQ(parent->GetSiblingIndex(), 0);
    EXPECT_EQ(third->GetSiblingIndex(), 2);
    third->SetAsFirstSibling();
    EXPECT_EQ(Scene::Active().RootObjects()[0], third->GetSceneObject());
    // Roots are ordered like children. P, Second, Third becomes Third, P, Second, which puts
    // Second at 2.
    EXPECT_EQ(second->GetSiblingIndex(), 2);
    b->SetParent(nullptr);
    // A child that loses its parent is appended to the roots, here behind the three existing ones.
    EXPECT_EQ(b->GetSiblingIndex(), 3);
    EXPECT_EQ(parent->ChildCount(), 2);
}

TEST_F(TransformTest, FindFollowsChildNames) {
    Transform* root = Make("Root");
    Transform* arm = Make("Arm", root);
    Transform* hand = Make("Hand", arm);
    hand->GetSceneObject()->SetActive(false);
    EXPECT_EQ(root->Find("Arm"), arm);
    EXPECT_EQ(root->Find("Arm/Hand"), hand); // inactive children are found too
    // Each path part is matched against direct children only, so a grandchild needs its full path.
    EXPECT_EQ(root->Find("Hand"), nullptr);
    EXPECT_EQ(root->Find("Arm/Foot"), nullptr);
    EXPECT_EQ(root->Find(""), nullptr);
}

TEST_F(TransformTest, MovementHelpers) {
    Transform* parent = Make("P");
    parent->SetRotation(Quaternion::Euler(0, 90, 0));
    Transform* t = Make("T", parent);

    t->Translate({0, 0, 1}); // own forward, which is world right
    ExpectNear(t->Position(), {1, 0, 0});
    t->Translate({0, 0, 1}, Space::World);
    ExpectNear(t->Position(), {1, 0, 1});
    // The offset is read in the parent's axes. Its forward points to world right, so x grows from
    // 1 to 2.
    t->Translate({0, 0, 1}, parent);
    ExpectNear(t->Position(), {2, 0, 1});

    t->SetRotation(Quaternion::Identity);
    t->Rotate({0, 90, 0}, Space::World);
    ExpectNear(t->Forward(), Vector3::Right);
    t->Rotate(Vector3::Right, 90); // own right, pitch down
    ExpectNear(t->Forward(), Vector3::Down);
    t->Rotate(Vector3::Up, 180, Space::World);
    // Forward already lies on the turning axis and stays put. Up had been tipped to world right by
    // the pitch, and half a turn sends it left.
    ExpectNear(t->Forward(), Vector3::Down);
    ExpectNear(t->Up(), Vector3::Left);

    t->SetPosition({1, 0, 0});
    t->SetRotation(Quaternion::Identity);
    t->RotateAround(Vector3::Zero, Vector3::Up, 90);
    // The position swings about the origin from +x to -z, and the transform turns by the same
    // angle, so forward ends up at world right.
    ExpectNear(t->Position(), {0, 0, -1});
    ExpectNear(t->Forward(), Vector3::Right);

    // The target is straight above the current position, so the view direction is vertical and
    // parallel to world up.
    t->LookAt({0, 5, -1});
    ExpectNear(t->Forward(), Vector3::Up);
    const Quaternion before = t->Rotation();
    // Looking at its own position gives no direction, so the rotation has to stay as it was.
    t->LookAt(t->Position());
    ExpectSameRotation(t->Rotation(), before);

    t->SetForward(Vector3::Back);
    ExpectNear(t->Forward(), Vector3::Back);
    t->SetUp(Vector3::Right);
    ExpectNear(t->Up(), Vector3::Right);
    t->SetEulerAngles({0, 270, 0});
    ExpectNear(t->EulerAngles(), {0, 270, 0});
    // The parent already contributes 90 of the 270 degrees, which leaves 180 for the local angle.
    ExpectNear(t->LocalEulerAngles(), {0, 180, 0});
}

TEST_F(TransformTest, HasChangedFollowsOwnAndAncestorChanges) {
    Transform* parent = Make("P");
    Transform* child = Make("C", parent);
    Transform* other = Make("O");
    EXPECT_TRUE(child->HasChanged()); // new transforms start changed
    // All flags are cleared first; otherwise the state they start in would hide whether a change
    // below was noticed.
    for (Transform* t : {parent, child, other}) t->SetHasChanged(false);

    parent->SetLocalPosition({1, 0, 0});
    EXPECT_TRUE(parent->HasChanged());
    EXPECT_TRUE(child->HasChanged());
    EXPECT_FALSE(other->HasChanged());

    child->SetHasChanged(false);
    EXPECT_FALSE(child->HasChanged());
    EXPECT_TRUE(parent->HasChanged()); // cleared per transform
    (void)child->Position();           // reading changes nothing
    EXPECT_FALSE(child->HasChanged());

    // The world placement is kept by default, yet the new parent alone counts as a change.
    other->SetParent(child);
    EXPECT_TRUE(other->HasChanged());
    child->SetHasChanged(true);
    EXPECT_TRUE(child->HasChanged());
}

TEST_F(TransformTest, NegativeScaleIsReportedOnItsAxis) {
    Transform* parent = Make("P");
    parent->SetLocalScale({-2, 1, 1});
    Transform* child = Make("C", parent);
    child->SetLocalScale({1, 3, 1});
    // Scales multiply per axis: -2 * 1, 1 * 3 and 1 * 1.
    ExpectNear(child->LossyScale(), {-2, 3, 1});
    child->SetParent(nullptr);
    // A mirrored axis could also be expressed as another negative axis plus a rotation, so the
    // sign must be kept on x when the parent's scale moves into the child.
    ExpectNear(child->LossyScale(), {-2, 3, 1});
}

} // namespace
} // namespace fig::test
