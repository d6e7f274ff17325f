/*
 * Checks how RuntimeSelection stores, compares and announces a selection, and how the extension
 * and util functions derive components and root objects from it. The main fixture records each
 * SelectionChanged argument, which is the selection before the change, so tests compare both the
 * new state and the events taken since the last step. A selection is an optional list: absent and
 * empty are equal when looking for a change, yet remain distinct values when read back. The active
 * object depends on the previous one, so the order of writes within a test matters.
 */
#include "editor/model/RuntimeSelection.h"
#include "editor/model/RuntimeSelectionExtensions.h"
#include "editor/model/RuntimeSelectionUtil.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "tests/editor/model/FakeKuv.h"
#include "tests/platform/core/EngineFixture.h"

namespace fig::editor {
namespace {

using Objects = std::vector<Ref<Object>>;

// The parameter goes to the FakeKuv constructor: true gives the recording undo, false the disabled
// one.
class RuntimeSelectionTest : public ::fig::test::EngineTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        a = SceneObject::Create("A");
        b = SceneObject::Create("B");
        c = SceneObject::Create("C");
        selection().SelectionChanged().Add([this](const ObjectArray& previous) { m_events.push_back(previous); });
    }

    // Belongs to the fake, so each test starts with a new, absent selection.
    RuntimeSelection& selection() { return m_kuv.TheSelection(); }
    // The SelectionChanged arguments since the last call.
    std::vector<ObjectArray> TakeEvents() { return std::exchange(m_events, {}); }

    test::FakeKuv m_kuv{GetParam()};
    SceneObject* a = nullptr;
    SceneObject* b = nullptr;
    SceneObject* c = nullptr;

private:
    std::vector<ObjectArray> m_events;
};

// Every case runs with the recording undo and with the disabled one: the selection must behave the
// same whether its changes go through undo or not.
INSTANTIATE_TEST_SUITE_P(UndoOnAndOff, RuntimeSelectionTest, ::testing::Bool(),
                         [](const auto& p) { return p.param ? "RecordingUndo" : "DisabledUndo"; });

TEST_P(RuntimeSelectionTest, RaisesOneEventPerRealChange) {
    selection().SetObjects(Objects{a, b});
    EXPECT_EQ(TakeEvents(), std::vector<ObjectArray>{std::nullopt});
    selection().SetObjects(Objects{a, b});
    EXPECT_TRUE(TakeEvents().empty());
    // The same objects in another order count as a change.
    selection().SetObjects(Objects{b, a});
    EXPECT_EQ(TakeEvents(), std::vector<ObjectArray>{Objects({a, b})});
    selection().SetObjects(Objects{c}); // the whole previous selection, not only what left it
    EXPECT_EQ(TakeEvents(), std::vector<ObjectArray>{Objects({b, a})});
    // Clearing raises the one event; the empty list written next equals the absent one and raises
    // none.
    selection().SetObjects(std::nullopt);
    selection().SetObjects(Objects{});
    EXPECT_EQ(TakeEvents(), std::vector<ObjectArray>{Objects({c})}); // empty and absent are alike
}

TEST_P(RuntimeSelectionTest, DropsNullEntries) {
    // Nulls are removed before the active object is chosen, so a becomes active although it was
    // second in the list.
    selection().SetObjects(Objects{nullptr, a, nullptr});
    EXPECT_EQ(selection().objects(), ObjectArray(Objects{a}));
    EXPECT_EQ(selection().activeObject(), Ref<Object>(a));

    // A list of nothing but nulls becomes an empty list, not an absent one.
    selection().SetObjects(Objects{nullptr, nullptr});
    ASSERT_TRUE(selection().objects().has_value());
    EXPECT_TRUE(selection().objects()->empty());
    EXPECT_TRUE(selection().activeObject().IsNull());
    EXPECT_EQ(selection().Length(), 0);
}

TEST_P(RuntimeSelectionTest, KeepsTheActiveObjectWhileItStaysSelected) {
    selection().SetActiveObject(a);
    // b comes first in the list, but a was active and is still selected, so it stays active. In
    // the next write a is gone and the first entry, b, takes over.
    selection().SetObjects(Objects{b, a});
    EXPECT_EQ(selection().activeObject(), Ref<Object>(a));
    selection().SetObjects(Objects{b, c});
    EXPECT_EQ(selection().activeObject(), Ref<Object>(b));
    EXPECT_TRUE(selection().IsSelected(c));
    EXPECT_FALSE(selection().IsSelected(a));
}

TEST_P(RuntimeSelectionTest, ReadsSceneObjectsAmongTheSelection) {
    // A Transform is selected as a component, in front of a scene object. The scene object getters
    // must not turn it into the object that owns it.
    Component* component = b->GetTransform();
    selection().SetObjects(Objects{component, a});
    EXPECT_EQ(selection().activeSceneObject(), nullptr); // the active object is a component
    EXPECT_EQ(selection().activeTransform(), nullptr);
    EXPECT_EQ(selection().sceneObjects(), std::vector<SceneObject*>{a});
    // Replaces the whole selection with c, not just the active entry.
    selection().SetActiveSceneObject(c);
    EXPECT_EQ(selection().activeTransform(), c->GetTransform());
    EXPECT_EQ(Objects(selection().begin(), selection().end()), Objects{c});
    // A null active object makes the selection absent. Iterating it must still work and give an
    // empty range.
    selection().SetActiveObject(nullptr);
    EXPECT_EQ(selection().objects(), ObjectArray());
    EXPECT_EQ(selection().begin(), selection().end());
}

TEST_P(RuntimeSelectionTest, DisablingClearsAndThenIgnoresWrites) {
    selection().SetObjects(Objects{a});
    selection().SetEnabled(false);
    EXPECT_EQ(selection().objects(), ObjectArray());
    // Throws away the event raised by the clearing, so the count at the end covers the later
    // writes: none from the ignored SetObjects, one from Select.
    TakeEvents();
    selection().SetObjects(Objects{b});
    EXPECT_EQ(selection().objects(), ObjectArray());
    selection().Select(c, Objects{b, c}); // the raw path ignores the flag
    EXPECT_EQ(selection().activeObject(), Ref<Object>(c));
    EXPECT_EQ(TakeEvents().size(), 1u);
}

TEST_P(RuntimeSelectionTest, IsUndoableOnlyWithTheRecordingUndo) {
    selection().SetObjects(Objects{a});
    selection().SetObjects(Objects{b, c});
    TakeEvents();
    IRuntimeUndo& undo = m_kuv.TheUndo();
    EXPECT_EQ(undo.CanUndo(), GetParam());
    // Called before the early return on purpose, so the disabled undo also has to cope with an
    // Undo that has nothing to do.
    undo.Undo();
    if (!GetParam()) return;
    EXPECT_EQ(selection().objects(), ObjectArray(Objects{a}));
    // Undo raises an event like an ordinary change: it carries {b, c}, the selection that was just
    // undone.
    EXPECT_EQ(TakeEvents(), std::vector<ObjectArray>{Objects({b, c})});
    undo.Redo();
    EXPECT_EQ(selection().objects(), ObjectArray(Objects{b, c}));
    EXPECT_EQ(TakeEvents().size(), 1u);
}

TEST_P(RuntimeSelectionTest, EnableUndoOffRecordsNothing) {
    selection().SetEnableUndo(false);
    // The write itself must still work; it just leaves no entry, even with the recording undo.
    selection().SetObjects(Objects{a});
    EXPECT_EQ(selection().objects(), ObjectArray(Objects{a}));
    EXPECT_FALSE(m_kuv.TheUndo().CanUndo());
}

// Uses no fixture, so it resets the engine itself, before creating objects and again at the end.
TEST(RuntimeSelectionChangeTest, ComparesPositionByPosition) {
    Engine::Reset();
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B");
    struct Case {
        ObjectArray current, next;
        bool change;
    };
    // Absent and empty are equal in the second row, but not absent and {a}. A list that merely
    // grows from {a} to {a, b} is a change, as is a swap of two entries.
    const Case cases[] = {
        {std::nullopt, std::nullopt, false}, {std::nullopt, Objects{}, false},
        {Objects{a, b}, Objects{a, b}, false}, {Objects{a, b}, Objects{b, a}, true},
        {Objects{a}, Objects{a, b}, true},     {std::nullopt, Objects{a}, true},
        {Objects{a}, Objects{}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(RuntimeSelection::IsChange(c.current, c.next), c.change);
    Engine::Reset();
}

TEST_P(RuntimeSelectionTest, ComponentsFollowTheSelectedSceneObjects) {
    // The Transform comes first and becomes the active object. That alone makes GetTransforms
    // return nothing, although a and b are selected too.
    selection().SetObjects(Objects{c->GetTransform(), a, b});
    EXPECT_TRUE(GetTransforms(selection()).empty()); // the active object is no scene object
    // Without this step the Transform of c would stay active, because it is in the next list as
    // well. After clearing, the first entry b becomes active and the lookup works.
    selection().SetObjects(std::nullopt);
    selection().SetObjects(Objects{b, c->GetTransform(), a});
    // The results follow the selection order, and the selected Transform of c is skipped because
    // it is not a scene object.
    EXPECT_EQ(GetTransforms(selection()), (std::vector<Transform*>{b->GetTransform(), a->GetTransform()}));
    // Added after the selection was made and still found, so components are looked up at the time
    // of the call. b has none and is left out.
    auto* exposed = a->AddComponent<ExposeToEditor>();
    EXPECT_EQ(GetExposedToEditor(selection()), std::vector<ExposeToEditor*>{exposed});
}

class RuntimeSelectionUtilTest : public ::fig::test::EngineTest {};

TEST_F(RuntimeSelectionUtilTest, RootsStopBelowTheHierarchyRoot) {
    SceneObject* hierarchyRoot = SceneObject::Create("HierarchyRoot");
    // The tag, not the name, is meant to mark the object at which the climb to the root stops.
    hierarchyRoot->SetTag("HierarchyRoot");
    SceneObject* top = SceneObject::Create("Top");
    SceneObject* child = SceneObject::Create("Child");
    SceneObject* other = SceneObject::Create("Other");
    top->GetTransform()->SetParent(hierarchyRoot->GetTransform());
    child->GetTransform()->SetParent(top->GetTransform());

    // The chain is HierarchyRoot, Top, Child: the climb ends one step below the tagged object. A
    // component gives the root of its scene object, and an object without a parent is its own
    // root.
    EXPECT_EQ(RuntimeSelectionUtil::GetRoot(child), Ref<Object>(top));
    EXPECT_EQ(RuntimeSelectionUtil::GetRoot(child->GetTransform()), Ref<Object>(top));
    EXPECT_EQ(RuntimeSelectionUtil::GetRoot(other), Ref<Object>(other));
    // Child and top share one root, which is listed once, at the place where it first came up.
    // Empty input stays empty and absent input stays absent.
    EXPECT_EQ(RuntimeSelectionUtil::GetRoots(Objects{child, top, other}), ObjectArray(Objects{top, other}));
    EXPECT_EQ(RuntimeSelectionUtil::GetRoots(Objects{}), ObjectArray(Objects{}));
    EXPECT_EQ(RuntimeSelectionUtil::GetRoots(std::nullopt), ObjectArray());
}

} // namespace
} // namespace fig::editor
