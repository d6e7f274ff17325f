// The scene component with the gizmo and the grid it finds among its children: a swing locks the
// navigation and leaves the camera's pose as the new target, the projection switch goes through the
// gizmo, and the grid fades by the camera's situation.
#include <gtest/gtest.h>

#include <cmath>

#include "editor/scene/RuntimeSceneComponent.h"
#include "editor/scene/SceneGizmo.h"
#include "editor/scene/SceneGrid.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "tests/editor/scene/GizmoPointer.h"
#include "tests/editor/scene/SelectionFixture.h"

namespace fig::editor::test {
namespace {

constexpr float Tolerance = 1e-3f;
constexpr float FrameTime = 0.02f;

class SceneViewGizmoTest : public SelectionTest {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        Screen::SetSize(540, 960);
        SceneObject* object = SceneObject::Create("Scene View", false);
        SceneObject* gizmoObject = AddChild(object, "SceneGizmo");
        gizmoObject->AddComponent<Camera>();
        gizmo = gizmoObject->AddComponent<SceneGizmo>();
        grid = AddChild(object, "Grid")->AddComponent<SceneGrid>();
        scene = object->AddComponent<RuntimeSceneComponent>();
        scene->SetWindow(window);
        object->SetActive(true);
        Frames(2);
    }
    void TearDown() override {
        EXPECT_EQ(LogCount(LogType::Exception), 0u) << "a component threw";
        SelectionTest::TearDown();
    }

    static SceneObject* AddChild(SceneObject* parent, const char* name) {
        SceneObject* child = SceneObject::Create(name);
        child->GetTransform()->SetParent(parent->GetTransform(), false);
        return child;
    }
    // Hovers the part for a frame, then releases the primary button over it for one.
    void ClickBox(SceneGizmo::HitBox box) {
        kuv->input.pointer = GizmoBoxScreenPoint(*gizmo, box);
        Frames(1);
        kuv->input.pointerUp0 = true;
        Frames(1);
        kuv->input.pointerUp0 = false;
    }
    Transform* CameraTransform() const { return camera->GetTransform(); }

    RuntimeSceneComponent* scene = nullptr;
    SceneGizmo* gizmo = nullptr;
    SceneGrid* grid = nullptr;
};

TEST_F(SceneViewGizmoTest, TheGizmoAndTheGridAmongTheChildrenAreTakenAndShownByTheFlag) {
    EXPECT_EQ(scene->SceneGizmo(), gizmo);
    EXPECT_EQ(gizmo->Window(), window);
    EXPECT_EQ(gizmo->Pivot(), scene->PivotTransform()) << "the gizmo swings about the scene's pivot";
    EXPECT_EQ(grid->Window(), window);
    EXPECT_TRUE(scene->IsSceneGizmoEnabled());
    scene->SetIsSceneGizmoEnabled(false);
    EXPECT_FALSE(scene->IsSceneGizmoEnabled());
    EXPECT_FALSE(gizmo->GetSceneObject()->ActiveSelf());
    scene->SetIsSceneGizmoEnabled(true);
    EXPECT_TRUE(gizmo->GetSceneObject()->ActiveSelf());
}

TEST_F(SceneViewGizmoTest, ClickingTheUpConeSwingsOverThePivotWhileNavigationIsLocked) {
    const float distance = Vector3::Distance(CameraTransform()->Position(), scene->Pivot());
    ClickBox(SceneGizmo::HitBox::Up);
    ASSERT_TRUE(gizmo->IsSwinging());

    Frames(8);
    const Vector3 position = CameraTransform()->Position();
    const Quaternion rotation = CameraTransform()->Rotation();
    scene->Orbit(40, 25, 0);
    scene->Zoom(0.5f, Quaternion::Identity);
    scene->FreeMove(Vector2(10, 10), Vector3(1, 1, 1), 1);
    EXPECT_EQ(CameraTransform()->Position(), position) << "locked during the swing";
    EXPECT_EQ(CameraTransform()->Rotation(), rotation);
    EXPECT_NEAR(Vector3::Distance(position, scene->Pivot()), distance, Tolerance);

    Frames(13); // past 0.4 s
    ASSERT_FALSE(gizmo->IsSwinging());
    const Vector3 above = scene->Pivot() + Vector3::Up * distance;
    EXPECT_NEAR(Vector3::Distance(CameraTransform()->Position(), above), 0, Tolerance);
    EXPECT_NEAR(Vector3::Dot(CameraTransform()->Forward(), Vector3::Down), 1, 1e-5f);
    EXPECT_NEAR(scene->OrbitDistance(), distance, Tolerance);
    EXPECT_NEAR(Vector3::Distance(scene->TargetPosition(), CameraTransform()->Position()), 0, Tolerance);
    EXPECT_NEAR(Vector3::Distance(scene->SecondaryPivot(), scene->Pivot()), 0, Tolerance);

    // Unlocked, and navigation starts from the new pose: a dolly moves straight down.
    scene->Orbit(0, 0, 0.1f);
    EXPECT_NEAR(Vector3::Distance(CameraTransform()->Position(), scene->Pivot()), distance - 1, Tolerance);
    EXPECT_NEAR(Vector3::Dot(CameraTransform()->Forward(), Vector3::Down), 1, 1e-5f);
}

TEST_F(SceneViewGizmoTest, TwoClicksOnTheCentreBoxReturnToTheFirstProjection) {
    ASSERT_FALSE(camera->Orthographic());
    const float distance = Vector3::Distance(CameraTransform()->Position(), scene->Pivot());
    ClickBox(SceneGizmo::HitBox::Centre);
    EXPECT_TRUE(camera->Orthographic());
    EXPECT_TRUE(scene->IsOrthographic());
    // The orthographic view shows what the perspective one showed at the pivot.
    EXPECT_NEAR(camera->OrthographicSize(), distance * std::sin(camera->FieldOfView() * 3.14159265f / 360), Tolerance);
    ClickBox(SceneGizmo::HitBox::Centre);
    EXPECT_FALSE(camera->Orthographic());
    EXPECT_FALSE(gizmo->IsOrthographic());

    // Switching through the component goes through the gizmo, so both cameras follow.
    scene->SetIsOrthographic(true);
    EXPECT_TRUE(camera->Orthographic());
    EXPECT_TRUE(gizmo->GizmoCamera()->Orthographic());
}

TEST_F(SceneViewGizmoTest, ThePerspectiveGridFadesNearItsHeightAndReturnsAway) {
    // The camera starts level with the grid (y 0): seen edge-on, it fades fast.
    grid->SetAlpha(1);
    Frames(1);
    EXPECT_NEAR(grid->Alpha(), 1 - 25 * FrameTime, Tolerance);
    Frames(2);
    EXPECT_EQ(grid->Alpha(), 0.0f);

    scene->SetCameraPosition(Vector3(0, 5, -10));
    Frames(1);
    EXPECT_NEAR(grid->Alpha(), 5 * FrameTime, Tolerance);
    Frames(20);
    EXPECT_EQ(grid->Alpha(), 1.0f);
}

TEST_F(SceneViewGizmoTest, TheOrthographicGridFacesTheViewAndReappearsOnlyOnceTheViewIsStill) {
    scene->SetIsOrthographic(true);
    grid->SetAlpha(0);
    Frames(1); // the camera looks along +z: the grid stands up to face it
    EXPECT_TRUE(grid->GetTransform()->Rotation() == Quaternion::Euler(90, 0, 0));
    Frames(1);
    const float still = grid->Alpha();
    EXPECT_NEAR(still, 5 * FrameTime, Tolerance);

    CameraTransform()->SetPosition(CameraTransform()->Position() + Vector3(1, 0, 0));
    Frames(1);
    EXPECT_EQ(grid->Alpha(), still) << "held while the camera moves";

    // A swing hides it at once and holds it until the view is still again.
    ClickBox(SceneGizmo::HitBox::Up);
    ASSERT_TRUE(gizmo->IsSwinging());
    EXPECT_EQ(grid->Alpha(), 0.0f);
    Frames(25);
    ASSERT_FALSE(gizmo->IsSwinging());
    EXPECT_TRUE(grid->GetTransform()->Rotation() == Quaternion::Identity) << "flat under a camera looking down";
    EXPECT_GT(grid->Alpha(), 0.0f);

    // Back to perspective level with the grid: flat, and hidden while seen edge-on.
    scene->SetCameraPositionAndPivot(Vector3(0, 0, -10), Vector3::Zero);
    scene->SetIsOrthographic(false);
    EXPECT_TRUE(grid->GetTransform()->Rotation() == Quaternion::Identity);
    EXPECT_EQ(grid->Alpha(), 0.0f);
}

} // namespace
} // namespace fig::editor::test
