#pragma once
// Fixture of the scene view's drawing tests: the renderer tests' 64 x 64 offscreen screen drawn by
// every frame, an editor root (SelectionKuv) and a scene window spanning the screen that shows an
// orthographic camera (half-height 1, so 32 pixels a unit) at (0, 0, -10) looking along +z.
#include "platform/render/Camera.h"
#include "tests/editor/scene/SelectionFixture.h"
#include "tests/platform/render/RenderFixture.h"

namespace fig::editor::test {

class SceneRenderTest : public ::fig::test::RenderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static void Frames(int count);

    SelectionKuv* kuv = nullptr;
    Camera* camera = nullptr;
    RuntimeCameraWindow* window = nullptr;
};

} // namespace fig::editor::test
