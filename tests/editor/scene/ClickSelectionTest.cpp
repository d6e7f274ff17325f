// Click selection: the object under the pointer, the exposed ancestor it belongs to, clearing on
// empty space, cycling through overlapping objects, the Filtering and SelectionChanging listeners,
// multiselect and the renderer picking modes.
#include <gtest/gtest.h>

#include <functional>

#include "editor/model/RuntimeToolsTypes.h"
#include "platform/core/Destroy.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "tests/editor/scene/SelectionFixture.h"

namespace fig::editor::test {
namespace {

using Names = std::vector<std::string>;

// Counts SelectionChanged notifications, so a test can tell a click that left the selection alone
// from one that changed it. A test that compares the count after its own Select calls has to reset
// it first.
class ClickSelectionTest : public SelectionTest {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        component = MakeComponent();
        component->SelectionChanged().Add([this] { ++changedCount; });
    }

    // Calls SelectGO directly, with no button press involved, so the pointer has to be placed with
    // PointAt or PointAtEmptySpace beforehand. With both defaults a click replaces the selection.
    void Click(bool multiselect = false, bool allowUnselect = false) {
        component->SelectGO(multiselect, allowUnselect);
    }

    RuntimeSelectionComponent* component = nullptr;
    int changedCount = 0;
};

TEST_F(ClickSelectionTest, ClickSelectsTheObjectUnderThePointerAndEmptySpaceClears) {
    SceneObject* left = MakeBox("Left", Vector3(-2, 0, 0));
    MakeBox("Right", Vector3(2, 0, 0));

    PointAt(Vector3(-2, 0, 0));
    Click();
    EXPECT_EQ(Selected(), Names{"Left"});
    EXPECT_EQ(ActiveName(), "Left");
    EXPECT_EQ(changedCount, 1);

    PointAt(Vector3(2, 0, 0));
    Click();
    EXPECT_EQ(Selected(), Names{"Right"});

    PointAtEmptySpace();
    Click(true);
    EXPECT_EQ(Selected(), Names{"Right"}) << "empty space with multiselect keeps the selection";
    // Keeping the selection also means staying silent: the count is still the 2 reached by the
    // clicks on Left and Right.
    EXPECT_EQ(changedCount, 2);

    Click();
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(changedCount, 3);

    // The selection is empty at this point and the pointer goes back over Left, so a click that
    // was wrongly accepted would show both as a selected name and as a fourth change.
    component->SetCanSelect(false);
    PointAt(left->GetTransform()->Position());
    Click();
    EXPECT_TRUE(Selected().empty()) << "CanSelect off ignores clicks";
    EXPECT_EQ(changedCount, 3);
}

// What a click on a collider selects, by where the collider sits and whether only exposed objects
// may be picked.
TEST_F(ClickSelectionTest, AClickSelectsTheExposedObjectTheColliderBelongsTo) {
    struct Case {
        const char* name;
        bool exposedOnly;
        bool parentExposed;
        bool childExposed;
        Names expected;
    };
    // The rows separate two questions: which object up the hierarchy stands for the collider, and
    // what happens if none qualifies. In the third row nothing is exposed and the click acts like
    // one on empty space; in the fourth the same hierarchy gives Child, because exposure is no
    // longer required.
    const Case cases[] = {
        {"collider on an unexposed child of an exposed object", true, true, false, {"Parent"}},
        {"exposed child under an exposed parent", true, true, true, {"Child"}},
        {"nothing exposed, exposed only: the click clears", true, false, false, {}},
        {"nothing exposed, anything may be picked", false, false, false, {"Child"}},
    };
    // Selected before each click, so that the row expecting an empty result proves the click
    // cleared something.
    SceneObject* other = MakeBox("Other", Vector3(-3, 0, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        component->SetCanSelectExposedOnly(c.exposedOnly);
        // The parent gets no box of its own. The child's collider is the one hit at this spot, so
        // a result of Parent can only come through the hierarchy.
        SceneObject* parent = SceneObject::Create("Parent");
        if (c.parentExposed) parent->AddComponent<ExposeToEditor>();
        SceneObject* child = MakeBox("Child", Vector3(0, 3, 0), parent->GetTransform(), c.childExposed);
        Select({other});

        PointAt(Vector3(0, 3, 0));
        Click();
        EXPECT_EQ(Selected(), c.expected);

        // Each row builds its boxes at the same place, so the old ones have to be gone before the
        // next click; otherwise its ray would also meet the colliders of earlier rows.
        DestroyImmediate(child);
        DestroyImmediate(parent);
    }
}

// A parent at z = 0 and its child at z = 2 lie under the same pointer; an unrelated box further back
// is not on the nearest hit's branch and never picked.
TEST_F(ClickSelectionTest, RepeatedClicksWithThePointerUnmovedCycleThroughOverlappingObjects) {
    SceneObject* parent = MakeBox("Parent", Vector3(0, 0, 0));
    MakeBox("Child", Vector3(0, 0, 2), parent->GetTransform());
    MakeBox("Behind", Vector3(0, 0, 4));

    PointAt(Vector3(0, 0, 0));
    Names picked;
    // Four clicks make two full rounds, which shows the wrap from Child back to Parent. If Behind
    // took part, it would turn up as the third pick.
    for (int i = 0; i < 4; ++i) {
        Click();
        picked.push_back(ActiveName());
    }
    EXPECT_EQ(picked, (Names{"Parent", "Child", "Parent", "Child"}));

    PointAt(Vector3(0.1f, 0, 0));
    Click();
    EXPECT_EQ(ActiveName(), "Parent") << "a moved pointer starts again at the first hit";
}

TEST_F(ClickSelectionTest, FilteringListenersEditTheHitsBeforeTheyAreResolved) {
    SceneObject* parent = MakeBox("Parent", Vector3(0, 0, 0));
    MakeBox("Child", Vector3(0, 0, 2), parent->GetTransform());
    std::vector<std::string> heard;
    // Runs inside Click, after the hits are gathered and before one is chosen. The lambda holds
    // references to locals of this test, so clicks may only happen while they are in scope.
    component->Filtering().Add([&](IRuntimeSelectionComponent* sender, RuntimeSelectionFilteringArgs& args) {
        EXPECT_EQ(sender, component);
        for (const RaycastHit& hit : args.Hits()) heard.push_back(hit.collider->GetSceneObject()->Name());
        // Dropping the nearest hit leaves Child as the first one, which is then selected. Erasing
        // needs a non-empty list, so this listener relies on the pointer being over a box.
        args.Hits().erase(args.Hits().begin());
    });

    PointAt(Vector3(0, 0, 0));
    Click();
    EXPECT_EQ(heard, (Names{"Parent", "Child"})) << "nearest first";
    EXPECT_EQ(Selected(), Names{"Child"});

    // Joins the first listener instead of replacing it, so both hear the next click. The first one
    // erases without checking for an empty list and therefore has to run before this one empties
    // it.
    component->Filtering().Add([](IRuntimeSelectionComponent*, RuntimeSelectionFilteringArgs& args) {
        args.SetHits({});
    });
    PointAt(Vector3(0, 0.1f, 0));
    Click();
    EXPECT_TRUE(Selected().empty()) << "no hits left: the click clears";
}

// Each row installs one SelectionChanging listener and runs one action from the selection {Old}.
TEST_F(ClickSelectionTest, SelectionChangingListenersCanCancelOrEditEveryChange) {
    // The three boxes stand 3 units apart, so a click at the origin meets Target alone. Spare is
    // never under the pointer and can only be selected by a listener.
    SceneObject* old = MakeBox("Old", Vector3(-3, 0, 0));
    SceneObject* target = MakeBox("Target", Vector3(0, 0, 0));
    SceneObject* spare = MakeBox("Spare", Vector3(3, 0, 0));
    using Listener = std::function<void(RuntimeSelectionChangingArgs&)>;
    struct Case {
        const char* name;
        bool clickTarget; // else a click on empty space
        Listener listener;
        Names expected;
        int changes;
    };
    // Emptying the list is not the same as clearing: a click on Target whose list ends up empty
    // keeps Old and reports nothing. In the other direction, a clear whose list is given Spare
    // becomes an ordinary selection of Spare, with one change.
    const Case cases[] = {
        {"cancelled click", true, [](auto& e) { e.SetCancel(true); }, {"Old"}, 0},
        {"cancelled clear", false, [](auto& e) { e.SetCancel(true); }, {"Old"}, 0},
        {"click edited to another object", true, [&](auto& e) { e.SetSelected({Ref<Object>(spare)}); },
         {"Spare"}, 1},
        {"click emptied: no change", true, [](auto& e) { e.Selected().clear(); }, {"Old"}, 0},
        {"clear given objects selects them", false, [&](auto& e) { e.Selected().emplace_back(spare); },
         {"Spare"}, 1},
        {"listener sees the proposed object", true,
         [&](auto& e) { EXPECT_EQ(e.Selected(), std::vector<Ref<Object>>{Ref<Object>(target)}); }, {"Target"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Select({old});
        // Select may itself raise SelectionChanged, for example when the previous row left Spare
        // selected, so the count restarts after it and covers the click alone.
        changedCount = 0;
        // Added after Select so that it can only act on the click, and removed by its token at the
        // end of the row. A cancelling listener left behind would block the clicks of the rows
        // after it.
        const EventToken token = component->SelectionChanging().Add(
            [&](IRuntimeSelectionComponent*, RuntimeSelectionChangingArgs& e) { c.listener(e); });
        if (c.clickTarget) PointAt(Vector3(0, 0, 0));
        else PointAtEmptySpace();
        Click();
        EXPECT_EQ(Selected(), c.expected);
        EXPECT_EQ(changedCount, c.changes);
        component->SelectionChanging().Remove(token);
    }
}

// Root's own box is at y = 5, away from the pointer, so the collider hit is Leaf's. Leaf is
// exposed too and would be picked itself outside Root mode.
TEST_F(ClickSelectionTest, InRootSelectionModeAClickOnAChildSelectsItsRoot) {
    SceneObject* root = MakeBox("Root", Vector3(0, 5, 0));
    MakeBox("Leaf", Vector3(0, 0, 0), root->GetTransform());
    kuv->tools.SetSelectionMode(editor::SelectionMode::Root);
    PointAt(Vector3(0, 0, 0));
    Click();
    EXPECT_EQ(Selected(), Names{"Root"});
}

// From the selection {A, B} (A active), a multiselect click on the named object.
TEST_F(ClickSelectionTest, MultiselectClicksAddRemoveOrReactivate) {
    SceneObject* a = MakeBox("A", Vector3(-3, 0, 0));
    SceneObject* b = MakeBox("B", Vector3(0, 0, 0));
    MakeBox("C", Vector3(3, 0, 0));
    struct Case {
        const char* name;
        float x;
        bool allowUnselect;
        Names expected;
    };
    // The first name is also the active object, which the loop checks. For example, C clicked from
    // {A, B} goes to the front and becomes active, while removing B leaves A active.
    const Case cases[] = {
        {"a new object joins in front", 3, false, {"C", "A", "B"}},
        {"a selected object is removed when unselect is allowed", 0, true, {"A"}},
        {"a selected object becomes the first otherwise", 0, false, {"B", "A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Select({a, b});
        PointAt(Vector3(c.x, 0, 0));
        Click(true, c.allowUnselect);
        EXPECT_EQ(Selected(), c.expected);
        EXPECT_EQ(ActiveName(), c.expected.front());
    }
    // The last row turned {A, B} into {B, A}, so a single Undo has to bring back {A, B} in the old
    // order.
    kuv->undo.Undo();
    EXPECT_EQ(Selected(), (Names{"A", "B"})) << "a multiselect click is one undo step";
}

// Renderers the pixel picker would report.
class ListedPicker : public ISelectionPicker {
public:
    explicit ListedPicker(std::vector<Ref<Renderer>>& renderers) : m_renderers(renderers) {}
    // Replaces the contents of out instead of appending, so an empty list really reports that
    // nothing is under the pointer.
    void PickAtPointer(std::vector<Ref<Renderer>>& out) override { out = m_renderers; }

private:
    // A reference and not a copy: the test goes on editing its list after the picker has been
    // handed to the component. The list has to outlive the last PickAtPointer call.
    std::vector<Ref<Renderer>>& m_renderers;
};

TEST_F(ClickSelectionTest, RendererModesPickThroughThePickerAndMayFallBackToColliders) {
    using Mode = RuntimeSelectionComponent::SelectionMode;
    MakeBox("Collider", Vector3(0, 0, 0));
    // Drawn has no collider and is reachable only through the picker, while the box named Collider
    // is never listed by it. The selected name therefore tells which of the two ways was used.
    SceneObject* drawn = SceneObject::Create("Drawn");
    drawn->AddComponent<ExposeToEditor>();
    std::vector<Ref<Renderer>> underPointer;
    component->SetSelectionPicker(std::make_unique<ListedPicker>(underPointer));
    struct Case {
        const char* name;
        Mode mode;
        bool drawnUnderPointer;
        Names expected;
    };
    const Case cases[] = {
        {"renderers only, one drawn", Mode::UseRenderers, true, {"Drawn"}},
        {"renderers only, none drawn: the click clears", Mode::UseRenderers, false, {}},
        {"renderers first, one drawn", Mode::UseRenderersBeforeColliders, true, {"Drawn"}},
        {"renderers first, none drawn: colliders", Mode::UseRenderersBeforeColliders, false, {"Collider"}},
        {"colliders ignore the picker", Mode::UseColliders, true, {"Collider"}},
    };
    auto* renderer = drawn->AddComponent<MeshRenderer>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Select({});
        underPointer.clear();
        // The list alone decides whether Drawn counts as under the pointer; its MeshRenderer
        // exists in each row.
        if (c.drawnUnderPointer) underPointer.emplace_back(renderer);
        component->SetSelectionMode(c.mode);
        PointAt(Vector3(0, 0, 0));
        Click();
        EXPECT_EQ(Selected(), c.expected);
    }
}

TEST_F(ClickSelectionTest, ExposedObjectsHearWhenTheyAreSelectedAndUnselected) {
    SceneObject* a = MakeBox("A", Vector3(-3, 0, 0));
    SceneObject* b = MakeBox("B", Vector3(3, 0, 0));
    SceneObject* fixed = MakeBox("Fixed", Vector3(0, 3, 0));
    fixed->SetStatic(true);
    Names heard;
    for (SceneObject* o : {a, b, fixed}) {
        auto* exposed = o->GetComponent<ExposeToEditor>();
        exposed->Selected.Add([&heard](ExposeToEditor* e) { heard.push_back("Selected:" + e->Name()); });
        exposed->Unselected.Add([&heard](ExposeToEditor* e) { heard.push_back("Unselected:" + e->Name()); });
    }
    // Replacing {A, Fixed} by {B} tells the old objects first, in selection order, and then the
    // new one. Fixed is static, so its Selected event stays silent, yet its Unselected event is
    // raised.
    Select({a, fixed});
    Select({b});
    EXPECT_EQ(heard, (Names{"Selected:A", "Unselected:A", "Unselected:Fixed", "Selected:B"}))
        << "a static object is not told that it was selected";

    heard.clear();
    // Going from B to A would normally be heard as an unselect and a select; with the selection
    // invisible neither is sent.
    component->SetIsSelectionVisible(false);
    Select({a});
    EXPECT_TRUE(heard.empty());
}

} // namespace
} // namespace fig::editor::test
