/*
 * Drives position handles in a scene through simulated pointer, keys and touches, and checks where
 * the target object ends up. A test makes a target and a handle on it, aims the pointer at a world
 * point, lets frames pass so that the handle settles and sees the pointer, then presses, moves and
 * releases. Undo is called after several of the drags to show that one step brings the start back.
 * The second fixture adds two cubes for snapping one object's points onto another's.
 */
#include <gtest/gtest.h>

#include "editor/handles/PositionHandle.h"
#include "editor/handles/PositionHandleInput.h"
#include <memory>
#include <vector>

#include "editor/model/ExposeToEditor.h"
#include "editor/model/LockAxes.h"
#include "platform/core/Destroy.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/PrimitiveMesh.h"
#include "tests/editor/handles/CameraHandleFixture.h"

namespace fig::editor::test {
namespace {

// Holds the drag shared by the tests. Its ASSERT checks end only the helper when they fail; the
// calling test carries on and reports its own failures as well.
class PositionHandleTest : public CameraHandleTest {
protected:
    // Grabs the X arrow 60 % out, drags the pointer to the screen image of `to`, and drops.
    void DragXArrow(PositionHandle* handle, const Vector3& to, int frames = 1) {
        // The handle's length in the world depends on where it stands in the view, so the grab
        // point is taken as a share of that length and not as a fixed distance.
        const Vector3 from = handle->Position() + Vector3::Right * (0.6f * HandleLength(handle->Position()));
        PointAt(from);
        Frame(); // the handle settles on its target
        Frame(); // the hit tester sees the pointer on the arrow
        ASSERT_EQ(handle->SelectedAxis(), RuntimeHandleAxis::X);
        Press();
        ASSERT_TRUE(handle->IsDragging());
        for (int i = 1; i <= frames; ++i) {
            // The pointer goes in equal parts and ends on `to` in the last frame: with two frames
            // it stops halfway first. With the default of one frame the whole way is a single
            // movement, which matters where a frame's movement counts as a length or gives at most
            // one step.
            PointAt(from + (to - from) * (float(i) / float(frames)));
            Frame();
        }
        Release();
    }
};

TEST_F(PositionHandleTest, ArrowDraggedDiagonallyMovesAlongItsAxisByTheWholeMovement) {
    Transform* a = MakeObject("A", Vector3::Zero);
    auto* handle = MakeCameraHandle<PositionHandle>("Handle", a);
    EXPECT_TRUE(handle->GetComponent<PositionHandleInput>()) << "the handle brings its own input";
    // The drag starts at this distance on the arrow, so a goal of (s + 0.3, 0.4, 0) means a
    // pointer movement of just (0.3, 0.4, 0).
    const float s = 0.6f * HandleLength(Vector3::Zero);

    DragXArrow(handle, Vector3(s + 0.3f, 0.4f, 0));
    EXPECT_NEAR(a->Position().x, 0.5f, 1e-3f) << "the length of (0.3, 0.4) along +X";
    EXPECT_NEAR(a->Position().y, 0, 1e-5f);
    EXPECT_NEAR(a->Position().z, 0, 1e-5f);

    kuv->undo.Undo();
    EXPECT_EQ(a->Position(), Vector3::Zero);
}

TEST_F(PositionHandleTest, TouchBeginningOnTheArrowGrabsItInThatFrame) {
    Transform* a = MakeObject("A", Vector3(0.5f, 0.25f, 0));
    auto* handle = MakeCameraHandle<PositionHandle>("Handle", a);
    const float s = 0.6f * HandleLength(a->Position());
    PointAt(a->Position() + Vector3(s, 0, 0));
    // The touch is reported before the press and no frame is run after aiming, so the handle has
    // to find the arrow under the finger by itself. DragXArrow lets two frames pass for that.
    kuv->touches.count = 1;
    Press();
    EXPECT_TRUE(handle->IsDragging()) << "no earlier frame hovered the arrow";
    EXPECT_EQ(handle->SelectedAxis(), RuntimeHandleAxis::X);
    PointAt(a->Position() + Vector3(s + 0.5f, 0, 0));
    Frame();
    kuv->touches.count = 0;
    Release();
    // The start at 0.5 plus a movement of 0.5 along the arrow.
    EXPECT_NEAR(a->Position().x, 1.0f, 1e-3f);
}

TEST_F(PositionHandleTest, LockedAxisDoesNotMove) {
    Transform* a = MakeObject("A", Vector3::Zero);
    // The lock is on the target before the handle is made for it.
    a->GetSceneObject()->AddComponent<LockAxes>()->PositionX = true;
    kuv->tools.SetPivotMode(RuntimePivotMode::Pivot);
    MakeCameraHandle<PositionHandle>("Handle", a);
    const float s = 0.6f * HandleLength(Vector3::Zero);
    // The drag is written out because DragXArrow insists that the arrow is selected and the drag
    // begins, which this test leaves open for a locked axis. Only the unmoved target counts.
    PointAt(Vector3(s, 0, 0));
    Frame();
    Press();
    PointAt(Vector3(s + 1, 0, 0));
    Frame();
    Release();
    EXPECT_EQ(a->Position(), Vector3::Zero);
}

TEST_F(PositionHandleTest, UnitSnappingStepsOnceTwoThirdsOfAStepGathered) {
    struct Case {
        float pointerMove;
        float expectedX;
    };
    // The pointer makes its whole way in one frame, so 1.2 gives one step, as 0.67 does, while 0.6
    // stays below two thirds of the step of 1.
    const Case cases[] = {{0.6f, 0}, {0.67f, 1}, {1.2f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointerMove);
        Transform* a = MakeObject("A", Vector3::Zero);
        auto* handle = MakeCameraHandle<PositionHandle>("Handle", a);
        const float s = 0.6f * HandleLength(Vector3::Zero);
        // Shift is held from before the press until after the drop, so the entire drag is
        // unit-snapped.
        kuv->input.Hold(KeyCode::LeftShift);
        DragXArrow(handle, Vector3(s + c.pointerMove, 0, 0));
        kuv->input.Release(KeyCode::LeftShift);
        EXPECT_NEAR(a->Position().x, c.expectedX, 1e-4f);
        // Each case builds its target and handle at the same place. Removing the old pair at once
        // keeps it from lying under the pointer of the next case.
        DestroyImmediate(handle->GetSceneObject());
        DestroyImmediate(a->GetSceneObject());
    }
}

TEST_F(PositionHandleTest, SnapToGridOnDropPutsTargetsOnTheNearestMultiple) {
    Transform* a = MakeObject("A", Vector3(0, 0.3f, 0.25f));
    auto* handle = MakeCameraHandle<PositionHandle>("Handle", a);
    handle->SetSnapToGrid(true);
    handle->SetSizeOfGrid(0.5f);
    const float s = 0.6f * HandleLength(a->Position());
    // The drag moves X alone, yet the drop snaps all three coordinates: 0.8 goes to 1.0, 0.3 to
    // 0.5 and 0.25 to 0.
    DragXArrow(handle, a->Position() + Vector3(s + 0.8f, 0, 0));
    EXPECT_NEAR(a->Position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(a->Position().y, 0.5f, 1e-4f);
    EXPECT_NEAR(a->Position().z, 0.0f, 1e-4f) << "0.25 is half a step: to the even multiple";
    // A single undo has to take back the drag and the snap on drop together.
    kuv->undo.Undo();
    EXPECT_EQ(a->Position(), Vector3(0, 0.3f, 0.25f)) << "undo restores the unsnapped start";
}

// The snap-to-ground key of the handle's input, held.
void HoldSnapToGround(PositionHandle* handle, FakeInput& input) {
    // The input component belongs to the handle, so the handle must exist before this is called.
    // The key stays down afterwards, through the drop of the drag that follows.
    handle->GetComponent<PositionHandleInput>()->SnapToGroundKey = KeyCode::G;
    input.Hold(KeyCode::G);
}

// A box collider whose top face is at `top`, tilted by `tilt` about Z.
void AddGround(float top, float tilt = 0) {
    SceneObject* ground = SceneObject::Create("Ground");
    ground->GetTransform()->SetRotation(Quaternion::AngleAxis(tilt, Vector3::Forward));
    auto* box = ground->AddComponent<BoxCollider>();
    box->SetSize(Vector3(20, 1, 20));
    // The box is 1 high, so its centre lies half a unit below the top: for a top at -2 it reaches
    // from -3 to -2. The object itself stays at the origin and turns about it, so a tilted top
    // face keeps the distance `top` from the origin, measured along its normal.
    box->SetCenter(Vector3(0, top - 0.5f, 0));
}

TEST_F(PositionHandleTest, SnapToGroundPutsTheTargetOnTheSurfaceBelowItsOwnCollider) {
    AddGround(-2);
    Transform* a = MakeObject("A", Vector3::Zero);
    auto* own = a->GetSceneObject()->AddComponent<BoxCollider>(); // hit first from above, and skipped
    own->SetSize(Vector3(0.5f, 0.5f, 0.5f));
    auto* handle = MakeCameraHandle<PositionHandle>("Handle", a);
    HoldSnapToGround(handle, kuv->input);
    const float s = 0.6f * HandleLength(Vector3::Zero);
    // The arrow moves the target by 0.5 along X; the change in Y comes from the snap to the ground
    // alone.
    DragXArrow(handle, Vector3(s + 0.5f, 0, 0));
    EXPECT_NEAR(a->Position().x, 0.5f, 1e-3f);
    EXPECT_NEAR(a->Position().y, -2, 1e-3f) << "the pivot on the ground's top face";
    EXPECT_EQ(handle->GetTransform()->Position(), a->Position());
    EXPECT_NEAR(Quaternion::Angle(a->Rotation(), Quaternion::Identity), 0, 1e-2f) << "a flat ground tilts nothing";

    kuv->undo.Undo();
    EXPECT_EQ(a->Position(), Vector3::Zero) << "undo restores the position before the drag";
}

TEST_F(PositionHandleTest, SnapToGroundTiltsTheTargetOntoASlope) {
    AddGround(-1, 20);
    Transform* a = MakeObject("A", Vector3::Zero);
    auto* handle = MakeCameraHandle<PositionHandle>("Handle", a);
    HoldSnapToGround(handle, kuv->input);
    const float s = 0.6f * HandleLength(Vector3::Zero);
    // The goal equals the grab point, so the pointer never moves: pressing and dropping with the
    // key held is enough to snap.
    DragXArrow(handle, Vector3(s, 0, 0));
    // The slope's up direction, about (-0.34, 0.94, 0). A point lies on the top face when its dot
    // product with this normal is -1, the top given to AddGround, which at x = 0 means y of about
    // -1.06.
    const Vector3 normal = Quaternion::AngleAxis(20, Vector3::Forward) * Vector3::Up;
    EXPECT_NEAR(Vector3::Dot(a->Rotation() * Vector3::Up, normal), 1, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(a->Position(), normal), -1, 1e-3f) << "on the slope's top face";
}

TEST_F(PositionHandleTest, DragBeyondTheFarPlaneIsRefused) {
    camera->SetFarClipPlane(20);
    Transform* a = MakeObject("A", Vector3::Zero);
    auto* handle = MakeCameraHandle<PositionHandle>("Handle", a);
    const float s = 0.6f * HandleLength(Vector3::Zero);
    // The move is made in one frame, so refusing that frame leaves the target exactly at its start
    // and not somewhere on the way.
    DragXArrow(handle, Vector3(s + 30, 0, 0));
    EXPECT_EQ(a->Position(), Vector3::Zero);
}

// A target cube at the origin and, at (3, 0, 0), an exposed cube with a collider whose bounds are
// set by hand to a box of side 2, so that its vertices and its box corners differ.
class PositionHandleSnappingTest : public PositionHandleTest {
protected:
    void SetUp() override {
        PositionHandleTest::SetUp();
        target = MakeObject("A", Vector3::Zero);
        AddCube(*target->GetSceneObject());
        // B is created inactive and switched on only when its mesh, collider and custom bounds are
        // in place, so it never becomes active half set up.
        SceneObject* other = SceneObject::Create("B", false);
        other->GetTransform()->SetPosition(Vector3(3, 0, 0));
        AddCube(*other);
        other->AddComponent<BoxCollider>();
        auto* exposed = other->AddComponent<ExposeToEditor>();
        exposed->BoundsType = BoundsType::Custom;
        exposed->CustomBounds = Bounds(Vector3::Zero, Vector3(2, 2, 2));
        other->SetActive(true);
        handle = MakeCameraHandle<PositionHandle>("Handle", target);
        Frame();
    }

    // The filter is given a raw pointer while the fixture owns the mesh. Growing the vector moves
    // the owning pointers but not the meshes, so the pointers handed out earlier stay valid.
    void AddCube(SceneObject& object) {
        meshes.push_back(PrimitiveMesh::Build(PrimitiveShape::Cube));
        object.AddComponent<MeshFilter>()->SetSharedMesh(meshes.back().get());
    }

    // The vertex-snapping key goes down for one frame (and stays held).
    void PressSnappingKey() {
        kuv->input.Press(KeyCode::V);
        Frame();
        kuv->input.NextFrame();
    }

    // With the snap point on `grab`, drags it to the pointer at `to`, settles a frame and drops.
    void DragSnapPoint(const Vector3& grab, const Vector3& to) {
        PointAt(grab);
        Frame();
        ASSERT_EQ(handle->Position(), grab) << "the snap point jumps to the target's point under the pointer";
        Press();
        ASSERT_TRUE(handle->IsDragging());
        // `to` need not be a snap point; being near one is what the snapping is tested with.
        PointAt(to);
        Frame();
        Frame(); // the targets follow the snapped handle
        Release();
    }

    std::vector<std::unique_ptr<Mesh>> meshes;
    Transform* target = nullptr;
    PositionHandle* handle = nullptr;
};

TEST_F(PositionHandleSnappingTest, SnapPointDraggedOntoAnotherObjectsPointCarriesTheTarget) {
    struct Case {
        SnappingMode mode;
        Vector3 expected; // the target's position: its corner (0.5, 0.5, -0.5) on B's point
    };
    // The target moves by the difference between the two points: (2.5, 0.5, -0.5) less (0.5, 0.5,
    // -0.5) is (2, 0, 0), and (2, 1, -1) less the same corner is (1.5, 0.5, -0.5).
    const Case cases[] = {
        {SnappingMode::Vertex, Vector3(2, 0, 0)},          // onto B's vertex (2.5, 0.5, -0.5)
        {SnappingMode::BoundingBox, Vector3(1.5f, 0.5f, -0.5f)}, // onto B's box corner (2, 1, -1)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        kuv->tools.SetSnappingMode(c.mode);
        // The cases share one target and handle, so the target is put back and a frame run for the
        // handle to follow before the key goes down again.
        target->SetPosition(Vector3::Zero);
        Frame();
        PressSnappingKey();
        ASSERT_TRUE(handle->IsInVertexSnappingMode());
        // The pointer goes to a place that is neither B's vertex nor its box corner, so only
        // snapping can produce the expected positions.
        DragSnapPoint(Vector3(0.5f, 0.5f, -0.5f), Vector3(2.6f, 0.4f, -0.5f));
        EXPECT_NEAR(Vector3::Distance(target->Position(), c.expected), 0, 1e-4f);
        kuv->undo.Undo();
        EXPECT_EQ(target->Position(), Vector3::Zero) << "undo puts the target back";
        kuv->input.Release(KeyCode::V);
        Frame();
        kuv->input.NextFrame();
    }
}

TEST_F(PositionHandleSnappingTest, SnapPointPressedAwayFromItStartsNoDrag) {
    PressSnappingKey();
    PointAt(Vector3(0.5f, 0.5f, -0.5f));
    Frame();
    // The pointer is kept in screen pixels, so it is shifted directly and not through PointAt. No
    // separate frame is run before the press, which would let the snap point follow the pointer.
    kuv->input.pointer += Vector3(11, 0, 0);
    Press();
    EXPECT_FALSE(handle->IsDragging()) << "11 pixels from the snap point";
}

TEST_F(PositionHandleSnappingTest, ReleasingTheKeyStopsSnapping) {
    PressSnappingKey();
    PointAt(Vector3(0.5f, 0.5f, -0.5f));
    Frame();
    // The snap point has to be away from the handle's own place first, or its return to zero below
    // would prove nothing.
    ASSERT_EQ(handle->Position(), Vector3(0.5f, 0.5f, -0.5f));

    kuv->input.Release(KeyCode::V);
    Frame();
    kuv->input.NextFrame();
    EXPECT_FALSE(handle->IsInVertexSnappingMode());
    EXPECT_EQ(handle->Position(), Vector3::Zero) << "the snap point is back on the handle";

    const float s = 0.6f * HandleLength(Vector3::Zero);
    // B is still in the scene during this drag, so a handle that went on snapping could be pulled
    // off the plain movement of 0.5.
    DragXArrow(handle, Vector3(s + 0.5f, 0, 0));
    EXPECT_NEAR(Vector3::Distance(target->Position(), Vector3(0.5f, 0, 0)), 0, 1e-3f)
        << "the arrow drags again, with no snapping onto B";
}

} // namespace
} // namespace fig::editor::test
