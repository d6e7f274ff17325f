// The selection component's grid: found among the children, given the window, and the grid
// settings (size, visibility, depth test) carried onto it and the snapping handles.
#include <gtest/gtest.h>

#include "editor/handles/PositionHandle.h"
#include "editor/handles/ScaleHandle.h"
#include "editor/scene/SceneGrid.h"
#include "platform/core/Transform.h"
#include "tests/editor/scene/SelectionFixture.h"

namespace fig::editor::test {
namespace {

class SelectionGridTest : public SelectionTest {
protected:
    // The component with a grid child; the depth test is switched off before creation.
    void SetUp() override {
        SelectionTest::SetUp();
        component = MakeComponent([this](RuntimeSelectionComponent& c) {
            SceneObject* object = SceneObject::Create("Grid");
            object->GetTransform()->SetParent(c.GetTransform(), false);
            grid = object->AddComponent<SceneGrid>();
            c.SetGridZTest(false);
        });
    }

    RuntimeSelectionComponent* component = nullptr;
    SceneGrid* grid = nullptr;
};

TEST_F(SelectionGridTest, TheGridAmongTheChildrenTakesTheSettings) {
    EXPECT_EQ(grid->Window(), window);
    EXPECT_FALSE(grid->ZTest()) << "a setting made before creation is applied on creation";
    EXPECT_TRUE(grid->GetSceneObject()->ActiveSelf());

    component->SetSizeOfGrid(2);
    EXPECT_FLOAT_EQ(grid->SizeOfGrid(), 2);
    EXPECT_FLOAT_EQ(component->SizeOfGrid(), 2) << "read back from the grid";
    EXPECT_FLOAT_EQ(component->PositionHandle()->SizeOfGrid(), 2);
    EXPECT_FLOAT_EQ(component->ScaleHandle()->SizeOfGrid(), 2);

    component->SetIsGridVisible(false);
    EXPECT_FALSE(grid->GetSceneObject()->ActiveSelf());
    component->SetIsGridVisible(true);
    EXPECT_TRUE(grid->GetSceneObject()->ActiveSelf());

    component->SetGridZTest(true);
    EXPECT_TRUE(grid->ZTest());
}

TEST_F(SelectionGridTest, SnappingOnAZeroGridFirstSetsTheGridToTheSmallestSize) {
    component->SetSizeOfGrid(0);
    Select({MakeBox("A", Vector3(0.013f, 0, 0))});
    component->SnapToGrid();
    EXPECT_FLOAT_EQ(grid->SizeOfGrid(), 0.01f);
    EXPECT_NEAR(kuv->selection.activeTransform()->Position().x, 0.01f, 1e-6f);
}

} // namespace
} // namespace fig::editor::test
