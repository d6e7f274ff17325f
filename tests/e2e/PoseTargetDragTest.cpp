// The app's typical event end to end, on its own scene "Game": in the editing mode a finger selects
// the right-hand IK target, goes down on its position handle's Y arrow, drags and lifts. The target
// moves along Y by the drag's length on the drag plane, the hand bone follows it through the IK
// solver, and the undo input's keys undo and redo the drag.
#include "tests/e2e/ProgramRun.h"
#include "tests/e2e/ScriptLines.h"

#include <array>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace fig::e2e {
namespace {

using nlohmann::json;
using Vec = std::array<double, 3>;

constexpr const char* kTarget = "/RightHandTarget";
constexpr const char* kHand = "/Mannequin/Hips/Spine/Chest/RightShoulder/RightUpperArm/RightLowerArm/RightHand";
// On the 540 x 960 default screen (origin bottom left): the edit button, the target, and the drag
// from a point of the Y arrow 80 pixels up.
constexpr int kEditX = 426, kEditY = 480, kTargetX = 158, kTargetY = 690;
constexpr int kPressX = 158, kPressY = 750, kReleaseY = 830;
constexpr double kWidth = 540, kHeight = 960, kFieldOfView = 60;
// Frames: edit at 3, select at 8, the drag from 12 to 17, undo at 19, redo at 22.
constexpr int kBeforeDrag = 11, kAfterDrag = 18, kAfterUndo = 21, kAfterRedo = 24;

double Dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vec Minus(const Vec& a, const Vec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double Distance(const Vec& a, const Vec& b) { return std::sqrt(Dot(Minus(a, b), Minus(a, b))); }

// v turned by the unit quaternion (x, y, z, w).
Vec Rotate(const std::array<double, 4>& q, const Vec& v) {
    const Vec u{q[0], q[1], q[2]};
    const Vec c{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    const Vec cc{u[1] * c[2] - u[2] * c[1], u[2] * c[0] - u[0] * c[2], u[0] * c[1] - u[1] * c[0]};
    return {v[0] + 2 * (q[3] * c[0] + cc[0]), v[1] + 2 * (q[3] * c[1] + cc[1]), v[2] + 2 * (q[3] * c[2] + cc[2])};
}

struct Pose {
    Vec target, hand;
};

class PoseTargetDrag : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        std::string script = Event(3, "touchBegin", FingerAt(kEditX, kEditY)) + Event(4, "touchEnd", FingerAt(kEditX, kEditY)) +
                             Event(8, "touchBegin", FingerAt(kTargetX, kTargetY)) +
                             Event(9, "touchEnd", FingerAt(kTargetX, kTargetY)) +
                             Event(12, "touchBegin", FingerAt(kPressX, kPressY));
        for (int step = 1; step <= 4; ++step)
            script += Event(12 + step, "touchMove", FingerAt(kPressX, kPressY + step * (kReleaseY - kPressY) / 4));
        script += Event(17, "touchEnd", FingerAt(kPressX, kReleaseY)) + Shortcut(19, "Z") + Shortcut(22, "Y");
        std::ofstream(Path("drag.jsonl")) << script;
    }

    // The dump after `frames` frames of the script.
    json DumpAfter(int frames) {
        const std::string assets = std::string(FIGURINE_E2E_ASSETS) + "/../../../assets";
        EXPECT_EQ(Run("--headless --fixed-dt 0.02 --assets '" + assets + "' --scene Game --input " + Quoted("drag.jsonl") +
                      " --frames " + std::to_string(frames) + " --dump " + Quoted("dump.json")),
                  0)
            << m_stderr;
        return json::parse(ReadFile(Path("dump.json")));
    }
    static const json& Entry(const json& dump, const std::string& path) {
        for (const json& entry : dump["objects"])
            if (entry["path"] == path) return entry;
        static const json none = {{"position", {0, 0, 0}}, {"rotation", {0, 0, 0, 1}}};
        ADD_FAILURE() << path << " is not in the dump";
        return none;
    }
    static Vec Position(const json& dump, const std::string& path) {
        const json& p = Entry(dump, path)["position"];
        return {p[0], p[1], p[2]};
    }
    Pose PoseAfter(int frames) {
        const json dump = DumpAfter(frames);
        return {Position(dump, kTarget), Position(dump, kHand)};
    }

    // How far the target moves along Y: the pointer's movement on the plane through the target that
    // faces the camera, as the camera of the dump sees it, taken along Y.
    static double DragLengthAlongY(const json& dump, const Vec& target) {
        const json& camera = Entry(dump, "/Main Camera");
        const Vec eye{camera["position"][0], camera["position"][1], camera["position"][2]};
        const std::array<double, 4> q{camera["rotation"][0], camera["rotation"][1], camera["rotation"][2],
                                      camera["rotation"][3]};
        const Vec forward = Rotate(q, {0, 0, 1}), right = Rotate(q, {1, 0, 0}), up = Rotate(q, {0, 1, 0});
        const double t = std::tan(kFieldOfView * 3.14159265358979323846 / 360);
        auto onPlane = [&](double x, double y) {
            const double sx = (2 * x / kWidth - 1) * t * kWidth / kHeight, sy = (2 * y / kHeight - 1) * t;
            Vec d{};
            for (int i = 0; i < 3; ++i) d[i] = forward[i] + sx * right[i] + sy * up[i];
            const double along = Dot(Minus(target, eye), forward) / Dot(d, forward);
            return Vec{eye[0] + along * d[0], eye[1] + along * d[1], eye[2] + along * d[2]};
        };
        return onPlane(kPressX, kReleaseY)[1] - onPlane(kPressX, kPressY)[1];
    }
};

TEST_F(PoseTargetDrag, TheYArrowMovesTheTargetTheHandFollowsAndUndoRedoFollow) {
    const json before = DumpAfter(kBeforeDrag);
    const Pose start{Position(before, kTarget), Position(before, kHand)};
    const double length = DragLengthAlongY(before, start.target);
    ASSERT_GT(length, 0.2);

    const Pose dragged = PoseAfter(kAfterDrag);
    EXPECT_NEAR(dragged.target[0], start.target[0], 1e-4);
    EXPECT_NEAR(dragged.target[1], start.target[1] + length, 0.01);
    EXPECT_NEAR(dragged.target[2], start.target[2], 1e-4);
    // The hand came most of the way to where the target went.
    EXPECT_LT(Distance(dragged.hand, dragged.target), 0.5 * Distance(start.hand, dragged.target));

    const Pose undone = PoseAfter(kAfterUndo);
    EXPECT_LT(Distance(undone.target, start.target), 1e-4);
    EXPECT_LT(Distance(undone.hand, start.hand), 0.01);

    const Pose redone = PoseAfter(kAfterRedo);
    EXPECT_LT(Distance(redone.target, dragged.target), 1e-4);
    EXPECT_LT(Distance(redone.hand, dragged.hand), 0.01);
}

// The demo that scripts/run.sh plays: from the menu to the target raised and turned, the turn undone
// and redone. A layout change that moves a button or the target out from under its taps shows here.
using DemoScript = ProgramRun;

TEST_F(DemoScript, PlaysFromTheMenuToTheTargetRaisedAndTurned) {
    const std::string assets = std::string(FIGURINE_E2E_ASSETS) + "/../../../assets";
    ASSERT_EQ(Run("--headless --fixed-dt 0.02 --assets '" + assets + "' --input '" + assets + "/demo/Demo.jsonl' --dump " +
                  Quoted("dump.json")),
              0)
        << m_stderr;
    const json dump = json::parse(ReadFile(Path("dump.json")));
    const json* target = nullptr;
    for (const json& entry : dump["objects"])
        if (entry["path"] == kTarget) target = &entry;
    ASSERT_NE(target, nullptr) << "the demo did not reach the editing mode";
    EXPECT_GT(double((*target)["position"][1]), 1.3); // raised from 1.04
    EXPECT_LT(std::abs(double((*target)["rotation"][3])), 0.99); // turned
}

} // namespace
} // namespace fig::e2e
