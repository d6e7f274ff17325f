// The imported mannequin drawn offscreen at rest: the figure shows where it stands, in its parts'
// colours, and the background stays around it.
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/math/Color32.h"
#include "platform/model/ModelImporter.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/GraphicsContext.h"
#include "platform/render/Light.h"
#include "platform/render/RenderTexture.h"
#include "tests/support/graphics/OffscreenContext.h"

#include <gtest/gtest.h>

namespace fig::test {
namespace {

constexpr int kSize = 64;

class ModelRenderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(EnsureOffscreenContext(kSize, kSize, error)) << error;
    }

    void SetUp() override {
        ASSERT_TRUE(GraphicsContext::IsAvailable());
        Engine::Reset();
        Screen::SetSize(kSize, kSize);
        Log::SetEcho(false);
    }

    void TearDown() override {
        Engine::Reset();
        Screen::Reset();
        Log::SetEcho(true);
    }

    static Color32 Pixel(int x, int y) {
        std::vector<Color32> pixels;
        int rx = 0, ry = 0, rw = 0, rh = 0;
        if (!Graphics::ScreenTarget()->ReadPixels(x, y, 1, 1, pixels, rx, ry, rw, rh) || pixels.empty())
            return {};
        return pixels[0];
    }
};

TEST_F(ModelRenderTest, MannequinAtRestShowsInFrontOfTheBackground) {
    std::string error;
    auto model = ModelImporter::Load("assets/resources/models/mannequin.glb", error);
    ASSERT_TRUE(model) << error;
    model->Instantiate();

    // In front of the figure, looking back along -z at its middle; 2 units tall (y -0.1 to 1.9).
    SceneObject* eye = SceneObject::Create("Camera");
    eye->GetTransform()->SetPositionAndRotation({0, 0.9f, 4}, Quaternion::Euler(0, 180, 0));
    auto* camera = eye->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(1.0f);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::Black);
    SceneObject* sun = SceneObject::Create("Light");
    sun->GetTransform()->SetRotation(Quaternion::Euler(30, 160, 0));
    sun->AddComponent<Light>()->SetType(LightType::Directional);

    Graphics::RenderAll();

    const Color32 corner = Pixel(1, kSize - 2);
    EXPECT_EQ(corner.r + corner.g + corner.b, 0)
        << int(corner.r) << ", " << int(corner.g) << ", " << int(corner.b);
    // The pelvis at the centre: warm taupe, red over blue.
    const Color32 centre = Pixel(kSize / 2, kSize / 2);
    EXPECT_GT(centre.r, 40) << int(centre.r) << ", " << int(centre.g) << ", " << int(centre.b);
    EXPECT_GT(centre.r, centre.b);
    // The chest above it: soft blue, blue over red.
    const Color32 chest = Pixel(kSize / 2, 45);
    EXPECT_GT(chest.b, 40) << int(chest.r) << ", " << int(chest.g) << ", " << int(chest.b);
    EXPECT_GT(chest.b, chest.r);
    // Beside the legs, between the hands: background.
    const Color32 aside = Pixel(kSize / 2 + 14, 12);
    EXPECT_EQ(aside.r + aside.g + aside.b, 0) << int(aside.r) << ", " << int(aside.g) << ", " << int(aside.b);
}

} // namespace
} // namespace fig::test
