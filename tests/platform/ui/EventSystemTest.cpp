// The event system and the standalone input module: hover, press, click, drag and selection as
// handlers receive them, from the mouse and from touches.
#include "platform/ui/EventSystem.h"

#include "platform/ui/EventHandlers.h"
#include "platform/ui/PointerEventData.h"
#include "tests/platform/ui/UIInputTest.h"

#include <algorithm>
#include <string>
#include <vector>

namespace fig::test {
namespace {

using Log = std::vector<std::string>;

// Turns each pointer or selection callback into a line of text in a log shared by several objects,
// so a test can check both who received an event and in what order across objects. It implements
// every handler the tests look at; an object without a recorder, such as Label, lets events pass
// up to its parents.
class PointerRecorder final : public Behaviour,
                              public IPointerEnterHandler,
                              public IPointerExitHandler,
                              public IPointerDownHandler,
                              public IPointerUpHandler,
                              public IPointerClickHandler,
                              public IBeginDragHandler,
                              public IDragHandler,
                              public IEndDragHandler,
                              public ISelectHandler,
                              public IDeselectHandler {
    FIG_OBJECT(PointerRecorder, Behaviour)
public:
    // Belongs to the test, not the component, and must be set before the first event arrives, as
    // Add writes through it.
    Log* log = nullptr;

    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnBeginDrag(PointerEventData&) override { Add("beginDrag"); }
    void OnDrag(PointerEventData&) override { Add("drag"); }
    void OnEndDrag(PointerEventData&) override { Add("endDrag"); }
    void OnSelect() override { Add("select"); }
    void OnDeselect() override { Add("deselect"); }

private:
    // An entry reads like "A:down", the object's name before the event.
    void Add(const char* what) { log->push_back(GetSceneObject()->Name() + ":" + what); }
};
FIG_DEFINE_TYPE(PointerRecorder, t) {}

using K = InputEventKind;
using Frames = std::vector<std::vector<InputEvent>>;

// Panel (0,0 400×400) holds A (10,10 100×100, with a plain Label inside at 20,20) and B (200,10);
// Panel, A and B record what they receive.
class EventSystemTest : public UIInputTest {
protected:
    void SetUp() override {
        UIInputTest::SetUp();
        // Rects are relative to the parent's lower left corner, so on screen A covers 10 to 110
        // both ways and Label 20 to 40. (50, 50) is on A beside Label, (25, 25) on Label, (250,
        // 50) on B, (350, 350) on bare panel and (790, 590) on nothing.
        Transform* panel = Record(MakeImage("Panel", Root(), {0, 0, 400, 400}))->GetTransform();
        Transform* a = Record(MakeImage("A", panel, {10, 10, 100, 100}))->GetTransform();
        MakeImage("Label", a, {10, 10, 20, 20});
        b = Record(MakeImage("B", panel, {200, 10, 100, 100}));
    }
    PointerRecorder* Record(Image* image) {
        auto* recorder = image->GetSceneObject()->AddComponent<PointerRecorder>();
        recorder->log = &log;
        return recorder;
    }

    Log log;
    PointerRecorder* b = nullptr;
};

struct PointerCase {
    const char* name;
    bool useMouse;
    // In pixels from the press. A value of 1000 lets a case move 200 pixels with the button down
    // without starting a drag.
    int dragThreshold;
    // One inner list per frame, so events that must be handled apart go in separate lists.
    Frames frames;
    Log expected;
};

TEST_F(EventSystemTest, DeliversPointerEvents) {
    const InputEvent down = MouseButton(K::MouseDown), up = MouseButton(K::MouseUp);
    // In the drag case the press is at x 50: 55 is only 5 pixels away and reports nothing, 60
    // reaches the threshold of 10 and gives beginDrag with the first drag, and 70 gives the
    // second. The release then sends up and endDrag but no click. A touch leaves what it was over
    // when it ends or is canceled, hence its closing exits, while a mouse goes on hovering after a
    // click.
    const std::vector<PointerCase> cases = {
        {"hover enters and leaves the chain up to the shared parent", true, 10,
         {{MouseTo(50, 50)}, {MouseTo(250, 50)}, {MouseTo(790, 590)}},
         {"A:enter", "Panel:enter", "A:exit", "B:enter", "B:exit", "Panel:exit"}},
        {"mouse click", true, 10, {{MouseTo(50, 50)}, {down}, {up}},
         {"A:enter", "Panel:enter", "A:down", "A:up", "A:click"}},
        {"events bubble from a child without handlers", true, 10, {{MouseTo(25, 25)}, {down}, {up}},
         {"A:enter", "Panel:enter", "A:down", "A:up", "A:click"}},
        {"released over another object: no click", true, 1000, {{MouseTo(50, 50)}, {down}, {MouseTo(250, 50)}, {up}},
         {"A:enter", "Panel:enter", "A:down", "A:exit", "B:enter", "A:up"}},
        {"drag begins past the threshold and takes the click", true, 10,
         {{MouseTo(50, 50)}, {down}, {MouseTo(55, 50)}, {MouseTo(60, 50)}, {MouseTo(70, 50)}, {up}},
         {"A:enter", "Panel:enter", "A:down", "A:beginDrag", "A:drag", "A:drag", "A:up", "A:endDrag"}},
        {"mouse ignored without UseMouse", false, 10, {{MouseTo(50, 50)}, {down}, {up}}, {}},
        {"tap", false, 10, {{Finger(K::TouchBegin, 3, 50, 50)}, {Finger(K::TouchEnd, 3, 50, 50)}},
         {"A:enter", "Panel:enter", "A:down", "A:up", "A:click", "A:exit", "Panel:exit"}},
        {"canceled touch: no click", false, 10,
         {{Finger(K::TouchBegin, 1, 50, 50)}, {Finger(K::TouchCancel, 1, 50, 50)}},
         {"A:enter", "Panel:enter", "A:down", "A:up", "A:exit", "Panel:exit"}},
        {"canceled touch with the mouse on: no click", true, 10,
         {{Finger(K::TouchBegin, 0, 50, 50)}, {Finger(K::TouchCancel, 0, 50, 50)}},
         {"A:enter", "Panel:enter", "A:down", "A:up", "A:exit", "Panel:exit"}},
        {"touch released over another object", true, 10,
         {{Finger(K::TouchBegin, 0, 250, 50)}, {Finger(K::TouchEnd, 0, 50, 50)}},
         {"B:enter", "Panel:enter", "B:down", "B:up", "B:exit", "Panel:exit"}},
    };
    for (const PointerCase& c : cases) {
        SCOPED_TRACE(c.name);
        module->SetUseMouse(c.useMouse);
        eventSystem->SetPixelDragThreshold(c.dragThreshold);
        for (const auto& events : c.frames)
            Frame(events);
        EXPECT_EQ(log, c.expected);
        // All cases share one event system, so hover and selection must be undone between them.
        // The log is cleared last because moving away and deselecting add entries themselves.
        Frame({MouseTo(790, 590)});
        Frame();
        eventSystem->SetSelectedObject(nullptr);
        log.clear();
    }
}

TEST_F(EventSystemTest, TouchesComeBeforeTheMouse) {
    // The first finger also drives the simulated mouse; it must not click twice.
    TapAt(1, 250, 50);
    // Counts B's clicks instead of comparing the whole log, so hover entries cannot affect the
    // result.
    EXPECT_EQ(std::count(log.begin(), log.end(), "B:click"), 1);
}

// Pointers are told apart by id: a finger counts as over the UI only while it is down, and the
// mouse until it moves off.
TEST_F(EventSystemTest, KnowsWhichPointersAreOverTheUI) {
    Frame({Finger(K::TouchBegin, 2, 50, 50)});
    EXPECT_TRUE(eventSystem->IsPointerOverObject(2));
    EXPECT_FALSE(eventSystem->IsPointerOverObject(5));
    Frame({Finger(K::TouchEnd, 2, 50, 50)});
    EXPECT_FALSE(eventSystem->IsPointerOverObject(2));
    Frame({MouseTo(50, 50)});
    EXPECT_TRUE(eventSystem->IsPointerOverObject(PointerEventData::MousePointerId));
    Frame({MouseTo(790, 590)});
    EXPECT_FALSE(eventSystem->IsPointerOverObject(PointerEventData::MousePointerId));
}

TEST_F(EventSystemTest, SelectionChangesRaiseDeselectThenSelect) {
    // Root's first child is Panel, and Panel's first child is A.
    SceneObject* a = Root()->GetChild(0)->GetChild(0)->GetSceneObject();
    eventSystem->SetSelectedObject(a);
    // Selecting the object that is already selected must raise nothing, so the log holds a single
    // A:select.
    eventSystem->SetSelectedObject(a);
    eventSystem->SetSelectedObject(b->GetSceneObject());
    EXPECT_EQ(eventSystem->CurrentSelectedObject(), b->GetSceneObject());
    EXPECT_EQ(log, (Log{"A:select", "A:deselect", "B:select"}));
    log.clear();
    // The press clears the selection since nothing under the pointer takes it over, so B is
    // deselected right after the pointer enters Panel and before Panel's other events.
    ClickMouseAt(350, 350); // on the panel, which does not select itself
    EXPECT_EQ(eventSystem->CurrentSelectedObject(), nullptr);
    EXPECT_EQ(log[0], "Panel:enter");
    EXPECT_EQ(log[1], "B:deselect");
}

TEST_F(EventSystemTest, AddedRaycastersAreHitToo) {
    SceneObject* extra = SceneObject::Create("Extra");
    extra->AddComponent<PointerRecorder>()->log = &log;
    const uint64_t id = EventSystem::AddRaycaster(
        [extra](const PointerEventData& data, std::vector<RaycastResult>& results) {
            // Reports a hit only from x 700 rightwards, where no image lies, so only this function
            // can produce the events logged.
            if (data.position.x < 700) return;
            RaycastResult hit;
            hit.sceneObject = Ref<SceneObject>(extra);
            hit.overlay = true;
            hit.sortingOrder = 100;
            results.push_back(hit);
        });
    ClickMouseAt(750, 50);
    // Raycasters are registered with the EventSystem class and this one captures an object of this
    // test, so it must not outlive it. The next position would still satisfy the function, so
    // Extra:exit proves it is no longer asked.
    EventSystem::RemoveRaycaster(id);
    Frame({MouseTo(760, 50)});
    EXPECT_EQ(log, (Log{"Extra:enter", "Extra:down", "Extra:up", "Extra:click", "Extra:exit"}));
}

TEST_F(EventSystemTest, TheLastEnabledSystemIsCurrent) {
    EXPECT_EQ(EventSystem::Current(), eventSystem);
    auto* other = SceneObject::Create("Other")->AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::Current(), other);
    // Disabling the newest system hands the role back to the one enabled before it.
    other->SetEnabled(false);
    EXPECT_EQ(EventSystem::Current(), eventSystem);
}

} // namespace
} // namespace fig::test
