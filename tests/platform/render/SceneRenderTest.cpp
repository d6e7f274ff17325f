// Scene rendering checked by pixels: colours at known points, depth, culling masks, camera order and
// clear flags, pixel rectangles, render queues and lighting.
#include "tests/platform/render/RenderFixture.h"

#include "platform/core/Transform.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"

namespace fig::test {
namespace {

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

class SceneRenderTest : public RenderTest {};

TEST_F(SceneRenderTest, QuadCoversTheCentreAndLeavesTheBackground) {
    Camera* camera = MakeCamera();
    camera->SetBackgroundColor(Color(0, 0, 1, 1));
    auto quad = MakeQuad(1.0f); // half the view height, centred
    MakeRenderer("Red", quad.get(), ColorMaterial(Color::Red), Vector3::Zero);
    RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(32, 32), kRed));
    EXPECT_TRUE(Near(ScreenPixel(17, 17), kRed));
    EXPECT_TRUE(Near(ScreenPixel(14, 14), kBlue));
    EXPECT_TRUE(Near(ScreenPixel(60, 50), kBlue));
}

TEST_F(SceneRenderTest, PixelZeroZeroIsTheBottomLeftCorner) {
    MakeCamera();
    auto quad = MakeQuad(0.5f);
    // The view spans -1..1; a quad centred at (-0.75, -0.75) fills the lower left 16x16 pixels.
    MakeRenderer("Corner", quad.get(), ColorMaterial(Color::Green), {-0.75f, -0.75f, 0});
    RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(0, 0), kGreen));
    EXPECT_TRUE(Near(ScreenPixel(15, 15), kGreen));
    EXPECT_TRUE(Near(ScreenPixel(0, 63), kBlack));
    EXPECT_TRUE(Near(ScreenPixel(63, 0), kBlack));
}

TEST_F(SceneRenderTest, NearerSurfaceWinsWhateverTheDrawOrder) {
    MakeCamera();
    auto quad = MakeQuad(1.0f);
    // Both opaque: the far one is drawn last by queue but loses the depth test.
    Material* nearMaterial = ColorMaterial(Color::Red);
    Material* farMaterial = ColorMaterial(Color::Green);
    farMaterial->SetRenderQueue(2001);
    MakeRenderer("Near", quad.get(), nearMaterial, {0, 0, -1});
    MakeRenderer("Far", quad.get(), farMaterial, {0.25f, 0, 1});
    RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(32, 32), kRed));
    EXPECT_TRUE(Near(ScreenPixel(52, 32), kGreen)); // only the far quad reaches x > 0.5

    // "_ZTest" 8 (always) on the far material draws it over the near one.
    farMaterial->SetFloat("_ZTest", 8);
    RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(32, 32), kGreen));
}

TEST_F(SceneRenderTest, CullingMaskLeavesOutObjectsOnOtherLayers) {
    Camera* camera = MakeCamera();
    auto quad = MakeQuad(1.0f);
    SceneObject* hidden = MakeRenderer("OnLayer8", quad.get(), ColorMaterial(Color::Red), Vector3::Zero);
    hidden->SetLayer(8);
    camera->SetCullingMask(~(1u << 8));
    RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(32, 32), kBlack));
    camera->SetCullingMask(1u << 8);
    RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(32, 32), kRed));
}

TEST_F(SceneRenderTest, DisabledAndForcedOffRenderersAreNotDrawn) {
    MakeCamera();
    auto quad = MakeQuad(1.0f);
    auto* renderer = MakeRenderer("Quad", quad.get(), ColorMaterial(Color::Red), Vector3::Zero)->GetComponent<MeshRenderer>();
    renderer->SetEnabled(false);
    RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(32, 32), kBlack));
    renderer->SetEnabled(true);
    renderer->SetForceRenderingOff(true);
    RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(32, 32), kBlack));
}

TEST_F(SceneRenderTest, CamerasRenderInDepthOrderAndDepthOnlyClearKeepsColour) {
    auto quad = MakeQuad(1.0f);
    // The overlay camera (depth 1) is enabled first, but must render after the base camera.
    Camera* overlay = MakeCamera("Overlay");
    overlay->SetDepth(1);
    overlay->SetClearFlags(CameraClearFlags::Depth);
    overlay->SetCullingMask(1u << 9);
    Camera* base = MakeCamera("Base");
    base->SetBackgroundColor(Color(0, 0, 1, 1));
    base->SetCullingMask(1u << 0);
    MakeRenderer("Scene", quad.get(), ColorMaterial(Color::Red), {0, 0, -5}); // nearer than the overlay quad
    SceneObject* handle = MakeRenderer("Handle", quad.get(), ColorMaterial(Color::Green), {0.5f, 0, 5});
    handle->SetLayer(9);
    RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(2, 2), kBlue));      // base clear survives the depth-only clear
    EXPECT_TRUE(Near(ScreenPixel(20, 32), kRed));     // scene only
    EXPECT_TRUE(Near(ScreenPixel(40, 32), kGreen));   // the overlay draws over the nearer scene quad
    EXPECT_TRUE(Near(ScreenPixel(56, 32), kGreen));

    // With "Nothing" the overlay keeps the base depth too: the nearer scene quad now hides it.
    overlay->SetClearFlags(CameraClearFlags::Nothing);
    RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(40, 32), kRed));
    EXPECT_TRUE(Near(ScreenPixel(56, 32), kGreen));
}

TEST_F(SceneRenderTest, ViewportRectRestrictsDrawingAndClearing) {
    Camera* full = MakeCamera("Full");
    full->SetBackgroundColor(Color(0, 0, 1, 1));
    Camera* right = MakeCamera("Right");
    right->SetDepth(1);
    right->SetRect(Rect(0.5f, 0, 0.5f, 1));
    right->SetBackgroundColor(Color(0, 1, 0, 1));
    EXPECT_EQ(right->PixelRect(), Rect(32, 0, 32, 64));
    RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(10, 10), kBlue));
    EXPECT_TRUE(Near(ScreenPixel(50, 10), kGreen));
}

TEST_F(SceneRenderTest, TransparentQueueDrawsAfterOpaqueAndBlends) {
    MakeCamera();
    auto quad = MakeQuad(1.0f);
    Material* glass = ColorMaterial(Color(0, 0, 1, 0.5f));
    glass->SetFloat("_SrcBlend", 5);  // SrcAlpha
    glass->SetFloat("_DstBlend", 10); // OneMinusSrcAlpha
    glass->SetFloat("_ZWrite", 0);
    glass->SetRenderQueue(3000);
    // The glass is nearer but must be drawn after the red quad behind it to blend over it.
    MakeRenderer("Glass", quad.get(), glass, {0, 0, -1});
    MakeRenderer("Red", quad.get(), ColorMaterial(Color::Red), {0, 0, 1});
    RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(32, 32), {128, 0, 128, 191}, 3));
}

TEST_F(SceneRenderTest, StandardShaderLightsFacesTurnedToTheLight) {
    MakeCamera();
    auto quad = MakeQuad(1.0f);
    auto material = std::make_unique<Material>(Shader::Find("Standard"));
    material->SetFloat("_SpecularStrength", 0);
    MakeRenderer("Lit", quad.get(), material.get(), {-0.6f, 0, 0});
    SceneObject* away = MakeRenderer("Away", quad.get(), material.get(), {0.6f, 0, 0});
    away->GetTransform()->SetEulerAngles({0, 180, 0}); // its front now faces +z, away from camera and light
    material->SetFloat("_Cull", 0);
    SceneObject* sun = SceneObject::Create("Sun");
    sun->GetTransform()->SetForward({0, 0, 1}); // shines along +z onto faces looking at -z
    sun->AddComponent<Light>();
    RenderSettings::SetAmbientLight(Color(0.2f, 0.2f, 0.2f, 1));
    RenderFrame();
    const Color32 front = ScreenPixel(22, 32), back = ScreenPixel(42, 32);
    EXPECT_GT(front.r, 230);
    EXPECT_TRUE(Near(back, {51, 51, 51, 255}, 3)); // ambient only
}

} // namespace
} // namespace fig::test
