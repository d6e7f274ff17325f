/*
 * Checks deletion and creation of exposed objects as undoable steps. Deleting marks and
 * deactivates an object but keeps it alive, so that undo can restore it; it is destroyed for good
 * when its entry leaves the history while it is still marked. The cases go through the ways an
 * entry can leave and those in which the object has to survive. The disabled service keeps no
 * history and so deletes at once.
 */
#include <gtest/gtest.h>

#include <string>

#include "editor/model/DisabledUndo.h"
#include "editor/model/ExposeToEditor.h"
#include "editor/model/RuntimeUndo.h"
#include "platform/core/SceneObject.h"
#include "tests/platform/core/EngineFixture.h"

namespace fig::editor {
namespace {

class RuntimeUndoObjectsTest : public ::fig::test::EngineTest {
protected:
    static Ref<ExposeToEditor> Exposed(const std::string& name) {
        return SceneObject::Create(name)->AddComponent<ExposeToEditor>();
    }
    // The reference turns false once the component is destroyed, which tells a final deletion from
    // an object that is merely marked.
    static bool Alive(const Ref<ExposeToEditor>& exposed) { return bool(exposed); }
    static bool Active(const Ref<ExposeToEditor>& exposed) { return exposed->GetSceneObject()->ActiveSelf(); }

    // An entry that touches no object, used to fill the history or to drop the redo side.
    void OtherEntry() {
        undo.CreateRecord([](Record&) { return true; }, [](Record&) { return true; });
    }

    RuntimeUndo undo{nullptr};
};

TEST_F(RuntimeUndoObjectsTest, DeletionMarksAndUndoRestores) {
    Ref<ExposeToEditor> a = Exposed("A"), b = Exposed("B");
    int redone = 0, undone = 0;
    // The first callback runs as part of the deletion itself, which is why its count is 1 before
    // any Redo.
    undo.DestroyObjects({a, b}, [&] { ++redone; }, [&] { ++undone; });
    EXPECT_TRUE(a->MarkAsDestroyed());
    EXPECT_FALSE(Active(a));
    EXPECT_EQ(redone, 1);

    undo.Undo();
    EXPECT_FALSE(a->MarkAsDestroyed());
    EXPECT_TRUE(Active(b));
    EXPECT_EQ(undone, 1);
    undo.Redo();
    EXPECT_TRUE(b->MarkAsDestroyed());
}

TEST_F(RuntimeUndoObjectsTest, CreatedObjectsAreHiddenByUndo) {
    Ref<ExposeToEditor> a = Exposed("A");
    undo.RegisterCreatedObjects({a});
    EXPECT_FALSE(a->MarkAsDestroyed());
    undo.Undo();
    EXPECT_TRUE(a->MarkAsDestroyed());
    undo.Redo();
    EXPECT_FALSE(a->MarkAsDestroyed());
    EXPECT_TRUE(Active(a));
}

TEST_F(RuntimeUndoObjectsTest, DeletionBecomesFinalWhenItLeavesTheHistory) {
    {
        SCOPED_TRACE("purged");
        Ref<ExposeToEditor> a = Exposed("A");
        undo.DestroyObjects({a});
        EXPECT_TRUE(Alive(a));
        undo.Purge();
        EXPECT_FALSE(Alive(a));
    }
    {
        SCOPED_TRACE("dropped as the oldest entry of a full history");
        Ref<ExposeToEditor> a = Exposed("A");
        undo.DestroyObjects({a});
        // The deletion is one entry and the loop adds Limit - 1 more, so the history is exactly
        // full and the object still alive. The next entry pushes the deletion out.
        for (int i = 1; i < RuntimeUndo::Limit; ++i) OtherEntry();
        EXPECT_TRUE(Alive(a));
        OtherEntry();
        EXPECT_FALSE(Alive(a));
    }
    {
        SCOPED_TRACE("an undone creation, dropped from the redo side");
        undo.Purge();
        Ref<ExposeToEditor> a = Exposed("A");
        undo.RegisterCreatedObjects({a});
        // Undoing the creation marks the object and moves the entry to the redo side. The new
        // entry then drops it for good, and the marked object goes with it.
        undo.Undo();
        EXPECT_TRUE(Alive(a));
        OtherEntry();
        EXPECT_FALSE(Alive(a));
    }
    {
        SCOPED_TRACE("undone, then dropped from the redo side: restored objects stay");
        undo.Purge();
        Ref<ExposeToEditor> a = Exposed("A");
        undo.DestroyObjects({a});
        // This Undo clears the mark, so dropping the entry afterwards has nothing to destroy.
        undo.Undo();
        OtherEntry();
        EXPECT_TRUE(Alive(a));
        EXPECT_TRUE(Active(a));
    }
}

// The new deletion marks the object and drops the old entry within one operation, so the mark
// alone can't decide whether the dropped entry may destroy it.
TEST_F(RuntimeUndoObjectsTest, OperationThatDropsItsOwnEarlierDeletionSparesWhatItMarks) {
    Ref<ExposeToEditor> a = Exposed("A");
    undo.DestroyObjects({a});
    undo.Undo();
    // The same object deleted again, once alone and once within a group: the new entry drops the
    // earlier one from the redo side while `a` is marked again.
    undo.DestroyObjects({a});
    EXPECT_TRUE(Alive(a));
    undo.Undo();
    undo.BeginRecord();
    undo.DestroyObjects({a});
    undo.EndRecord();
    EXPECT_TRUE(Alive(a));
    undo.Undo();
    EXPECT_TRUE(Active(a));
}

TEST_F(RuntimeUndoObjectsTest, GroupingKeepsAMergedDeletionUndoable) {
    Ref<ExposeToEditor> a = Exposed("A");
    undo.DestroyObjects({a});
    OtherEntry();
    // The two separate entries give way to one that takes over their records, so their leaving
    // must not count as a final deletion.
    undo.GroupRecords(2);
    EXPECT_TRUE(Alive(a)); // the merged entry still refers to it
    undo.Undo();
    EXPECT_TRUE(Active(a));
    EXPECT_FALSE(undo.CanUndo());
}

TEST_F(RuntimeUndoObjectsTest, EraseFollowsAReplacedSceneObject) {
    Ref<ExposeToEditor> a = Exposed("A"), replacement = Exposed("Replacement");
    undo.DestroyObjects({a});
    // The replacement is marked by hand, so that the undo has a mark to clear on it.
    replacement->SetMarkAsDestroyed(true);
    // The caller passes scene objects, while the record holds their ExposeToEditor components and
    // has to exchange those.
    undo.Erase(a->GetSceneObject(), replacement->GetSceneObject());
    undo.Undo();
    EXPECT_FALSE(replacement->MarkAsDestroyed());
    EXPECT_TRUE(a->MarkAsDestroyed()); // no longer in the record

    // Replaced by an object without the component: the record becomes empty and its entry goes.
    undo.Erase(replacement->GetSceneObject(), SceneObject::Create("Plain"));
    // The Undo above moved the entry to the redo side, so once it is dropped nothing is left to
    // redo.
    EXPECT_FALSE(undo.CanRedo());
}

TEST_F(RuntimeUndoObjectsTest, DisabledUndoDeletesAtOnceWhatMayBeDeleted) {
    DisabledUndo disabled;
    Ref<ExposeToEditor> a = Exposed("A"), kept = Exposed("Kept");
    kept->CanDelete = false;
    // The list may hold a null, which is skipped, and an object whose CanDelete is false, which
    // stays.
    disabled.DestroyObjects({a, kept, nullptr});
    EXPECT_FALSE(Alive(a));
    EXPECT_TRUE(Alive(kept));
}

} // namespace
} // namespace fig::editor
