/*
 * Sets up an offscreen screen and a small scene for each test, renders it and judges the pixels
 * read back. The graphics context is requested once per suite, while engine, screen size and log
 * listener are set up and undone around each test. Render() has to come before any pixel check,
 * because the checks read what the screen target then holds. World points go through the camera's
 * projection to become the coordinates that Pixel() reads.
 */
#include "tests/editor/graphics/HandleRenderFixture.h"

#include <cmath>
#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Graphics.h"
#include "platform/render/GraphicsContext.h"
#include "platform/render/RenderTexture.h"
#include "tests/support/graphics/OffscreenContext.h"

namespace fig::editor::test {

void HandleRenderTest::SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(fig::test::EnsureOffscreenContext(Size, Size, error)) << error;
}

void HandleRenderTest::SetUp() {
    ASSERT_TRUE(GraphicsContext::IsAvailable());
    Engine::Reset();
    Screen::SetSize(Size, Size);
    Log::SetEcho(false);
    // The listener captures this fixture, so its token is kept for TearDown() to remove it.
    // Warnings count as failures too.
    m_logToken = Log::MessageReceived().Add([this](LogType type, const std::string& text) {
        if (type == LogType::Error || type == LogType::Exception || type == LogType::Warning) errors.push_back(text);
    });
    SceneObject* eye = SceneObject::Create("Camera");
    eye->GetTransform()->SetPosition({0, 0, -10});
    camera = eye->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::Black);
    handles = SceneObject::Create("Handles")->AddComponent<RuntimeHandlesComponent>();
}

void HandleRenderTest::TearDown() {
    // Render() alone sets the flag, so a test that never rendered has nothing to detach. The
    // camera is still null if SetUp() stopped at its assertion.
    if (m_attached && camera) camera->RemoveCommandBuffer(CameraEvent::BeforeImageEffects, &buffer);
    Engine::Reset();
    Screen::Reset();
    // Removed only after the resets, so a warning or error logged during them still fails the
    // test.
    Log::MessageReceived().Remove(m_logToken);
    Log::SetEcho(true);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

void HandleRenderTest::Render() {
    // Attached on the first call only; a second attachment would run the recorded commands twice
    // in a frame.
    if (!m_attached) camera->AddCommandBuffer(CameraEvent::BeforeImageEffects, &buffer);
    m_attached = true;
    Graphics::RenderAll();
}

Color32 HandleRenderTest::Pixel(int x, int y) {
    std::vector<Color32> pixels;
    int rx = 0, ry = 0, rw = 0, rh = 0;
    if (!Graphics::ScreenTarget()->ReadPixels(x, y, 1, 1, pixels, rx, ry, rw, rh) || pixels.empty())
        return Color32(1, 2, 3, 4);
    return pixels[0];
}

Color32 HandleRenderTest::OverBlack(Color32 color) {
    // Black adds nothing to the blend, so only the alpha-weighted source remains: channel 200 at
    // alpha 128 gives 200 * 128 / 255 = 100.4, rounded to 100.
    const auto scaled = [&](uint8_t channel) { return uint8_t(std::lround(channel * (color.a / 255.0f))); };
    return Color32(scaled(color.r), scaled(color.g), scaled(color.b), 255);
}

Color32 HandleRenderTest::PixelAt(const Vector3& world) const {
    const Vector3 screen = camera->WorldToScreenPoint(world);
    // Floor, not a plain cast, keeps -0.5 at pixel -1 instead of pulling it onto column 0.
    return Pixel(int(std::floor(screen.x)), int(std::floor(screen.y)));
}

::testing::AssertionResult HandleRenderTest::AnyNearAround(const Vector3& world, Color32 expected) const {
    return Around(world, expected, false);
}

::testing::AssertionResult HandleRenderTest::AllNearAround(const Vector3& world, Color32 expected) const {
    return Around(world, expected, true);
}

::testing::AssertionResult HandleRenderTest::Around(const Vector3& world, Color32 expected, bool all) const {
    const Vector3 screen = camera->WorldToScreenPoint(world);
    const int cx = int(std::floor(screen.x)), cy = int(std::floor(screen.y));
    int matches = 0;
    for (int y = cy - 1; y <= cy + 1; ++y)
        for (int x = cx - 1; x <= cx + 1; ++x) matches += bool(Near(Pixel(x, y), expected));
    if (all ? matches == 9 : matches > 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << matches << " of the 9 pixels round (" << cx << ", " << cy << ") are near "
                                         << expected << "; the centre one is " << Pixel(cx, cy);
}

::testing::AssertionResult Near(Color32 actual, Color32 expected, int tolerance) {
    const auto close = [&](uint8_t a, uint8_t e) { return std::abs(int(a) - int(e)) <= tolerance; };
    if (expected == Grey()) {
        // Neighbouring channels are compared in pairs, so at tolerance 3 the pixel (100, 103, 106)
        // still passes as grey. The brightness limits are tested on red alone.
        if (close(actual.r, actual.g) && close(actual.g, actual.b) && actual.r >= 40 && actual.r <= 230)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "pixel " << actual << " is not grey";
    }
    // Alpha takes no part in the comparison.
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel " << actual << " is not near " << expected;
}

} // namespace fig::editor::test
