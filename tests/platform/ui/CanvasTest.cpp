// Canvases: the root canvas' rect and scale under screen sizes and scaler modes, camera canvases,
// and rebuilding the geometry only when something changed.
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/ui/CanvasBatch.h"
#include "platform/ui/CanvasScaler.h"
#include "tests/platform/ui/UITestScene.h"

#include <array>
#include <cmath>

namespace fig::test {
namespace {

// Checks canvas layout and batching without drawing: a test sets up canvases, changes the screen,
// a camera, a scaler or a graphic, and calls ForceUpdateCanvases before reading results. Layout is
// read from the canvas' rect and world corners, geometry from its Batch, and the graphics it draws
// from Entries. Rebuilds are judged by how far RebuildCount moves from a value noted earlier, so
// the number of builds during set-up does not matter.
class CanvasTest : public UITest {};

struct ScalerCase {
    const char* name;
    Vector2 screen;
    ScaleMode mode;
    float scaleFactor; // ConstantPixelSize
    Vector2 reference; // ScaleWithScreenSize
    // 0 follows the width ratio, 1 the height ratio, and values between blend them geometrically.
    // For 1600 x 900 against 800 x 600 the ratios are 2 and 1.5, so 0.5 gives the square root of 2
    // * 1.5 = 3.
    float match;
    // Matters for ConstantPhysicalSize, where a unit is a point of 1/72 inch: 144 / 72 gives scale
    // 2. The phone case has 440 dpi and still expects scale 1.
    float dpi;
    float expectedScale;
};

TEST_F(CanvasTest, RootCanvasCoversTheScreenInCanvasUnits) {
    const ScalerCase cases[] = {
        {"pixel size 1", {800, 600}, ScaleMode::ConstantPixelSize, 1, {}, 0, 96, 1},
        {"pixel size 2", {800, 600}, ScaleMode::ConstantPixelSize, 2, {}, 0, 96, 2},
        {"screen size, width", {1600, 900}, ScaleMode::ScaleWithScreenSize, 1, {800, 600}, 0, 96, 2},
        {"screen size, height", {1600, 900}, ScaleMode::ScaleWithScreenSize, 1, {800, 600}, 1, 96, 1.5f},
        {"screen size, between",
         {1600, 900},
         ScaleMode::ScaleWithScreenSize,
         1,
         {800, 600},
         .5f,
         96,
         std::sqrt(3.0f)},
        {"screen size, phone", {1080, 1920}, ScaleMode::ScaleWithScreenSize, 1, {1080, 1920}, .5f, 440, 1},
        {"physical points", {1080, 1920}, ScaleMode::ConstantPhysicalSize, 1, {}, 0, 144, 2},
    };
    for (const ScalerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous case's canvas; the screen size and dpi are set after the reset so
        // that they hold for this case.
        Engine::Reset();
        Screen::SetSize(int(c.screen.x), int(c.screen.y));
        Screen::SetDpi(c.dpi);
        Canvas* canvas = MakeCanvas();
        auto* scaler = canvas->GetSceneObject()->AddComponent<CanvasScaler>();
        scaler->SetUIScaleMode(c.mode);
        scaler->SetScaleFactor(c.scaleFactor);
        scaler->SetReferenceResolution(c.reference);
        scaler->SetMatchWidthOrHeight(c.match);
        Canvas::ForceUpdateCanvases();

        EXPECT_NEAR(canvas->ScaleFactor(), c.expectedScale, 1e-4f);
        EXPECT_EQ(canvas->PixelRect(), Rect(0, 0, c.screen.x, c.screen.y)) << "pixels, whatever the scale";
        // The rect is in canvas units, so it shrinks as the scale grows: 1600 x 900 at scale 2 is
        // 800 x 450.
        EXPECT_TRUE(
            NearVector(canvas->GetRectTransform()->GetRect().Size(), c.screen / c.expectedScale, 1e-2f));
        std::array<Vector3, 4> corners;
        canvas->GetRectTransform()->GetWorldCorners(corners);
        // Corner 0 is the lower left and corner 2 the upper right. For an overlay canvas world
        // space is measured in pixels, so they span the screen at every scale.
        EXPECT_TRUE(NearVector({corners[0].x, corners[0].y}, {0, 0}, 1e-2f));
        EXPECT_TRUE(NearVector({corners[2].x, corners[2].y}, c.screen, 1e-2f));
    }
}

TEST_F(CanvasTest, ScreenResizeResizesTheCanvas) {
    Canvas* canvas = MakeCanvas();
    canvas->SetScaleFactor(2);
    Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(NearVector(canvas->GetRectTransform()->GetRect().Size(), {400, 300}));
    // The scale factor stays 2, so 1000 x 500 pixels become 500 x 250 units.
    Screen::SetSize(1000, 500);
    Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(NearVector(canvas->GetRectTransform()->GetRect().Size(), {500, 250}));
}

TEST_F(CanvasTest, CameraCanvasFillsTheCameraView) {
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Engine::Reset();
        Screen::SetSize(800, 600);
        SceneObject* eye = SceneObject::Create("Camera");
        // Away from the origin, so the canvas has to be placed relative to the camera to pass.
        eye->GetTransform()->SetPosition({1, 2, 3});
        auto* camera = eye->AddComponent<Camera>();
        camera->SetOrthographic(orthographic);
        camera->SetRect({0.5f, 0, 0.5f, 1}); // the right half: 400 x 600 pixels
        Canvas* canvas = MakeCanvas();
        canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        canvas->SetPlaneDistance(10);
        Canvas::ForceUpdateCanvases();

        EXPECT_EQ(canvas->EventCamera(), camera);
        EXPECT_EQ(canvas->PixelRect(), Rect(400, 0, 400, 600));
        EXPECT_TRUE(NearVector(canvas->GetRectTransform()->GetRect().Size(), {400, 600}));
        std::array<Vector3, 4> corners;
        canvas->GetRectTransform()->GetWorldCorners(corners);
        // Projecting the corners back through the camera checks position, size and distance
        // together: they must land on the corners of its pixel rect, at a depth equal to the plane
        // distance. This holds for both projections, though the canvas needs a different world
        // size in each.
        const Vector3 low = camera->WorldToScreenPoint(corners[0]),
                      high = camera->WorldToScreenPoint(corners[2]);
        EXPECT_TRUE(NearVector({low.x, low.y}, {400, 0}, 0.05f));
        EXPECT_TRUE(NearVector({high.x, high.y}, {800, 600}, 0.05f));
        EXPECT_NEAR(low.z, 10.0f, 1e-3f);
    }
}

TEST_F(CanvasTest, GeometryIsRebuiltOnlyWhenSomethingChanged) {
    Canvas* canvas = MakeCanvas();
    Image* back = MakeImage("Back", canvas->GetTransform(), {0, 0, 100, 100});
    Image* front = MakeImage("Front", canvas->GetTransform(), {50, 50, 100, 100});
    Canvas::ForceUpdateCanvases();
    // The baseline for the counts below. Each change is followed by its own update, so it must add
    // exactly one rebuild.
    const int built = canvas->Batch().RebuildCount();
    EXPECT_EQ(canvas->Batch().GetMesh().VertexCount(), 8);
    EXPECT_EQ(back->Depth(), 0);
    EXPECT_EQ(front->Depth(), 1);

    // Nothing has changed since the last update, so this one must keep the mesh as it is.
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(canvas->Batch().RebuildCount(), built);

    front->SetColor(Color::Red);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(canvas->Batch().RebuildCount(), built + 1);

    front->GetTransform()->SetAsFirstSibling(); // order changes are found by the next refresh
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(canvas->Batch().RebuildCount(), built + 2);
    EXPECT_EQ(front->Depth(), 0);
    EXPECT_EQ(back->Depth(), 1);

    // An inactive graphic gives up its quad, leaving 4 vertices, and its depth becomes -1, meaning
    // it is not drawn.
    back->GetSceneObject()->SetActive(false);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(canvas->Batch().GetMesh().VertexCount(), 4);
    EXPECT_EQ(back->Depth(), -1);
}

// Vertices are stored relative to the canvas, so moving the camera only moves the canvas'
// transform and the mesh stays valid.
TEST_F(CanvasTest, CameraCanvasFollowsAMovingCameraWithoutRebuilding) {
    auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    Canvas* canvas = MakeCanvas();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    MakeImage("Image", canvas->GetTransform(), {0, 0, 10, 10});
    Canvas::ForceUpdateCanvases();
    const int built = canvas->Batch().RebuildCount();
    camera->GetTransform()->SetPosition({0, 50, 0});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(canvas->Batch().RebuildCount(), built);
    EXPECT_NEAR(canvas->GetTransform()->Position().y, 50.0f, 1e-3f);

    Screen::SetSize(400, 600); // a new size lays the children out again
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(canvas->Batch().RebuildCount(), built + 1);
}

TEST_F(CanvasTest, GeometryIsInCanvasSpaceAndCarriesTheColour) {
    Canvas* canvas = MakeCanvas();
    // Halves the default 800 x 600 screen to 400 x 300 units; the vertices below stay in those
    // units, not in pixels.
    canvas->SetScaleFactor(2);
    Image* image = MakeImage("Image", canvas->GetTransform(), {10, 20, 30, 40});
    image->SetColor(Color(1, 0.5f, 0, 1));
    Canvas::ForceUpdateCanvases();
    const Mesh& mesh = canvas->Batch().GetMesh();
    ASSERT_EQ(mesh.VertexCount(), 4);
    // The canvas rect is 400 x 300 around its centre: the lower left corner is (-200, -150).
    EXPECT_TRUE(NearVector({mesh.Vertices()[0].x, mesh.Vertices()[0].y}, {-190, -130}));
    // Opposite corner: -190 + 30 = -160 and -130 + 40 = -90.
    EXPECT_TRUE(NearVector({mesh.Vertices()[2].x, mesh.Vertices()[2].y}, {-160, -90}));
    EXPECT_FLOAT_EQ(mesh.Colors()[0].g, 0.5f);
}

// A graphic belongs to the nearest canvas above it, so each canvas lists one entry although both
// images lie under the outer one.
TEST_F(CanvasTest, NestedCanvasDrawsItsOwnGraphics) {
    Canvas* outer = MakeCanvas("Outer");
    MakeImage("Outside", outer->GetTransform(), {0, 0, 10, 10});
    RectTransform* nestedRect = MakeRect("Nested", outer->GetTransform());
    Canvas* nested = nestedRect->GetSceneObject()->AddComponent<Canvas>();
    MakeImage("Inside", nestedRect, {0, 0, 10, 10});
    Canvas::ForceUpdateCanvases();
    EXPECT_FALSE(nested->IsRootCanvas());
    EXPECT_EQ(nested->RootCanvas(), outer);
    ASSERT_EQ(outer->Entries().size(), 1u);
    ASSERT_EQ(nested->Entries().size(), 1u);
    EXPECT_EQ(nested->Entries()[0].graphic->GetSceneObject()->Name(), "Inside");
}

} // namespace
} // namespace fig::test
