// A handle drawn the way handles draw, from its KuvCamera's CommandBufferRefresh: a change of the
// camera's pixel rect or projection (screen resize, viewport rect set later, new projection) makes
// the next frame record it again at its new screen scale, and nothing else re-records it. At phone
// resolutions the handle keeps 90 pixels per unit and its lines stay about 2 pixels wide.
#include "tests/editor/graphics/HandleRenderFixture.h"

#include <functional>

#include "editor/graphics/KuvCamera.h"
#include "platform/core/Screen.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Graphics.h"

namespace fig::editor::test {
namespace {

class HandleViewChangeTest : public HandleRenderTest {
protected:
    void SetUp() override {
        HandleRenderTest::SetUp();
        kuvCamera = camera->GetSceneObject()->AddComponent<KuvCamera>();
        m_token = kuvCamera->CommandBufferRefresh().Add([this](IKuvCamera* target) {
            ++refreshes;
            handles->DoPositionHandle(*target->CommandBuffer(), *target->Camera(), settings);
        });
        // As a handle does once it has subscribed.
        kuvCamera->RefreshCommandBuffer();
    }

    // How far up from the handle's centre its Y axis reaches on screen, in pixels, within the
    // camera's rect (the screen above it keeps the previous frames).
    int YReach() const {
        const Vector3 centre = camera->WorldToScreenPoint(Vector3::Zero);
        const int cx = int(centre.x), cy = int(centre.y);
        const int top = int(camera->PixelRect().YMax());
        int reach = 0;
        for (int up = 25; up < 400 && cy + up < top; ++up)
            if (Pixel(cx, cy + up).g > 60 || Pixel(cx - 1, cy + up).g > 60) reach = up;
        return reach;
    }

    // The Y line's coverage summed across a row, at 40 pixels up: its width in pixels.
    float YLineWidth() const {
        const Vector3 centre = camera->WorldToScreenPoint(Vector3::Zero);
        float sum = 0;
        for (int i = -6; i <= 6; ++i)
            sum += float(Pixel(int(centre.x) + i, int(centre.y) + 40).g) / float(UlmColors().YColor.g);
        return sum;
    }

    KuvCamera* kuvCamera = nullptr;
    UlmDrawingSettings settings;
    int refreshes = 0;

private:
    EventToken m_token;
};

TEST_F(HandleViewChangeTest, ViewChangesReRecordTheHandleOnceAtItsNewSize) {
    struct Case {
        const char* name;
        std::function<void(Camera&)> change;
    };
    const Case cases[] = {
        {"screen resized", [](Camera&) { Screen::SetSize(2 * Size, 2 * Size); }},
        {"viewport rect set later", [](Camera& c) { c.SetRect(Rect(0, 0, 1, 0.75f)); }},
        {"orthographic size changed", [](Camera& c) { c.SetOrthographicSize(2); }},
        {"switched to perspective", [](Camera& c) { c.SetOrthographic(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetSize(Size, Size);
        camera->SetRect(Rect(0, 0, 1, 1));
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5);
        Graphics::RenderAll();
        const int before = refreshes;
        Graphics::RenderAll();
        EXPECT_EQ(refreshes, before) << "an unchanged view re-recorded";
        ASSERT_NEAR(YReach(), 91, 3);

        c.change(*camera);
        Graphics::RenderAll();
        EXPECT_EQ(refreshes, before + 1);
        EXPECT_NEAR(YReach(), 91, 3);
        Graphics::RenderAll();
        EXPECT_EQ(refreshes, before + 1);
    }
}

// A caller's buffer is only appended to: a view change must not record into it a second time.
TEST_F(HandleViewChangeTest, ABufferOverrideIsNotReRecordedOnAViewChange) {
    CommandBuffer given("Given");
    kuvCamera->SetCommandBufferOverride(&given);
    kuvCamera->RefreshCommandBuffer();
    const size_t commands = given.CommandCount();
    const int before = refreshes;
    Screen::SetSize(2 * Size, 2 * Size);
    Graphics::RenderAll();
    EXPECT_EQ(refreshes, before);
    EXPECT_EQ(given.CommandCount(), commands);
    kuvCamera->SetCommandBufferOverride(nullptr);
}

// The same handle in the same pose under a phone's perspective camera, at half and full portrait
// resolution: its world size halves with twice the pixel height, so it keeps 90 pixels per unit,
// and the lines stay about 2 pixels wide at both.
TEST_F(HandleViewChangeTest, LinesStayVisibleAtPhoneResolutions) {
    camera->SetOrthographic(false);
    camera->SetFieldOfView(60);
    camera->GetSceneObject()->GetTransform()->SetPosition({0, 0, -6});
    struct Case {
        int width, height;
    };
    float scaleAtHalf = 0;
    for (const Case& c : {Case{540, 960}, Case{1080, 1920}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Screen::SetSize(c.width, c.height);
        Graphics::RenderAll();
        const float scale = RuntimeHandlesComponent::GetScreenScale(Vector3::Zero, *camera);
        if (c.height == 960) scaleAtHalf = scale;
        else EXPECT_NEAR(scale, scaleAtHalf / 2, 1e-4f);
        EXPECT_NEAR(YReach(), 91, 3);
        EXPECT_NEAR(YLineWidth(), 2.0f, 0.5f);
    }
}

} // namespace
} // namespace fig::editor::test
