#include "editor/graphics/ScreenScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "editor/graphics/GraphicsUtility.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace fig::editor {
namespace {

ScreenScale Orthographic(float size, float height) {
    ScreenScale s;
    s.orthographic = true;
    s.orthographicSize = size;
    s.pixelHeight = height;
    return s;
}

ScreenScale Perspective(float fov, float depth, float height) {
    ScreenScale s;
    s.fieldOfView = fov;
    s.depth = depth;
    s.pixelHeight = height;
    return s;
}

TEST(ScreenScaleTest, Cases) {
    struct Case {
        const char* name;
        ScreenScale input;
        float expected;
    };
    const float tan30 = std::tan(30.0f * 3.14159265f / 180.0f);
    const Case cases[] = {
        {"orthographic size 5 over 900 pixels", Orthographic(5, 900), 1.0f},
        {"orthographic ignores depth", [] { auto s = Orthographic(5, 900); s.depth = 50; return s; }(), 1.0f},
        {"phone height halves the scale", Orthographic(5, 1800), 0.5f},
        {"perspective 60 degrees at depth 10", Perspective(60, 10, 960), 2 * 10 * tan30 / 960 * 90},
        {"perspective doubles with depth", Perspective(60, 20, 960), 2 * 20 * tan30 / 960 * 90},
        {"perspective at the eye", Perspective(60, 0, 960), 0.0f},
        {"30 pixels a unit give a third of the scale",
         [] { auto s = Orthographic(5, 900); s.pixelsPerUnit = 30; return s; }(), 1.0f / 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float out = -1;
        ASSERT_TRUE(c.input.Run(out));
        EXPECT_NEAR(out, c.expected, 1e-5f);
    }
}

TEST(ScreenScaleTest, RefusesBadInputAndLeavesTheOutputAlone) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        ScreenScale input;
    };
    const Case cases[] = {
        {"no pixels", Orthographic(5, 0)},
        {"negative height", Orthographic(5, -10)},
        {"NaN height", Orthographic(5, nan)},
        {"infinite orthographic size", Orthographic(inf, 900)},
        {"zero field of view", Perspective(0, 10, 900)},
        {"field of view of 180", Perspective(180, 10, 900)},
        {"NaN depth", Perspective(60, nan, 900)},
        {"no pixels a unit", [] { auto s = Orthographic(5, 900); s.pixelsPerUnit = 0; return s; }()},
        {"NaN pixels a unit", [&] { auto s = Orthographic(5, 900); s.pixelsPerUnit = nan; return s; }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float out = 42;
        EXPECT_FALSE(c.input.Validate());
        EXPECT_FALSE(c.input.Run(out));
        EXPECT_EQ(out, 42);
    }
}

// The depth is measured along the camera's forward, not as the distance: points off the axis at the
// same depth get the same scale.
TEST(ScreenScaleTest, CameraDepthIsAlongItsForward) {
    Engine::Reset();
    Screen::SetSize(540, 960);
    SceneObject* eye = SceneObject::Create("Camera");
    eye->GetTransform()->SetPosition({1, 2, 3});
    eye->GetTransform()->SetRotation(Quaternion::AngleAxis(90, Vector3::Up)); // looks along +x
    auto* camera = eye->AddComponent<Camera>();
    const float straight = GraphicsUtility::GetScreenScale({11, 2, 3}, *camera);
    EXPECT_NEAR(straight, 2 * 10 * std::tan(30.0f * 3.14159265f / 180.0f) / 960 * 90, 1e-4f);
    EXPECT_NEAR(GraphicsUtility::GetScreenScale({11, 7, -2}, *camera), straight, 1e-5f);
    camera->SetPixelRect({0, 0, 540, 0});
    EXPECT_EQ(GraphicsUtility::GetScreenScale({11, 2, 3}, *camera), 0.0f) << "no pixels: nothing to scale to";
    Engine::Reset();
    Screen::Reset();
}

} // namespace
} // namespace fig::editor
