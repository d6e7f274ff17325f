#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <memory>
#include <utility>

#include "editor/handles/RotationHandle.h"
#include "editor/model/ExposeToEditor.h"
#include "platform/core/Destroy.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Mathf.h"
#include "tests/editor/handles/CameraHandleFixture.h"

namespace fig::editor::test {
namespace {

// The camera looks along +z at the origin, so the X ring is seen edge-on as a vertical line and
// moving the pointer up turns about +X.
class RotationHandleTest : public CameraHandleTest {
protected:
    // Grabs the X ring half-way up its screen image and presses.
    void GrabXRing(RotationHandle* handle) {
        m_pointer = handle->Position() + Vector3::Up * (0.5f * HandleLength(handle->Position()));
        PointAt(m_pointer);
        Frame(); // the handle settles on its target
        Frame(); // the hit tester sees the pointer on the ring
        ASSERT_EQ(handle->SelectedAxis(), RuntimeHandleAxis::X);
        Press();
        ASSERT_TRUE(handle->IsDragging());
    }

    // Moves the pointer up by `pixels` and runs a frame.
    void MoveUp(float pixels) {
        kuv->input.pointer.y += pixels;
        Frame();
    }

    static float TurnAboutX(const Transform& t) {
        const Quaternion r = t.Rotation();
        return 2.0f * std::atan2(r.x, r.w) * Mathf::Rad2Deg;
    }

    Vector3 m_pointer;
};

TEST_F(RotationHandleTest, XRingWithUnitSnappingTurnsInWholeStepsOnceAStepGathered) {
    Transform* a = MakeObject("A", Vector3::Zero);
    auto* handle = MakeCameraHandle<RotationHandle>("Handle", a);
    kuv->input.Hold(KeyCode::LeftShift);
    GrabXRing(handle);
    // 10 pixels are 5° at the default speed: nothing turns until 15° have gathered, then 15° at once
    // and the gathering starts again.
    const float expected[] = {0, 0, 15, 15, 15, 30};
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        MoveUp(10);
        EXPECT_NEAR(TurnAboutX(*a), expected[i], 1e-3f);
        EXPECT_NEAR(a->Rotation().y, 0, 1e-6f);
        EXPECT_NEAR(a->Rotation().z, 0, 1e-6f);
    }
    Release();
    kuv->input.Release(KeyCode::LeftShift);
    EXPECT_NEAR(TurnAboutX(*a), 30, 1e-3f);
    kuv->undo.Undo();
    EXPECT_EQ(a->Rotation(), Quaternion::Identity);
}

TEST_F(RotationHandleTest, XRingWithoutSnappingFollowsThePointerAndHonoursTheLock) {
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "rotation X locked" : "free");
        Transform* a = MakeObject("A", Vector3::Zero);
        auto* handle = MakeCameraHandle<RotationHandle>("Handle", a);
        if (locked) {
            auto lock = std::make_shared<LockObject>();
            lock->OwnFlags().RotationX = true;
            handle->SetSharedLockObject(lock);
        }
        GrabXRing(handle);
        MoveUp(7);
        MoveUp(7);
        Release();
        EXPECT_NEAR(TurnAboutX(*a), locked ? 0.0f : 7.0f, 1e-3f);
        DestroyImmediate(handle->GetSceneObject());
        DestroyImmediate(a->GetSceneObject());
    }
}

TEST_F(RotationHandleTest, TwoFullTurnsKeep720DegreesInTheEulerAngles) {
    // Targets about a common centre take their turn from the centre's children after the handle's
    // step, so their angles are gathered a frame late and on the drop.
    for (const bool commonCentre : {false, true}) {
        SCOPED_TRACE(commonCentre ? "two targets about their common centre" : "one target");
        Transform* a = MakeObject("A", Vector3(0, commonCentre ? 1.0f : 0.0f, 0));
        auto* exposed = a->GetSceneObject()->AddComponent<ExposeToEditor>();
        Transform* b = MakeObject("B", Vector3(0, -1, 0));
        b->GetSceneObject()->AddComponent<ExposeToEditor>();
        auto* handle = MakeCameraHandle<RotationHandle>("Handle", a);
        if (commonCentre) handle->SetTargets({a, b});
        handle->YSpeed = 9; // 90° per 10 pixels, below half a turn per frame
        GrabXRing(handle);
        for (int i = 0; i < 8; ++i) MoveUp(10);
        EXPECT_NEAR(exposed->GetLocalEulerAngles(false).x, commonCentre ? 630 : 720, 1e-2f) << "during the drag";
        Release();
        EXPECT_NEAR(exposed->LocalEuler().x, 720, 1e-2f) << "after the drop";
        EXPECT_LT(Quaternion::Angle(a->Rotation(), Quaternion::Identity), 0.05f);
        DestroyImmediate(handle->GetSceneObject());
        DestroyImmediate(a->GetSceneObject());
        DestroyImmediate(b->GetSceneObject());
    }
}

TEST_F(RotationHandleTest, TwoTargetsTurnAboutTheirCommonCentreAndOneUndoRestoresBoth) {
    Transform* a = MakeObject("A", Vector3(0, 1, 0));
    Transform* b = MakeObject("B", Vector3(0, -1, 0));
    auto* exposedA = a->GetSceneObject()->AddComponent<ExposeToEditor>();
    b->GetSceneObject()->AddComponent<ExposeToEditor>();
    auto* handle = MakeCameraHandle<RotationHandle>("Handle", a);
    handle->SetTargets({a, b});
    ASSERT_TRUE(handle->CommonCenter());
    handle->YSpeed = 9;
    GrabXRing(handle);
    MoveUp(10); // a quarter turn about the centre, X pointing right
    Release();

    for (auto [t, z] : {std::pair{a, 1.0f}, std::pair{b, -1.0f}}) {
        SCOPED_TRACE(t->GetSceneObject()->Name());
        EXPECT_NEAR(t->Position().y, 0, 1e-4f);
        EXPECT_NEAR(t->Position().z, z, 1e-4f);
        EXPECT_NEAR(TurnAboutX(*t), 90, 1e-2f) << "the drop keeps the turn";
    }
    EXPECT_NEAR(exposedA->LocalEuler().x, 90, 1e-2f);

    kuv->undo.Undo();
    EXPECT_EQ(a->Position(), Vector3(0, 1, 0));
    EXPECT_EQ(b->Position(), Vector3(0, -1, 0));
    EXPECT_LT(Quaternion::Angle(a->Rotation(), Quaternion::Identity), 1e-3f);
    EXPECT_LT(Quaternion::Angle(b->Rotation(), Quaternion::Identity), 1e-3f);
}

} // namespace
} // namespace fig::editor::test
