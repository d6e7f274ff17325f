// The scene view driven by the real program: a mouse on the desktop input (SceneView.json) and a
// finger on the touch input (SceneViewTouch.json) select the cube, switch tools and move the camera
// about its pivot. Both scenes look at the cube at the origin from 6 units, on a 540 x 960 screen.
#include "tests/e2e/SceneRun.h"

#include <gtest/gtest.h>

namespace fig::e2e {
namespace {

using nlohmann::json;

constexpr const char* kMouseScene = "SceneView.json";
constexpr const char* kTouchScene = "SceneViewTouch.json";
constexpr double kCameraDistance = 6;
// The cube at the screen's centre, empty space near the lower left corner, and a point of the
// position handle's Y arrow above the cube.
constexpr double kCubeX = 270, kCubeY = 480, kEmptyX = 40, kEmptyY = 40, kArrowY = 520;

std::string Click(int frame, double x, double y, int button = 0) {
    const std::string pressed = ", \"button\": " + std::to_string(button);
    return ScriptEvent(frame, "mouseMove", AtPoint(x, y)) + ScriptEvent(frame + 1, "mouseDown", pressed) +
           ScriptEvent(frame + 2, "mouseUp", pressed);
}

std::string Key(int frame, const std::string& key) {
    const std::string name = ", \"key\": \"" + key + "\"";
    return ScriptEvent(frame, "keyDown", name) + ScriptEvent(frame + 1, "keyUp", name);
}

// The mouse pressed at (x, y) with `button`, moved right by 20 pixels a frame `steps` times, released.
std::string MouseDrag(int frame, double x, double y, int button, int steps) {
    const std::string pressed = ", \"button\": " + std::to_string(button);
    std::string script = ScriptEvent(frame, "mouseMove", AtPoint(x, y)) + ScriptEvent(frame + 1, "mouseDown", pressed);
    for (int step = 1; step <= steps; ++step)
        script += ScriptEvent(frame + 1 + step, "mouseMove", AtPoint(x + 20 * step, y));
    return script + ScriptEvent(frame + 2 + steps, "mouseUp", pressed);
}

std::string Tap(int frame, double x, double y) {
    return ScriptEvent(frame, "touchBegin", ", \"finger\": 0" + AtPoint(x, y)) +
           ScriptEvent(frame + 1, "touchEnd", ", \"finger\": 0" + AtPoint(x, y));
}

class SceneViewTest : public SceneRun {
protected:
    static bool HandleShown(const json& dump, const std::string& handle) {
        return IsActive(Find(dump, "/Handles/" + handle));
    }

    static double CameraToPivot(const json& dump) {
        return Distance(PositionOf(Find(dump, "/Main Camera")), PositionOf(Find(dump, "/Kuv/UI/SceneWindow/Pivot")));
    }
};

TEST_F(SceneViewTest, AClickSelectsTheObjectUnderThePointerAndAClickOnEmptySpaceClears) {
    struct Case {
        const char* name;
        const char* scene;
        std::string select, clear;
    };
    const Case cases[] = {
        {"mouse", kMouseScene, Click(2, kCubeX, kCubeY), Click(6, kEmptyX, kEmptyY)},
        {"finger", kTouchScene, Tap(3, kCubeX, kCubeY), Tap(6, kEmptyX, kEmptyY)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const json selected = DumpAfter(c.scene, c.select, 6);
        EXPECT_TRUE(HandleShown(selected, "PositionHandle"));
        EXPECT_NEAR(Distance(PositionOf(Find(selected, "/Handles/PositionHandle")), {0, 0, 0}), 0, 1e-4);
        EXPECT_FALSE(HandleShown(DumpAfter(c.scene, c.select + c.clear, 10), "PositionHandle"));
    }
}

TEST_F(SceneViewTest, TheToolKeysShowTheHandleOfTheCurrentTool) {
    const std::string select = Click(2, kCubeX, kCubeY);
    const json rotate = DumpAfter(kMouseScene, select + Key(6, "E"), 9);
    EXPECT_TRUE(HandleShown(rotate, "RotationHandle"));
    EXPECT_FALSE(HandleShown(rotate, "PositionHandle"));
    const json move = DumpAfter(kMouseScene, select + Key(6, "E") + Key(9, "W"), 12);
    EXPECT_TRUE(HandleShown(move, "PositionHandle"));
    EXPECT_FALSE(HandleShown(move, "RotationHandle"));
}

TEST_F(SceneViewTest, MouseAndFingerMoveTheCameraAboutThePivot) {
    const std::string alt = ", \"key\": \"LeftAlt\"";
    const std::string orbit = ScriptEvent(2, "keyDown", alt) + MouseDrag(2, 100, 700, 0, 3) + ScriptEvent(7, "keyUp", alt);
    const std::string wheel = ScriptEvent(2, "mouseMove", AtPoint(100, 700)) +
                              ScriptEvent(3, "mouseWheel", ", \"x\": 0, \"y\": 1");
    std::string fingerOrbit = ScriptEvent(3, "touchBegin", ", \"finger\": 0" + AtPoint(100, 700));
    for (int step = 1; step <= 3; ++step)
        fingerOrbit += ScriptEvent(3 + step, "touchMove", ", \"finger\": 0" + AtPoint(100 + 30 * step, 700));
    fingerOrbit += ScriptEvent(7, "touchEnd", ", \"finger\": 0" + AtPoint(190, 700));
    struct Case {
        const char* name;
        const char* scene;
        std::string script;
        bool cameraMoves, pivotMoves;
        double distance; // from the camera to the pivot afterwards; below 6: nearer
    };
    const Case cases[] = {
        {"Alt and the left button orbit", kMouseScene, orbit, true, false, kCameraDistance},
        {"the middle button pans", kMouseScene, MouseDrag(2, 100, 700, 2, 3), true, true, kCameraDistance},
        // A wheel step dollies by a tenth of max(10, the orbit distance): 1 unit here.
        {"the wheel dollies towards the pivot", kMouseScene, wheel, true, false, kCameraDistance - 1},
        {"one finger orbits", kTouchScene, fingerOrbit, true, false, kCameraDistance},
    };
    const Vec startCamera = PositionOf(Find(DumpAfter(kMouseScene, "", 2), "/Main Camera"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const json dump = DumpAfter(c.scene, c.script, 10);
        EXPECT_EQ(Distance(PositionOf(Find(dump, "/Main Camera")), startCamera) > 0.1, c.cameraMoves);
        EXPECT_EQ(Distance(PositionOf(Find(dump, "/Kuv/UI/SceneWindow/Pivot")), {0, 0, 0}) > 0.1, c.pivotMoves);
        EXPECT_NEAR(CameraToPivot(dump), c.distance, 0.01);
    }
}

TEST_F(SceneViewTest, TheReleaseThatEndsAHandleDragIsNotTakenAsAClick) {
    // Select the cube, then drag the Y arrow up and release it over empty space.
    const std::string script = Click(2, kCubeX, kCubeY) + ScriptEvent(6, "mouseMove", AtPoint(kCubeX, kArrowY)) +
                               ScriptEvent(7, "mouseDown", ", \"button\": 0") +
                               ScriptEvent(8, "mouseMove", AtPoint(kCubeX, kArrowY + 60)) +
                               ScriptEvent(9, "mouseMove", AtPoint(kCubeX, kArrowY + 120)) +
                               ScriptEvent(10, "mouseUp", ", \"button\": 0");
    const json dump = DumpAfter(kMouseScene, script, 13);
    const Vec cube = PositionOf(Find(dump, "/Cube"));
    EXPECT_GT(cube[1], 0.3);
    EXPECT_NEAR(cube[0], 0, 1e-4);
    EXPECT_TRUE(HandleShown(dump, "PositionHandle"));
}

} // namespace
} // namespace fig::e2e
