// Clicks of the selection component in its renderer modes: what a click selects when the renderer
// under the pointer is exposed, filtered out, or missing, and when colliders are the fallback.
#include "platform/core/Destroy.h"
#include "platform/core/SceneObject.h"
#include "tests/editor/scene/PickingFixture.h"

#include <gtest/gtest.h>

namespace fig::editor::test {
namespace {

using Mode = RuntimeSelectionComponent::SelectionMode;

class RendererPickingTest : public PickingTest {};

TEST_F(RendererPickingTest, ClicksPickTheVisibleRendererOrFallBackToColliders) {
    MakeRenderer("Drawn", cube.get(), Vector3(-1.5f, 0, 0));
    MakeRenderer("Unexposed", cube.get(), Vector3(1.5f, 0, 0), Vector3::One, false);
    // Lies behind the unexposed cube and is wider than it, but the click goes to the centre of the
    // cube's front face. Picking must therefore find the cube, reject it and not go on to this
    // quad.
    MakeRenderer("Behind", quad.get(), Vector3(1.5f, 0, 2), Vector3(2, 2, 1));
    // Has a collider but no renderer, the reverse of the objects above, so it tells the two
    // picking modes apart.
    MakeBox("ColliderOnly", Vector3(0, 2, 0));
    struct Case {
        const char* name;
        Mode mode;
        Vector3 at;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"renderers: the renderer under the pointer",
         Mode::UseRenderers,
         Vector3(-1.5f, 0, -0.5f),
         {"Drawn"}},
        {"renderers: an unexposed front object is filtered, the hidden one stays unseen",
         Mode::UseRenderers,
         Vector3(1.5f, 0, -0.5f),
         {}},
        {"renderers: a collider without renderer is not seen", Mode::UseRenderers, Vector3(0, 2, 0), {}},
        {"renderers first: the renderer wins",
         Mode::UseRenderersBeforeColliders,
         Vector3(-1.5f, 0, -0.5f),
         {"Drawn"}},
        {"renderers first: nothing drawn, so the collider",
         Mode::UseRenderersBeforeColliders,
         Vector3(0, 2, 0),
         {"ColliderOnly"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own component with the mode set during creation, and destroys it at
        // the end so that it is gone before the next case makes another.
        RuntimeSelectionComponent* component =
            MakeComponent([&](RuntimeSelectionComponent& s) { s.SetSelectionMode(c.mode); });
        // Something is selected beforehand, so an expected empty list proves that the click
        // cleared the selection and did not merely do nothing.
        Select({SceneObject::Create("Previous")});
        PointAt(c.at);
        component->SelectGO(false, false);
        EXPECT_EQ(Selected(), c.expected);
        DestroyImmediate(component->GetSceneObject());
    }
}

} // namespace
} // namespace fig::editor::test
