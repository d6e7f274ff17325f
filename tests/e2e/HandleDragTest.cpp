// The editor in a scene file, driven by the real program: a finger or the mouse drags the position
// handle's Y arrow, then the undo input's keys undo and redo the drag. Each test runs on the scene
// whose handles are drawn into the command buffer and on its variant whose handles link mesh
// models in object templates.
#include "tests/e2e/ProgramRun.h"
#include "tests/e2e/ScriptLines.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>

namespace fig::e2e {
namespace {

using nlohmann::json;
using Vec = std::array<double, 3>;

// The camera of tests/e2e/assets/scenes/HandleDrag.json (and of HandleDragModel.json): 6 units from the cube at the origin,
// looking at it turned 30 degrees about up and 20 degrees down, on a 540 x 960 screen.
constexpr double kPi = 3.14159265358979323846;
constexpr double kFieldOfView = 60, kYaw = 30, kPitch = 20, kDistance = 6;
constexpr double kWidth = 540, kHeight = 960;
// The drag: pressed on the Y arrow, moved up 80 pixels.
constexpr double kPressX = 270, kPressY = 520, kReleaseY = 600;
// Frames of the input scripts: the drag ends before frame 9, the undo keys go down at 10, redo's at 13.
constexpr int kAfterDrag = 9, kAfterUndo = 12, kAfterRedo = 15;
// The Y axis colour of the handles' appearance.
constexpr std::array<int, 3> kYAxisColour{139, 206, 74};

double Dot(const Vec& a, const Vec& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Where the pointer ray through screen point (x, y) (origin bottom left) meets the plane through the
// origin that faces the camera: the plane a drag along an axis that does not point at the viewer
// moves on.
Vec PointOnDragPlane(double x, double y) {
    const double yaw = kYaw * kPi / 180, pitch = kPitch * kPi / 180;
    const Vec forward{std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
    const Vec right{std::cos(yaw), 0, -std::sin(yaw)};
    const Vec up{std::sin(yaw) * std::sin(pitch), std::cos(pitch), std::cos(yaw) * std::sin(pitch)};
    const double t = std::tan(kFieldOfView * kPi / 360);
    const double sx = (2 * x / kWidth - 1) * t * kWidth / kHeight, sy = (2 * y / kHeight - 1) * t;
    Vec camera{}, direction{};
    for (int i = 0; i < 3; ++i) {
        camera[i] = -kDistance * forward[i];
        direction[i] = forward[i] + sx * right[i] + sy * up[i];
    }
    const double along = -Dot(camera, forward) / Dot(direction, forward);
    return {camera[0] + along * direction[0], camera[1] + along * direction[1], camera[2] + along * direction[2]};
}

// The length of the pointer's movement on the drag plane, by which the arrow moves its target.
double DragLength() {
    const Vec from = PointOnDragPlane(kPressX, kPressY), to = PointOnDragPlane(kPressX, kReleaseY);
    const Vec d{to[0] - from[0], to[1] - from[1], to[2] - from[2]};
    return std::sqrt(Dot(d, d));
}

std::string At(double y) {
    return ", \"x\": " + std::to_string(int(kPressX)) + ", \"y\": " + std::to_string(int(y));
}

// Down at frame 3, up 20 pixels a frame over frames 4 to 7, up at frame 8; then undo and redo.
std::string DragScript(bool finger) {
    std::string script;
    const std::string fingerField = ", \"finger\": 0";
    if (finger) script += Event(3, "touchBegin", fingerField + At(kPressY));
    else script += Event(2, "mouseMove", At(kPressY)) + Event(3, "mouseDown", ", \"button\": 0");
    for (int step = 1; step <= 4; ++step) {
        const double y = kPressY + step * (kReleaseY - kPressY) / 4;
        script += finger ? Event(3 + step, "touchMove", fingerField + At(y)) : Event(3 + step, "mouseMove", At(y));
    }
    script += finger ? Event(8, "touchEnd", fingerField + At(kReleaseY)) : Event(8, "mouseUp", ", \"button\": 0");
    return script + Shortcut(10, "Z") + Shortcut(13, "Y");
}

// A scene of the test and whether its handles link template models.
struct DragScene {
    const char* file;
    bool models;
};

void PrintTo(const DragScene& scene, std::ostream* out) {
    *out << scene.file;
}

class HandleDragTest : public ProgramRun, public ::testing::WithParamInterface<DragScene> {
protected:
    // The main asset folder (shaders, the handles' textures and model templates) with the test's
    // scene given by path.
    std::string SceneArgs() const {
        const std::filesystem::path e2e(FIGURINE_E2E_ASSETS);
        const std::filesystem::path assets = e2e.parent_path().parent_path().parent_path() / "assets";
        return "--headless --fixed-dt 0.02 --assets '" + assets.string() + "' --scene '" +
               (e2e / "scenes" / GetParam().file).string() + "'";
    }

    // The scene dump after `frames` frames of the script.
    json DumpAfter(int frames) {
        const std::string args = SceneArgs() + " --input " + Quoted("drag.jsonl") + " --frames " +
                                 std::to_string(frames) + " --dump " + Quoted("dump.json");
        EXPECT_EQ(Run(args), 0) << m_stderr;
        return json::parse(ReadFile(Path("dump.json")));
    }

    // The dumped object at `path`, or null.
    static json Find(const json& dump, const std::string& path) {
        for (const json& object : dump["objects"])
            if (object["path"] == path) return object;
        return nullptr;
    }

    static Vec PositionOf(const json& object) {
        return {object["position"][0], object["position"][1], object["position"][2]};
    }

    // The cube's world position after `frames` frames of the script; in the scene with models the
    // position handle's model has followed it.
    Vec CubeAfter(int frames) {
        const json dump = DumpAfter(frames);
        const json cube = Find(dump, "/Cube");
        if (cube.is_null()) {
            ADD_FAILURE() << "no /Cube in the dump";
            return {};
        }
        const json model = Find(dump, "/Handles/PositionHandleModel");
        EXPECT_EQ(model.is_null(), !GetParam().models);
        if (!model.is_null()) {
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(PositionOf(model)[i], PositionOf(cube)[i], 1e-4);
        }
        return PositionOf(cube);
    }
};

INSTANTIATE_TEST_SUITE_P(Scenes, HandleDragTest,
                         ::testing::Values(DragScene{"HandleDrag.json", false}, DragScene{"HandleDragModel.json", true}),
                         [](const ::testing::TestParamInfo<DragScene>& scene) {
                             return std::string(scene.param.models ? "Models" : "Drawn");
                         });

TEST_P(HandleDragTest, DraggingTheYArrowMovesTheTargetAlongYAndUndoRedoFollow) {
    const double length = DragLength();
    ASSERT_GT(length, 0.3);
    for (const bool finger : {true, false}) {
        SCOPED_TRACE(finger ? "finger" : "mouse");
        std::ofstream(Path("drag.jsonl")) << DragScript(finger);
        struct Step {
            const char* name;
            int frames;
            double y;
        };
        const Step steps[] = {{"dragged", kAfterDrag, length}, {"undone", kAfterUndo, 0}, {"redone", kAfterRedo, length}};
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            const Vec cube = CubeAfter(step.frames);
            EXPECT_NEAR(cube[0], 0.0, 1e-4);
            EXPECT_NEAR(cube[1], step.y, 0.01);
            EXPECT_NEAR(cube[2], 0.0, 1e-4);
        }
    }
}

TEST_P(HandleDragTest, TheHandleIsDrawnOverTheTarget) {
    ASSERT_EQ(Run(SceneArgs() + " --frames 3 --screenshot 3:" + Quoted("shot.png")), 0) << m_stderr;
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(Path("shot.png").c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr);
    ASSERT_EQ(width, int(kWidth));
    auto isYAxis = [&](int x, int yFromTop) {
        const unsigned char* p = pixels + (size_t(yFromTop) * size_t(width) + size_t(x)) * 3;
        for (int i = 0; i < 3; ++i)
            if (std::abs(int(p[i]) - kYAxisColour[i]) > 6) return false;
        return true;
    };
    // The arrow rises from the cube at the screen's centre: the rows between the centre and the
    // press point each hold its colour within a few pixels of the centre column; the screen's
    // corners do not.
    int rows = 0;
    const int centreX = int(kWidth) / 2, pressRow = int(kHeight - kPressY);
    for (int y = pressRow - 20; y <= pressRow + 20; ++y) {
        bool found = false;
        for (int x = centreX - 4; x <= centreX + 4; ++x) found = found || isYAxis(x, y);
        rows += found ? 1 : 0;
    }
    EXPECT_EQ(rows, 41);
    // The drawn arrow is a line two pixels wide; the model's shaft is a solid mesh about twelve.
    int wide = 0;
    for (int x = centreX - 20; x <= centreX + 20; ++x) wide += isYAxis(x, pressRow) ? 1 : 0;
    if (GetParam().models) EXPECT_GE(wide, 8);
    else EXPECT_LE(wide, 3);
    EXPECT_FALSE(isYAxis(0, 0));
    EXPECT_FALSE(isYAxis(width - 1, height - 1));
    stbi_image_free(pixels);
}

} // namespace
} // namespace fig::e2e
