/*
 * Exercises the undo history itself: drags, dropped and merged entries, storing, the lock during a
 * step, groups, and records of the selection. Most tests use the service held by the fake editor,
 * so selection changes made there land in the same history. Entries move between an undo side and
 * a redo side, and a new one drops the redo side. A step passes over entries whose callbacks
 * report no change, so what a callback returns matters as much as what it does.
 */
#include "editor/model/RuntimeUndo.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/model/DisabledUndo.h"
#include "editor/model/RecordGroup.h"
#include "platform/core/Destroy.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "tests/editor/model/FakeKuv.h"
#include "tests/platform/core/EngineFixture.h"

namespace fig::editor {
namespace {

// A record of a plain integer: undo and redo write the old or new value and report whether that
// changed it; the journal collects what happened.
struct IntTarget {
    int value = 0;
    // Holds the action and the record's name in the order they ran, such as "undo:one" or
    // "purge:one", so a test can compare the sequence as well as the result.
    std::vector<std::string> journal;
};

// Creating the record does not run its redo, so the tests set the target to the new value
// themselves. The callbacks refer to the target and may run as late as a purge, so it has to
// outlive its entries' use. Gives null when the service takes no record.
RecordPtr RecordInt(RuntimeUndo& undo, IntTarget& target, int oldValue, int newValue, const std::string& name) {
    auto apply = [&target, name](int value, const char* what) {
        target.journal.push_back(std::string(what) + ":" + name);
        // Compared before the write, since afterwards the two would be equal. Writing 1 over 1
        // reports false, and the step then goes on to the next entry.
        const bool changed = target.value != value;
        target.value = value;
        return changed;
    };
    return undo.CreateRecord(
        [apply, newValue](Record&) { return apply(newValue, "redo"); },
        [apply, oldValue](Record&) { return apply(oldValue, "undo"); },
        [&target, name](Record&) { target.journal.push_back("purge:" + name); });
}

class RuntimeUndoTest : public ::fig::test::EngineTest {
protected:
    // Position and rotation are in world space, so for a child they depend on its parent; the
    // scale is local.
    struct Placement {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };

    static Placement PlacementOf(const Transform& t) { return {t.Position(), t.Rotation(), t.LocalScale()}; }
    static void ExpectPlacement(const Transform& t, const Placement& p) {
        EXPECT_TRUE(t.Position() == p.position);
        EXPECT_TRUE(t.Rotation() == p.rotation);
        EXPECT_TRUE(t.LocalScale() == p.scale);
    }

    // What a handle does around a drag.
    void BeginDrag(const std::vector<Transform*>& targets) {
        // The begin and the end of a drag are groups of their own, because the movement happens
        // between them. A drag thus leaves two entries, yet one Undo or Redo has to cross both.
        undo().BeginRecord();
        for (Transform* t : targets) undo().BeginRecordTransform(t);
        undo().EndRecord();
    }
    void EndDrag(const std::vector<Transform*>& targets) {
        undo().BeginRecord();
        for (Transform* t : targets) undo().EndRecordTransform(t);
        undo().EndRecord();
    }
    Transform* NewTransform(const std::string& name) { return SceneObject::Create(name)->GetTransform(); }

    // The cast is unchecked and holds only as long as the fake's service really is a RuntimeUndo.
    RuntimeUndo& undo() { return static_cast<RuntimeUndo&>(m_kuv.TheUndo()); }

    test::FakeKuv m_kuv;
};

// ---- Drags ------------------------------------------------------------------------------------------

TEST_F(RuntimeUndoTest, DragIsUndoneAndRedoneInOneStep) {
    std::vector<Transform*> targets = {NewTransform("A"), NewTransform("B"), NewTransform("C")};
    Transform* parent = NewTransform("Parent"); // not dragged: B's world placement goes through it
    parent->SetPosition(Vector3(0, 1, 0));
    parent->SetRotation(Quaternion::Euler(Vector3(0, 45, 0)));
    targets[1]->SetParent(parent);
    // Taken after the reparenting, so it is the state from which the drag starts and to which the
    // undo must return.
    std::vector<Placement> before;
    for (Transform* t : targets) before.push_back(PlacementOf(*t));

    BeginDrag(targets);
    // Each target gets a pose of its own, so that swapped records would show: the first ends at x
    // 1 turned by 30 degrees, the third at x 3 turned by 90.
    for (size_t i = 0; i < targets.size(); ++i) {
        targets[i]->SetPosition(Vector3(float(i) + 1, 2, 3));
        targets[i]->SetRotation(Quaternion::Euler(Vector3(0, 30.0f * float(i + 1), 0)));
        targets[i]->SetLocalScale(Vector3(2, 2, 2));
    }
    // Read back from the transforms and not taken from the numbers set above, so the redo is
    // compared with what the drag really left.
    std::vector<Placement> after;
    for (Transform* t : targets) after.push_back(PlacementOf(*t));
    EndDrag(targets);
    EXPECT_TRUE(undo().CanUndo());
    EXPECT_FALSE(undo().CanRedo());

    int undoEvents = 0, redoEvents = 0;
    undo().UndoCompleted().Add([&] { ++undoEvents; });
    undo().RedoCompleted().Add([&] { ++redoEvents; });

    undo().Undo();
    for (size_t i = 0; i < targets.size(); ++i) ExpectPlacement(*targets[i], before[i]);
    EXPECT_FALSE(undo().CanUndo());
    EXPECT_TRUE(undo().CanRedo());

    undo().Redo();
    for (size_t i = 0; i < targets.size(); ++i) ExpectPlacement(*targets[i], after[i]);
    EXPECT_TRUE(undo().CanUndo());
    EXPECT_FALSE(undo().CanRedo());
    // The events count calls, not entries: one each, although the drag consists of two entries.
    EXPECT_EQ(undoEvents, 1);
    EXPECT_EQ(redoEvents, 1);
}

TEST_F(RuntimeUndoTest, ClickWithoutMovementIsPassedOver) {
    Transform* t = NewTransform("A");
    BeginDrag({t});
    t->SetPosition(Vector3(5, 0, 0));
    EndDrag({t});
    BeginDrag({t}); // a click on the handle: two entries that change nothing
    EndDrag({t});

    // Neither entry of the click changes anything, so this one call passes over both and goes on
    // through the drag to the start of the history.
    undo().Undo();
    EXPECT_TRUE(t->Position() == Vector3(0, 0, 0));
    EXPECT_FALSE(undo().CanUndo());
    undo().Redo();
    EXPECT_TRUE(t->Position() == Vector3(5, 0, 0));
    EXPECT_TRUE(undo().CanRedo()); // the click's entries are still ahead
    undo().Redo();                 // and change nothing
    EXPECT_TRUE(t->Position() == Vector3(5, 0, 0));
    EXPECT_FALSE(undo().CanRedo());
}

TEST_F(RuntimeUndoTest, TransformRecordCallsItsCallbackAndSkipsAGoneTarget) {
    Transform* kept = NewTransform("Kept");
    Transform* gone = NewTransform("Gone");
    std::vector<Transform*> called;
    undo().BeginRecord();
    // Only the begin half is recorded in this test, which is enough for Undo to restore the old
    // placement.
    undo().BeginRecordTransform(kept, [&](Transform* t) { called.push_back(t); });
    undo().BeginRecordTransform(gone, [&](Transform* t) { called.push_back(t); });
    undo().EndRecord();
    kept->SetPosition(Vector3(1, 0, 0));
    gone->SetPosition(Vector3(1, 0, 0));
    // Destroyed while its record is still in the history. The Undo has to skip it without calling
    // its callback and still restore the other target in the same group.
    DestroyImmediate(gone->GetSceneObject());

    undo().Undo();
    EXPECT_TRUE(kept->Position() == Vector3(0, 0, 0));
    EXPECT_EQ(called, std::vector<Transform*>{kept});
}

TEST_F(RuntimeUndoTest, HierarchyFormPutsTheTargetBackUnderItsParent) {
    Transform* parent = NewTransform("Parent");
    Transform* first = NewTransform("First");
    Transform* target = NewTransform("Target");
    first->SetParent(parent);
    target->SetParent(parent);
    target->SetPosition(Vector3(1, 2, 3));

    // The target is the second child, but the record says index 0. Finding it at 0 after the undo
    // proves that the recorded index is used and not the one it had before.
    undo().BeginRecordTransform(target, parent, 0);
    target->SetParent(nullptr);
    // Null stands for the scene root, and the index is read after the move because it has to be
    // the one among the new siblings.
    undo().EndRecordTransform(target, nullptr, target->GetSiblingIndex());

    undo().Undo();
    EXPECT_EQ(target->Parent(), parent);
    EXPECT_EQ(target->GetSiblingIndex(), 0);
    EXPECT_TRUE(target->Position() == Vector3(1, 2, 3));
    undo().Redo();
    EXPECT_EQ(target->Parent(), nullptr);
    EXPECT_TRUE(target->Position() == Vector3(1, 2, 3));
}

// ---- History ----------------------------------------------------------------------------------------

TEST_F(RuntimeUndoTest, NewEntryAfterUndoDropsAndPurgesTheRedoSide) {
    IntTarget target;
    RecordInt(undo(), target, 0, 1, "one");
    RecordInt(undo(), target, 1, 2, "two");
    target.value = 2;
    undo().Undo();
    undo().Undo();
    EXPECT_EQ(target.value, 0);
    // Forgets the two undo steps, so that just the purges caused by the next record are compared.
    target.journal.clear();

    // Both undone entries lie on the redo side at this point. They are purged in the order in
    // which they were recorded, not in the order they were undone.
    RecordInt(undo(), target, 0, 3, "three");
    EXPECT_EQ(target.journal, (std::vector<std::string>{"purge:one", "purge:two"}));
    EXPECT_FALSE(undo().CanRedo());
    EXPECT_TRUE(undo().CanUndo());
}

TEST_F(RuntimeUndoTest, EmptyGroupAlsoDropsTheRedoSide) {
    IntTarget target;
    RecordInt(undo(), target, 0, 1, "one");
    target.value = 1;
    undo().Undo();
    // Opening and closing a group is enough to drop what lies ahead, even though nothing is
    // recorded between the two calls.
    undo().BeginRecord();
    undo().EndRecord();
    EXPECT_EQ(target.journal.back(), "purge:one");
    EXPECT_FALSE(undo().CanRedo());
    EXPECT_FALSE(undo().IsRecording());
}

TEST_F(RuntimeUndoTest, FullHistoryDropsTheOldestEntry) {
    IntTarget target;
    int undone = 0;
    std::vector<int> purged;
    // The loop runs Limit + 1 times, one more than fits, so entry 0 and no other is purged. The
    // undo callbacks return true, so each Undo takes a single entry and the count ends at Limit.
    for (int i = 0; i <= RuntimeUndo::Limit; ++i) {
        undo().CreateRecord([](Record&) { return true; },
                            [&undone](Record&) {
                                ++undone;
                                return true;
                            },
                            [&purged, i](Record&) { purged.push_back(i); });
    }
    EXPECT_EQ(purged, std::vector<int>{0});
    while (undo().CanUndo()) undo().Undo();
    EXPECT_EQ(undone, RuntimeUndo::Limit);
}

TEST_F(RuntimeUndoTest, GroupRecordsMergesEntriesWithoutPurgingThem) {
    IntTarget a, b;
    RecordInt(undo(), a, 0, 1, "a");
    RecordInt(undo(), b, 0, 1, "b");
    a.value = b.value = 1;
    // Merges the last two entries into one. The empty journals show that no purge ran: the records
    // live on in the merged entry.
    undo().GroupRecords(2);
    EXPECT_EQ(a.journal, std::vector<std::string>{});
    EXPECT_EQ(b.journal, std::vector<std::string>{});

    undo().Undo();
    EXPECT_EQ(a.value, 0);
    EXPECT_EQ(b.value, 0);
    EXPECT_FALSE(undo().CanUndo());
    EXPECT_EQ(b.journal, std::vector<std::string>{"undo:b"}); // last record first
}

TEST_F(RuntimeUndoTest, StoreAndRestoreBringBackTheEarlierHistory) {
    IntTarget edit, play;
    RecordInt(undo(), edit, 0, 1, "edit");
    edit.value = 1;
    int stateChanges = 0;
    undo().StateChanged().Add([&] { ++stateChanges; });

    // Sets the present history aside and goes on with an empty one. Restore purges what was
    // recorded in the meantime and brings the first history back untouched.
    undo().Store();
    EXPECT_FALSE(undo().CanUndo());
    RecordInt(undo(), play, 0, 1, "play");
    undo().Restore();
    EXPECT_EQ(play.journal, std::vector<std::string>{"purge:play"});
    // One change each for Store, the record made in between, and Restore.
    EXPECT_EQ(stateChanges, 3);

    EXPECT_TRUE(undo().CanUndo());
    undo().Undo();
    EXPECT_EQ(edit.value, 0);
    EXPECT_EQ(edit.journal, std::vector<std::string>{"undo:edit"});
}

TEST_F(RuntimeUndoTest, PurgeEmptiesTheHistoryAndClosesTheGroup) {
    IntTarget target;
    RecordInt(undo(), target, 0, 1, "one");
    // The group is left open on purpose: Purge has to close it without a matching EndRecord, or
    // later records would go on collecting in it.
    undo().BeginRecord();
    undo().Purge();
    EXPECT_EQ(target.journal, std::vector<std::string>{"purge:one"});
    EXPECT_FALSE(undo().CanUndo());
    EXPECT_FALSE(undo().IsRecording());
}

// ---- Lock -------------------------------------------------------------------------------------------

TEST_F(RuntimeUndoTest, RecordingDuringUndoOrRedoRecordsNothing) {
    for (const bool redo : {false, true}) {
        SCOPED_TRACE(redo ? "redo" : "undo");
        undo().Purge();
        Transform* t = NewTransform("A");
        bool lockedInside = false;
        const UndoRedoCallback plain = [](Record&) { return true; };
        const UndoRedoCallback recording = [&](Record&) {
            // Read from within the callback, because the lock is gone again once the step has
            // ended.
            lockedInside = undo().Locked();
            undo().BeginRecordTransform(t);
            // A refused record is reported by a null result, so code that keeps the pointer has to
            // allow for it.
            EXPECT_EQ(undo().CreateRecord([](Record&) { return true; }, [](Record&) { return true; }), nullptr);
            m_kuv.TheSelection().SetActiveObject(t->GetSceneObject());
            return true;
        };
        // The recording callback goes to the direction under test. For the redo pass the plain one
        // serves the Undo that first brings the entry to the redo side.
        undo().CreateRecord(redo ? recording : plain, redo ? plain : recording);
        undo().Undo();
        if (redo) undo().Redo();
        EXPECT_TRUE(lockedInside);
        EXPECT_FALSE(undo().Locked());
        // Nothing was pushed: the one entry is on the side the step moved it to.
        EXPECT_EQ(undo().CanUndo(), redo);
        EXPECT_EQ(undo().CanRedo(), !redo);
        // The selection change asked for inside is applied, just not recorded.
        EXPECT_EQ(m_kuv.TheSelection().activeObject(), Ref<Object>(t->GetSceneObject()));
    }
}

// A purge step may record (the registry deselects an object that the purge destroys): each step
// runs once and what it records stays in the history in force, whatever made the entry leave.
TEST_F(RuntimeUndoTest, PurgeStepThatRecordsRunsOnceAndItsRecordStays) {
    struct Case {
        const char* name;
        // Calls recordLeaving to create the entry under test and then makes that entry leave the
        // history in one particular way.
        void (*leave)(RuntimeUndo& undo, const std::function<void()>& recordLeaving);
    };
    const Case cases[] = {
        {"dropped from the redo side",
         [](RuntimeUndo& u, const std::function<void()>& record) {
             record();
             u.Undo();
             u.CreateRecord([](Record&) { return true; }, [](Record&) { return true; });
         }},
        {"dropped as the oldest of a full history",
         [](RuntimeUndo& u, const std::function<void()>& record) {
             record();
             // Together with the entry under test this makes Limit + 1, so the oldest one is
             // pushed out.
             for (int i = 0; i < RuntimeUndo::Limit; ++i)
                 u.CreateRecord([](Record&) { return true; }, [](Record&) { return true; });
         }},
        {"Purge", [](RuntimeUndo& u, const std::function<void()>& record) { record(); u.Purge(); }},
        {"Restore",
         [](RuntimeUndo& u, const std::function<void()>& record) {
             // The entry has to be recorded after Store, since Restore purges the history in force
             // and not the one set aside.
             u.Store();
             record();
             u.Restore();
         }},
        {"Erase emptied its entry",
         [](RuntimeUndo& u, const std::function<void()>& record) {
             record();
             // The record's erase callback ignores its arguments and returns true, which marks the
             // record as empty, so two nulls are enough to drop the entry.
             u.Erase(nullptr, nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A history of its own for each case. It hides the fixture's undo() inside the loop, so
        // the lambdas below record into this one.
        RuntimeUndo undo(nullptr);
        IntTarget target;
        int purges = 0;
        c.leave(undo, [&] {
            undo.CreateRecord(
                [](Record&) { return true; }, [](Record&) { return true; },
                [&](Record&) {
                    ++purges;
                    // The target holds 0, so undoing this record writes -1 and counts as a change.
                    // With an old value of 0 the Undo below would pass over it.
                    RecordInt(undo, target, -1, 1, "recorded by the purge");
                },
                [](Record&, Ref<Object>, Ref<Object>) { return true; });
        });
        EXPECT_EQ(purges, 1);
        ASSERT_TRUE(undo.CanUndo());
        // The first Undo has to reach the record made by the purge, so it must lie on top even
        // where the purge was caused by pushing another entry.
        undo.Undo();
        EXPECT_EQ(target.journal, std::vector<std::string>{"undo:recorded by the purge"});
    }
}

// ---- Groups -----------------------------------------------------------------------------------------

TEST_F(RuntimeUndoTest, RecordAsOneEndsItsGroupWhenTheRecordingThrows) {
    IntTarget target;
    // The exception has to reach the caller, but the group must be closed on the way out. If it
    // stayed open, "after" would join the same step.
    EXPECT_THROW(RecordAsOne(undo(),
                             [&] {
                                 RecordInt(undo(), target, 0, 1, "before the throw");
                                 throw std::runtime_error("refused");
                             }),
                 std::runtime_error);
    EXPECT_FALSE(undo().IsRecording());
    RecordInt(undo(), target, 1, 2, "after");
    target.value = 2;

    undo().Undo();
    EXPECT_EQ(target.journal, std::vector<std::string>{"undo:after"}) << "a step of its own";
    undo().Undo();
    EXPECT_EQ(target.value, 0) << "what was recorded before the throw is a step too";
}

TEST_F(RuntimeUndoTest, RecordAsOneJoinsAGroupAlreadyOpen) {
    IntTarget target;
    undo().BeginRecord();
    // Within an open group the inner call must leave the closing to whoever opened it, so
    // recording is still on afterwards.
    RecordAsOne(undo(), [&] { RecordInt(undo(), target, 0, 1, "inside"); });
    EXPECT_TRUE(undo().IsRecording());
    RecordInt(undo(), target, 1, 2, "outside");
    undo().EndRecord();
    target.value = 2;
    // One call undoes both records, the last one first: 2 becomes 1 through "outside", then 0
    // through "inside". The other order would end at 1.
    undo().Undo();
    EXPECT_EQ(target.value, 0);
    EXPECT_FALSE(undo().CanUndo());
}

TEST_F(RuntimeUndoTest, FailingCallbackClearsTheLock) {
    undo().CreateRecord([](Record&) -> bool { throw std::runtime_error("redo"); },
                        [](Record&) -> bool { throw std::runtime_error("undo"); });
    EXPECT_THROW(undo().Undo(), std::runtime_error);
    EXPECT_FALSE(undo().Locked());
    // The Redo reaches the redo callback and fails there, so the entry did move to the redo side
    // although its undo threw.
    EXPECT_THROW(undo().Redo(), std::runtime_error);
    EXPECT_FALSE(undo().Locked());
}

TEST_F(RuntimeUndoTest, DisabledServiceRecordsAndUndoesNothing) {
    IntTarget target;
    RecordInt(undo(), target, 0, 1, "one");
    // Disabling keeps the entries already there. Undo does nothing meanwhile, and "one" can be
    // undone again once the service is enabled.
    undo().SetEnabled(false);
    EXPECT_EQ(RecordInt(undo(), target, 1, 2, "two"), nullptr);
    undo().Undo();
    EXPECT_TRUE(target.journal.empty());
    undo().SetEnabled(true);
    EXPECT_TRUE(undo().CanUndo());
    EXPECT_FALSE(undo().CanRedo());
}

TEST_F(RuntimeUndoTest, RecordNeedsBothCallbacks) {
    // A missing callback is refused when the record is created, in either position, and not when a
    // step first needs it.
    EXPECT_THROW(undo().CreateRecord({}, [](Record&) { return true; }), std::invalid_argument);
    EXPECT_THROW(undo().CreateRecord([](Record&) { return true; }, {}), std::invalid_argument);
}

// ---- Selection records and erasing ------------------------------------------------------------------

TEST_F(RuntimeUndoTest, EraseDropsSelectionEntriesThatBecameEmpty) {
    RuntimeSelection& selection = m_kuv.TheSelection();
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B");
    selection.SetActiveObject(a);                              // [] -> [A]
    selection.SetObjects(std::vector<Ref<Object>>{a, b});      // [A] -> [A, B]
    int stateChanges = 0;
    undo().StateChanged().Add([&] { ++stateChanges; });

    // A null replacement removes the object from the records. Two entries are touched, but the
    // state change is raised once for the whole call.
    undo().Erase(a, nullptr);
    EXPECT_EQ(stateChanges, 1);
    // The first entry ([] -> [A]) became [] -> [] and is gone; the second is now [] -> [B].
    undo().Undo();
    EXPECT_EQ(selection.objects(), ObjectArray());
    EXPECT_FALSE(undo().CanUndo());
    undo().Redo();
    EXPECT_EQ(selection.objects(), ObjectArray(std::vector<Ref<Object>>{b}));
}

TEST_F(RuntimeUndoTest, EraseReplacesAReference) {
    RuntimeSelection& selection = m_kuv.TheSelection();
    SceneObject* a = SceneObject::Create("A");
    SceneObject* replacement = SceneObject::Create("Replacement");
    selection.SetActiveObject(a);
    // Deselecting records a second entry, [A] to []. Undoing it after the erase must select the
    // replacement, as A is no longer in the record.
    selection.SetActiveObject(nullptr);

    undo().Erase(a, replacement);
    undo().Undo();
    EXPECT_EQ(selection.activeObject(), Ref<Object>(replacement));
}

TEST_F(RuntimeUndoTest, EraseFromSelectionForgetsObjectsWithoutDroppingEntries) {
    RuntimeSelection& selection = m_kuv.TheSelection();
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B");
    selection.SetObjects(std::vector<Ref<Object>>{a, b});
    selection.SetActiveObject(nullptr);
    int stateChanges = 0;
    undo().StateChanged().Add([&] { ++stateChanges; });

    // The second entry, [A, B] to [], becomes [B] to []. Unlike Erase, this raises no state
    // change, and the active object after the undo is B, the one that is left.
    undo().EraseFromSelection({a});
    EXPECT_EQ(stateChanges, 0);
    undo().Undo();
    EXPECT_EQ(selection.objects(), ObjectArray(std::vector<Ref<Object>>{b}));
    EXPECT_EQ(selection.activeObject(), Ref<Object>(b));
}

TEST_F(RuntimeUndoTest, SameSelectionRecordsNothing) {
    SceneObject* a = SceneObject::Create("A");
    m_kuv.TheSelection().SetActiveObject(a);
    int stateChanges = 0;
    undo().StateChanged().Add([&] { ++stateChanges; });
    // The list and the active object both match the present selection, so neither an entry nor an
    // event may result.
    undo().Select(std::vector<Ref<Object>>{a}, a);
    EXPECT_EQ(stateChanges, 0);
    undo().Select(std::vector<Ref<Object>>{a}, nullptr); // another active object is a change
    EXPECT_EQ(stateChanges, 1);
}

TEST(DisabledUndoTest, NeverUndoesAndCreatesNoRecord) {
    DisabledUndo undo;
    // Enabling the service and opening a group have no effect here, so callers can make the usual
    // calls and just have to expect a null record.
    undo.SetEnabled(true);
    undo.BeginRecord();
    EXPECT_FALSE(undo.Enabled());
    EXPECT_FALSE(undo.IsRecording());
    EXPECT_EQ(undo.CreateRecord([](Record&) { return true; }, [](Record&) { return true; }), nullptr);
    EXPECT_FALSE(undo.CanUndo());
    EXPECT_FALSE(undo.CanRedo());
}

} // namespace
} // namespace fig::editor
