// Canvases drawn over the cameras, checked by pixels of an offscreen screen target: an overlay image
// over the camera's clear colour, canvas group alpha, sorting order between canvases, and the hook
// order after the cameras.
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/GraphicsContext.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/CanvasBatch.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/UIRendering.h"
#include "tests/platform/ui/UITestScene.h"
#include "tests/support/graphics/OffscreenContext.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace fig::test {
namespace {

// Draws canvases over a camera that clears to blue, then reads single pixels back from the screen
// target. The offscreen context is made once for the suite, while each test gets a new scene,
// camera and set of rendering hooks. A test places its graphics, runs one engine frame and
// compares Pixel with an expected colour through Near. Pixel coordinates start at the lower left,
// as canvas rects do, so the expected points can be read off the rects.
constexpr int kSize = 64;
constexpr Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255};

// Compares red, green and blue, each within the tolerance to absorb rounding; alpha is left out.
bool Near(Color32 actual, Color32 expected, int tolerance = 3) {
    auto close = [&](uint8_t a, uint8_t e) { return std::abs(int(a) - int(e)) <= tolerance; };
    return close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b);
}

class CanvasRenderTest : public UITest {
protected:
    // Has to succeed before the tests run, since SetUp asserts that a graphics context is
    // available.
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(EnsureOffscreenContext(kSize, kSize, error)) << error;
    }

    void SetUp() override {
        ASSERT_TRUE(GraphicsContext::IsAvailable());
        UITest::SetUp();
        // The same size as the context, so at scale factor 1 a canvas unit is one pixel.
        Screen::SetSize(kSize, kSize);
        Log::SetEcho(false);
        // Graphics goes in before UIRendering; the tests rely on canvases being drawn over what
        // the cameras drew.
        Graphics::Install();
        UIRendering::Install();
        SceneObject* eye = SceneObject::Create("Camera");
        // Set back along z so that a world canvas left at the origin is in view.
        eye->GetTransform()->SetPosition({0, 0, -10});
        m_camera = eye->AddComponent<Camera>();
        m_camera->SetClearFlags(CameraClearFlags::SolidColor);
        m_camera->SetBackgroundColor(Color::Blue);
    }

    void TearDown() override {
        UITest::TearDown();
        RenderTexture::SetActive(nullptr);
        // Echo is a global setting that SetUp turned off, so it is restored for whatever runs
        // next.
        Log::SetEcho(true);
    }

    // If the read fails it returns a colour that is not Near any colour the tests look for.
    static Color32 Pixel(int x, int y) {
        std::vector<Color32> pixels;
        int rx = 0, ry = 0, rw = 0, rh = 0;
        if (!Graphics::ScreenTarget()->ReadPixels(x, y, 1, 1, pixels, rx, ry, rw, rh) || pixels.empty())
            return Color32(1, 2, 3, 4);
        return pixels[0];
    }

    Camera* m_camera = nullptr;
};

TEST_F(CanvasRenderTest, OverlayImageCoversItsRectOverTheCamera) {
    // A very low sorting order still leaves an overlay canvas above the camera's picture; it only
    // ranks canvases against each other.
    Canvas* canvas = MakeCanvas("UI", -32768);
    MakeImage("Left", canvas->GetTransform(), {0, 0, 32, 64})->SetColor(Color::Red);
    Engine::RunFrame();
    EXPECT_TRUE(Near(Pixel(10, 32), kRed));
    EXPECT_TRUE(Near(Pixel(31, 5), kRed));
    EXPECT_TRUE(Near(Pixel(40, 32), kBlue));
}

TEST_F(CanvasRenderTest, ScaledCanvasDrawsInCanvasUnits) {
    Canvas* canvas = MakeCanvas();
    canvas->SetScaleFactor(2);
    // 16 units at scale 2 cover 32 pixels, so pixel 30 is inside and pixel 34 outside.
    MakeImage("Corner", canvas->GetTransform(), {0, 0, 16, 16})->SetColor(Color::Red);
    Engine::RunFrame();
    EXPECT_TRUE(Near(Pixel(30, 30), kRed));
    EXPECT_TRUE(Near(Pixel(34, 34), kBlue));
}

TEST_F(CanvasRenderTest, CanvasGroupAlphaBlendsOverTheCamera) {
    Canvas* canvas = MakeCanvas();
    canvas->GetSceneObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    MakeImage("Half", canvas->GetTransform(), {0, 0, 64, 64})->SetColor(Color::Red);
    Engine::RunFrame();
    // Half of opaque red over blue: about 128 red and 127 blue.
    EXPECT_TRUE(Near(Pixel(32, 32), Color32(128, 0, 127, 255), 4));
}

// With alpha 0 the image adds no quad, so the mesh has 4 vertices instead of 8, yet it stays a
// raycast target. Raising its alpha must bring the quad back on the next frame.
TEST_F(CanvasRenderTest, FullyTransparentImageIsLeftOutOfTheBatchButStillHit) {
    Canvas* canvas = MakeCanvas();
    Image* clear = MakeImage("Clear", canvas->GetTransform(), {0, 0, 64, 64});
    clear->SetColor(Color(1, 0, 0, 0));
    MakeImage("Red", canvas->GetTransform(), {0, 0, 16, 16})->SetColor(Color::Red);
    Engine::RunFrame();
    EXPECT_EQ(canvas->Batch().GetMesh().VertexCount(), 4); // only the red quad
    EXPECT_TRUE(Near(Pixel(8, 8), kRed));
    EXPECT_TRUE(Near(Pixel(40, 40), kBlue));
    EXPECT_TRUE(clear->RaycastTarget());

    clear->SetColor(Color(1, 0, 0, 1));
    Engine::RunFrame();
    EXPECT_TRUE(Near(Pixel(40, 40), kRed));
}

TEST_F(CanvasRenderTest, HigherSortingOrderDrawsOnTop) {
    // The top canvas is created first, so creation order cannot account for it covering the other.
    Canvas* top = MakeCanvas("Top", 10);
    Canvas* bottom = MakeCanvas("Bottom", -10);
    MakeImage("Green", top->GetTransform(), {0, 0, 32, 32})->SetColor(Color::Green);
    MakeImage("Red", bottom->GetTransform(), {0, 0, 64, 64})->SetColor(Color::Red);
    Engine::RunFrame();
    EXPECT_TRUE(Near(Pixel(10, 10), kGreen));
    EXPECT_TRUE(Near(Pixel(50, 50), kRed));
}

TEST_F(CanvasRenderTest, RawImageShowsItsTexture) {
    Texture2D texture(2, 1);
    texture.SetPixel(0, 0, Color::Green);
    texture.SetPixel(1, 0, Color::Red);
    // Point filtering keeps each of the two texels a flat colour across its half of the screen, so
    // a pixel well inside either half shows it unmixed.
    texture.SetFilterMode(FilterMode::Point);
    texture.Apply();
    Canvas* canvas = MakeCanvas();
    RectTransform* rect = MakeRect("Raw", canvas->GetTransform());
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    // With the anchors at the parent's corners, a zero size delta makes the rect exactly as large
    // as the canvas.
    rect->SetSizeDelta({0, 0});
    rect->GetSceneObject()->AddComponent<RawImage>()->SetTexture(&texture);
    Engine::RunFrame();
    EXPECT_TRUE(Near(Pixel(10, 32), kGreen));
    EXPECT_TRUE(Near(Pixel(54, 32), kRed));
}

TEST_F(CanvasRenderTest, CameraCanvasDrawsThroughItsCamera) {
    m_camera->SetRect({0.5f, 0, 0.5f, 1}); // the right half of the screen
    Canvas* canvas = MakeCanvas();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(m_camera);
    canvas->SetPlaneDistance(5);
    // The canvas fills the camera's 32 x 64 pixel half, so its origin is at screen x 32. The image
    // covers x 32 to 64 and y 0 to 32: (40, 10) hits it and (40, 50) lies above.
    MakeImage("Bottom", canvas->GetTransform(), {0, 0, 32, 32})->SetColor(Color::Red);
    Engine::RunFrame();
    EXPECT_TRUE(Near(Pixel(40, 10), kRed));
    EXPECT_TRUE(Near(Pixel(40, 50), kBlue));
    EXPECT_FALSE(Near(Pixel(10, 10), kRed)); // left of the camera's rect
}

TEST_F(CanvasRenderTest, WorldCanvasDrawsInTheScene) {
    m_camera->SetOrthographic(true);
    // The orthographic size is half the view's height: 2 units over 64 pixels, or 32 pixels a
    // unit. The 1 x 1 canvas therefore spans pixels 16 to 48, with 20 inside and 10 outside.
    m_camera->SetOrthographicSize(1);
    Canvas* canvas = MakeCanvas();
    canvas->SetRenderMode(RenderMode::WorldSpace);
    canvas->SetWorldCamera(m_camera);
    RectTransform* root = canvas->GetRectTransform();
    root->SetSizeDelta({1, 1}); // the middle half of the view, 2 units high
    RectTransform* rect = MakeRect("Fill", root);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    rect->GetSceneObject()->AddComponent<Image>()->SetColor(Color::Green);
    Engine::RunFrame();
    EXPECT_TRUE(Near(Pixel(32, 32), kGreen));
    EXPECT_TRUE(Near(Pixel(20, 20), kGreen));
    EXPECT_TRUE(Near(Pixel(10, 10), kBlue));
}

} // namespace
} // namespace fig::test
