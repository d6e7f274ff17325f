// Handle activation: exactly the current tool's handle shows, attached to the selection, and only
// while it has targets; the enabled flags, a custom handle and the grid settings forwarded to the
// handles.
#include <gtest/gtest.h>

#include "editor/handles/PositionHandle.h"
#include "editor/handles/RotationHandle.h"
#include "editor/handles/ScaleHandle.h"
#include "platform/core/Transform.h"
#include "tests/editor/scene/SelectionFixture.h"

namespace fig::editor::test {
namespace {

using Names = std::vector<std::string>;

// A handle of the Custom tool.
class CustomTestHandle : public BaseHandle {
    FIG_OBJECT(CustomTestHandle, BaseHandle)
public:
    CustomTestHandle() = default;
};
FIG_DEFINE_TYPE(CustomTestHandle, t) {}

class HandleActivationTest : public SelectionTest {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        component = MakeComponent();
    }

    // The names of the handle objects that are active, in the order position, rotation, scale,
    // custom.
    Names ActiveHandles() const {
        Names names;
        // The casts give the list one element type. Entries may be null, as the custom handle is
        // until one is set. ActiveSelf looks at the handle object's own flag, not at its parents.
        for (BaseHandle* h : {static_cast<BaseHandle*>(component->PositionHandle()),
                              static_cast<BaseHandle*>(component->RotationHandle()),
                              static_cast<BaseHandle*>(component->ScaleHandle()), component->CustomHandle()})
            if (h && h->GetSceneObject()->ActiveSelf()) names.push_back(h->GetSceneObject()->Name());
        return names;
    }
    static Names TargetNames(const BaseHandle& handle) {
        Names names;
        // A null target is listed under a name of its own, so it shows up in a failed comparison
        // instead of being dereferenced.
        for (const Ref<Transform>& t : handle.Targets()) names.push_back(t ? t->GetSceneObject()->Name() : "<null>");
        return names;
    }

    RuntimeSelectionComponent* component = nullptr;
};

TEST_F(HandleActivationTest, HandlesAreFoundAmongTheChildrenAndStartHidden) {
    ASSERT_NE(component->PositionHandle(), nullptr);
    ASSERT_NE(component->RotationHandle(), nullptr);
    ASSERT_NE(component->ScaleHandle(), nullptr);
    EXPECT_EQ(component->PositionHandle()->Window(), window);
    EXPECT_TRUE(ActiveHandles().empty());
    // Choosing a tool is not enough to show its handle. The later Select has to bring up Move
    // without another tool change.
    kuv->tools.SetCurrent(RuntimeTool::Move);
    EXPECT_TRUE(ActiveHandles().empty()) << "no selection, no handle";

    Select({MakeBox("A", Vector3(0, 0, 0))});
    // Two frames give the newly shown handle time for its first updates, which must not hide it
    // again.
    Engine::RunFrame();
    Engine::RunFrame();
    EXPECT_EQ(ActiveHandles(), Names{"Move"}) << "the first frames keep the shown handle";
}

TEST_F(HandleActivationTest, TheToolSwitchShowsExactlyTheCurrentToolsHandleAttachedToTheSelection) {
    SceneObject* a = MakeBox("A", Vector3(1, 2, 3));
    SceneObject* b = MakeBox("B", Vector3(-1, 0, 0));
    Select({a});
    struct Case {
        RuntimeTool tool;
        Names active;
    };
    // Move comes first and last: the handle has to return after tools that show none, and the
    // checks after the loop need it as the current one.
    const Case cases[] = {
        {RuntimeTool::Move, {"Move"}},  {RuntimeTool::Rotate, {"Rotate"}}, {RuntimeTool::Scale, {"Scale"}},
        {RuntimeTool::View, {}},        {RuntimeTool::None, {}},           {RuntimeTool::Move, {"Move"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.tool));
        kuv->tools.SetCurrent(c.tool);
        EXPECT_EQ(ActiveHandles(), c.active);
    }
    const PositionHandle& move = *component->PositionHandle();
    EXPECT_EQ(TargetNames(move), Names{"A"});
    EXPECT_EQ(move.GetTransform()->Position(), Vector3(1, 2, 3)) << "on the selected object";

    // The active object A is deliberately second in the list {B, A}, so the order A, B found below
    // cannot simply be the list's own.
    kuv->selection.Select(Ref<Object>(a), std::vector<Ref<Object>>{Ref<Object>(b), Ref<Object>(a)});
    EXPECT_EQ(ActiveHandles(), Names{"Move"});
    Names real;
    for (const Ref<Transform>& t : move.RealTargets()) real.push_back(t->GetSceneObject()->Name());
    EXPECT_EQ(real, (Names{"A", "B"})) << "the active object's transform comes first";

    Select({});
    EXPECT_TRUE(ActiveHandles().empty()) << "a cleared selection hides the handle";
}

TEST_F(HandleActivationTest, AnObjectThatMayNotBeTransformedOrATemplatesObjectGetsNoHandle) {
    SceneObject* locked = MakeBox("Locked", Vector3(0, 0, 0));
    locked->GetComponent<ExposeToEditor>()->CanTransform = false;
    SceneObject* free = MakeBox("Free", Vector3(2, 0, 0));
    kuv->tools.SetCurrent(RuntimeTool::Move);

    Select({locked});
    EXPECT_TRUE(ActiveHandles().empty());
    // The locked object is left out by itself: the handle still shows and moves Free alone.
    Select({locked, free});
    EXPECT_EQ(ActiveHandles(), Names{"Move"});
    EXPECT_EQ(TargetNames(*component->PositionHandle()), Names{"Free"});

    Scene templates("Templates", false);
    SceneObject* stored = SceneObject::Create(templates, "Stored");
    // Unlike a locked object, one from a template is not just left out. Its presence removes the
    // handle for the whole selection, although Free could be transformed.
    Select({stored, free});
    EXPECT_TRUE(ActiveHandles().empty()) << "an object template's object gets no handle";
}

TEST_F(HandleActivationTest, TheEnabledFlagsHideAndShowTheCurrentHandleAtOnce) {
    Select({MakeBox("A", Vector3(0, 0, 0))});
    kuv->tools.SetCurrent(RuntimeTool::Move);
    ASSERT_EQ(ActiveHandles(), Names{"Move"});

    component->SetIsPositionHandleEnabled(false);
    EXPECT_TRUE(ActiveHandles().empty());
    EXPECT_FALSE(component->IsPositionHandleEnabled());
    // Leaving Move and coming back makes the component choose a handle afresh, and the flag has to
    // count in that choice too.
    kuv->tools.SetCurrent(RuntimeTool::Rotate);
    kuv->tools.SetCurrent(RuntimeTool::Move);
    EXPECT_TRUE(ActiveHandles().empty()) << "a disabled handle stays hidden through tool changes";

    component->SetIsPositionHandleEnabled(true);
    EXPECT_EQ(ActiveHandles(), Names{"Move"});
    component->SetIsScaleHandleEnabled(false);
    EXPECT_EQ(ActiveHandles(), Names{"Move"}) << "another tool's flag leaves the current handle alone";
}

TEST_F(HandleActivationTest, ACustomHandleFollowsTheCustomTool) {
    SceneObject* a = MakeBox("A", Vector3(0, 0, 0));
    Select({a});
    // The tool is already Custom before any custom handle exists. SetCustomHandle therefore has to
    // do the whole job itself: give the handle its window, show it and attach it to the selected
    // object, with no tool change to follow.
    kuv->tools.SetCurrent(RuntimeTool::Custom);
    SceneObject* object = SceneObject::Create("Custom", false);
    auto* custom = object->AddComponent<CustomTestHandle>();
    component->SetCustomHandle(custom);
    EXPECT_EQ(custom->Window(), window);
    EXPECT_EQ(ActiveHandles(), Names{"Custom"});
    EXPECT_EQ(TargetNames(*custom), Names{"A"});

    // Switching away and back shows that the custom handle takes part in the same exchange as the
    // built-in ones, with one handle visible at a time.
    kuv->tools.SetCurrent(RuntimeTool::Move);
    EXPECT_EQ(ActiveHandles(), Names{"Move"});
    kuv->tools.SetCurrent(RuntimeTool::Custom);
    EXPECT_EQ(ActiveHandles(), Names{"Custom"});
}

TEST_F(HandleActivationTest, GridSettingsReachTheSnappingHandlesAndUnitSnappingFollowsADrag) {
    PositionHandle& move = *component->PositionHandle();
    ScaleHandle& scale = *component->ScaleHandle();
    RotationHandle& rotate = *component->RotationHandle();
    EXPECT_FLOAT_EQ(component->SizeOfGrid(), 0.5f) << "no grid";
    EXPECT_FLOAT_EQ(move.SizeOfGrid(), 0.5f);
    EXPECT_FLOAT_EQ(scale.SizeOfGrid(), 0.5f);

    // Turning the grid on has to reach handles that already exist. Position and scale take the
    // setting, rotation does not.
    component->SetIsGridEnabled(true);
    EXPECT_TRUE(move.SnapToGrid());
    EXPECT_TRUE(scale.SnapToGrid());
    EXPECT_FALSE(rotate.SnapToGrid()) << "the rotation handle does not snap to the grid";

    // The drag is imitated by raising the handle's own events with the handle as argument; no
    // pointer moves. BeforeDrag remembers the unit snapping value, here false, and switches it on,
    // and Drop puts the remembered value back.
    move.BeforeDrag(&move);
    EXPECT_TRUE(kuv->tools.UnitSnapping());
    move.Drop(&move);
    EXPECT_FALSE(kuv->tools.UnitSnapping()) << "the drop restores the remembered value";

    component->SetIsGridEnabled(false);
    EXPECT_FALSE(move.SnapToGrid());
    move.BeforeDrag(&move);
    EXPECT_FALSE(kuv->tools.UnitSnapping()) << "without grid snapping a drag leaves unit snapping alone";
}

TEST_F(HandleActivationTest, AWindowSelectionOfItsOwnDrivesClicksAndHandlesInsteadOfTheEditors) {
    SceneObject* mine = MakeBox("Mine", Vector3(0, 0, 0));
    SceneObject* editors = MakeBox("Editors", Vector3(3, 0, 0));
    kuv->tools.SetCurrent(RuntimeTool::Move);
    // A local that the component keeps only by address, so it has to be replaced by SetSelection
    // before this test returns.
    RuntimeSelection own(kuv);
    component->SetSelection(&own);
    EXPECT_EQ(component->Selection(), &own);

    PointAt(Vector3(0, 0, 0));
    component->SelectGO(false, false);
    EXPECT_EQ(own.activeObject(), Ref<Object>(mine));
    EXPECT_TRUE(Selected().empty()) << "the editor's selection is untouched";
    EXPECT_EQ(ActiveHandles(), Names{"Move"});
    EXPECT_EQ(TargetNames(*component->PositionHandle()), Names{"Mine"});

    // The editor's selection changes while the override is in place, so the handle stays on Mine.
    // The change is not lost, though: it is what the handle must attach to once the override ends.
    Select({editors});
    EXPECT_EQ(TargetNames(*component->PositionHandle()), Names{"Mine"}) << "editor changes do not move it";

    // Passing the editor's own selection ends the override. The handle has to move to Editors at
    // once, although that object was selected earlier and no new change is raised.
    component->SetSelection(&kuv->selection);
    EXPECT_EQ(component->Selection(), &kuv->selection) << "the editor's own selection clears the override";
    EXPECT_EQ(TargetNames(*component->PositionHandle()), Names{"Editors"}) << "back on the editor's selection";
    // Emptying the former override would hide the handle if the component still listened to it, so
    // a visible Move handle shows that it stopped listening.
    own.SetActiveObject(Ref<Object>());
    EXPECT_EQ(ActiveHandles(), Names{"Move"}) << "the old override is no longer followed";
}

} // namespace
} // namespace fig::editor::test
