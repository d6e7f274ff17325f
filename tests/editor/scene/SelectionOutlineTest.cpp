// The selection component and the outline manager among its children: the manager outlines what the
// window camera shows, serves the window as its IOutlineManager and follows the window's own
// selection.
#include <gtest/gtest.h>

#include "editor/graphics/OutlineManager.h"
#include "tests/editor/scene/SelectionFixture.h"

namespace fig::editor::test {
namespace {

class SelectionOutlineTest : public SelectionTest {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        MakeEditorAndWindow<SelectionKuv>();
        component = MakeComponent([this](RuntimeSelectionComponent& c) {
            SceneObject* child = SceneObject::Create("Outline");
            child->GetTransform()->SetParent(c.GetTransform());
            manager = child->AddComponent<OutlineManager>();
        });
        Frames(1);
    }

    RuntimeSelectionComponent* component = nullptr;
    OutlineManager* manager = nullptr;
};

TEST_F(SelectionOutlineTest, TheManagerUnderTheComponentOutlinesTheWindowCameraAndServesTheWindow) {
    EXPECT_EQ(manager->Camera(), camera);
    ASSERT_NE(manager->Effect(), nullptr);
    EXPECT_EQ(manager->Effect()->GetSceneObject(), camera->GetSceneObject());
    EXPECT_EQ(window->Container().Resolve<IOutlineManager>(), manager);
}

TEST_F(SelectionOutlineTest, TheWindowsOwnSelectionReachesTheManager) {
    RuntimeSelection own(kuv);
    component->SetSelection(&own);
    EXPECT_EQ(manager->Selection(), &own);
    component->SetSelection(kuv->Selection());
    EXPECT_EQ(manager->Selection(), kuv->Selection());
}

} // namespace
} // namespace fig::editor::test
