/*
 * Drives TestHandle objects through whole frames and checks the drag events, the undo records, the
 * common pivot, the axis locks and which handle wins the pointer. A drag test sets the targets,
 * runs one Frame() so that an axis is already chosen, then calls Press() and Release(), which each
 * run a frame of their own. The press frame already applies step or turn, so expected poses follow
 * from the number of frames. Call order is read from the Journal; Take() empties it, so tests call
 * it just before the part they check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "editor/handles/RuntimeHandlesHitTester.h"
#include "editor/model/LockAxes.h"
#include "platform/core/Destroy.h"
#include "platform/core/SceneObject.h"
#include "tests/editor/handles/HandleFixture.h"

namespace fig::editor::test {
namespace {

using BaseHandleTest = HandleTest;

TEST_F(BaseHandleTest, DragRaisesItsEventsAroundTwoUndoGroupsThatUndoAsOneStep) {
    Transform* a = MakeObject("A", Vector3(1, 0, 0));
    TestHandle* handle = MakeHandle("Handle");
    handle->SetTargets({a});
    handle->Listen();
    handle->step = Vector3(0, 1, 0);
    Frame();
    // Discards what the set-up frame journalled, so the next Take() holds the press frame alone.
    Journal::Take();

    // The hit tester already chose X in the previous frame; the input begins the drag before the
    // handle's own step, so the press frame already drags.
    Press();
    EXPECT_EQ(Journal::Take(),
              (Lines{"BeforeDrag", "BeginRecord", "BeginRecordTransform:A", "EndRecord", "OnDrag", "Drag"}));
    EXPECT_TRUE(handle->IsDragging());
    EXPECT_EQ(kuv->tools.ActiveTool().Get(), handle);
    Frame();
    // A later drag frame repeats neither BeforeDrag nor the begin records.
    EXPECT_EQ(Journal::Take(), (Lines{"OnDrag", "Drag"}));
    Release();
    EXPECT_EQ(Journal::Take(), (Lines{"OnDrop", "BeginRecord", "EndRecordTransform:A", "EndRecord", "Drop"}));
    EXPECT_FALSE(handle->IsDragging());
    EXPECT_FALSE(kuv->tools.ActiveTool()) << "the after-all-updates step releases the tool";
    // The press frame and the middle frame each add step and the release frame adds nothing, so y
    // is 0 + 1 + 1 = 2.
    EXPECT_EQ(a->Position(), Vector3(1, 2, 0));

    // The journal showed one record group at the press and one at the drop, yet a single Undo goes
    // from y = 2 to y = 0.
    kuv->undo.Undo();
    EXPECT_EQ(a->Position(), Vector3(1, 0, 0));
    EXPECT_FALSE(kuv->undo.CanUndo()) << "one undo step takes back the whole drag";
    kuv->undo.Redo();
    EXPECT_EQ(a->Position(), Vector3(1, 2, 0));
}

TEST_F(BaseHandleTest, TargetsAreCleanedAndReducedToTopmost) {
    Transform* parent = MakeObject("Parent", Vector3(0, 0, 0));
    Transform* child = MakeObject("Child", Vector3(1, 0, 0), parent);
    Transform* unsaved = MakeObject("Unsaved", Vector3(2, 0, 0));
    unsaved->GetSceneObject()->SetHideFlags(HideFlags::DontSaveInBuild);
    Transform* dead = MakeObject("Dead", Vector3(3, 0, 0));
    // The Ref is taken while the object still lives. After DestroyImmediate the raw pointer must
    // not be used, while the Ref can still be passed on as a dead entry.
    const Ref<Transform> deadRef(dead);
    DestroyImmediate(dead->GetSceneObject());
    kuv->tools.SetPivotMode(RuntimePivotMode::Pivot);
    TestHandle* handle = MakeHandle("Handle");

    // Of the five entries, the dead one, the DontSaveInBuild one and the repeated child drop out,
    // which leaves child and parent in the order given. The active list then keeps parent alone,
    // since child already follows it through the hierarchy.
    handle->SetTargets({child, deadRef, parent, unsaved, child});
    ASSERT_EQ(handle->RealTargets().size(), 2u);
    EXPECT_EQ(handle->RealTargets()[0].Get(), child);
    EXPECT_EQ(handle->RealTargets()[1].Get(), parent);
    ASSERT_EQ(handle->ActiveRealTargets().size(), 1u);
    EXPECT_EQ(handle->ActiveRealTargets()[0].Get(), parent);
    ASSERT_EQ(handle->ActiveTargets().size(), 1u);
    EXPECT_EQ(handle->Position(), parent->Position());
}

TEST_F(BaseHandleTest, TwoTargetsTurnAboutTheirCommonCentreAndOneUndoRestoresBoth) {
    Transform* a = MakeObject("A", Vector3(-1, 0, 0));
    Transform* b = MakeObject("B", Vector3(3, 0, 0));
    TestHandle* handle = MakeHandle("Handle");
    handle->SetTargets({a, b});
    Transform* pivot = handle->CommonCenter();
    ASSERT_TRUE(pivot);
    EXPECT_EQ(pivot->GetSceneObject()->Name(), "CommonCenter");
    ASSERT_EQ(pivot->ChildCount(), 2);
    EXPECT_EQ(pivot->GetChild(0)->GetSceneObject()->Name(), "ActiveTarget A");
    EXPECT_EQ(pivot->GetChild(1)->GetSceneObject()->Name(), "ActiveTarget B");
    // The pivot lies midway between x = -1 and x = 3, so at x = 1.
    EXPECT_EQ(handle->Position(), Vector3(1, 0, 0));

    handle->turn = Quaternion::AngleAxis(90, Vector3::Up);
    Frame();
    Journal::Take();
    // Only the press frame turns the targets, so they turn by 90 degrees once. A lies at (-2, 0,
    // 0) from the pivot and swings to (0, 0, 2), which is (1, 0, 2) in the world; B mirrors it at
    // (1, 0, -2).
    Press();
    Release();
    EXPECT_EQ(a->Position(), Vector3(1, 0, 2));
    EXPECT_EQ(b->Position(), Vector3(1, 0, -2));
    EXPECT_EQ(a->Rotation(), Quaternion::AngleAxis(90, Vector3::Up));
    // Listen() was not called here, so BeforeDrag, Drag and Drop are missing, while OnDrag and
    // OnDrop still appear. Both targets are recorded within one group, in target order.
    EXPECT_EQ(Journal::Take(), (Lines{"BeginRecord", "BeginRecordTransform:A", "BeginRecordTransform:B",
                                      "EndRecord", "OnDrag", "OnDrop", "BeginRecord", "EndRecordTransform:A",
                                      "EndRecordTransform:B", "EndRecord"}));

    kuv->undo.Undo();
    EXPECT_EQ(a->Position(), Vector3(-1, 0, 0));
    EXPECT_EQ(b->Position(), Vector3(3, 0, 0));
    EXPECT_EQ(a->Rotation(), Quaternion::Identity);
    EXPECT_FALSE(kuv->undo.CanUndo());
    // The pivot is fetched again instead of read through the earlier pointer, because the undo may
    // have put another object in its place.
    ASSERT_TRUE(handle->CommonCenter()) << "undo rebuilds the pivot at the restored positions";
    EXPECT_EQ(handle->CommonCenter()->Position(), Vector3(1, 0, 0));
}

// Whatever happened between the drag and its undo, the pivot the undo leaves must match the one a
// fresh handle builds for the same targets: names, order, poses and scales.
TEST_F(BaseHandleTest, PivotAfterUndoMatchesAFreshBuild) {
    // What one case works on. The callbacks get it by reference, so they can retarget the handle
    // or destroy a target.
    struct Scene {
        TestHandle* handle;
        TransformList targets;
    };
    // The three callbacks run at fixed points: between press and release, between release and
    // undo, and after the undo.
    struct Case {
        const char* name;
        std::function<void(Scene&)> midDrag, beforeUndo, afterUndo;
    };
    // Fills the unused slots, since calling an empty std::function throws.
    const auto nothing = [](Scene&) {};
    const Case cases[] = {
        {"targets only moved", nothing, nothing, nothing},
        {"a target destroyed before undo", nothing,
         [](Scene& s) { DestroyImmediate(s.targets[1]->GetSceneObject()); }, nothing},
        {"a target renamed", nothing, [](Scene& s) { s.targets[2]->GetSceneObject()->SetName("Renamed"); },
         nothing},
        {"pivot scaled by the drag", [](Scene& s) { s.handle->CommonCenter()->SetLocalScale(Vector3(2, 2, 2)); },
         nothing, nothing},
        {"a target added after undo", nothing, nothing,
         [](Scene& s) {
             // Works on a copy of the handle's list, so SetTargets is not handed the list it is
             // replacing. MakeObject is static, which lets this lambda call it without a capture.
             TransformList more(s.handle->RealTargets());
             more.push_back(MakeObject("D", Vector3(0, 5, 0)));
             s.handle->SetTargets(more);
         }},
        {"one target left after undo", nothing, nothing,
         [](Scene& s) { s.handle->SetTargets({s.targets[0]}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene{MakeHandle("Handle"), {MakeObject("A", Vector3(-1, 0, 0)), MakeObject("B", Vector3(3, 0, 0)),
                                           MakeObject("C", Vector3(0, 2, 1))}};
        // An uneven scale on C lets the LossyScale comparison below notice a pivot child that lost
        // its target's scale.
        scene.targets[2]->SetLocalScale(Vector3(1, 3, 1));
        scene.handle->SetTargets(scene.targets);
        scene.handle->step = Vector3(1, 0, 0);
        Frame();
        Press();
        c.midDrag(scene);
        Release();
        c.beforeUndo(scene);
        kuv->undo.Undo();
        c.afterUndo(scene);

        // The reference handle takes the targets the tested handle holds now, not scene.targets,
        // so it follows a case that destroyed, added or removed one.
        TestHandle* fresh = MakeHandle("Fresh");
        fresh->SetTargets(TransformList(scene.handle->RealTargets()));
        const Transform* kept = scene.handle->CommonCenter();
        const Transform* built = fresh->CommonCenter();
        // With a single target left neither handle should have a pivot, so both pointers being
        // null is a valid match. The assertion also protects kept, which is dereferenced below on
        // the strength of built alone.
        ASSERT_EQ(kept != nullptr, built != nullptr);
        if (built) {
            EXPECT_EQ(kept->GetSceneObject()->Name(), "CommonCenter");
            EXPECT_EQ(kept->Position(), built->Position());
            EXPECT_EQ(kept->Rotation(), built->Rotation());
            EXPECT_EQ(kept->LocalScale(), built->LocalScale());
            ASSERT_EQ(kept->ChildCount(), built->ChildCount());
            for (int i = 0; i < built->ChildCount(); ++i) {
                EXPECT_EQ(kept->GetChild(i)->GetSceneObject()->Name(), built->GetChild(i)->GetSceneObject()->Name());
                EXPECT_EQ(kept->GetChild(i)->Position(), built->GetChild(i)->Position());
                EXPECT_EQ(kept->GetChild(i)->LossyScale(), built->GetChild(i)->LossyScale());
            }
        }
        EXPECT_EQ(scene.handle->Position(), fresh->Position());
        // Each case removes its own handles and objects, so the next one does not hit test or
        // compare against leftovers. Targets are held by Ref, so one that the case itself
        // destroyed tests false and is skipped.
        DestroyImmediate(fresh->GetSceneObject());
        DestroyImmediate(scene.handle->GetSceneObject());
        for (const Ref<Transform>& t : scene.targets)
            if (t) DestroyImmediate(t->GetSceneObject());
    }
}

TEST_F(BaseHandleTest, SingleTargetInCenterModeUsesNoPivotObject) {
    Transform* a = MakeObject("A", Vector3(2, 0, 0));
    TestHandle* handle = MakeHandle("Handle");
    handle->SetTargets({a});
    // The handle then takes its position straight from the target, here x = 2.
    EXPECT_FALSE(handle->CommonCenter());
    EXPECT_EQ(handle->Position(), Vector3(2, 0, 0));
}

TEST_F(BaseHandleTest, LocksComeFromTheTargetsAndStaticObjectsLockEverythingButRects) {
    Transform* locked = MakeObject("Locked", Vector3());
    locked->GetSceneObject()->AddComponent<LockAxes>()->PositionX = true;
    Transform* fixed = MakeObject("Static", Vector3());
    fixed->GetSceneObject()->SetStatic(true);
    TestHandle* handle = MakeHandle("Handle");
    kuv->tools.SetPivotMode(RuntimePivotMode::Pivot);

    handle->SetTargets({locked});
    ASSERT_TRUE(handle->SharedLockObject());
    EXPECT_TRUE(handle->SharedLockObject()->PositionX());
    EXPECT_FALSE(handle->SharedLockObject()->PositionY());

    // This object has no LockAxes component; its static flag alone locks position, rotation and
    // scale, and the three rect planes stay free.
    handle->SetTargets({fixed});
    const LockObject& lock = *handle->SharedLockObject();
    EXPECT_TRUE(lock.IsPositionLocked() && lock.IsRotationLocked() && lock.IsScaleLocked());
    EXPECT_FALSE(lock.RectXY() || lock.RectYZ() || lock.RectXZ());

    auto global = std::make_shared<LockObject>();
    global->SetScaleZ(true);
    kuv->tools.SetLockAxes(global);
    // The targets are assigned again after the tools' locks change, so the check covers the locks
    // as combined during SetTargets.
    handle->SetTargets({locked});
    EXPECT_TRUE(handle->SharedLockObject()->ScaleZ()) << "the tools' locks apply on top";
}

TEST_F(BaseHandleTest, DestroyedTargetThenHandleMidDragReleaseWhatTheyHold) {
    Transform* a = MakeObject("A", Vector3());
    Transform* b = MakeObject("B", Vector3(2, 0, 0));
    TestHandle* handle = MakeHandle("Handle");
    handle->SetTargets({a, b});
    handle->step = Vector3(1, 0, 0);
    Frame();
    Press();
    ASSERT_TRUE(handle->IsDragging());

    EXPECT_EQ(b->Position(), Vector3(3, 0, 0)) << "the press frame already drags";

    // B stands at x = 3 after the press frame. Losing A must not end the drag, so one more frame
    // brings B to x = 4.
    DestroyImmediate(a->GetSceneObject());
    Frame();
    EXPECT_EQ(b->Position(), Vector3(4, 0, 0)) << "the live target still follows";

    // The Ref is taken before the handle goes, so the pivot's own end can be observed. The frame
    // that follows gives a deferred destruction time to happen.
    const Ref<Transform> pivot(handle->CommonCenter());
    DestroyImmediate(handle->GetSceneObject());
    EXPECT_FALSE(kuv->tools.ActiveTool());
    Frame();
    EXPECT_FALSE(pivot);
    EXPECT_TRUE(kuv->undo.CanUndo());
    // The drag stays undoable although its handle is gone: B goes from x = 4 back to x = 2.
    kuv->undo.Undo();
    EXPECT_EQ(b->Position(), Vector3(2, 0, 0));
}

TEST_F(BaseHandleTest, SecondFingerEndsTheDrag) {
    TestHandle* handle = MakeHandle("Handle");
    handle->SetTargets({MakeObject("A", Vector3())});
    handle->Listen();
    Frame();
    Press();
    ASSERT_TRUE(handle->IsDragging());
    Journal::Take();
    kuv->touches.count = 2;
    Frame();
    EXPECT_FALSE(handle->IsDragging());
    // Only the last line is compared, so the test does not depend on what else this frame journals
    // before the drop.
    const Lines lines = Journal::Take();
    EXPECT_EQ(lines.back(), "Drop");
}

TEST_F(BaseHandleTest, DragStartsOnlyWhenNothingElseHoldsTheTool) {
    TestHandle* first = MakeHandle("First");
    TestHandle* second = MakeHandle("Second");
    first->SetTargets({MakeObject("A", Vector3())});
    second->SetTargets({MakeObject("B", Vector3())});
    // The smaller distance makes first the winner of the hit test, so the press goes to it.
    first->hitDistance = 1;
    second->hitDistance = 2;
    Frame();
    Press();
    EXPECT_TRUE(first->IsDragging());
    // BeginDrag is called directly, without a press, to test the refusal itself.
    second->BeginDrag();
    EXPECT_FALSE(second->IsDragging()) << "another handle is dragging";
    Release();

    kuv->tools.SetIsViewing(true);
    first->BeginDrag();
    EXPECT_FALSE(first->IsDragging()) << "viewing";
    kuv->tools.SetIsViewing(false);

    first->hitAxis = RuntimeHandleAxis::None;
    // This frame lets the hit tester pick up the None axis before the press arrives.
    Frame();
    Press();
    EXPECT_FALSE(first->IsDragging()) << "no axis under the pointer";
    EXPECT_FALSE(kuv->tools.ActiveTool());
}

TEST_F(BaseHandleTest, ViewingDropsTheDragSilentlyAndAToolChangeEndsIt) {
    TestHandle* handle = MakeHandle("Handle");
    handle->SetTargets({MakeObject("A", Vector3())});
    handle->Listen();
    Frame();
    Press();
    Journal::Take();
    kuv->tools.SetIsViewing(true);
    Frame();
    EXPECT_FALSE(handle->IsDragging());
    EXPECT_EQ(Journal::Take(), Lines{}) << "no events and no end records";
    kuv->tools.SetIsViewing(false);

    // The handle needs a frame out of viewing mode to have an axis selected again before the
    // second press.
    Frame();
    Press();
    ASSERT_TRUE(handle->IsDragging());
    Journal::Take();
    kuv->tools.SetCurrent(RuntimeTool::Rotate);
    // The drag is over as soon as SetCurrent returns; no frame runs in between.
    EXPECT_FALSE(handle->IsDragging());
    EXPECT_EQ(Journal::Take(), (Lines{"OnDrop", "BeginRecord", "EndRecordTransform:A", "EndRecord", "Drop"}));
}

TEST_F(BaseHandleTest, HoverSelectsTheHitTestersAxisOnlyForItsWinner) {
    TestHandle* near = MakeHandle("Near");
    TestHandle* far = MakeHandle("Far");
    near->hitDistance = 1;
    near->hitAxis = RuntimeHandleAxis::Y;
    far->hitDistance = 5;
    // Two frames, so that an axis found by the hit tester in the first is seen by the handles in
    // the second at the latest.
    Frame();
    Frame();
    EXPECT_EQ(near->SelectedAxis(), RuntimeHandleAxis::Y);
    EXPECT_EQ(far->SelectedAxis(), RuntimeHandleAxis::None);
}

TEST_F(BaseHandleTest, HitTesterKeepsTheStrictlyNearestHandle) {
    struct Case {
        const char* name;
        float first, second;
        RuntimeHandleAxis firstAxis;
        int winner; // 0 none, 1 first, 2 second
    };
    // A later handle wins only with a smaller distance: 3 after 5 takes over, 4 after 4 does not,
    // and infinity beats nothing. In the last case first wins at distance 1 with the axis None,
    // which hides second at distance 2, so both handles report None.
    const Case cases[] = {
        {"nearer first", 3, 5, RuntimeHandleAxis::X, 1},
        {"nearer second", 5, 3, RuntimeHandleAxis::X, 2},
        {"tie keeps the first registered", 4, 4, RuntimeHandleAxis::X, 1},
        {"both infinite", INFINITY, INFINITY, RuntimeHandleAxis::X, 0},
        {"None with a finite distance wins", 1, 2, RuntimeHandleAxis::None, 1},
    };
    TestHandle* first = MakeHandle("First");
    TestHandle* second = MakeHandle("Second");
    RuntimeHandlesHitTester* tester = first->HitTester.Get();
    ASSERT_TRUE(tester);
    ASSERT_EQ(tester, second->HitTester.Get()) << "one hit tester per window";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        first->hitDistance = c.first;
        first->hitAxis = c.firstAxis;
        second->hitDistance = c.second;
        second->hitAxis = RuntimeHandleAxis::Z;
        // The tester is run directly, so no frame or pointer press is needed between cases.
        tester->HitTestAll();
        EXPECT_EQ(tester->GetSelectedAxis(first), c.winner == 1 ? c.firstAxis : RuntimeHandleAxis::None);
        EXPECT_EQ(tester->GetSelectedAxis(second), c.winner == 2 ? RuntimeHandleAxis::Z : RuntimeHandleAxis::None);
    }
    // At distance 1 second would beat first at 9 if it were still asked.
    second->SetEnabled(false);
    first->hitDistance = 9;
    first->hitAxis = RuntimeHandleAxis::X;
    second->hitDistance = 1;
    tester->HitTestAll();
    EXPECT_EQ(tester->GetSelectedAxis(first), RuntimeHandleAxis::X) << "a disabled handle is not asked";
}

TEST_F(BaseHandleTest, GridOffsetRoundsHalvesToEven) {
    // The offset is the nearest grid point minus the position. With cell size 1, 2.5 rounds to 2
    // and gives -0.5; rounding halves away from zero would give 3 and +0.5.
    EXPECT_EQ(BaseHandle::GetGridOffset(1, Vector3(2.5f, -2.5f, 0.4f)), Vector3(-0.5f, 0.5f, -0.4f));
    // With cell size 2, 3 / 2 = 1.5 rounds to 2 cells, so 4 - 3 = 1. Likewise 7 goes to 8, and
    // -1.5 goes to -2, which gives -0.5.
    EXPECT_EQ(BaseHandle::GetGridOffset(2, Vector3(3, 7, -1.5f)), Vector3(1, 1, -0.5f));
}

TEST_F(BaseHandleTest, PivotRotationChoosesTheHandleRotation) {
    Transform* a = MakeObject("A", Vector3());
    a->SetRotation(Quaternion::AngleAxis(30, Vector3::Up));
    TestHandle* handle = MakeHandle("Handle");
    handle->SetTargets({a});
    EXPECT_EQ(handle->Rotation(), a->Rotation());
    // The handle follows the new setting at once, without new targets or a frame.
    kuv->tools.SetPivotRotation(RuntimePivotRotation::Global);
    EXPECT_EQ(handle->Rotation(), Quaternion::Identity);
}

} // namespace
} // namespace fig::editor::test
