// SceneGrid: its settings, and the grid as drawn into an offscreen scene window (lines fixed in the
// world while the camera moves less than a step, hidden behind geometry only with the depth test).
#include "editor/scene/SceneGrid.h"

#include <gtest/gtest.h>

#include "editor/graphics/RuntimeHandlesComponent.h"
#include "platform/core/Transform.h"
#include "tests/editor/scene/SceneRenderFixture.h"

namespace fig::editor::test {

namespace {

using ::fig::test::Near;

constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kRed{255, 0, 0, 255};

// The scene camera looks straight down at the grid from 5 units up (16 pixels a fine grid step),
// and the grid is drawn in opaque white.
class SceneGridTest : public SceneRenderTest {
protected:
    void SetUp() override {
        SceneRenderTest::SetUp();
        camera->GetTransform()->SetEulerAngles(Vector3(90, 0, 0));
        MoveCameraTo(0, 0);

        handles = SceneObject::Create("Handles")->AddComponent<RuntimeHandlesComponent>();
        UlmColors colors = handles->Colors();
        colors.GridColor = kWhite;
        handles->SetColors(colors);
        SceneObject* object = SceneObject::Create("Grid", false);
        grid = object->AddComponent<SceneGrid>();
        grid->SetWindow(window);
        grid->SetAppearance(handles);
        object->SetActive(true);
    }

    // Puts the camera so that world (x, z) is half a pixel to the lower left of the screen centre.
    void MoveCameraTo(float x, float z) {
        const float halfPixel = 1.0f / 64;
        camera->GetTransform()->SetPosition(Vector3(x - halfPixel, 5, z - halfPixel));
    }
    Color32 PixelAt(float x, float z) const {
        const Vector3 screen = camera->WorldToScreenPoint(Vector3(x, 0, z));
        return ScreenPixel(int(screen.x), int(screen.y));
    }
    static void Frame() { Frames(1); }

    RuntimeHandlesComponent* handles = nullptr;
    SceneGrid* grid = nullptr;
};

TEST_F(SceneGridTest, AlphaIsClampedAndOnlyChangedSettingsRebuild) {
    const std::pair<float, float> alphas[] = {{2, 1}, {-1, 0}, {0.25f, 0.25f}};
    for (const auto& [written, stored] : alphas) {
        grid->SetAlpha(written);
        EXPECT_EQ(grid->Alpha(), stored) << "written " << written;
    }

    Frame();
    const Ref<Mesh> before(grid->GridMesh(0));
    ASSERT_TRUE(before);
    grid->SetSizeOfGrid(0.5f);
    EXPECT_TRUE(before) << "the same size rebuilt";
    grid->SetZTest(true);
    EXPECT_TRUE(before) << "the same depth test rebuilt";

    grid->SetZTest(false);
    EXPECT_FALSE(before);
    EXPECT_EQ(grid->GridMaterial(0)->GetFloat("_ZTest"), float(SceneGrid::kZTestAlways));
    EXPECT_EQ(grid->GridMaterial(1)->GetFloat("_ZTest"), float(SceneGrid::kZTestAlways));
    const Ref<Mesh> afterZTest(grid->GridMesh(1));
    grid->SetSizeOfGrid(1.0f);
    EXPECT_FALSE(afterZTest);
    EXPECT_EQ(grid->SizeOfGrid(), 1.0f);
}

TEST_F(SceneGridTest, TheGridAlphasAtAHeightOfFive) {
    camera->SetOrthographic(false);
    grid->SetAlpha(0.5f);
    Frame();
    EXPECT_FLOAT_EQ(grid->GridMaterial(0)->GetColor("_GridColor").a, (1 - 4.0f / 9) * 0.5f);
    EXPECT_FLOAT_EQ(grid->GridMaterial(1)->GetColor("_GridColor").a, 40.0f / 90 * 0.5f);
    EXPECT_FLOAT_EQ(grid->GridMaterial(0)->GetFloat("_FadeDistance"), 50.0f);
}

TEST_F(SceneGridTest, SidewaysMovesSmallerThanAStepLeaveTheLinesInPlace) {
    // Orthographic at size 1: the fine grid alone, in 0.5-unit steps.
    for (const auto& [x, z] : {std::pair{0.0f, 0.0f}, {0.25f, 0.0f}, {0.0f, -0.375f}, {-0.4375f, 0.25f}}) {
        SCOPED_TRACE(testing::Message() << "camera at " << x << ", " << z);
        MoveCameraTo(x, z);
        Frame();
        EXPECT_TRUE(Near(PixelAt(0, 0.25f), kWhite, 8)) << "the line x = 0";
        EXPECT_TRUE(Near(PixelAt(0.5f, 0.25f), kWhite, 8)) << "the line x = 0.5";
        EXPECT_TRUE(Near(PixelAt(0.25f, 0), kWhite, 8)) << "the line z = 0";
        EXPECT_TRUE(Near(PixelAt(0.25f, 0.25f), kBlack, 8)) << "between the lines";
    }
    EXPECT_EQ(LogCountOf(LogType::Error), 0u) << "a shader missing or refused";
}

TEST_F(SceneGridTest, DepthTestHidesTheGridBehindGeometryOnlyWhenOn) {
    auto quad = MakeQuad(0.5f);
    SceneObject* cover = MakeRenderer("Cover", quad.get(), ColorMaterial(Color::Red), Vector3(0.1f, 1, 0.1f));
    cover->GetTransform()->SetEulerAngles(Vector3(90, 0, 0));
    for (const bool zTest : {true, false}) {
        SCOPED_TRACE(zTest ? "depth test on" : "depth test off");
        grid->SetZTest(zTest);
        Frame();
        EXPECT_TRUE(Near(PixelAt(0, 0.25f), zTest ? kRed : kWhite, 8));
        EXPECT_TRUE(Near(PixelAt(0.25f, 0.25f), kRed, 8)) << "the cover between the lines";
        EXPECT_TRUE(Near(PixelAt(0.5f, 0.75f), kWhite, 8)) << "a line beside the cover";
    }
}

} // namespace

} // namespace fig::editor::test
