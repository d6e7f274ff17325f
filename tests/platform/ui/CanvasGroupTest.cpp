// Canvas group settings: clamped alpha, and interactability through nested groups.
#include "platform/ui/CanvasGroup.h"

#include "tests/platform/ui/UITestScene.h"

namespace fig::test {
namespace {

// Checks two rules of CanvasGroup on small rect trees, without input or rendering: alpha is held
// between 0 and 1, and a control can be used only if the groups that count above it are
// interactable.
class CanvasGroupTest : public UITest {};

TEST_F(CanvasGroupTest, AlphaIsClamped) {
    auto* group = MakeRect("Group", nullptr)->GetSceneObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(1.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    group->SetAlpha(-1.0f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
}

TEST_F(CanvasGroupTest, InteractionNeedsEveryGroupUpToOneThatIgnoresItsParents) {
    struct Case {
        const char* name;
        bool outerInteractable, innerInteractable, innerIgnoresParents, outerEnabled;
        bool allowed;
    };
    // An outer group that is off blocks the control, unless the inner group ignores its parents or
    // the outer component is disabled and so no longer counts.
    const Case cases[] = {
        {"all interactable", true, true, false, true, true},
        {"outer off", false, true, false, true, false},
        {"inner off", true, false, false, true, false},
        {"inner ignores the outer", false, true, true, true, true},
        {"outer disabled", false, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds a new parentless tree, so groups from earlier cases never sit above its
        // control.
        RectTransform* outer = MakeRect("Outer", nullptr);
        auto* outerGroup = outer->GetSceneObject()->AddComponent<CanvasGroup>();
        outerGroup->SetInteractable(c.outerInteractable);
        outerGroup->SetEnabled(c.outerEnabled);
        RectTransform* inner = MakeRect("Inner", outer);
        auto* innerGroup = inner->GetSceneObject()->AddComponent<CanvasGroup>();
        innerGroup->SetInteractable(c.innerInteractable);
        innerGroup->SetIgnoreParentGroups(c.innerIgnoresParents);
        // Has no group of its own, so the answer comes entirely from its ancestors.
        RectTransform* control = MakeRect("Control", inner);
        EXPECT_EQ(CanvasGroup::AllowsInteraction(*control), c.allowed);
    }
}

} // namespace
} // namespace fig::test
