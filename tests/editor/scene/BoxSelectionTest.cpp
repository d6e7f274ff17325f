// Box selection: each method on a scene built so that the methods disagree, drags in every
// direction and below the threshold, and filtering vetoes that a second listener cannot undo.
#include "editor/scene/BoxSelection.h"

#include "editor/scene/BoxSelectionInput.h"
#include "platform/core/Destroy.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/editor/scene/PickingFixture.h"

#include <gtest/gtest.h>

namespace fig::editor::test {
namespace {

using Names_ = std::vector<std::string>;

// The box covers world x and y in [-1, 1] at z = 0. Each object passes a different set of tests:
//   Core      a unit cube in the middle: every method
//   Corner    a large quad reaching into the box from the right, no vertex inside: loose fit, pixels
//   Offset    its transform in the box, its mesh to the right (still in view): transform centre only
//   Behind    a small cube hidden behind the backdrop: everything but pixels
//   Backdrop  a large quad behind, all vertices outside, centre inside: all but vertices
class BoxSelectionTest : public PickingTest {
protected:
    void SetUp() override {
        PickingTest::SetUp();
        // The vertices are shifted instead of the object. The transform stays inside the box at x
        // = 0.5, while the mesh is centred on x = 3, beyond the box's edge at 1.
        offsetCube = std::make_unique<Mesh>();
        std::vector<Vector3> vertices = cube->Vertices();
        for (Vector3& v : vertices)
            v = v + Vector3(2.5f, 0, 0);
        offsetCube->SetVertices(vertices);
        offsetCube->SetTriangles(cube->GetTriangles(0), 0);
        MakeRenderer("Core", cube.get(), Vector3(0, 0, 0));
        // With a quad one unit wide, this spans x from 0.5 to 5.5 and y from -2.5 to 2.5. It
        // overlaps the box only in the strip from 0.5 to 1, with its centre and corners outside.
        MakeRenderer("Corner", quad.get(), Vector3(3, 0, 0), Vector3(5, 5, 1));
        MakeRenderer("Offset", offsetCube.get(), Vector3(0.5f, 0.5f, 0));
        MakeRenderer("Behind", cube.get(), Vector3(0, 0, 5), Vector3(0.5f, 0.5f, 0.5f));
        // At z = 3 it stands between Core at 0 and Behind at 5, so it hides Behind without
        // covering Core.
        MakeRenderer("Backdrop", quad.get(), Vector3(0, 0, 3), Vector3(6, 6, 1));
        box = MakeBoxSelection();
    }

    BoxSelection* MakeBoxSelection(bool useCameraSpace = false) {
        // The object is activated only after the window and the canvas mode are set, so the
        // component has both by the time it becomes active.
        SceneObject* object = SceneObject::Create("Box", false);
        object->GetTransform()->SetParent(window->GetTransform(), false);
        auto* made = object->AddComponent<BoxSelection>();
        made->SetWindow(window);
        made->SetUseCameraSpace(useCameraSpace);
        object->SetActive(true);
        made->Start();
        return made;
    }

    // Presses at world point a, drags to b over a frame, releases.
    void Drag(const Vector3& a, const Vector3& b) {
        PointAt(a);
        box->BeginSelect();
        // The pointer moves between BeginSelect and Update, so that the box starts at a and has
        // followed the pointer to b before EndSelect closes it.
        PointAt(b);
        box->Update();
        box->EndSelect();
    }

    // Projects the corners of the world box to the screen, so a method can be tested through
    // ObjectsInside without a drag.
    Bounds Box() const { return ScreenBoundsOf(Vector3(-1, -1, 0), Vector3(1, 1, 0)); }

    std::unique_ptr<Mesh> offsetCube;
    BoxSelection* box = nullptr;
};

TEST_F(BoxSelectionTest, ItDrawsOnACanvasOfItsOwnAndServesTheWindowUntilDestroyed) {
    fig::Canvas* canvas = box->Canvas();
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->GetSceneObject()->Name(), "BoxSelection");
    EXPECT_EQ(canvas->SortingOrder(), 2);
    EXPECT_EQ(canvas->GetSceneObject()->GetComponent<CanvasScaler>()->ReferencePixelsPerUnit(), 1.0f);
    // MakeBoxSelection put the object under the window, so this parent shows that the box moved
    // itself to its own canvas.
    EXPECT_EQ(box->GetTransform()->Parent(), canvas->GetTransform());
    const auto* image = box->GetSceneObject()->GetComponent<fig::Image>();
    ASSERT_TRUE(image);
    ASSERT_TRUE(image->GetSprite());
    EXPECT_GT(image->GetSprite()->Border().x, 0.0f) << "the sliced sprite Ulm_BoxSelection";
    EXPECT_EQ(image->GetType(), ImageType::Sliced);
    EXPECT_FALSE(image->RaycastTarget());
    EXPECT_EQ(window->Container().Resolve<IBoxSelection>(), box);
    // The reference is taken while the canvas is alive. It tests false once the object is
    // destroyed, which a raw pointer could not show.
    const Ref<SceneObject> made(canvas->GetSceneObject());
    DestroyImmediate(box);
    EXPECT_EQ(window->Container().Resolve<IBoxSelection>(), nullptr);
    // A frame runs before the canvas is checked, which leaves room for a destruction that is
    // completed only during a frame.
    Engine::RunFrame();
    EXPECT_FALSE(made) << "the canvas it made goes with it";
}

TEST_F(BoxSelectionTest, EachMethodSelectsWhatItsTestAccepts) {
    struct Case {
        BoxSelectionMethod method;
        Names_ expected;
    };
    const Case cases[] = {
        {BoxSelectionMethod::Vertex, {"Behind", "Core"}},
        {BoxSelectionMethod::PixelPerfectDepthTest, {"Backdrop", "Core", "Corner"}},
        {BoxSelectionMethod::LooseFitting, {"Backdrop", "Behind", "Core", "Corner"}},
        {BoxSelectionMethod::BoundsCenter, {"Backdrop", "Behind", "Core"}},
        {BoxSelectionMethod::TansformCenter, {"Backdrop", "Behind", "Core", "Offset"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.method));
        box->SetMethod(c.method);
        EXPECT_EQ(Names(box->ObjectsInside(Box())), c.expected);
    }
    box->SetMethod(BoxSelectionMethod::Vertex);
    // Method stays at Vertex, which would give only Behind and Core. Backdrop in the result proves
    // that the override wins.
    box->SetMethodOverride(BoxSelectionMethod::BoundsCenter);
    EXPECT_EQ(box->MethodOverride(), BoxSelectionMethod::BoundsCenter);
    EXPECT_EQ(Names(box->ObjectsInside(Box())), (Names_{"Backdrop", "Behind", "Core"}));
}

TEST_F(BoxSelectionTest, ADragInEitherDirectionSelectsTheSameAndDrawsFromItsStart) {
    // The box from SetUp goes first, so that only the one made in the loop serves the window.
    DestroyImmediate(box->GetSceneObject());
    for (bool cameraSpace : {false, true}) {
        SCOPED_TRACE(cameraSpace ? "camera-space canvas" : "overlay canvas");
        box = MakeBoxSelection(cameraSpace);
        EXPECT_EQ(box->Canvas()->GetRenderMode(),
                  cameraSpace ? RenderMode::ScreenSpaceCamera : RenderMode::ScreenSpaceOverlay);
        box->SetMethod(BoxSelectionMethod::BoundsCenter);
        Names_ heard;
        // The listener refers to a local of this loop pass. The box is destroyed at the end of the
        // pass, before that variable goes out of scope.
        box->Selection().Add(
            [&](Object*, const BoxSelectionArgs& args) { heard = Names(args.GameObjects); });
        const Vector3 lowLeft(-1, -1, 0), highRight(1, 1, 0);
        struct Case {
            const char* name;
            Vector3 from, to;
            // The sign on each axis gives the drag direction: dragging left and down mirrors the
            // rectangle to (-1, -1, 1) instead of moving its start.
            Vector3 scale;
        };
        const Case cases[] = {
            {"left to right, upwards", lowLeft, highRight, Vector3(1, 1, 1)},
            {"right to left, downwards", highRight, lowLeft, Vector3(-1, -1, 1)},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Both directions expect the same names, so a stale result from the first drag would
            // hide a second one that reported nothing.
            heard.clear();
            PointAt(c.from);
            box->BeginSelect();
            PointAt(c.to);
            box->Update();
            EXPECT_TRUE(box->IsDragging());
            EXPECT_EQ(kuv->tools.ActiveTool(), Ref<Object>(box)) << "a dragging box holds the active tool";
            EXPECT_EQ(box->Rectangle()->LocalScale(), c.scale);
            box->EndSelect();
            EXPECT_EQ(heard, (Names_{"Backdrop", "Behind", "Core"}));
            EXPECT_FALSE(kuv->tools.ActiveTool());
            EXPECT_EQ(box->Rectangle()->SizeDelta(), Vector2::Zero);
        }
        DestroyImmediate(box->GetSceneObject());
    }
}

TEST_F(BoxSelectionTest, WithoutSelectionListenersTheEditorSelectionIsSetUnlessTheDragWasShort) {
    box->SetMethod(BoxSelectionMethod::TansformCenter);
    // An existing selection makes the difference visible: the short drag must leave it alone, and
    // the real one must replace it.
    Select({SceneObject::Create("Previous")});
    Drag(Vector3(0, 0, 0), Vector3(0.05f, 0.05f, 0));
    EXPECT_EQ(Selected(), Names_{"Previous"})
        << "a press without a real drag leaves the click to the selection";
    Drag(Vector3(-1, -1, 0), Vector3(1, 1, 0));
    // The order in which the box reports objects is not part of the check, so the names are sorted
    // before comparing.
    std::vector<std::string> selected = Selected();
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, (Names_{"Backdrop", "Behind", "Core", "Offset"}));
}

TEST_F(BoxSelectionTest, ACancelledBeginStartsNoBox) {
    box->Begin().Add([](Object*, BeginBoxSelectionArgs& args) { args.Cancel = true; });
    PointAt(Vector3(-1, -1, 0));
    box->BeginSelect();
    // The pointer still moves across the whole box, so this also shows that a cancelled press does
    // not turn into a drag on a later Update.
    PointAt(Vector3(1, 1, 0));
    box->Update();
    EXPECT_FALSE(box->IsDragging());
    EXPECT_FALSE(kuv->tools.ActiveTool());
}

// One listener vetoes Core, a later one writes Cancel = false for everything: Core stays out, for a
// geometric method and for the pixel-exact one.
TEST_F(BoxSelectionTest, AVetoCannotBeUndoneByAnotherListener) {
    box->Filtering().Add([](Object*, FilteringArgs& args) {
        if (args.Object()->Name() == "Core") args.SetCancel(true);
    });
    // Added after the veto, so that Cancel is written false after it was set true. If the last
    // write won, Core would be back in both results.
    box->Filtering().Add([](Object*, FilteringArgs& args) { args.SetCancel(false); });
    box->SetMethod(BoxSelectionMethod::LooseFitting);
    EXPECT_EQ(Names(box->ObjectsInside(Box())), (Names_{"Backdrop", "Behind", "Corner"}));
    // Without the veto this method gives Backdrop, Core and Corner. Core has to be left out here
    // too, although its pixels are visible in the box.
    box->SetMethod(BoxSelectionMethod::PixelPerfectDepthTest);
    EXPECT_EQ(Names(box->ObjectsInside(Box())), (Names_{"Backdrop", "Corner"}));
}

TEST_F(BoxSelectionTest, ViewingOrSwitchingBoxSelectionOffEndsTheDrag) {
    for (bool viewing : {true, false}) {
        SCOPED_TRACE(viewing ? "viewing" : "box selection off");
        PointAt(Vector3(-1, -1, 0));
        box->BeginSelect();
        PointAt(Vector3(1, 1, 0));
        box->Update();
        ASSERT_TRUE(box->IsDragging());
        if (viewing)
            kuv->tools.SetIsViewing(true);
        else
            kuv->tools.SetIsBoxSelectionEnabled(false);
        // The drag is checked after one more Update, the step in which the box gets to react to
        // the changed tool state.
        box->Update();
        EXPECT_FALSE(box->IsDragging());
        EXPECT_FALSE(kuv->tools.ActiveTool());
        EXPECT_EQ(box->Rectangle()->SizeDelta(), Vector2::Zero);
        // Both switches go back to their normal state, since the second pass has to start a drag
        // of its own.
        kuv->tools.SetIsViewing(false);
        kuv->tools.SetIsBoxSelectionEnabled(true);
    }
}

TEST_F(BoxSelectionTest, TheInputBeginsABoxOnAPressAndEndsItWhenTheButtonIsNoLongerHeld) {
    box->SetMethod(BoxSelectionMethod::BoundsCenter);
    auto* input = box->GetSceneObject()->GetComponent<BoxSelectionInput>();
    ASSERT_TRUE(input) << "the box selection adds its input";
    // The test calls Start, Update and LateUpdate by hand instead of running frames, so it
    // controls the order of the steps.
    input->Start();
    PointAt(Vector3(-1, -1, 0));
    kuv->input.pointerDown[0] = true;
    // The test never sets pointerHeld, so the call that begins the box on the press must not end
    // it at once.
    input->LateUpdate();
    EXPECT_TRUE(box->IsDragging());
    // The press flag is cleared as it would be in the next frame. With the button neither pressed
    // nor held, the next LateUpdate ends the box.
    kuv->input.pointerDown[0] = false;
    PointAt(Vector3(1, 1, 0));
    // Update comes before LateUpdate so that the box has taken in the new pointer position when
    // the input ends the drag.
    box->Update();
    input->LateUpdate();
    EXPECT_FALSE(box->IsDragging());
    std::vector<std::string> selected = Selected();
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, (Names_{"Backdrop", "Behind", "Core"}));

    // Any object in the active tool slot blocks the box, so a plain scene object can stand for a
    // handle being dragged.
    kuv->tools.SetActiveTool(Ref<Object>(SceneObject::Create("Dragging handle")));
    kuv->input.pointerDown[0] = true;
    input->LateUpdate();
    EXPECT_FALSE(box->IsDragging()) << "another tool holds the pointer";
}

} // namespace
} // namespace fig::editor::test
