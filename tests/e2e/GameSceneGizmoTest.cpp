// The pose scene "Game" as the program draws it: entering the editing mode shows the scene gizmo in
// the window's top-right corner, and the viewing mode does not.
#include "tests/e2e/ProgramRun.h"
#include "tests/e2e/Screenshot.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace fig::e2e {
namespace {

constexpr int kWidth = 540, kWidget = 96;
// The "编辑姿势" button of the viewing mode, in input-script pixels.
constexpr int kEditX = 426, kEditY = 480;

struct Area {
    int x, y, width, height; // from the top left
};

// Pixels of the gizmo's red x axis and green y axis in the area.
struct AxisPixels {
    int red = 0, green = 0;
};

AxisPixels CountAxisPixels(const Screenshot& shot, const Area& area) {
    AxisPixels count;
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x) {
            const Rgb p = shot.At(x, y);
            if (p[0] > 150 && p[1] < 110 && p[2] < 110) ++count.red;
            if (p[1] > 170 && p[0] < 170 && p[2] < 130) ++count.green;
        }
    return count;
}

class GameSceneGizmoTest : public ProgramRun {};

TEST_F(GameSceneGizmoTest, TheEditingModeShowsTheGizmoInTheTopRightCorner) {
    std::ofstream(Path("input.jsonl")) << "{\"frame\": 3, \"kind\": \"touchBegin\", \"finger\": 0, \"x\": " << kEditX
                                       << ", \"y\": " << kEditY << "}\n"
                                       << "{\"frame\": 4, \"kind\": \"touchEnd\", \"finger\": 0, \"x\": " << kEditX
                                       << ", \"y\": " << kEditY << "}\n";
    const std::filesystem::path assets =
        std::filesystem::path(FIGURINE_E2E_ASSETS).parent_path().parent_path().parent_path() / "assets";
    ASSERT_EQ(Run("--headless --fixed-dt 0.02 --frames 12 --assets '" + assets.string() +
                  "' --scene Game --input " + Quoted("input.jsonl") + " --screenshot 2:" + Quoted("view.png") +
                  " --screenshot 11:" + Quoted("edit.png")),
              0)
        << m_stderr;
    const Screenshot view(Path("view.png")), edit(Path("edit.png"));
    ASSERT_TRUE(view.Loaded());
    ASSERT_TRUE(edit.Loaded());
    const Area corner{kWidth - kWidget, 0, kWidget, kWidget};
    const Area below{kWidth - kWidget, kWidget + 8, kWidget, kWidget};

    const AxisPixels shown = CountAxisPixels(edit, corner);
    EXPECT_GT(shown.red, 20) << "the x axis";
    EXPECT_GT(shown.green, 20) << "the y axis";
    const AxisPixels under = CountAxisPixels(edit, below);
    EXPECT_EQ(under.red + under.green, 0) << "the widget reaches below its corner";
    const AxisPixels viewing = CountAxisPixels(view, corner);
    EXPECT_EQ(viewing.red + viewing.green, 0) << "the gizmo shows outside the editing mode";
}

} // namespace
} // namespace fig::e2e
