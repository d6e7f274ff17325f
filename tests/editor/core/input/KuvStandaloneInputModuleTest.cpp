// The editor's UI input module: touches only when the mouse is off (a left click then warns and
// reaches nothing), the Updated event, and its place in the service container.
#include "editor/core/KuvStandaloneInputModule.h"

#include <algorithm>

#include "platform/core/Destroy.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventSystem.h"
#include "tests/editor/core/input/EditorInputTest.h"
#include "tests/editor/core/input/UIScene.h"

namespace fig::editor::test {
namespace {

class PressRecorder final : public Behaviour, public IPointerDownHandler, public IPointerClickHandler {
    FIG_OBJECT(PressRecorder, Behaviour)
public:
    void OnPointerDown(PointerEventData&) override { ++downs; }
    void OnPointerClick(PointerEventData&) override { ++clicks; }
    int downs = 0;
    int clicks = 0;
};
FIG_DEFINE_TYPE(PressRecorder, t) {}

constexpr const char* kTouchOnlyWarning = "Processing of touch events only. To enable processing of mouse "
                                          "events set KuvStandaloneInputModule.UseMouse = true";

// A at (10,10 100×100) and B at (200,10 100×100) record presses.
class KuvStandaloneInputModuleTest : public EditorInputTest {
protected:
    // The base fixture is set up first, then the two images, and last the event system with the
    // module on the same object, so that the module has an event system beside it when it starts.
    void SetUp() override {
        EditorInputTest::SetUp();
        Transform* root = MakeUI("UI")->GetTransform();
        a = MakeImage("A", root, {10, 10, 100, 100})->GetSceneObject()->AddComponent<PressRecorder>();
        b = MakeImage("B", root, {200, 10, 100, 100})->GetSceneObject()->AddComponent<PressRecorder>();
        SceneObject* system = SceneObject::Create("EventSystem");
        system->AddComponent<EventSystem>();
        module = system->AddComponent<KuvStandaloneInputModule>();
        // One frame parks the pointer outside both images. A spans x 10 to 110 and B spans x 200
        // to 300, both with y 10 to 110, so (500,900) hits neither and no test starts with a
        // hover.
        Frame({MouseTo(500, 900)});
    }

    PressRecorder* a = nullptr;
    PressRecorder* b = nullptr;
    KuvStandaloneInputModule* module = nullptr;
};

TEST_F(KuvStandaloneInputModuleTest, MouseClicksReachTheUIWhenTheMouseIsOn) {
    ClickAt(50, 50);
    EXPECT_EQ(a->clicks, 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(KuvStandaloneInputModuleTest, WithoutMouseAClickWarnsOnceAndReachesNothing) {
    module->SetUseMouse(false);
    Frame({MouseTo(50, 50), Button(InputEventKind::MouseDown, 0)});
    // Holding the button for three more frames shows that the warning belongs to the press and is
    // not repeated while the button stays down.
    Frames(3); // held
    Frame({Button(InputEventKind::MouseUp, 0)});
    // This second click accounts for the second entry expected in the log: one warning for each
    // press, none for a release.
    ClickAt(60, 60);
    EXPECT_EQ(a->downs, 0);
    EXPECT_EQ(a->clicks, 0);
    EXPECT_FALSE(module->IsPointerOverObject(PointerEventData::MousePointerId));
    EXPECT_EQ(log, (std::vector<std::string>{kTouchOnlyWarning, kTouchOnlyWarning}));
}

TEST_F(KuvStandaloneInputModuleTest, WithoutMouseTouchesStillWorkAndDoNotWarn) {
    module->SetUseMouse(false);
    TapAt(0, 250, 50); // the first finger also presses the simulated mouse button
    EXPECT_EQ(b->clicks, 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(KuvStandaloneInputModuleTest, TouchesAreProcessedFirstAndKeepTheMouseOut) {
    // With simulation left on, the finger would drive the mouse as well. Switching it off makes
    // the two devices independent, so the test can aim them at different images.
    Input::SetSimulateMouseWithTouches(false);
    // Both devices go down in the same frame, the finger on A and the mouse on B, which forces the
    // module to choose.
    Frame({Finger(InputEventKind::TouchBegin, 0, 50, 50), MouseTo(250, 50),
           Button(InputEventKind::MouseDown, 0)});
    Frame({Finger(InputEventKind::TouchEnd, 0, 50, 50), Button(InputEventKind::MouseUp, 0)});
    EXPECT_EQ(a->clicks, 1);
    // Downs are checked and not clicks, because a press that got through without completing would
    // still be wrong.
    EXPECT_EQ(b->downs, 0);
}

TEST_F(KuvStandaloneInputModuleTest, UpdatedIsRaisedOncePerUIUpdate) {
    int updates = 0;
    module->Updated().Add([&] { ++updates; });
    Frames(3);
    EXPECT_EQ(updates, 3);
    module->SetEnabled(false);
    Frame();
    EXPECT_EQ(updates, 3);
}

TEST_F(KuvStandaloneInputModuleTest, IsTheFallbackInputModuleUntilDestroyed) {
    EXPECT_EQ(IOC::Resolve<IKuvInputModule>(), module);
    // Immediate destruction is needed here, since the next line looks at the container without a
    // frame in between.
    DestroyImmediate(module);
    EXPECT_EQ(IOC::Resolve<IKuvInputModule>(), nullptr);
}

TEST_F(KuvStandaloneInputModuleTest, SceneFilesSetTheEditorsMouseSwitch) {
    const FieldInfo* field = module->Type().FindField("UseMouse");
    // The test must stop here if the field is missing, because the pointer is dereferenced further
    // down.
    ASSERT_NE(field, nullptr);
    // One switch only: a saved scene must not carry the key twice.
    const auto& fields = module->Type().Fields();
    EXPECT_EQ(std::count_if(fields.begin(), fields.end(), [](const FieldInfo* f) { return f->name == "UseMouse"; }), 1);
    // Writing through the field's setter and reading through UseMouse() proves that both reach the
    // same switch. The click then shows that the module's behaviour follows it.
    field->set(*module, Value(false));
    EXPECT_FALSE(module->UseMouse());
    ClickAt(50, 50);
    EXPECT_EQ(a->clicks, 0);
}

} // namespace
} // namespace fig::editor::test
