/*
 * Pins down the state and event contract of RuntimeTools: which value is stored when, which events
 * a write raises and in what order. Tests subscribe through Listen or with their own handlers,
 * write properties, then compare the log of event names with the exact expected sequence.
 * Listeners are added after the preparing writes, so the log holds just what the tested step
 * raised. Several properties affect each other: changing the tool touches box selection and the
 * custom tool, and viewing clears the active tool.
 */
#include "editor/model/RuntimeTools.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "tests/platform/core/EngineFixture.h"

namespace fig::editor {
namespace {

class RuntimeToolsTest : public ::fig::test::EngineTest {
protected:
    // Subscribes to an event and logs its name with the tool state seen by the handler.
    void Listen(RuntimeToolsEvent& event, const std::string& name) {
        // The name is captured by value because the handler outlives the call, while the reference
        // parameter does not.
        event.Add([this, name] { m_log.push_back(name); });
    }
    // Empties the log as it returns it, so the next call sees later events alone.
    std::vector<std::string> TakeLog() { return std::exchange(m_log, {}); }

    RuntimeTools tools;
    std::vector<std::string> m_log;
};

TEST_F(RuntimeToolsTest, StartsWithTheInitialState) {
    // The other tests build on these values: a write counts as a change when it differs from them,
    // as with Pivot against the initial Center.
    EXPECT_EQ(tools.Current(), RuntimeTool::None);
    EXPECT_EQ(tools.SnappingMode(), SnappingMode::Vertex);
    EXPECT_TRUE(tools.IsBoxSelectionEnabled());
    EXPECT_TRUE(tools.ShowGizmos());
    EXPECT_TRUE(tools.ShowSelectionGizmos());
    EXPECT_EQ(tools.PivotMode(), RuntimePivotMode::Center);
    EXPECT_EQ(tools.PivotRotation(), RuntimePivotRotation::Local);
    EXPECT_EQ(tools.SelectionMode(), SelectionMode::Part);
    EXPECT_EQ(tools.LockAxes(), nullptr);
    EXPECT_TRUE(tools.ActiveTool().IsNull());
}

// Each simple property: its changed event once, after the value is stored; the same value again
// raises nothing.
TEST_F(RuntimeToolsTest, SimplePropertiesRaiseTheirEventOnceAfterStoring) {
    // One row per property: event points to the member function that returns the event, write sets
    // a value other than the initial one, and stored tells whether the property now holds it.
    struct Case {
        const char* name;
        RuntimeToolsEvent& (RuntimeTools::*event)();
        std::function<void(RuntimeTools&)> write;
        std::function<bool(const RuntimeTools&)> stored;
    };
    // Each write must differ from the initial state, so flags that start as true are set to false.
    // The lock object is made once in the lambda's capture; creating it in the body would pass a
    // new object on the second write, which would then not be the same value.
    const Case cases[] = {
        {"AutoFocus", &RuntimeTools::AutoFocusChanged, [](auto& t) { t.SetAutoFocus(true); },
         [](const auto& t) { return t.AutoFocus(); }},
        {"UnitSnapping", &RuntimeTools::UnitSnappingChanged, [](auto& t) { t.SetUnitSnapping(true); },
         [](const auto& t) { return t.UnitSnapping(); }},
        {"IsSnapping", &RuntimeTools::IsSnappingChanged, [](auto& t) { t.SetIsSnapping(true); },
         [](const auto& t) { return t.IsSnapping(); }},
        {"SnappingMode", &RuntimeTools::SnappingModeChanged,
         [](auto& t) { t.SetSnappingMode(SnappingMode::BoundingBox); },
         [](const auto& t) { return t.SnappingMode() == SnappingMode::BoundingBox; }},
        {"IsBoxSelectionEnabled", &RuntimeTools::IsBoxSelectionEnabledChanged,
         [](auto& t) { t.SetIsBoxSelectionEnabled(false); }, [](const auto& t) { return !t.IsBoxSelectionEnabled(); }},
        {"ShowSelectionGizmos", &RuntimeTools::ShowSelectionGizmosChanged,
         [](auto& t) { t.SetShowSelectionGizmos(false); }, [](const auto& t) { return !t.ShowSelectionGizmos(); }},
        {"ShowGizmos", &RuntimeTools::ShowGizmosChanged, [](auto& t) { t.SetShowGizmos(false); },
         [](const auto& t) { return !t.ShowGizmos(); }},
        {"LockAxes", &RuntimeTools::LockAxesChanged,
         [lock = std::make_shared<LockObject>()](auto& t) { t.SetLockAxes(lock); },
         [](const auto& t) { return t.LockAxes() != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new instance per row keeps one property's write from affecting the next, and the
        // second write in a row is sure to repeat the first.
        RuntimeTools t;
        int raised = 0;
        bool storedWhenRaised = false;
        (t.*c.event)().Add([&] {
            // The property is read inside the handler, which is where a value stored too late
            // would show up.
            ++raised;
            storedWhenRaised = c.stored(t);
        });
        c.write(t);
        // Writes the same value again; the count must stay at 1.
        c.write(t);
        EXPECT_EQ(raised, 1);
        EXPECT_TRUE(storedWhenRaised);
    }
}

TEST_F(RuntimeToolsTest, ChangingEventsComeBeforeTheValueIsStored) {
    // Starts as Custom, which is neither the old value Center nor the new value Pivot, so a
    // handler that never ran cannot pass for one that saw the old value.
    RuntimePivotMode seen = RuntimePivotMode::Custom;
    tools.PivotModeChanging().Add([&] { seen = tools.PivotMode(); });
    Listen(tools.PivotModeChanging(), "PivotModeChanging");
    Listen(tools.PivotModeChanged(), "PivotModeChanged");
    Listen(tools.PivotRotationChanging(), "PivotRotationChanging");
    Listen(tools.PivotRotationChanged(), "PivotRotationChanged");
    Listen(tools.SelectionModeChanging(), "SelectionModeChanging");
    Listen(tools.SelectionModeChanged(), "SelectionModeChanged");

    tools.SetPivotMode(RuntimePivotMode::Pivot);
    // Repeating a value raises neither the changing nor the changed event, so the log below holds
    // a single pair for the pivot mode.
    tools.SetPivotMode(RuntimePivotMode::Pivot);
    tools.SetPivotRotation(RuntimePivotRotation::Global);
    tools.SetSelectionMode(SelectionMode::Root);
    EXPECT_EQ(seen, RuntimePivotMode::Center);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"PivotModeChanging", "PivotModeChanged", "PivotRotationChanging",
                                                   "PivotRotationChanged", "SelectionModeChanging",
                                                   "SelectionModeChanged"}));
}

TEST_F(RuntimeToolsTest, SwitchingFromCustomToMoveReenablesBoxSelectionSilently) {
    SceneObject* custom = SceneObject::Create("CustomTool");
    // Makes the custom tool current first; box selection is then turned off and should come back
    // on when the tool is left for Move.
    tools.SetCustom(custom);
    tools.SetIsBoxSelectionEnabled(false);
    Listen(tools.IsBoxSelectionEnabledChanged(), "IsBoxSelectionEnabledChanged");
    Listen(tools.ToolChanged(), "ToolChanged");
    std::vector<std::pair<RuntimeTool, Ref<Object>>> changing;
    tools.ToolChanging().Add([&](RuntimeTool tool, Ref<Object> object) { changing.push_back({tool, object}); });

    // Moving off the custom tool turns box selection on again and clears the custom object. Box
    // selection comes back without its event, so code that mirrors this flag has to read it again
    // on ToolChanged.
    tools.SetCurrent(RuntimeTool::Move);
    EXPECT_EQ(tools.Current(), RuntimeTool::Move);
    EXPECT_TRUE(tools.IsBoxSelectionEnabled());
    EXPECT_TRUE(tools.Custom().IsNull());
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"ToolChanged"});
    // ToolChanging is raised once and carries the tool being switched to, with a null object
    // because Move has no custom tool.
    ASSERT_EQ(changing.size(), 1u);
    EXPECT_EQ(changing[0].first, RuntimeTool::Move);
    EXPECT_TRUE(changing[0].second.IsNull());
}

TEST_F(RuntimeToolsTest, WritingCustomMakesItTheCurrentTool) {
    SceneObject* custom = SceneObject::Create("CustomTool");
    tools.SetCurrent(RuntimeTool::Move);
    tools.SetIsBoxSelectionEnabled(false);
    std::vector<std::pair<RuntimeTool, Ref<Object>>> changing;
    tools.ToolChanging().Add([&](RuntimeTool tool, Ref<Object> object) { changing.push_back({tool, object}); });
    Listen(tools.ToolChanged(), "ToolChanged");

    tools.SetCustom(custom);
    // The second write names the same object and must raise nothing, which keeps both event lists
    // at one entry.
    tools.SetCustom(custom);
    EXPECT_EQ(tools.Current(), RuntimeTool::Custom);
    EXPECT_EQ(tools.Custom(), Ref<Object>(custom));
    // Switching to a custom tool leaves box selection as it was, unlike the switch from custom to
    // Move.
    EXPECT_FALSE(tools.IsBoxSelectionEnabled());
    ASSERT_EQ(changing.size(), 1u);
    EXPECT_EQ(changing[0].first, RuntimeTool::Custom);
    EXPECT_EQ(changing[0].second, Ref<Object>(custom));
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"ToolChanged"});
}

TEST_F(RuntimeToolsTest, ViewingClearsTheActiveToolFirst) {
    SceneObject* handle = SceneObject::Create("Handle");
    tools.SetActiveTool(handle);
    Listen(tools.ActiveToolChanged(), "ActiveToolChanged");
    Listen(tools.IsViewingChanged(), "IsViewingChanged");

    // The active tool is dropped before viewing is announced, so a handler of IsViewingChanged
    // already finds it null.
    tools.SetIsViewing(true);
    EXPECT_TRUE(tools.ActiveTool().IsNull());
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"ActiveToolChanged", "IsViewingChanged"}));
    // Leaving view mode raises its own event alone; the active tool that was cleared is not
    // brought back.
    tools.SetIsViewing(false);
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"IsViewingChanged"});
}

TEST_F(RuntimeToolsTest, ResetClearsWithEventsOnlyWhereTheyAreDue) {
    SceneObject* handle = SceneObject::Create("Handle");
    tools.SetActiveTool(handle);
    tools.SetLockAxes(std::make_shared<LockObject>());
    tools.SetIsViewing(true);
    tools.SetIsSnapping(true);
    tools.SetShowGizmos(false);
    tools.SetPivotMode(RuntimePivotMode::Pivot);
    // SetIsViewing(true) above has cleared the active tool, so it is set again to give Reset
    // something to clear.
    tools.SetActiveTool(handle);
    Listen(tools.ActiveToolChanged(), "ActiveToolChanged");
    Listen(tools.LockAxesChanged(), "LockAxesChanged");
    Listen(tools.IsViewingChanged(), "IsViewingChanged");
    Listen(tools.IsSnappingChanged(), "IsSnappingChanged");
    Listen(tools.ShowGizmosChanged(), "ShowGizmosChanged");
    Listen(tools.PivotModeChanged(), "PivotModeChanged");
    Listen(tools.ToolChanged(), "ToolChanged");

    tools.Reset();
    // Reset announces just the active tool and the lock. Viewing, snapping, gizmos and pivot mode
    // go back to their initial values without an event, so a listener that caches them has to read
    // them again after a Reset. The current tool was None all along, so ToolChanged is not raised
    // either.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"ActiveToolChanged", "LockAxesChanged"}));
    EXPECT_FALSE(tools.IsViewing());
    EXPECT_FALSE(tools.IsSnapping());
    EXPECT_TRUE(tools.ShowGizmos());
    EXPECT_EQ(tools.PivotMode(), RuntimePivotMode::Center);
    EXPECT_EQ(tools.LockAxes(), nullptr);
}

} // namespace
} // namespace fig::editor
