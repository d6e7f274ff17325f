/*
 * Gives render tests an editor with a camera and a window on it, and steps the engine by whole
 * frames.
 */
#include "tests/editor/scene/SceneRenderFixture.h"

#include "editor/core/IOC.h"
#include "platform/core/Engine.h"
#include "platform/render/Graphics.h"
#include "tests/support/editor/SceneCameraWindow.h"

namespace fig::editor::test {

void SceneRenderTest::SetUp() {
    RenderTest::SetUp();
    // Cleared first, so that no registration from before can stand beside this test's kuv.
    IOC::Clear();
    Graphics::Install();
    kuv = SceneObject::Create("Editor")->AddComponent<SelectionKuv>();
    IOC::Register<IKuv>(kuv);
    camera = MakeCamera("SceneCamera");
    window = MakeSceneCameraWindow(*camera, Vector2(Size, Size));
    kuv->window = window;
}

void SceneRenderTest::TearDown() {
    IOC::Clear();
    RenderTest::TearDown();
}

void SceneRenderTest::Frames(int count) {
    for (int i = 0; i < count; ++i) Engine::RunFrame();
}

} // namespace fig::editor::test
