// A camera's picture shown on a renderer through a render texture, with the renderer's material
// made by ShaderMaterial.
#include "tests/platform/render/RenderFixture.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/CameraFeed.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/ShaderMaterial.h"

namespace fig::test {
namespace {

constexpr Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};
constexpr int kScreenLayer = 8;

class CameraFeedTest : public RenderTest {};

TEST_F(CameraFeedTest, ShowsTheCamerasPictureOnTheRenderer) {
    // The feed camera sees a red quad on blue; the main camera sees only the screen quad, which fills
    // its view.
    Camera* feedCamera = MakeCamera("Feed camera");
    feedCamera->SetBackgroundColor(Color::Blue);
    feedCamera->SetCullingMask(~(1u << kScreenLayer));
    feedCamera->SetDepth(-1);
    auto quad = MakeQuad(1.0f);
    MakeRenderer("Red", quad.get(), ColorMaterial(Color::Red), Vector3::Zero);

    Camera* mainCamera = MakeCamera("Main camera");
    mainCamera->SetCullingMask(1u << kScreenLayer);
    SceneObject* screen = SceneObject::Create("Screen");
    screen->SetLayer(kScreenLayer);
    screen->GetTransform()->SetLocalScale({2, 2, 1});
    screen->AddComponent<MeshRenderer>();
    screen->AddComponent<PrimitiveMesh>()->SetShape(PrimitiveShape::Quad);
    auto* material = screen->AddComponent<ShaderMaterial>();
    material->SetShaderName("Unlit/Texture");
    auto* feed = screen->AddComponent<CameraFeed>();
    feed->SetWidth(32);
    feed->SetHeight(32);
    feed->SetCamera(feedCamera);

    ASSERT_NE(feed->Texture(), nullptr);
    EXPECT_EQ(feedCamera->TargetTexture().Get(), feed->Texture());
    EXPECT_EQ(feed->Texture()->Width(), 32);
    RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(32, 32), kRed));
    EXPECT_TRUE(Near(ScreenPixel(4, 4), kBlue));

    // The material's colour tints the picture.
    material->SetColor(Color(0, 0, 0, 1));
    RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(32, 32), Color32(0, 0, 0, 255)));
}

TEST_F(CameraFeedTest, RefusesSidesARenderTextureCannotHave) {
    SceneObject* object = SceneObject::Create("Screen");
    auto* feed = object->AddComponent<CameraFeed>();
    EXPECT_THROW(feed->SetWidth(0), std::invalid_argument);
    EXPECT_THROW(feed->SetHeight(8193), std::invalid_argument);
    EXPECT_EQ(feed->Texture()->Width(), 256);
}

} // namespace
} // namespace fig::test
