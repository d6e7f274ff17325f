// Presenting: the screen target reaches the window's own framebuffer pixel for pixel (no flip, no
// offset, multisampled or not), and rendering afterwards goes to the screen target again.
#include "tests/platform/render/RenderFixture.h"

#include <GLES3/gl3.h>

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/render/Graphics.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderTexture.h"

namespace fig::test {
namespace {

class PresentTest : public RenderTest {
protected:
    // Two colours in opposite corners, so a flip or a shift shows.
    void DrawCorners(const Color& lowerLeft, const Color& upperRight) {
        MakeCamera();
        m_quad = MakeQuad(0.8f);
        MakeRenderer("Lower left", m_quad.get(), ColorMaterial(lowerLeft), {-0.5f, -0.5f, 0});
        MakeRenderer("Upper right", m_quad.get(), ColorMaterial(upperRight), {0.5f, 0.5f, 0});
        RenderFrame();
    }

    static void ClearScene() {
        Engine::Reset();
        Screen::SetSize(Size, Size);
    }

    static std::vector<Color32> WindowPixels() {
        std::vector<Color32> pixels(size_t(Size * Size));
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(0, 0, Size, Size, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    std::unique_ptr<Mesh> m_quad;
};

TEST_F(PresentTest, WindowShowsTheScreenTargetExactly) {
    for (const int samples : {0, 4}) {
        QualitySettings::SetAntiAliasing(samples);
        DrawCorners(Color(0.9f, 0.1f, 0.2f, 1), Color(0.1f, 0.8f, 0.3f, 1));
        Graphics::CopyScreenTargetToWindow(Size, Size);
        const std::vector<Color32> screen = Graphics::ScreenTarget()->ReadPixels();
        ASSERT_EQ(screen.size(), size_t(Size * Size));
        EXPECT_EQ(WindowPixels(), screen) << samples << " samples";
        EXPECT_NE(screen[size_t(Size * Size / 4 + Size / 4)], screen[size_t(Size * Size * 3 / 4 + Size * 3 / 4)]);
        ClearScene();
    }
}

TEST_F(PresentTest, RenderingAfterPresentingDrawsIntoTheScreenTargetAgain) {
    DrawCorners(Color::Red, Color::Green);
    Graphics::CopyScreenTargetToWindow(Size, Size);
    const std::vector<Color32> presented = WindowPixels();
    ClearScene();
    DrawCorners(Color::Blue, Color::White);
    EXPECT_TRUE(Near(ScreenPixel(16, 16), Color32(0, 0, 255, 255)));
    EXPECT_TRUE(Near(ScreenPixel(48, 48), Color32(255, 255, 255, 255)));
    EXPECT_EQ(WindowPixels(), presented); // the window keeps the presented frame
}

} // namespace
} // namespace fig::test
