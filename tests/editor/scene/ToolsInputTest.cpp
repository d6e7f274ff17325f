// The tool keys: which key picks which tool, the pivot toggles, and when the keys are ignored.
#include <gtest/gtest.h>

#include "editor/scene/RuntimeToolsInput.h"
#include "platform/core/Object.h"
#include "tests/editor/scene/SelectionFixture.h"

namespace fig::editor::test {
namespace {

// Puts the key handler into the selection scene. The empty Press gives it one frame without keys,
// so its first frame is over before a test sends any.
class ToolsInputTest : public SelectionTest {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        SceneObject::Create("Tools")->AddComponent<RuntimeToolsInput>();
        Press({});
    }

    // Runs a frame with the keys going down in it.
    void Press(std::initializer_list<KeyCode> keys) {
        // The keys go down before the frame and up after it, so two calls with the same key count
        // as two separate presses.
        for (KeyCode key : keys) kuv->input.Press(key);
        Frames(1);
        for (KeyCode key : keys) kuv->input.Release(key);
    }

    RuntimeTools& tools() { return kuv->tools; }
};

TEST_F(ToolsInputTest, KeysPickTheTool) {
    EXPECT_EQ(tools().Current(), RuntimeTool::Move) << "Move before the first frame";
    const std::pair<KeyCode, RuntimeTool> cases[] = {{KeyCode::Q, RuntimeTool::View},
                                                     {KeyCode::E, RuntimeTool::Rotate},
                                                     {KeyCode::R, RuntimeTool::Scale},
                                                     {KeyCode::T, RuntimeTool::Rect},
                                                     {KeyCode::W, RuntimeTool::Move}};
    // W comes last because Move is also the starting tool; after T has picked Rect, its row proves
    // a real change.
    for (const auto& [key, tool] : cases) {
        Press({key});
        EXPECT_EQ(tools().Current(), tool) << int(key);
    }
    // Q wins although E is listed first, so the result depends on the handler's own order of
    // checks, not on the order of pressing.
    Press({KeyCode::E, KeyCode::Q});
    EXPECT_EQ(tools().Current(), RuntimeTool::View) << "view comes first among keys of one frame";
}

TEST_F(ToolsInputTest, KeysAreIgnoredWhileDraggingViewingOrInTheGameWindow) {
    // Any live object set as the active tool stands for a drag in progress. Move and Local are the
    // starting values, so E and X must have had no effect.
    tools().SetActiveTool(Ref<Object>(kuv));
    Press({KeyCode::W, KeyCode::E, KeyCode::X});
    EXPECT_EQ(tools().Current(), RuntimeTool::Move);
    EXPECT_EQ(tools().PivotRotation(), RuntimePivotRotation::Local);
    tools().SetActiveTool({});

    tools().SetIsViewing(true);
    Press({KeyCode::E});
    EXPECT_EQ(tools().Current(), RuntimeTool::Move);
    tools().SetIsViewing(false);

    window->SetWindowType(RuntimeWindowType::Game);
    Press({KeyCode::E});
    EXPECT_EQ(tools().Current(), RuntimeTool::Move);
}

TEST_F(ToolsInputTest, XAndZTogglePivotsButNotZWithControlOrShift) {
    Press({KeyCode::X});
    EXPECT_EQ(tools().PivotRotation(), RuntimePivotRotation::Global);
    Press({KeyCode::X});
    EXPECT_EQ(tools().PivotRotation(), RuntimePivotRotation::Local);

    Press({KeyCode::Z});
    EXPECT_EQ(tools().PivotMode(), RuntimePivotMode::Pivot);
    // The modifier is held around the whole Press call, so it is down during the frame that sees
    // Z. The mode has to stay at Pivot for both modifiers; the plain Z afterwards returns it to
    // Center.
    for (KeyCode modifier : {KeyCode::LeftControl, KeyCode::LeftShift}) {
        kuv->input.Hold(modifier);
        Press({KeyCode::Z});
        kuv->input.Release(modifier);
        EXPECT_EQ(tools().PivotMode(), RuntimePivotMode::Pivot) << int(modifier);
    }
    Press({KeyCode::Z});
    EXPECT_EQ(tools().PivotMode(), RuntimePivotMode::Center);
}

} // namespace
} // namespace fig::editor::test
