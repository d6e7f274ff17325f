/*
 * Checks what a camera window does to the camera it holds: culling mask, depth, graphics
 * registration and pixel rect. The camera arrives either through the m_camera field before the
 * window wakes or through SetCamera afterwards, and the two paths are tested separately because
 * their effects differ. Replacing the camera or destroying the window must undo the window's work
 * on it. The fake graphics records the calls it gets, so their order can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/core/IKuvGraphics.h"
#include "editor/core/IKuvGraphicsLayer.h"
#include "editor/core/RuntimeCameraWindow.h"
#include "platform/core/Destroy.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "tests/editor/core/windows/FakeGraphics.h"
#include "tests/editor/core/windows/WindowTest.h"

namespace fig::editor::test {
namespace {

class RuntimeCameraWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Registered before a window is made, so that windows find it when they wake.
        IOC::Register<IKuvGraphics>(&graphics);
        camera = MakeCamera("SceneCamera");
    }

    static Camera* MakeCamera(const char* name) { return SceneObject::Create(name)->AddComponent<Camera>(); }

    // A camera window whose camera is set in the scene (before creation).
    RuntimeCameraWindow* MakeCameraWindow(RuntimeWindowType type, Camera* windowCamera,
                                          const Rect& area = Rect(100, 50, 300, 200)) {
        return MakeWindow<RuntimeCameraWindow>("Window", type, area, [windowCamera](RuntimeCameraWindow& w) {
            // Writes the field by reflection, as loading a scene would, instead of calling
            // SetCamera. The window's object is still inactive here, so the window meets the
            // camera when it wakes.
            w.Type().FindField("m_camera")->set(w, Value(Ref<Object>(windowCamera)));
        });
    }

    // Registered in the IOC by address; TearDown clears the IOC before this member is destroyed.
    FakeGraphics graphics;
    Camera* camera = nullptr;
};

using Strings = std::vector<std::string>;

::testing::AssertionResult SameRect(const Rect& actual, const Rect& expected) {
    // In pixels; it absorbs float rounding in the rect calculations.
    constexpr float tolerance = 0.01f;
    if (std::abs(actual.x - expected.x) < tolerance && std::abs(actual.y - expected.y) < tolerance &&
        std::abs(actual.width - expected.width) < tolerance && std::abs(actual.height - expected.height) < tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " != " << expected;
}

TEST_F(RuntimeCameraWindowTest, CullingMaskDropsTheEditorLayersButKeepsAllScenesLayer) {
    MakeCameraWindow(RuntimeWindowType::Scene, camera);
    for (int layer = 0; layer < 32; ++layer) {
        SCOPED_TRACE(layer);
        // Layers 18 to 24 are seven bits, the mask 0x7F << 18. Layer 25 and the others must stay
        // visible.
        const bool editorLayer = layer >= 18 && layer <= 24;
        EXPECT_EQ((camera->CullingMask() >> layer) & 1u, editorLayer ? 0u : 1u);
    }
}

TEST_F(RuntimeCameraWindowTest, ReplacedOrDestroyedCameraGetsItsLayersBack) {
    RuntimeCameraWindow* window = MakeCameraWindow(RuntimeWindowType::Scene, camera);
    Camera* other = MakeCamera("Other");
    // Layer 5 alone, so the mask has none of the editor bits and shows exactly what the window
    // adds or removes.
    other->SetCullingMask(1u << 5);

    window->SetCamera(other);
    // The full mask is back as soon as another camera takes over, while the window still lives.
    EXPECT_EQ(camera->CullingMask(), 0xFFFFFFFFu);
    EXPECT_EQ(other->CullingMask(), 1u << 5);
    EXPECT_EQ(window->Camera(), other);

    DestroyImmediate(window->GetSceneObject());
    // Giving the layers back sets all seven bits instead of restoring a saved mask: 0x20 becomes
    // 0x1FC0020, although this camera did not have those bits before.
    EXPECT_EQ(other->CullingMask(), (1u << 5) | (0x7Fu << 18));
}

TEST_F(RuntimeCameraWindowTest, CameraRegistrationFollowsTheCameraAndTheWindowType) {
    struct Case {
        RuntimeWindowType type;
        Strings calls;
    };
    // A scene window registers the camera passed to SetCamera as well. A game window registers
    // just the camera it woke with, yet unregisters each camera it lets go, so Other is
    // unregistered without having been registered.
    const Case cases[] = {
        {RuntimeWindowType::Scene, {"Register:SceneCamera", "Unregister:SceneCamera", "Register:Other",
                                    "Unregister:Other"}},
        {RuntimeWindowType::Game, {"Register:SceneCamera", "Unregister:SceneCamera", "Unregister:Other"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        // The recorder is shared by both cases and has to start empty for each.
        graphics.calls.clear();
        RuntimeCameraWindow* window = MakeCameraWindow(c.type, camera);
        Camera* other = MakeCamera("Other");
        window->SetCamera(other);
        DestroyImmediate(window->GetSceneObject());
        EXPECT_EQ(graphics.calls, c.calls);
        DestroyImmediate(other->GetSceneObject());
    }
}

TEST_F(RuntimeCameraWindowTest, CameraWriteLogsAlwaysAndAppliesTheDepth) {
    RuntimeCameraWindow* window = MakeWindow<RuntimeCameraWindow>("Window", RuntimeWindowType::Scene);
    // The depth is set while there is no camera; the window remembers it and applies it when one
    // arrives.
    window->SetCameraDepth(3);
    window->SetCamera(camera);
    EXPECT_EQ(camera->Depth(), 3.0f);
    window->SetCameraDepth(-2);
    EXPECT_EQ(camera->Depth(), -2.0f);

    // Drops the message of the first SetCamera, so the count of two covers the repeated camera and
    // the null one.
    m_log.clear();
    window->SetCamera(camera);
    window->SetCamera(nullptr);
    EXPECT_EQ(LogCount(LogType::Log), 2u);
    EXPECT_TRUE(Logged(LogType::Log, "设置相机"));
    EXPECT_EQ(window->Camera(), nullptr);
}

TEST_F(RuntimeCameraWindowTest, CameraSetInTheSceneHidesTheWindowImage) {
    Image* image = nullptr;
    MakeWindow<RuntimeCameraWindow>("Window", RuntimeWindowType::Scene, Rect(0, 0, 100, 100),
                                    [this, &image](RuntimeCameraWindow& w) {
                                        // Added before the window wakes, so the window adopts this
                                        // image as its background.
                                        image = w.GetSceneObject()->AddComponent<Image>();
                                        image->SetColor(Color(0.2f, 0.4f, 0.6f, 1));
                                        w.Type().FindField("m_camera")->set(w, Value(Ref<Object>(camera)));
                                    });
    // Only alpha goes to zero; the colour channels are kept.
    EXPECT_EQ(image->GetColor(), Color(0.2f, 0.4f, 0.6f, 0));
}

TEST_F(RuntimeCameraWindowTest, GraphicsCameraPrefersTheWindowsGraphicsLayer) {
    RuntimeCameraWindow* window = MakeCameraWindow(RuntimeWindowType::Scene, camera);
    // With no graphics layer in the window's container, the request goes to the registered
    // graphics, along with the window's camera and the event at which to draw.
    EXPECT_EQ(window->GetGraphicsCamera(), &graphics.camera);
    EXPECT_EQ(graphics.askedCamera, camera);
    EXPECT_EQ(graphics.askedEvent, CameraEvent::AfterImageEffectsOpaque);

    FakeGraphicsLayer layer;
    window->Container().RegisterFallback<IKuvGraphicsLayer>(&layer);
    // A layer in the window's own container wins although the graphics is still registered.
    EXPECT_EQ(window->GetGraphicsCamera(), &layer.camera);

    window->Container().UnregisterFallback<IKuvGraphicsLayer>();
    IOC::Unregister<IKuvGraphics>();
    EXPECT_EQ(window->GetGraphicsCamera(), nullptr);
}

TEST_F(RuntimeCameraWindowTest, ViewRootThatMovesKeepsTheCameraOnIt) {
    struct Case {
        const char* name;
        RenderMode mode;
        bool canvasCameraIsWindowCamera;
        bool follows;
    };
    // The camera follows the view root on an overlay canvas or on a canvas drawn by another
    // camera. It must not follow when the canvas is drawn by the window's own camera, where the
    // rect of each would depend on the other, nor on a world canvas, whose units are not screen
    // pixels.
    const Case cases[] = {
        {"overlay", RenderMode::ScreenSpaceOverlay, false, true},
        {"camera canvas", RenderMode::ScreenSpaceCamera, false, true},
        {"canvas of the window camera", RenderMode::ScreenSpaceCamera, true, false},
        {"world canvas", RenderMode::WorldSpace, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Camera* uiCamera = MakeCamera("UICamera");
        canvas->SetRenderMode(c.mode);
        canvas->SetWorldCamera(c.canvasCameraIsWindowCamera ? camera : uiCamera);
        Canvas::ForceUpdateCanvases();
        // The camera is shared by the cases, so the rect left by the previous one is reset to the
        // full screen.
        camera->SetRect(Rect(0, 0, 1, 1));

        int resized = 0;
        RuntimeCameraWindow* window = MakeCameraWindow(RuntimeWindowType::Scene, camera, Rect(100, 50, 300, 200));
        window->CameraResized().Add([&resized] { ++resized; });
        Frames(1);
        // A camera that does not follow keeps the full 800 x 600 screen, both here and after the
        // move.
        const Rect expectedStart = c.follows ? Rect(100, 50, 300, 200) : Rect(0, 0, ScreenWidth, ScreenHeight);
        EXPECT_TRUE(SameRect(camera->PixelRect(), expectedStart));

        // Moved, same size.
        const int before = resized;
        // Only the position changes, which catches a window that compares nothing but sizes.
        Place(*window->ViewRoot(), Rect(250, 120, 300, 200));
        Frames(1);
        const Rect expectedMoved = c.follows ? Rect(250, 120, 300, 200) : Rect(0, 0, ScreenWidth, ScreenHeight);
        EXPECT_TRUE(SameRect(camera->PixelRect(), expectedMoved));
        EXPECT_EQ(resized - before, c.follows ? 1 : 0);

        // Nothing changed: no new resize.
        Frames(1);
        EXPECT_EQ(resized - before, c.follows ? 1 : 0);

        // The window's listener refers to the local counter, so the window goes before the
        // iteration ends.
        DestroyImmediate(window->GetSceneObject());
        DestroyImmediate(uiCamera->GetSceneObject());
    }
}

} // namespace
} // namespace fig::editor::test
