/*
 * Tests a set of lock flags and the merging of several lock components into one such set. A flag
 * reads as locked when the object or its global lock sets it, and a group reads as locked when all
 * its flags do. Eval joins the components' flags with "or", but yields a pivot override only where
 * at least one component locks it and all hold the same value. The first tests build locks
 * directly; the later ones need the engine, because their components live on scene objects.
 */
#include "editor/model/LockAxes.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "editor/model/LockObject.h"
#include "platform/core/SceneObject.h"
#include "tests/platform/core/EngineFixture.h"

namespace fig::editor {
namespace {

TEST(LockObjectTest, GlobalLockAddsItsOwnFlagsOnly) {
    auto inner = std::make_shared<LockObject>();
    inner->SetPositionX(true);
    auto global = std::make_shared<LockObject>();
    global->SetPositionY(true);
    // The chain is lock, global, inner. A lock reads the flags of its direct global lock only, so
    // X, set on inner, stays unlocked for `lock`.
    global->SetGlobalLock(inner); // one level: not consulted through `global`

    LockObject lock;
    lock.SetPositionZ(true);
    lock.SetGlobalLock(global);
    EXPECT_TRUE(lock.PositionY());
    EXPECT_TRUE(lock.PositionZ());
    EXPECT_FALSE(lock.PositionX());
    EXPECT_FALSE(lock.IsPositionLocked());

    // Y comes from the global lock and Z from the lock itself, so X was the one missing. The group
    // answer thus counts global flags as well as own ones.
    lock.SetPositionX(true);
    EXPECT_TRUE(lock.IsPositionLocked());
}

TEST(LockObjectTest, GroupLocksNeedEveryAxis) {
    LockObject lock;
    lock.SetRotationX(true);
    lock.SetRotationY(true);
    lock.SetRotationZ(true);
    // The rotation group has five flags, the three axes plus Free and Screen; four of them are not
    // enough.
    lock.SetRotationFree(true);
    EXPECT_FALSE(lock.IsRotationLocked());
    lock.SetRotationScreen(true);
    EXPECT_TRUE(lock.IsRotationLocked());

    lock.SetScaleX(true);
    lock.SetScaleY(true);
    EXPECT_FALSE(lock.IsScaleLocked());
    lock.SetScaleZ(true);
    EXPECT_TRUE(lock.IsScaleLocked());

    lock.SetRectXY(true);
    lock.SetRectYZ(true);
    EXPECT_FALSE(lock.IsRectLocked());
    lock.SetRectXZ(true);
    EXPECT_TRUE(lock.IsRectLocked());
}

TEST(LockObjectTest, CopyKeepsFlagsOverridesAndGlobalLockAndResetClearsThem) {
    auto global = std::make_shared<LockObject>();
    global->SetScaleX(true);
    LockObject lock;
    lock.SetRectXZ(true);
    lock.SetPivotMode(RuntimePivotMode::Pivot);
    lock.SetPivotRotation(RuntimePivotRotation::Global);
    lock.SetGlobalLock(global);

    LockObject copy(lock);
    EXPECT_TRUE(copy.RectXZ());
    // ScaleX was never set on `lock` itself, so the copy can only know it through the global lock
    // it shares.
    EXPECT_TRUE(copy.ScaleX());
    EXPECT_EQ(copy.PivotMode(), RuntimePivotMode::Pivot);
    EXPECT_EQ(copy.PivotRotation(), RuntimePivotRotation::Global);

    // Reset lets go of the shared global lock without clearing it, which is why the original still
    // reads ScaleX as locked. An empty optional means no pivot override.
    copy.Reset();
    EXPECT_FALSE(copy.RectXZ());
    EXPECT_FALSE(copy.ScaleX());
    EXPECT_EQ(copy.PivotMode(), std::nullopt);
    EXPECT_EQ(copy.PivotRotation(), std::nullopt);
    EXPECT_TRUE(lock.ScaleX()); // the original is untouched
}

class LockAxesTest : public ::fig::test::EngineTest {
protected:
    LockAxes* Make() { return SceneObject::Create("Locked")->AddComponent<LockAxes>(); }
};

TEST_F(LockAxesTest, NoComponentsGiveAnEmptyLock) {
    auto lock = LockAxes::Eval({});
    // An empty list still gives a lock object, with nothing locked, rather than null.
    ASSERT_NE(lock, nullptr);
    EXPECT_FALSE(lock->PositionX());
    EXPECT_EQ(lock->PivotMode(), std::nullopt);
}

TEST_F(LockAxesTest, FlagIsLockedWhenAnyComponentLocksIt) {
    LockAxes* first = Make();
    LockAxes* second = Make();
    first->PositionX = true;
    second->RotationScreen = true;
    second->RectYZ = true;
    auto lock = LockAxes::Eval({first, second});
    EXPECT_TRUE(lock->PositionX());
    EXPECT_TRUE(lock->RotationScreen());
    EXPECT_TRUE(lock->RectYZ());
    EXPECT_FALSE(lock->PositionY());
    EXPECT_FALSE(lock->ScaleZ());
}

TEST_F(LockAxesTest, PivotOverridesNeedALockAndAgreement) {
    struct Side {
        bool lockMode;
        RuntimePivotMode mode;
        bool lockRotation;
        RuntimePivotRotation rotation;
    };
    struct Case {
        const char* name;
        Side first, second;
        std::optional<RuntimePivotMode> mode;
        std::optional<RuntimePivotRotation> rotation;
    };
    using M = RuntimePivotMode;
    using R = RuntimePivotRotation;
    // A component that does not lock still has a say through its value: Pivot locked against an
    // unlocked Center gives no override. In the last case both lock the mode as Custom and agree,
    // yet get none, while the rotations Local and Global cancel each other by differing.
    const Case cases[] = {
        {"nobody locks", {false, M::Pivot, false, R::Global}, {false, M::Pivot, false, R::Global}, {}, {}},
        {"one locks Pivot, other keeps Center", {true, M::Pivot, false, R::Local}, {false, M::Center, false, R::Local},
         {}, {}},
        {"one locks, both Pivot", {true, M::Pivot, true, R::Global}, {false, M::Pivot, false, R::Global}, M::Pivot,
         R::Global},
        {"both lock Center and Local", {true, M::Center, true, R::Local}, {true, M::Center, true, R::Local}, M::Center,
         R::Local},
        {"Custom never overrides", {true, M::Custom, false, R::Local}, {true, M::Custom, true, R::Global}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LockAxes* first = Make();
        LockAxes* second = Make();
        for (auto [component, side] : {std::pair{first, c.first}, std::pair{second, c.second}}) {
            // The switch and the value are separate fields, so a value is set even where the
            // switch is off.
            component->PivotMode = side.lockMode;
            component->PivotModeValue = side.mode;
            component->PivotRotation = side.lockRotation;
            component->PivotRotationValue = side.rotation;
        }
        // Components of earlier cases remain in the scene; Eval is given just the two of this
        // case.
        auto lock = LockAxes::Eval({first, second});
        EXPECT_EQ(lock->PivotMode(), c.mode);
        EXPECT_EQ(lock->PivotRotation(), c.rotation);
    }
}

TEST_F(LockAxesTest, ResetClearsEverything) {
    LockAxes* component = Make();
    component->ScaleY = true;
    component->PivotMode = true;
    component->PivotModeValue = RuntimePivotMode::Pivot;
    component->PivotRotationValue = RuntimePivotRotation::Global;
    component->Reset();
    EXPECT_FALSE(component->ScaleY);
    EXPECT_FALSE(component->PivotMode);
    // Reset also returns the stored values to Center and Local. The rotation value is reset
    // although its switch was never on.
    EXPECT_EQ(component->PivotModeValue, RuntimePivotMode::Center);
    EXPECT_EQ(component->PivotRotationValue, RuntimePivotRotation::Local);
}

} // namespace
} // namespace fig::editor
