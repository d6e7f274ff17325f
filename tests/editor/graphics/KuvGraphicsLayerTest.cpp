// The graphics layer end to end: the editor root builds it on its scene window, it draws editor
// geometry over the scene (directly, or through a render texture composited by the UI), and
// nothing the editor made survives the root.
#include <gtest/gtest.h>

#include "editor/core/RuntimeCameraWindow.h"
#include "editor/graphics/KuvGraphics.h"
#include "editor/graphics/KuvGraphicsLayer.h"
#include "platform/core/Destroy.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "tests/editor/graphics/GraphicsFixture.h"

namespace fig::editor::test {
namespace {

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlack{0, 0, 0, 255};

class KuvGraphicsLayerTest : public GraphicsTest {
protected:
    // The scene: a main camera and a red wall in front of it covering the middle of the screen.
    void SetUp() override {
        GraphicsTest::SetUp();
        sceneCamera = MakeMainCamera("Main Camera");
        MakeRenderer("Wall", Quad(1), ColorMaterial(Color::Red), {0, 0, 0});
    }

    // A green quad behind the wall, drawn by the editor through the window's drawing camera.
    void DrawEditorQuadBehindTheWall(RuntimeCameraWindow& window) {
        IKuvCamera* drawing = window.GetGraphicsCamera();
        ASSERT_NE(drawing, nullptr);
        Mesh* quad = Quad(0.5f);
        Transform* behind = SceneObject::Create("Handle")->GetTransform();
        behind->SetPosition({0, 0, 5});
        drawing->MeshesCache()->Add(quad, behind);
        drawing->MeshesCache()->SetMaterial(quad, ColorMaterial(Color::Green));
        drawing->MeshesCache()->Refresh();
    }

    // Middle: the editor quad; between it and the wall's edge: the wall; corner: background.
    void ExpectEditorOverScene() {
        EXPECT_TRUE(Near(ScreenPixel(32, 32), kGreen));
        EXPECT_TRUE(Near(ScreenPixel(32, 22), kRed));
        EXPECT_TRUE(Near(ScreenPixel(2, 2), kBlack));
    }

    Camera* sceneCamera = nullptr;
};

TEST_F(KuvGraphicsLayerTest, RootBuildsAnOverlayThatDrawsEditorGeometryOverTheScene) {
    auto* kuv = dynamic_cast<KuvBase*>(IOC::Resolve<IKuv>());
    ASSERT_NE(kuv, nullptr);
    auto* window = dynamic_cast<RuntimeCameraWindow*>(kuv->GetWindow(RuntimeWindowType::Scene));
    ASSERT_NE(window, nullptr);
    EXPECT_NE(kuv->GetSceneObject()->GetComponent<KuvGraphics>(), nullptr);
    auto* layer = window->GetSceneObject()->GetComponent<KuvGraphicsLayer>();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(window->Container().Resolve<IKuvGraphicsLayer>(), layer);

    Camera* overlay = layer->OverlayCamera();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->Name(), "GraphicsLayerCamera");
    EXPECT_EQ(overlay->GetTransform()->Parent(), sceneCamera->GetTransform());
    EXPECT_EQ(overlay->GetSceneObject()->Tag(), "Untagged");
    EXPECT_EQ(overlay->Depth(), sceneCamera->Depth() + 1);
    EXPECT_EQ(overlay->CullingMask(), 0u);
    EXPECT_EQ(overlay->ClearFlags(), CameraClearFlags::Depth);
    EXPECT_EQ(window->GetGraphicsCamera(), layer->Camera());
    EXPECT_EQ(layer->Camera()->Camera(), overlay);
    EXPECT_EQ(layer->Camera()->Event(), CameraEvent::BeforeImageEffects);

    DrawEditorQuadBehindTheWall(*window);
    Frames(3); // the window's camera rectangle follows the UI layout a frame later
    ExpectEditorOverScene();
    EXPECT_EQ(LogCountOf(LogType::Error), 0u);
}

TEST_F(KuvGraphicsLayerTest, RenderTextureOverlayIsCompositedOverTheScene) {
    KuvBase* kuv = MakeEditor();
    SceneObject::Create("Graphics")->AddComponent<KuvGraphics>();
    auto* canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    SceneObject* object = SceneObject::Create("Window", false);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetParent(canvas->GetTransform(), false);
    rect->SetAnchorMin(Vector2::Zero);
    rect->SetAnchorMax(Vector2::One);
    rect->SetOffsetMin(Vector2::Zero);
    rect->SetOffsetMax(Vector2::Zero);
    auto* window = object->AddComponent<RuntimeCameraWindow>();
    window->SetWindowType(RuntimeWindowType::Scene);
    window->SetRenderTextureUsage(RenderTextureUsage::On);
    window->SetCamera(sceneCamera);
    object->SetActive(true);
    auto* layer = object->AddComponent<KuvGraphicsLayer>();
    ASSERT_NE(kuv->GetWindow(RuntimeWindowType::Scene), nullptr);

    RenderTextureCamera* renderTextureCamera = layer->RenderTextureCamera();
    ASSERT_NE(renderTextureCamera, nullptr);
    Camera* overlay = layer->OverlayCamera();
    EXPECT_EQ(overlay->ClearFlags(), CameraClearFlags::SolidColor);
    EXPECT_EQ(overlay->BackgroundColor(), Color(0, 0, 0, 0));
    ASSERT_NE(renderTextureCamera->Texture(), nullptr);
    EXPECT_EQ(overlay->TargetTexture().Get(), renderTextureCamera->Texture());
    EXPECT_GE(renderTextureCamera->Texture()->Width(), 2);
    ASSERT_NE(renderTextureCamera->Output(), nullptr);
    EXPECT_EQ(renderTextureCamera->Output()->GetTransform()->Parent(), window->GetTransform());

    DrawEditorQuadBehindTheWall(*window);
    Frames(3);
    ExpectEditorOverScene();
    EXPECT_EQ(LogCountOf(LogType::Error), 0u);
}

// The scene's own render-texture camera stays on the window camera (given after the window woke);
// the overlay drops its copy and draws over the same texture, clearing only depth.
TEST_F(KuvGraphicsLayerTest, WithRenderTexturesOffACopiedRenderTextureCameraIsDroppedAndOnlyDepthCleared) {
    sceneCamera->GetSceneObject()->AddComponent<RenderTextureCamera>();
    auto* window = dynamic_cast<RuntimeCameraWindow*>(IOC::Resolve<IKuv>()->GetWindow(RuntimeWindowType::Scene));
    ASSERT_NE(window, nullptr);
    Camera* overlay = window->GetSceneObject()->GetComponent<KuvGraphicsLayer>()->OverlayCamera();
    EXPECT_EQ(overlay->GetSceneObject()->GetComponent<RenderTextureCamera>(), nullptr);
    EXPECT_EQ(overlay->ClearFlags(), CameraClearFlags::Depth);
    ASSERT_NE(sceneCamera->TargetTexture().Get(), nullptr);
    EXPECT_EQ(overlay->TargetTexture(), sceneCamera->TargetTexture());
}

TEST_F(KuvGraphicsLayerTest, OverlayFollowsTheWindowCamera) {
    auto* window = dynamic_cast<RuntimeCameraWindow*>(IOC::Resolve<IKuv>()->GetWindow(RuntimeWindowType::Scene));
    Camera* overlay = window->GetSceneObject()->GetComponent<KuvGraphicsLayer>()->OverlayCamera();
    sceneCamera->SetOrthographic(false);
    sceneCamera->SetFieldOfView(40);
    sceneCamera->SetDepth(5);
    Frames(2);
    EXPECT_FALSE(overlay->Orthographic());
    EXPECT_EQ(overlay->FieldOfView(), 40.0f);
    EXPECT_EQ(overlay->Depth(), 6.0f);
    EXPECT_EQ(overlay->ViewportRect(), sceneCamera->ViewportRect());
    EXPECT_EQ(overlay->PixelRect(), Rect(0, 0, Size, Size));
    EXPECT_EQ(overlay->ProjectionMatrix(), sceneCamera->ProjectionMatrix());
    sceneCamera->SetEnabled(false);
    Frames(1);
    EXPECT_FALSE(overlay->Enabled());
}

TEST_F(KuvGraphicsLayerTest, DestroyingTheRootLeavesNothingEditorMadeBehind) {
    Scene& scene = *sceneCamera->GetSceneObject()->GetScene();
    // One round first, so that shaders and other shared resources are loaded before counting.
    auto round = [&] {
        IKuv* kuv = IOC::Resolve<IKuv>();
        ASSERT_NE(kuv, nullptr);
        DrawEditorQuadBehindTheWall(*dynamic_cast<RuntimeCameraWindow*>(kuv->GetWindow(RuntimeWindowType::Scene)));
        Engine::RunFrame();
        Destroy(dynamic_cast<KuvBase*>(kuv)->GetSceneObject());
        Engine::RunFrame();
    };
    round();
    const size_t objects = scene.ObjectCount(), live = ObjectTable::LiveCount();
    const int cameras = Camera::AllCamerasCount();
    round();
    EXPECT_EQ(scene.ObjectCount(), objects + 1); // the handle of the round
    EXPECT_EQ(ObjectTable::LiveCount(), live + 4); // its object, transform, mesh and material
    EXPECT_EQ(Camera::AllCamerasCount(), cameras);
    EXPECT_EQ(cameras, 1);
    EXPECT_EQ(AttachedCommandBuffers(), 0);
    EXPECT_EQ(sceneCamera->GetSceneObject()->ComponentCount(), 2u);
    EXPECT_EQ(sceneCamera->GetTransform()->ChildCount(), 0);
}

} // namespace
} // namespace fig::editor::test
