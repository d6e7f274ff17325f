/*
 * Checks how the scene grid's opacity changes in one step and how the grid is turned in an
 * orthographic view. GridFade takes the present alpha, a step and facts about the camera, and Run
 * writes the next alpha or refuses. OrthographicGridRotation depends on the view direction alone.
 */
#include "editor/scene/GridFade.h"

#include <gtest/gtest.h>

#include <limits>

namespace fig::editor {
namespace {

TEST(GridFadeTest, FadesWithTheCamerasSituation) {
    struct Case {
        const char* name;
        GridFade fade;
        float expected;
    };
    // A step of 0.02 raises alpha by 0.1, from 0.5 to 0.6. In perspective the height difference
    // decides: at 0.05 the grid fades out within one step, while at 0.15 it rises again.
    const Case cases[] = {
        {"orthographic, still: rises", {0.5f, 0.1f, true}, 1.0f},
        {"orthographic, moving: stays", {0.5f, 0.1f, true, true}, 0.5f},
        {"orthographic, gizmo swinging: stays", {0.5f, 0.1f, true, false, true}, 0.5f},
        {"perspective, above the grid: rises", {0.5f, 0.02f, false, false, false, 3, 0}, 0.6f},
        {"perspective, at the grid's height: falls fast", {0.5f, 0.02f, false, false, false, 2.05f, 2}, 0.0f},
        {"perspective, outside the band: rises", {0.5f, 0.02f, false, false, false, 2.15f, 2}, 0.6f},
    };
    for (const Case& c : cases) {
        float out = -1;
        ASSERT_TRUE(c.fade.Run(out)) << c.name;
        EXPECT_NEAR(out, c.expected, 1e-5f) << c.name;
    }
}

TEST(GridFadeTest, AnOrthographicGridStandsUpFacingAnAxisView) {
    struct Case {
        const char* name;
        Vector3 forward;
        Quaternion expected;
    };
    // The unrotated grid lies flat. A quarter turn about z makes its up axis point along x, which
    // suits views from either side, so +x and -x share one rotation.
    const Case cases[] = {
        {"looking along +x", Vector3::Right, Quaternion::Euler(0, 0, 90)},
        {"looking along -x", Vector3::Left, Quaternion::Euler(0, 0, 90)},
        {"looking along +z", Vector3::Forward, Quaternion::Euler(90, 0, 0)},
        {"looking down", Vector3::Down, Quaternion::Identity},
        {"oblique", Vector3(1, 0, 1).Normalized(), Quaternion::Identity},
    };
    for (const Case& c : cases) EXPECT_TRUE(OrthographicGridRotation(c.forward) == c.expected) << c.name;
}

TEST(GridFadeTest, RefusesBadInputAndLeavesTheAlphaUntouched) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const GridFade bad[] = {{nan, 0.1f}, {0.5f, -0.1f}, {0.5f, nan}, {0.5f, 0.1f, false, false, false, nan, 0}};
    for (const GridFade& fade : bad) {
        // 7 is no valid alpha, so a value written despite the refusal would be noticed.
        float out = 7;
        EXPECT_FALSE(fade.Run(out));
        EXPECT_EQ(out, 7);
    }
}

} // namespace
} // namespace fig::editor
