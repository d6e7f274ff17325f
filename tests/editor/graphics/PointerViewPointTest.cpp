// A window pointer whose camera renders into a texture shown on the UI turns screen points into
// points of the output image, unless its own canvas is a screen-space overlay or a canvas scaler
// scales with the screen.
#include <gtest/gtest.h>

#include <optional>

#include "editor/core/RuntimeCameraWindow.h"
#include "editor/graphics/RenderTextureCamera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "tests/editor/graphics/GraphicsFixture.h"

namespace fig::editor::test {
namespace {

class PointerViewPointTest : public GraphicsTest {
protected:
    // The window camera's output covers 30 x 30 pixels from (10, 20) of an overlay canvas; the
    // window itself sits on a canvas of the given mode, with a canvas scaler when asked.
    Pointer* MakeWindowPointer(RenderMode windowCanvasMode, std::optional<ScaleMode> scaler) {
        auto* outputCanvas = SceneObject::Create("Output Canvas")->AddComponent<Canvas>();
        SceneObject* rootObject = SceneObject::Create("Output Root");
        auto* root = rootObject->AddComponent<RectTransform>();
        root->SetParent(outputCanvas->GetTransform(), false);
        root->SetAnchorMin(Vector2::Zero);
        root->SetAnchorMax(Vector2::Zero);
        root->SetPivot(Vector2::Zero);
        root->SetSizeDelta({30, 30});
        root->SetAnchoredPosition({10, 20});

        Camera* camera = MakeCamera("Window Camera");
        camera->GetSceneObject()->SetActive(false);
        auto* renderTextureCamera = camera->GetSceneObject()->AddComponent<RenderTextureCamera>();
        renderTextureCamera->SetOutputRoot(root);
        camera->GetSceneObject()->SetActive(true);

        SceneObject* canvasObject = SceneObject::Create("Window Canvas");
        auto* canvas = canvasObject->AddComponent<Canvas>();
        canvas->SetRenderMode(windowCanvasMode);
        canvas->SetWorldCamera(MakeCamera("UI Camera"));
        if (scaler) {
            auto* canvasScaler = canvasObject->AddComponent<CanvasScaler>();
            canvasScaler->SetUIScaleMode(*scaler);
            canvasScaler->SetScaleFactor(2);
        }
        SceneObject* windowObject = SceneObject::Create("Window", false);
        windowObject->AddComponent<RectTransform>()->SetParent(canvas->GetTransform(), false);
        auto* window = windowObject->AddComponent<RuntimeCameraWindow>();
        window->SetRenderTextureUsage(RenderTextureUsage::On);
        window->SetCamera(camera);
        windowObject->SetActive(true);
        Canvas::ForceUpdateCanvases();
        return window->GetPointer();
    }
};

TEST_F(PointerViewPointTest, ScreenPointsBecomePointsOfTheOutputImage) {
    struct Case {
        const char* name;
        RenderMode windowCanvas;
        std::optional<ScaleMode> scaler;
        Vector2 expected;
    };
    const Case cases[] = {
        {"overlay window canvas: screen point", RenderMode::ScreenSpaceOverlay, std::nullopt, {15, 25}},
        {"no scaler: point in the output", RenderMode::ScreenSpaceCamera, std::nullopt, {5, 5}},
        {"constant pixel size: scaled point", RenderMode::ScreenSpaceCamera, ScaleMode::ConstantPixelSize, {10, 10}},
        {"scale with screen size: screen point", RenderMode::ScreenSpaceCamera, ScaleMode::ScaleWithScreenSize,
         {15, 25}},
    };
    MakeEditor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pointer* pointer = MakeWindowPointer(c.windowCanvas, c.scaler);
        ASSERT_NE(pointer, nullptr);
        EXPECT_EQ(pointer->ScreenPointToViewPoint({15, 25}), c.expected);
    }
}

} // namespace
} // namespace fig::editor::test
