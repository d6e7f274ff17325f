/*
 * Exercises registering, duplicating, deleting and reparenting scene objects through the editor
 * root, together with the undo entries and selection changes these operations cause. ObjectsTest
 * starts an editor and stores what each object event delivers, so a test calls the root, compares
 * the selection and the stored names, and often undoes once to see that nothing else is left on
 * the stack. Tests that need other settings, without undo or with a hierarchy root, start their
 * own editor instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/model/IRuntimeSelection.h"
#include "editor/model/IRuntimeUndo.h"
#include "platform/core/Scene.h"
#include "tests/editor/core/root/RootFixture.h"

namespace fig::editor::test {
namespace {

using Objects = std::vector<SceneObject*>;

// Events are kept as names, one inner vector for each raise, so a comparison with a nested list
// checks both how often an event came and what it carried, in order.
class ObjectsTest : public RootTest {
protected:
    void SetUp() override {
        // The base step must come first: it puts the test's input and raycaster into the service
        // container before the editor starts and looks for them.
        RootTest::SetUp();
        kuv = StartEditor();
        kuv->ObjectsRegistered().Add([this](const Objects& o) { registered.push_back(Names(o)); });
        kuv->ObjectsDuplicated().Add([this](const Objects& o) { duplicated.push_back(Names(o)); });
        kuv->ObjectsDeleted().Add([this](const Objects& o) { deleted.push_back(Names(o)); });
    }

    // Follows the order of the selection, so expected lists must name the objects in that order
    // too.
    std::vector<std::string> SelectedNames() const {
        std::vector<std::string> names;
        for (const Ref<Object>& object : *kuv->Selection()) names.push_back(object->Name());
        return names;
    }

    KuvBase* kuv = nullptr;
    std::vector<std::vector<std::string>> registered, duplicated, deleted;
};

// The object must carry ExposeToEditor, because the mark lives on that component. Plain objects
// have no mark, so tests look at their ActiveSelf instead.
bool MarkedAsDestroyed(const SceneObject* object) {
    return object->GetComponent<ExposeToEditor>()->MarkAsDestroyed();
}

// ---- RegisterCreatedObjects ------------------------------------------------------------------------

TEST_F(ObjectsTest, RegisteredObjectsAndTheirSelectionAreOneUndoEntry) {
    SceneObject* a = Exposed("A");
    SceneObject* b = Exposed("B");

    kuv->RegisterCreatedObjects({a, b}, true);
    EXPECT_EQ(SelectedNames(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(registered, (std::vector<std::vector<std::string>>{{"A", "B"}}));

    // Undone objects are marked, not freed, which is why a and b can still be read here. That
    // CanUndo is false after one step shows that registration and selection share an entry.
    kuv->Undo()->Undo();
    EXPECT_TRUE(MarkedAsDestroyed(a));
    EXPECT_TRUE(MarkedAsDestroyed(b));
    EXPECT_EQ(kuv->Selection()->Length(), 0);
    EXPECT_FALSE(kuv->Undo()->CanUndo());
}

TEST_F(ObjectsTest, RegisteringObjectsWithoutExposureWarnsAndStillRaises) {
    SceneObject* plain = SceneObject::Create("Plain");

    kuv->RegisterCreatedObjects({plain}, false);

    EXPECT_TRUE(Logged(LogType::Warning, "ExposeToEditor"));
    EXPECT_EQ(registered, (std::vector<std::vector<std::string>>{{"Plain"}}));
    EXPECT_EQ(kuv->Selection()->Length(), 0);
}

// ---- Duplicate -------------------------------------------------------------------------------------

TEST_F(ObjectsTest, DuplicateCopiesWhatMayBeCopiedInPlaceAndSelectsTheCopies) {
    SceneObject* parent = SceneObject::Create("Parent");
    parent->GetTransform()->SetPosition({5, 0, 0});
    SceneObject* a = Exposed("A");
    a->GetTransform()->SetParent(parent->GetTransform(), false);
    a->GetTransform()->SetLocalPosition({1, 2, 3});
    SceneObject* fixed = Exposed("Fixed", false);
    SceneObject* hidden = Exposed("Hidden");
    hidden->SetActive(false);
    SceneObject* plain = SceneObject::Create("Plain");

    // Three of the five entries give copies: Fixed forbids duplication and the null is skipped,
    // while Hidden is copied although inactive and Plain because nothing on it forbids copying.
    kuv->Duplicate({a, fixed, nullptr, hidden, plain});

    EXPECT_EQ(duplicated.size(), 1u);
    EXPECT_EQ(SelectedNames(), (std::vector<std::string>{"A(Clone)", "Hidden(Clone)", "Plain(Clone)"}));
    SceneObject* copy = kuv->Selection()->sceneObjects()[0];
    EXPECT_EQ(copy->GetTransform()->Parent(), parent->GetTransform());
    // World position: the parent at (5, 0, 0) plus the local offset (1, 2, 3) gives (6, 2, 3), so
    // the copy lies exactly on its original.
    EXPECT_EQ(copy->GetTransform()->Position(), Vector3(6, 2, 3));
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_FALSE(kuv->Selection()->sceneObjects()[1]->ActiveSelf());
    EXPECT_EQ(Scene::Active().Find("Fixed(Clone)"), nullptr);
}

TEST_F(ObjectsTest, UndoingADuplicateRemovesTheExposedCopiesOnly) {
    SceneObject* a = Exposed("A");
    SceneObject* plain = SceneObject::Create("Plain");
    kuv->Duplicate({a, plain});
    // Taken before the undo, which empties the selection and would leave no way to reach the
    // copies.
    std::vector<SceneObject*> copies = kuv->Selection()->sceneObjects();
    ASSERT_EQ(copies.size(), 2u);

    kuv->Undo()->Undo();

    EXPECT_TRUE(MarkedAsDestroyed(copies[0]));
    // Plain's copy has no ExposeToEditor to mark, so the undo leaves it in the scene and only
    // drops it from the selection.
    EXPECT_TRUE(copies[1]->ActiveSelf());
    EXPECT_EQ(kuv->Selection()->Length(), 0);
    EXPECT_FALSE(kuv->Undo()->CanUndo());
}

TEST_F(ObjectsTest, DuplicateOfObjectsThatAllForbidItStillRaises) {
    SceneObject* a = Exposed("A", false);
    SceneObject* b = Exposed("B", false);

    kuv->Duplicate({a, b});

    // No copy exists, yet the event comes once and carries the objects that were passed in.
    EXPECT_EQ(duplicated, (std::vector<std::vector<std::string>>{{"A", "B"}}));
    EXPECT_FALSE(kuv->Undo()->CanUndo());
    EXPECT_EQ(kuv->Selection()->Length(), 0);
}

TEST_F(ObjectsTest, DuplicateInsideAnOpenRecordJoinsIt) {
    SceneObject* a = Exposed("A");
    kuv->Undo()->BeginRecord();

    kuv->Duplicate({a});
    // Duplicate must leave a record it did not open running; closing it would split the caller's
    // undo entry in two.
    EXPECT_TRUE(kuv->Undo()->IsRecording());
    kuv->Undo()->EndRecord();

    kuv->Undo()->Undo();
    EXPECT_FALSE(kuv->Undo()->CanUndo());
}

// An empty list is not the same as a list whose objects all forbid duplication: here not even the
// event is raised.
TEST_F(ObjectsTest, EmptyInputDoesNothing) {
    kuv->Duplicate({});
    kuv->Delete({});
    EXPECT_TRUE(duplicated.empty());
    EXPECT_TRUE(deleted.empty());
}

// ---- Delete ----------------------------------------------------------------------------------------

TEST_F(ObjectsTest, DeleteMarksDeletableObjectsAndDropsThemFromTheSelection) {
    SceneObject* a = Exposed("A");
    SceneObject* b = Exposed("B");
    SceneObject* kept = Exposed("Kept", true, false);
    kuv->Selection()->Select(a, std::vector<Ref<Object>>{a, b, kept}); // no undo entry of its own

    kuv->Delete({a, kept});

    EXPECT_TRUE(MarkedAsDestroyed(a));
    EXPECT_FALSE(MarkedAsDestroyed(kept));
    EXPECT_EQ(SelectedNames(), (std::vector<std::string>{"B", "Kept"}));
    // The event lists everything that was passed, including Kept, although only A was marked.
    EXPECT_EQ(deleted, (std::vector<std::vector<std::string>>{{"A", "Kept"}}));

    kuv->Undo()->Undo();
    EXPECT_FALSE(MarkedAsDestroyed(a));
    // The undo restores the selection in its old order, with A in front again, and not by
    // appending A.
    EXPECT_EQ(SelectedNames(), (std::vector<std::string>{"A", "B", "Kept"}));
    EXPECT_FALSE(kuv->Undo()->CanUndo());
}

// Neither object qualifies: Kept has CanDelete off, and Plain has no ExposeToEditor to be marked
// through.
TEST_F(ObjectsTest, DeleteWithNothingDeletableRaisesNothing) {
    SceneObject* kept = Exposed("Kept", true, false);
    SceneObject* plain = SceneObject::Create("Plain");

    kuv->Delete({kept, plain});

    EXPECT_TRUE(deleted.empty());
    EXPECT_FALSE(kuv->Undo()->CanUndo());
}

using DeleteWithoutHistoryTest = RootTest;

TEST_F(DeleteWithoutHistoryTest, ListenersHearOnlyObjectsThatStillExist) {
    KuvBase* kuv = StartEditor({.builtinUndo = false});
    kuv->ObjectsDeleted().Add([](const Objects& objects) {
        for (const std::string& name : Names(objects)) Hear(name);
    });
    // Without undo the object is really destroyed during Delete, so a Ref is held: it turns null,
    // where a raw pointer would dangle.
    Ref<SceneObject> a(Exposed("A"));
    SceneObject* plain = SceneObject::Create("Plain");

    kuv->Delete({a.Get(), plain});

    EXPECT_TRUE(a.IsNull());
    EXPECT_EQ(Heard(), std::vector<std::string>{"Plain"});
}

// ---- Hierarchy root --------------------------------------------------------------------------------

// Parameter: scaleStays.
class AddToHierarchyTest : public RootTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AddToHierarchyTest, ReparentsKeepingWorldPlacementAndOptionallyLocalScale) {
    KuvBase* kuv = StartEditor({.hierarchyRoot = true});
    SceneObject* scaled = SceneObject::Create("Scaled");
    scaled->GetTransform()->SetLocalScale({2, 2, 2});
    SceneObject* object = SceneObject::Create("Object");
    object->GetTransform()->SetParent(scaled->GetTransform(), false);
    object->GetTransform()->SetLocalPosition({1, 0, 0});

    kuv->AddObjectToHierarchy(object, GetParam());

    Transform* transform = object->GetTransform();
    EXPECT_TRUE(transform->Parent()->GetSceneObject()->CompareTag(ExposeToEditor::HierarchyRootTag));
    EXPECT_EQ(transform->LocalScale(), GetParam() ? Vector3(1, 1, 1) : Vector3(2, 2, 2));
    // Local (1, 0, 0) under a parent scaled by 2 is world (2, 0, 0), and that must hold for both
    // parameters. Only the local scale differs: it stays 1, or becomes 2 to keep the world size.
    EXPECT_EQ(transform->Position(), Vector3(2, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(KuvBase, AddToHierarchyTest, ::testing::Bool());

TEST_F(ObjectsTest, WithoutHierarchyRootSettingObjectsStayWhereTheyAre) {
    SceneObject* root = SceneObject::Create("Objects");
    // A tagged root is present on purpose: the object must stay unparented because the setting is
    // off, not because no root could be found.
    root->SetTag(ExposeToEditor::HierarchyRootTag);
    SceneObject* object = SceneObject::Create("Object");

    kuv->AddObjectToHierarchy(object, true);

    EXPECT_EQ(object->GetTransform()->Parent(), nullptr);
}

} // namespace
} // namespace fig::editor::test
