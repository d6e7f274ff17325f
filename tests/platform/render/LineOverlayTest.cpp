// Lines recorded into the camera's command buffer: drawn over nearer geometry in their colour, and
// gone with the component's enabled flag.
#include "tests/platform/render/RenderFixture.h"

#include "platform/core/SceneObject.h"
#include "platform/render/LineOverlay.h"

namespace fig::test {
namespace {

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};

class LineOverlayTest : public RenderTest {
protected:
    // The pixels of column x on the two rows round y = 0 of the default camera's view.
    static bool LineCrossesColumn(int x) {
        return Near(ScreenPixel(x, 31), kGreen) || Near(ScreenPixel(x, 32), kGreen);
    }
};

TEST_F(LineOverlayTest, DrawsSegmentsOverTheSceneInTheirColour) {
    Camera* camera = MakeCamera();
    auto quad = MakeQuad(2.0f);
    MakeRenderer("Wall", quad.get(), ColorMaterial(Color::Red), {0, 0, -5}); // between camera and line
    auto* overlay = camera->GetSceneObject()->AddComponent<LineOverlay>();
    overlay->SetColor(Color::Green);
    overlay->SetPoints({{-0.5f, 0, 0}, {0.5f, 0, 0}, {0, 0.9f, 0}}); // one segment; the odd point is left out
    ASSERT_EQ(camera->GetCommandBuffers(CameraEvent::AfterForwardAlpha).size(), 1u);

    RenderFrame();
    EXPECT_TRUE(LineCrossesColumn(20));
    EXPECT_TRUE(LineCrossesColumn(40));
    EXPECT_TRUE(Near(ScreenPixel(8, 32), kRed)); // past the segment's end
    EXPECT_TRUE(Near(ScreenPixel(32, 50), kRed)); // no segment to the odd point
    EXPECT_EQ(LogCountOf(LogType::Error), 0u);

    overlay->SetEnabled(false);
    EXPECT_EQ(camera->CommandBufferCount(), 0);
    RenderFrame();
    EXPECT_FALSE(LineCrossesColumn(20));

    overlay->SetEvent(CameraEvent::AfterEverything);
    overlay->SetEnabled(true);
    EXPECT_EQ(camera->GetCommandBuffers(CameraEvent::AfterEverything).size(), 1u);
    EXPECT_EQ(camera->CommandBufferCount(), 1);
}

} // namespace
} // namespace fig::test
