/*
 * Drags a scale handle with a simulated pointer and checks the target's local scale after the
 * drop. A test makes an object with a known scale, sets its locks and tool state, puts a handle on
 * it, and only then drags. A drag is a fixed sequence: point, two frames, press, move, one frame,
 * release. Moves along X are given in handle lengths, so the factor is 1 plus the signed length,
 * whatever the handle's size in the world. Tests that loop over cases destroy the handle and its
 * target after each case.
 */
#include <gtest/gtest.h>

#include "editor/handles/ScaleHandle.h"
#include "editor/model/LockAxes.h"
#include "platform/core/Destroy.h"
#include "platform/core/SceneObject.h"
#include "tests/editor/handles/CameraHandleFixture.h"

namespace fig::editor::test {
namespace {

// Compares to within 0.001, because the scale comes from a pointer move through screen coordinates
// and is not exact.
void ExpectScale(const Transform* t, const Vector3& expected) {
    EXPECT_NEAR(t->LocalScale().x, expected.x, 1e-3f);
    EXPECT_NEAR(t->LocalScale().y, expected.y, 1e-3f);
    EXPECT_NEAR(t->LocalScale().z, expected.z, 1e-3f);
}

class ScaleHandleTest : public CameraHandleTest {
protected:
    Transform* MakeScaled(const Vector3& scale) {
        Transform* t = MakeObject("A", Vector3::Zero);
        t->SetLocalScale(scale);
        return t;
    }

    // Grabs the handle with the pointer on `from`, moves it by `move` (world units on the z = 0
    // plane, which faces the camera), and drops.
    void Drag(ScaleHandle* handle, const Vector3& from, const Vector3& move, RuntimeHandleAxis expectedAxis) {
        PointAt(from);
        Frame(); // the handle settles on its target
        Frame(); // the hit tester sees the pointer on the handle
        // A failed ASSERT returns from this helper only; the calling test goes on to its own
        // checks and its clean-up.
        ASSERT_EQ(handle->SelectedAxis(), expectedAxis);
        Press();
        ASSERT_TRUE(handle->IsDragging());
        PointAt(from + move);
        Frame();
        Release();
        ASSERT_FALSE(handle->IsDragging());
    }

    void DragX(ScaleHandle* handle, const Vector3& moveInHandleLengths) {
        // The grab point at 0.6 of the length lies on the X arm, clear of the centre, where the
        // pointer would select Free. The move is multiplied by the same length, so (1, 0, 0) is
        // one whole handle.
        const float s = HandleLength(Vector3::Zero);
        Drag(handle, Vector3(0.6f * s, 0, 0), moveInHandleLengths * s, RuntimeHandleAxis::X);
    }

    // Every case puts its object at the origin, so a leftover handle would lie in the same place
    // as the next one. The handle goes first, while its target still exists.
    void CleanUp(ScaleHandle* handle, Transform* target) {
        DestroyImmediate(handle->GetSceneObject());
        DestroyImmediate(target->GetSceneObject());
    }
};

TEST_F(ScaleHandleTest, XHandleAddsItsMovementInHandleLengthsAlongX) {
    struct Case {
        const char* name;
        Vector3 move; // in handle lengths
        bool uniform;
        Vector3 expected;
    };
    // The diagonal move has length sqrt(0.09 + 0.16) = 0.5, so the factor is 1.5 and 2 becomes 3;
    // Y stays 2 although the pointer also moved up. Inward, 1 - 0.25 = 0.75 gives 1.5.
    const Case cases[] = {
        {"outward by one handle length doubles a scale of 2", {1, 0, 0}, false, {4, 2, 2}},
        {"diagonal: the whole length, signed by its X part", {0.3f, 0.4f, 0}, false, {3, 2, 2}},
        {"inward shrinks", {-0.25f, 0, 0}, false, {1.5f, 2, 2}},
        {"uniform: every axis by the same amount", {1, 0, 0}, true, {4, 4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* a = MakeScaled(Vector3(2, 2, 2));
        auto* handle = MakeCameraHandle<ScaleHandle>("Handle", a);
        handle->SetIsUniform(c.uniform);
        DragX(handle, c.move);
        ExpectScale(a, c.expected);
        EXPECT_EQ(handle->RoundedScale(), Vector3::One) << "the drawn handle returns to unit size";
        EXPECT_EQ(a->Position(), Vector3::Zero) << "scaling does not move the target";
        CleanUp(handle, a);
    }
}

TEST_F(ScaleHandleTest, UndoRestoresTheScaleAndRedoReappliesIt) {
    Transform* a = MakeScaled(Vector3(2, 2, 2));
    auto* handle = MakeCameraHandle<ScaleHandle>("Handle", a);
    DragX(handle, Vector3(1, 0, 0));
    ExpectScale(a, Vector3(4, 2, 2));
    // One Undo takes back the whole drag. The recorded scale returns exactly, so this comparison
    // needs no tolerance.
    kuv->undo.Undo();
    EXPECT_EQ(a->LocalScale(), Vector3(2, 2, 2));
    kuv->undo.Redo();
    ExpectScale(a, Vector3(4, 2, 2));
}

TEST_F(ScaleHandleTest, CentreDragOfAQuarterOfTheLargerWindowSideDoublesEveryUnlockedAxisAndTheViewAxisIsLocked) {
    struct Case {
        const char* name;
        bool lockY;
        Vector3 expected;
    };
    // The camera looks straight along the handle's Z, which locks scale Z as the axis facing the viewer.
    const Case cases[] = {{"view lock only", false, {2, 2, 1}}, {"Y locked too", true, {2, 1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* a = MakeScaled(Vector3::One);
        if (c.lockY) a->GetSceneObject()->AddComponent<LockAxes>()->ScaleY = true;
        kuv->tools.SetPivotMode(RuntimePivotMode::Pivot);
        auto* handle = MakeCameraHandle<ScaleHandle>("Handle", a);
        PointAt(Vector3::Zero);
        Frame();
        Frame();
        ASSERT_EQ(handle->SelectedAxis(), RuntimeHandleAxis::Free);
        Press();
        ASSERT_TRUE(handle->IsDragging());
        // This offset is in pixels, not world units: 240 of the 960 on the larger side is a
        // quarter, which takes the factor from 1 to 2.
        kuv->input.pointer += Vector3(0.25f * 960, 0, 0); // the window is 540 x 960
        Frame();
        Release();
        ExpectScale(a, c.expected);
        CleanUp(handle, a);
    }
}

TEST_F(ScaleHandleTest, LockedAxisIsLeftOutOfTheFactor) {
    Transform* a = MakeScaled(Vector3(2, 2, 2));
    a->GetSceneObject()->AddComponent<LockAxes>()->ScaleX = true;
    kuv->tools.SetPivotMode(RuntimePivotMode::Pivot);
    auto* handle = MakeCameraHandle<ScaleHandle>("Handle", a);
    // The locked arm can still be grabbed: DragX requires X to be selected and the drag to start.
    // The move just has no effect on the scale.
    DragX(handle, Vector3(1, 0, 0));
    EXPECT_EQ(a->LocalScale(), Vector3(2, 2, 2));
}

TEST_F(ScaleHandleTest, UnitSnappingStepsTheFactorOrTwiceTheStepOfTheAbsoluteScale) {
    struct Case {
        const char* name;
        bool absolute;
        Vector3 expected;
    };
    // A factor of 1.27 on a scale of 1: relative snaps the factor to 0.1, absolute the scale to 0.2.
    const Case cases[] = {{"relative", false, {1.3f, 1, 1}}, {"absolute", true, {1.2f, 1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* a = MakeScaled(Vector3::One);
        auto* handle = MakeCameraHandle<ScaleHandle>("Handle", a);
        handle->AbsoluteGrid = c.absolute;
        // Snapping is on while Left Shift is held, so the key stays down from before the grab
        // until after the drop. The value 1.27 lies nearest to 1.3 in steps of 0.1 and to 1.2 in
        // steps of 0.2.
        kuv->input.Hold(KeyCode::LeftShift);
        DragX(handle, Vector3(0.27f, 0, 0));
        kuv->input.Release(KeyCode::LeftShift);
        ExpectScale(a, c.expected);
        CleanUp(handle, a);
    }
}

TEST_F(ScaleHandleTest, MinScaleBoundsTheResultFromBelow) {
    Transform* a = MakeScaled(Vector3::One);
    auto* handle = MakeCameraHandle<ScaleHandle>("Handle", a);
    handle->MinScale = Vector3(0.1f, 0.1f, 0.1f);
    DragX(handle, Vector3(-2, 0, 0)); // the factor goes to -1
    // Unbounded, X would become 1 * -1 = -1, a mirrored object; it stops at 0.1 instead. Y and Z
    // are above their bounds and keep 1.
    ExpectScale(a, Vector3(0.1f, 1, 1));
}

} // namespace
} // namespace fig::editor::test
