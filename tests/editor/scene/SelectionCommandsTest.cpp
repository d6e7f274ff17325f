// The selection component's commands and frame: select all, snap to grid with undo, the pivots, and
// its registration in the window's container.
#include <gtest/gtest.h>

#include "platform/core/Destroy.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/Transform.h"
#include "tests/editor/scene/SelectionFixture.h"

namespace fig::editor::test {
namespace {

using Names = std::vector<std::string>;

// Each test starts with an activated component whose change event is counted, so a test can tell
// one change of the selection from several or from none.
class SelectionCommandsTest : public SelectionTest {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        component = MakeComponent();
        // Subscribed only once the component is made, so changes during its creation are not
        // counted. The listener writes to a field of the fixture, which therefore has to outlive
        // the event.
        component->SelectionChanged().Add([this] { ++changedCount; });
    }

    RuntimeSelectionComponent* component = nullptr;
    int changedCount = 0;
};

TEST_F(SelectionCommandsTest, SelectAllSelectsTheRegistrysExposedObjectsOnly) {
    MakeListed("A");
    MakeListed("B");
    // "Plain" has no ExposeToEditor and is not in the registry's list, so it must stay out of the
    // result. The single change counted below shows that A and B are selected together, not one
    // after the other.
    SceneObject::Create("Plain");
    component->SelectAll();
    EXPECT_EQ(Selected(), (Names{"A", "B"}));
    EXPECT_EQ(changedCount, 1);
}

// Each case closes one gate and leaves the others open, so a gate that stops working fails under
// its own name.
TEST_F(SelectionCommandsTest, SelectAllIsGatedByItsSwitchesAndTheChangingListeners) {
    ExposeToEditor* a = MakeListed("A");
    MakeListed("B");
    struct Case {
        const char* name;
        bool canSelect, canSelectAll, cancel;
    };
    const Case cases[] = {
        {"CanSelect off", false, true, false},
        {"CanSelectAll off", true, false, false},
        {"cancelled", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from A alone makes a wrongly allowed call visible, as the selection would
        // become A and B. The counter is cleared after this line so that only changes caused by
        // SelectAll count.
        Select({a->GetSceneObject()});
        changedCount = 0;
        // Both switches are written on every pass, which also undoes the previous case: the second
        // pass turns CanSelect back on.
        component->SetCanSelect(c.canSelect);
        component->SetCanSelectAll(c.canSelectAll);
        // In the first two cases the listener leaves the change uncancelled, so the switch alone
        // has to stop it.
        const EventToken token = component->SelectionChanging().Add(
            [&](IRuntimeSelectionComponent*, RuntimeSelectionChangingArgs& e) { e.SetCancel(c.cancel); });
        component->SelectAll();
        EXPECT_EQ(Selected(), Names{"A"});
        EXPECT_EQ(changedCount, 0);
        // The listener refers to this pass's case, so it must go before the next pass adds its
        // own.
        component->SelectionChanging().Remove(token);
    }
}

// Without a grid the unit is 0.5: (0.75, 1.25, -0.3) lies at (1.5, 2.5, -0.6) units, whose nearest
// integers (halves to even) are (2, 2, -1).
TEST_F(SelectionCommandsTest, SnapToGridMovesTheSelectionByOneOffsetAsOneUndoStep) {
    SceneObject* first = MakeBox("First", Vector3(0.75f, 1.25f, -0.3f));
    SceneObject* second = MakeBox("Second", Vector3(1, 1, 1));
    // First heads the list, so Select also makes it the active object. The offset expected below
    // is taken from its position.
    Select({first, second});

    component->SnapToGrid();
    EXPECT_EQ(first->GetTransform()->Position(), Vector3(1.0f, 1.0f, -0.5f));
    // First goes to (2, 2, -1) * 0.5 = (1, 1, -0.5), an offset of (0.25, -0.25, -0.2). Second gets
    // the same offset and is not rounded itself, so it ends off the grid and the distance between
    // the two is kept.
    EXPECT_EQ(second->GetTransform()->Position(), Vector3(1.25f, 0.75f, 0.8f));

    kuv->undo.Undo();
    EXPECT_EQ(first->GetTransform()->Position(), Vector3(0.75f, 1.25f, -0.3f));
    EXPECT_EQ(second->GetTransform()->Position(), Vector3(1, 1, 1));
    EXPECT_FALSE(kuv->undo.CanUndo()) << "both moves were one step";

    // Nothing is left to undo at this point, so a step recorded for an empty selection would show
    // in CanUndo.
    Select({});
    component->SnapToGrid();
    EXPECT_FALSE(kuv->undo.CanUndo()) << "nothing selected records nothing";
}

TEST_F(SelectionCommandsTest, ThePivotsAreMadeAtTheOriginUnderTheComponentAndFrameTheCamera) {
    SceneObject::Create("Elsewhere")->GetTransform()->SetPosition(Vector3(3, 4, 5));
    // The component is moved before it is activated. Pivots made at a local zero would then lie at
    // (3, 4, 5), so the world positions checked below tell the two apart.
    RuntimeSelectionComponent* moved = MakeComponent([](RuntimeSelectionComponent& c) {
        c.GetTransform()->SetPosition(Vector3(3, 4, 5));
    });
    Transform* pivot = moved->PivotTransform();
    Transform* secondary = moved->SecondaryPivotTransform();
    ASSERT_NE(pivot, nullptr);
    ASSERT_NE(secondary, nullptr);
    EXPECT_EQ(pivot->GetSceneObject()->Name(), "Pivot");
    EXPECT_EQ(secondary->GetSceneObject()->Name(), "SecondaryPivot");
    EXPECT_EQ(pivot->Parent(), moved->GetTransform());
    EXPECT_EQ(secondary->Parent(), moved->GetTransform());
    EXPECT_EQ(pivot->Position(), Vector3::Zero);
    EXPECT_EQ(secondary->Position(), Vector3::Zero);

    // Compares directions only: the vector to the point is normalized, so the camera's distance
    // from it plays no part.
    const auto looksAt = [this](const Vector3& point) {
        const Vector3 toPoint = (point - camera->GetTransform()->Position()).Normalized();
        return camera->GetTransform()->Forward() == toPoint;
    };
    moved->SetPivot(Vector3(2, 0, 0));
    EXPECT_EQ(moved->Pivot(), Vector3(2, 0, 0));
    EXPECT_TRUE(looksAt(Vector3(2, 0, 0)));
    moved->SetSecondaryPivot(Vector3(0, 1, 0));
    EXPECT_EQ(secondary->Position(), Vector3(0, 1, 0));
    EXPECT_TRUE(looksAt(Vector3(2, 0, 0))) << "the secondary pivot does not turn the camera";

    moved->SetCameraPositionAndPivot(Vector3(0, 5, -5), Vector3(0, 0, 1));
    EXPECT_EQ(moved->CameraPosition(), Vector3(0, 5, -5));
    EXPECT_EQ(moved->Pivot(), Vector3(0, 0, 1));
    EXPECT_TRUE(looksAt(Vector3(0, 0, 1)));
    moved->SetCameraPosition(Vector3(4, 0, 1));
    EXPECT_TRUE(looksAt(Vector3(0, 0, 1))) << "a moved camera keeps looking at the pivot";

    // The reference is taken while the pivot still exists, because the raw pointer must not be
    // used after the component is destroyed.
    const Ref<SceneObject> pivotObject(pivot->GetSceneObject());
    DestroyImmediate(moved);
    // A frame runs before the check so that destruction put off until then is counted too.
    Engine::RunFrame();
    EXPECT_FALSE(pivotObject) << "the pivots it made go with it";
}

TEST_F(SelectionCommandsTest, PivotsGivenByTheSceneAreKept) {
    Transform* given = SceneObject::Create("GivenPivot")->GetTransform();
    given->SetPosition(Vector3(1, 1, 1));
    // The holder stays inactive until the window and the pivot are set, so the component finds its
    // pivot already given when it wakes.
    SceneObject* holder = SceneObject::Create("Holder", false);
    auto* other = holder->AddComponent<RuntimeSelectionComponent>();
    other->SetWindow(window);
    // The pivot is set through the type's field table, as there is no setter used for it here.
    // Renaming the registered field stops the test at the assertion.
    const FieldInfo* field = other->Type().FindField("m_pivot");
    ASSERT_NE(field, nullptr);
    field->set(*other, Value(Ref<Object>(given)));
    holder->SetActive(true);
    EXPECT_EQ(other->PivotTransform(), given);
    EXPECT_EQ(other->Pivot(), Vector3(1, 1, 1));
    DestroyImmediate(other);
    EXPECT_TRUE(Ref<Transform>(given)) << "a pivot it did not make stays";
}

TEST_F(SelectionCommandsTest, TheWindowsContainerServesTheComponentUntilItIsDestroyed) {
    EXPECT_EQ(window->Container().Resolve<IRuntimeSelectionComponent>(), component);
    EXPECT_EQ(window->Container().Resolve<IScenePivot>(), component);
    // No frame is run after this, so both registrations must be gone as soon as the component is
    // destroyed.
    DestroyImmediate(component);
    EXPECT_EQ(window->Container().Resolve<IRuntimeSelectionComponent>(), nullptr);
    EXPECT_EQ(window->Container().Resolve<IScenePivot>(), nullptr);
}

} // namespace
} // namespace fig::editor::test
