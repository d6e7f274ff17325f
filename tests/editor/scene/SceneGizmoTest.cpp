// SceneGizmo and SceneGizmoInput: the widget's placement, hovering and clicking its parts through
// the editor input, the swing about the pivot and the projection switch.
#include <gtest/gtest.h>

#include "editor/scene/SceneGizmo.h"
#include "editor/scene/SceneGizmoInput.h"
#include "editor/graphics/RuntimeHandlesComponent.h"
#include "platform/core/Destroy.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/editor/scene/SelectionFixture.h"

namespace fig::editor::test {

namespace {

constexpr Vector2 kWindow{540, 960};

// Builds a gizmo with a pivot and a projection button, and counts its events. Tests steer it
// through the editor's fake input: point at a box, run a frame so that the hover is noticed, then
// release to click.
class SceneGizmoTest : public SelectionTest {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        Screen::SetSize(int(kWindow.x), int(kWindow.y));
        pivot = SceneObject::Create("Pivot")->GetTransform();
        // Created inactive so that the window, pivot and button are assigned before the gizmo
        // first becomes active. The button is likewise completed with its label before it is
        // activated.
        SceneObject* object = SceneObject::Create("SceneGizmo", false);
        object->AddComponent<Camera>();
        gizmo = object->AddComponent<SceneGizmo>();
        gizmo->SetWindow(window);
        gizmo->SetPivot(pivot);
        SceneObject* button = SceneObject::Create("Projection", false);
        SceneObject* label = SceneObject::Create("Text");
        label->GetTransform()->SetParent(button->GetTransform(), false);
        // The text sits on a child of the button; the tests read it to see which projection the
        // gizmo announces.
        caption = label->AddComponent<Text>();
        gizmo->SetBtnProjection(button->AddComponent<Button>());
        button->SetActive(true);
        object->SetActive(true);
        // The counters start after activation, so they cover what happens from here on.
        gizmo->OrientationChanging().Add([this] { ++changing; });
        gizmo->OrientationChanged().Add([this] { ++changed; });
        gizmo->ProjectionChanged().Add([this] { ++projectionChanged; });
        Frames(2);
    }
    void TearDown() override {
        // An exception in a component shows up as a log entry, so this makes any test of the
        // fixture fail when one was logged, even if its own checks passed.
        EXPECT_EQ(LogCount(LogType::Exception), 0u) << "a component threw";
        SelectionTest::TearDown();
    }

    // Puts the pointer on the screen image of a hit box's centre.
    void PointAtBox(SceneGizmo::HitBox box) {
        const BoxCollider* collider = gizmo->Collider(box);
        const Vector3 world = collider->GetTransform()->TransformPoint(collider->Center());
        const Vector3 view = gizmo->GizmoCamera()->WorldToScreenPoint(world);
        const Rect rect = gizmo->ViewRect();
        kuv->input.pointer = Vector3(view.x + rect.x, view.y + rect.y, 0);
    }
    // One frame with the primary button released.
    void Release() {
        kuv->input.pointerUp0 = true;
        Frames(1);
        kuv->input.pointerUp0 = false;
    }
    bool GizmoHoldsTool() const { return kuv->tools.ActiveTool().Get() == gizmo; }

    SceneGizmo* gizmo = nullptr;
    Transform* pivot = nullptr;
    Text* caption = nullptr;
    int changing = 0, changed = 0, projectionChanged = 0;
};

TEST_F(SceneGizmoTest, ClickingTheUpConeSwingsTheCameraOverThePivotKeepingItsDistance) {
    pivot->SetPosition(Vector3(2, 1, 0)); // off the camera's line of sight
    // With the camera at (0, 0, -10) this is the root of 105, about 10.25, so the swing should end
    // near (2, 11.25, 0).
    const float distance = (camera->GetTransform()->Position() - pivot->Position()).Magnitude();
    PointAtBox(SceneGizmo::HitBox::Up);
    Frames(1);
    ASSERT_EQ(gizmo->SelectedAxis(), Vector3::Up);
    EXPECT_TRUE(GizmoHoldsTool());

    Release();
    EXPECT_EQ(changing, 1);
    EXPECT_TRUE(gizmo->IsSwinging());
    Transform* cam = camera->GetTransform();
    // Halfway through 0.4 s: on the way, at the same distance, nothing ended yet.
    Frames(9);
    EXPECT_NEAR((cam->Position() - pivot->Position()).Magnitude(), distance, 1e-3f);
    // Above the pivot's height of 1 after starting at 0, so the camera has really left its
    // starting place.
    EXPECT_GT(cam->Position().y, 1.5f);
    EXPECT_LT(cam->Position().y, 1 + distance - 0.01f); // not yet straight above
    EXPECT_EQ(changed, 0);

    Frames(12); // 0.42 s: the last step lands on the first frame at or past 0.4 s
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(changing, 1);
    EXPECT_FALSE(gizmo->IsSwinging());
    EXPECT_NEAR(cam->Position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(cam->Position().y, 1.0f + distance, 1e-3f);
    EXPECT_NEAR(cam->Position().z, 0.0f, 1e-3f);
    // The camera sits above the pivot and looks straight down at it: clicking a cone makes the
    // view face against that cone's axis.
    EXPECT_NEAR(Vector3::Dot(cam->Forward(), Vector3::Down), 1.0f, 1e-5f);
    // The gizmo camera turned with it.
    EXPECT_TRUE(gizmo->GizmoCamera()->GetTransform()->Rotation() == cam->Rotation());
}

// The first swing is interrupted after a few frames. Both requests together must raise one start
// and one end event, so listeners see a single change of orientation.
TEST_F(SceneGizmoTest, ASecondClickDuringASwingRestartsItWithoutASecondChanging) {
    PointAtBox(SceneGizmo::HitBox::Up);
    Frames(1);
    Release();
    Frames(3);
    // Takes the direction to look along, not the side to look from: passing Right ends with the
    // camera's forward at Right, while the clicked Up cone ends looking down.
    gizmo->ChangeOrientation(Vector3::Right);
    // At 0.02 s a frame this is 0.5 s, enough for a full swing of 0.4 s counted from the restart.
    Frames(25);
    EXPECT_EQ(changing, 1);
    EXPECT_EQ(changed, 1);
    EXPECT_NEAR(Vector3::Dot(camera->GetTransform()->Forward(), Vector3::Right), 1.0f, 1e-5f);
    EXPECT_NEAR((camera->GetTransform()->Position() - pivot->Position()).Magnitude(), 10.0f, 1e-3f);
}

TEST_F(SceneGizmoTest, TwoClicksOnTheCentreBoxReturnToTheFirstProjection) {
    ASSERT_FALSE(camera->Orthographic());
    PointAtBox(SceneGizmo::HitBox::Centre);
    Frames(1);
    // The centre box has no axis of its own and is reported as (1, 1, 1).
    ASSERT_EQ(gizmo->SelectedAxis(), Vector3::One);

    Release();
    // One click must change the scene camera, the gizmo's own state and the caption together, and
    // raise one event.
    EXPECT_TRUE(camera->Orthographic());
    EXPECT_TRUE(gizmo->IsOrthographic());
    EXPECT_EQ(caption->GetText(), "Ortho");
    EXPECT_EQ(projectionChanged, 1);

    // Hovering is worked out afresh in the new projection before the second release, since that
    // release acts on whatever is hovered.
    Frames(1);
    ASSERT_EQ(gizmo->SelectedAxis(), Vector3::One) << "still hovered in the orthographic view";
    Release();
    EXPECT_FALSE(camera->Orthographic());
    EXPECT_FALSE(gizmo->IsOrthographic());
    EXPECT_EQ(caption->GetText(), "Persp");
    EXPECT_EQ(projectionChanged, 2);

    // The button switches too; leaving the widget gives the active tool back.
    gizmo->BtnProjection()->onClick.Invoke();
    EXPECT_TRUE(camera->Orthographic());
    EXPECT_EQ(caption->GetText(), "Ortho");
    PointAtEmptySpace();
    Frames(1);
    EXPECT_EQ(gizmo->SelectedAxis(), Vector3::Zero);
    EXPECT_FALSE(GizmoHoldsTool());
}

// Pointing at the widget is enough to hover it, but the click also needs its window to be the
// active one.
TEST_F(SceneGizmoTest, AReleaseClicksOnlyWhenTheSceneWindowIsActive) {
    struct Case {
        const char* name;
        bool windowActive;
        bool clicks;
    };
    const Case cases[] = {{"active window", true, true}, {"inactive window under the pointer", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case leaves the projection switched, so each case compares with its own
        // starting value instead of a fixed one.
        const bool before = camera->Orthographic();
        // Set again for each case, because the inactive case clears it.
        kuv->window = window;
        PointAtBox(SceneGizmo::HitBox::Centre);
        Frames(1);
        ASSERT_EQ(gizmo->SelectedAxis(), Vector3::One);
        // Cleared only after the hover is confirmed, so the missing click can't be blamed on a
        // missed box.
        if (!c.windowActive) kuv->window = {};
        Release();
        EXPECT_EQ(camera->Orthographic() != before, c.clicks);
    }
}

TEST_F(SceneGizmoTest, ResizingKeepsTheWidgetInTheTopRightCorner) {
    struct Case {
        Vector2 window;
        float scale;
    };
    // The last case is a small window with a large widget: 192 pixels wide in 320 by 240, which
    // puts its corner at (128, 48).
    const Case cases[] = {{{540, 960}, 1}, {{800, 600}, 1}, {{800, 600}, 1.5f}, {{320, 240}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.x << " x " << c.window.y << " at scale " << c.scale);
        Screen::SetSize(int(c.window.x), int(c.window.y));
        // The camera's pixel rectangle is set along with the screen size, so that both describe
        // the same window before the frame runs.
        camera->SetPixelRect(Rect(0, 0, c.window.x, c.window.y));
        gizmo->Appearance()->SetSceneGizmoScale(c.scale);
        Frames(1);
        // The widget is 96 pixels square at scale 1. At 1.5 in an 800 by 600 window it is 144,
        // with its lower left corner at (656, 456).
        const float s = 96 * c.scale;
        const Rect rect = gizmo->ViewRect();
        EXPECT_FLOAT_EQ(rect.x, c.window.x - s);
        EXPECT_FLOAT_EQ(rect.y, c.window.y - s);
        EXPECT_FLOAT_EQ(rect.width, s);
        EXPECT_FLOAT_EQ(rect.height, s);
        ASSERT_NE(gizmo->Texture(), nullptr);
        // The texture must follow the scale too, so that one texture pixel covers one screen
        // pixel.
        EXPECT_EQ(gizmo->Texture()->Width(), int(s));
        EXPECT_EQ(gizmo->Texture()->Height(), int(s));
        // The widget's right-hand top pixel is still a point of it.
        EXPECT_TRUE(gizmo->GizmoCamera()->PixelRect().Contains(
            gizmo->ScreenPointToViewPoint(Vector2(c.window.x - 0.5f, c.window.y - 0.5f))));
    }
}

TEST_F(SceneGizmoTest, LookingDownTheYAxisFadesTheUpDownPairAndMakesItUnclickable) {
    // Placed above the origin and pitched by 90 degrees, the camera looks along the Y axis, where
    // the up and down cones would be seen end on.
    camera->GetTransform()->SetPosition(Vector3(0, 10, 0));
    camera->GetTransform()->SetEulerAngles(Vector3(90, 0, 0));
    // Leaves time for the fade to reach exactly 0, which the next check requires.
    Frames(10); // 0.2 s
    EXPECT_EQ(gizmo->YAlpha(), 0.0f);
    EXPECT_EQ(gizmo->XAlpha(), 1.0f);

    PointAtBox(SceneGizmo::HitBox::Up);
    Frames(1);
    EXPECT_FALSE(gizmo->Collider(SceneGizmo::HitBox::Up)->Enabled());
    EXPECT_TRUE(gizmo->Collider(SceneGizmo::HitBox::Right)->Enabled());
    // The up box lies nearer the camera than the centre box; only the centre box answers.
    EXPECT_EQ(gizmo->SelectedAxis(), Vector3::One);
}

TEST_F(SceneGizmoTest, AnotherToolOrAViewingGestureKeepsTheWidgetFromBeingHovered) {
    SceneObject* handle = SceneObject::Create("Handle");
    struct Case {
        const char* name;
        // Plain function pointers hold these lambdas because they capture nothing; the tools and
        // the handle arrive as arguments.
        void (*block)(RuntimeTools&, SceneObject*);
        void (*unblock)(RuntimeTools&);
    };
    const Case cases[] = {
        {"another active tool", [](RuntimeTools& t, SceneObject* h) { t.SetActiveTool(Ref<Object>(h)); },
         [](RuntimeTools& t) { t.SetActiveTool({}); }},
        {"viewing", [](RuntimeTools& t, SceneObject*) { t.SetIsViewing(true); },
         [](RuntimeTools& t) { t.SetIsViewing(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointAtBox(SceneGizmo::HitBox::Centre);
        Frames(1);
        // Each case starts from a widget that is hovered and holds the tool, so losing the hover
        // afterwards is due to the blocking step.
        ASSERT_TRUE(GizmoHoldsTool());
        c.block(kuv->tools, handle);
        // One frame is needed for the gizmo to notice the block and drop its selected part before
        // the release is tried.
        Frames(1);
        EXPECT_EQ(gizmo->SelectedAxis(), Vector3::Zero);
        const bool before = camera->Orthographic();
        Release();
        EXPECT_EQ(camera->Orthographic(), before) << "a release with nothing selected clicked";
        // Undone so that the next case can hover the widget again.
        c.unblock(kuv->tools);
    }
}

TEST_F(SceneGizmoTest, DisablingHidesTheButtonAndDestroyingMidSwingReleasesEverything) {
    Button* button = gizmo->BtnProjection();
    gizmo->SetEnabled(false);
    // The button lives on an object of its own, so disabling the gizmo has to deactivate that
    // object as well.
    EXPECT_FALSE(button->GetSceneObject()->ActiveSelf());
    gizmo->SetEnabled(true);
    EXPECT_TRUE(button->GetSceneObject()->ActiveSelf());

    PointAtBox(SceneGizmo::HitBox::Up);
    Frames(1);
    Release();
    Frames(3);
    // Both conditions must hold before the destruction, otherwise the checks below would pass
    // without testing the release of the swing and the tool.
    ASSERT_TRUE(gizmo->IsSwinging());
    ASSERT_TRUE(GizmoHoldsTool());
    // These references turn false once their targets are destroyed, so they show whether the gizmo
    // took its output object and hit boxes with it. The gizmo pointer itself must not be used
    // after the destruction.
    const Ref<SceneObject> output(gizmo->Output());
    const Ref<BoxCollider> collider(gizmo->Collider(SceneGizmo::HitBox::Up));
    const Vector3 position = camera->GetTransform()->Position();
    DestroyImmediate(gizmo);
    EXPECT_FALSE(kuv->tools.ActiveTool());
    // Thirty frames are 0.6 s, longer than a whole swing, so a swing still running would have
    // moved the camera by now.
    Frames(30);
    EXPECT_FALSE(output);
    EXPECT_FALSE(collider);
    EXPECT_TRUE(camera->GetTransform()->Position() == position) << "the swing went on";
    // A swing cut off by destruction never reports its end.
    EXPECT_EQ(changed, 0);
}

} // namespace

} // namespace fig::editor::test
