// The touch scene input driven by touches through the engine's input: tap selection, one-finger
// orbit, look and pan, the two-finger pinch, the mode buttons, and the releases and taps that must
// not select.
#include <gtest/gtest.h>

#include <cmath>

#include "editor/scene/MobileSceneControls.h"
#include "editor/scene/MobileSceneInput.h"
#include "platform/core/Destroy.h"
#include "platform/core/Transform.h"
#include "platform/render/Graphics.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/editor/scene/MobileInputFixture.h"

namespace fig::editor::test {

// Stands in for a handle: takes the active tool when pointer button 0 goes down and gives it up in
// its own after-update step of the frame the button goes up, after the selection inputs have run.
class FakeDraggedTool : public Behaviour {
    FIG_OBJECT(FakeDraggedTool, Behaviour)
public:
    FakeDraggedTool() = default;
    RuntimeTools* tools = nullptr;
    InputLow input;
    void Update() override {
        // The test must set tools before the first pointer down, as it is used here unchecked.
        if (input.GetPointerDown(0)) tools->SetActiveTool(Ref<Object>(this));
    }
    void LateUpdate() override {
        // Waits for LateUpdate because the selection input must still find a tool active when it
        // handles the release. Clearing it in Update could make the release look like an ordinary
        // tap.
        if (input.GetPointerUp(0)) tools->SetActiveTool(Ref<Object>());
    }
};
FIG_DEFINE_TYPE(FakeDraggedTool, t) {
    t.Priority(-50);
}

namespace {

using Names = std::vector<std::string>;
using Mode = MobileSceneControls::Mode;

class MobileSceneInputTest : public MobileInputTest {
protected:
    // The controls with all seven buttons in a column at the right edge of the window.
    MobileSceneControls* MakeControls() {
        // Created inactive so that all seven button fields are linked before the controls are
        // activated below.
        SceneObject* object = SceneObject::Create("Controls", false);
        object->AddComponent<RectTransform>()->SetParent(window->GetTransform(), false);
        auto* controls = object->AddComponent<MobileSceneControls>();
        const char* names[] = {"m_cancelButton",        "m_boxSelectionButton", "m_focusButton", "m_resetPositionButton",
                               "m_viewModeButton",      "m_orbitModeButton",    "m_panModeButton"};
        for (int i = 0; i < 7; ++i) {
            // A step of 130 leaves 10 pixels between buttons 120 high: the first spans y 20 to
            // 140, the second 150 to 270. The column starts at x 400, so the swipes and pinches of
            // these tests, which stay at x 350 or less when controls are made here, begin beside
            // it.
            Button* button = MakeButton(names[i], Vector2(400, 20 + 130 * float(i)));
            buttons.emplace_back(button);
            // Links the button by reflection. The button's name is also the field's name, so each
            // entry of names must match a field of MobileSceneControls exactly; the result of
            // FindField is used unchecked.
            controls->Type().FindField(names[i])->set(*controls, Value(Ref<Object>(button)));
        }
        object->SetActive(true);
        return controls;
    }
    // Gives nullptr for an unknown name, which the callers use unchecked, so a misspelt name
    // crashes the test instead of failing an expectation.
    Button* ButtonNamed(const std::string& name) const {
        for (const Ref<Button>& b : buttons)
            if (b->Name() == name) return b.Get();
        return nullptr;
    }

    // Kept in the order of creation, which is the order in which the mode button test lists the
    // visible ones.
    std::vector<Ref<Button>> buttons;
};

TEST_F(MobileSceneInputTest, ATapSelectsTheObjectUnderItAndATapOnEmptySpaceClears) {
    MakeInput<MobileSceneInput>();
    MakeBox("Left", Vector3(-2, 0, 0));
    MakeBox("Right", Vector3(2, 0, 0));

    Tap(ScreenPointOf(Vector3(-2, 0, 0)));
    EXPECT_EQ(Selected(), Names{"Left"}) << "a tap in Orbit mode selects though it counts as an orbit";
    Tap(ScreenPointOf(Vector3(2, 0, 0)));
    EXPECT_EQ(Selected(), Names{"Right"}) << "a tap replaces the selection";
    Tap(Vector2(30, 30));
    EXPECT_TRUE(Selected().empty());

    // The drag starts on the left box while nothing is selected, so a selection here could only
    // come from the press or the release.
    Swipe(ScreenPointOf(Vector3(-2, 0, 0)), ScreenPointOf(Vector3(-2, 0, 0)) + Vector2(80, 0), 4);
    EXPECT_TRUE(Selected().empty()) << "a drag that turned the camera does not select on release";
    EXPECT_FALSE(kuv->tools.IsViewing()) << "the gesture ended with the finger";
}

TEST_F(MobileSceneInputTest, OneFingerOrbitsAboutThePivotKeepingTheDistance) {
    MakeInput<MobileSceneInput>();
    const float distance = CameraDistanceToPivot();
    // Four moves of (10, -5) pixels each.
    Swipe(Vector2(270, 480), Vector2(310, 460), 4);

    // Adds up the recorded orbits so that the check covers the whole path, however it is split
    // into frames: 40 pixels give 10 degrees and -20 pixels give -5.
    Vector3 sum;
    for (const Vector3& o : scene->orbits) sum += o;
    EXPECT_NEAR(sum.x, 40 * 0.25f, 1e-4f) << "degrees per pixel of the finger's path";
    EXPECT_NEAR(sum.y, -20 * 0.25f, 1e-4f);
    EXPECT_EQ(sum.z, 0) << "one finger never dollies";
    EXPECT_NEAR(CameraDistanceToPivot(), distance, 1e-3f);
    // Turning 10 degrees at a distance of 10 moves the camera about 1.7 sideways, so 0.5 leaves a
    // wide margin while still ruling out a camera that stayed at x 0.
    EXPECT_GT(std::abs(camera->GetTransform()->Position().x), 0.5f) << "the camera went round the pivot";
    EXPECT_TRUE(scene->pans.empty());
    EXPECT_TRUE(scene->zooms.empty());
}

// What one finger dragging 40 pixels to the right does in each mode and projection.
TEST_F(MobileSceneInputTest, OneFingerFollowsTheModeAndTheProjection) {
    struct Case {
        const char* name;
        Mode mode;
        bool orthographic;
        bool orbits, pans, looks;
    };
    const Case cases[] = {
        {"orbit", Mode::Orbit, false, true, false, false},
        {"view looks around", Mode::View, false, false, false, true},
        {"pan", Mode::Pan, false, false, true, false},
        {"orthographic pans in orbit mode", Mode::Orbit, true, false, true, false},
        {"orthographic pans in view mode", Mode::View, true, false, true, false},
        {"box selection does not pan", Mode::BoxSelection, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp and will run TearDown after the test. Tearing down
        // first and setting up again keeps the two paired, with the last case left for the
        // framework to clean up.
        TearDown(); // a fresh scene for each case
        SetUp();
        MobileSceneControls* controls = MakeControls();
        MakeInput<MobileSceneInput>([&](MobileSceneInput& in) { in.SetSceneControls(controls); });
        // Must follow MakeInput, which points scene at the new recording component of this case.
        scene->orthographic = c.orthographic;
        controls->SetCurrentMode(c.mode);
        // Goes right only, so the look check below can rely on the sign of rotate.x.
        Swipe(Vector2(100, 480), Vector2(140, 480), 4);

        bool looked = false;
        // A recorded free move counts as a look only if it turns to the right; one with no
        // rotation does not.
        for (const auto& f : scene->freeMoves) looked |= f.rotate.x > 0;
        EXPECT_EQ(!scene->orbits.empty(), c.orbits);
        EXPECT_EQ(scene->beginPans.size(), c.pans ? 1u : 0u) << "one pan begins per gesture";
        EXPECT_EQ(!scene->pans.empty(), c.pans);
        if (c.pans) {
            // A pan is recorded with the finger's screen position and not with its delta, so the
            // last entry equals the end of the swipe.
            EXPECT_EQ(scene->pans.back(), Vector3(140, 480, 0));
        }
        EXPECT_EQ(looked, c.looks);
    }
}

TEST_F(MobileSceneInputTest, APinchDolliesTowardsThePivotInOrbitModeAndZoomsUnderThePointerElsewhere) {
    for (const Mode mode : {Mode::Orbit, Mode::View}) {
        SCOPED_TRACE(int(mode));
        TearDown(); // a fresh scene for each case
        SetUp();
        MobileSceneControls* controls = MakeControls();
        MakeInput<MobileSceneInput>([&](MobileSceneInput& in) { in.SetSceneControls(controls); });
        controls->SetCurrentMode(mode);
        // The second finger comes down a frame after the first, so the gesture has to change from
        // one finger to two while it runs.
        TouchBegin(0, Vector2(200, 480));
        Frame();
        TouchBegin(1, Vector2(300, 480));
        Frame();
        // Both fingers move before the same Frame, so the gap grows from 100 to 200 pixels in one
        // step.
        TouchMove(0, Vector2(150, 480));
        TouchMove(1, Vector2(350, 480));
        Frame();
        // Both fingers lift in the same frame and where they already are, so no single finger is
        // left to start an orbit and the gap does not change again.
        TouchEnd(0, Vector2(150, 480));
        TouchEnd(1, Vector2(350, 480));
        Frame();

        // In Orbit mode the pinch arrives as the z part of an orbit, elsewhere as deltaZ of a
        // zoom. Both are summed to show that one gets the full 0.5 and the other exactly nothing.
        float dolly = 0, zoom = 0;
        for (const Vector3& o : scene->orbits) dolly += o.z;
        for (const auto& z : scene->zooms) zoom += z.deltaZ;
        const float expected = 100 * 0.005f; // the fingers moved 100 pixels apart
        EXPECT_NEAR(mode == Mode::Orbit ? dolly : zoom, expected, 1e-5f);
        EXPECT_EQ(mode == Mode::Orbit ? zoom : dolly, 0);
    }
}

TEST_F(MobileSceneInputTest, TheModeButtonsSwitchModesAndShowTheButtonsOfEachMode) {
    MobileSceneControls* controls = MakeControls();
    auto* input = MakeInput<MobileSceneInput>([&](MobileSceneInput& in) { in.SetSceneControls(controls); });
    // Lists the visible buttons by the three letters after "m_", so "m_cancelButton" becomes
    // "can". It reads each button's own active flag and not that of its parents.
    const auto shown = [&] {
        std::string s;
        for (const Ref<Button>& b : buttons)
            if (b->GetSceneObject()->ActiveSelf()) s += b->Name().substr(2, 3) + " ";
        return s;
    };
    struct Press {
        const char* press;
        Mode mode;
        const char* shown;
    };
    // The rows are one sequence, each starting in the mode the row before left behind, so their
    // order matters. The orbit and view buttons show the current mode and switch to the other:
    // pressing the orbit button leads to View, where the view button takes its place. Both presses
    // of cancel return to Orbit, the mode held before Pan or BoxSelection.
    const Press steps[] = {
        {"m_orbitModeButton", Mode::View, "box foc res vie pan "},
        {"m_viewModeButton", Mode::Orbit, "box foc res orb pan "},
        {"m_panModeButton", Mode::Pan, "can "},
        {"m_cancelButton", Mode::Orbit, "box foc res orb pan "},
        {"m_boxSelectionButton", Mode::BoxSelection, "can "},
        {"m_cancelButton", Mode::Orbit, "box foc res orb pan "},
    };
    for (const Press& s : steps) {
        SCOPED_TRACE(s.press);
        // Presses the button directly, without a touch, so this test does not depend on where the
        // buttons lie.
        ButtonNamed(s.press)->Press();
        EXPECT_EQ(controls->CurrentMode(), s.mode);
        EXPECT_EQ(input->CurrentMode(), s.mode) << "the input follows ModeChanged";
        EXPECT_EQ(shown(), s.shown);
    }
    // The projection is set on the scene alone, and the frame gives the input a chance to pass it
    // on. Only box selection and focus stay visible, as the other buttons are hidden in
    // orthographic view.
    scene->orthographic = true;
    Frame();
    EXPECT_TRUE(controls->IsOrthographicMode()) << "the input hands the projection to the controls";
    EXPECT_EQ(shown(), "box foc ");

    SceneObject* box = MakeBox("Boxed", Vector3::Zero);
    ButtonNamed("m_boxSelectionButton")->Press();
    // Calls the handler directly with a finished result, so no selection rectangle has to be
    // dragged.
    input->OnBoxSelection(nullptr, BoxSelectionArgs{{Ref<SceneObject>(box)}});
    EXPECT_EQ(Selected(), Names{"Boxed"});
    EXPECT_EQ(controls->CurrentMode(), Mode::Orbit) << "a finished box selection returns to the previous mode";
}

TEST_F(MobileSceneInputTest, TheFocusButtonFocusesTheSelectionAndTheResetButtonRestoresTheStartPose) {
    MobileSceneControls* controls = MakeControls();
    MakeInput<MobileSceneInput>([&](MobileSceneInput& in) { in.SetSceneControls(controls); });
    EXPECT_FALSE(ButtonNamed("m_focusButton")->Interactable()) << "nothing selected";
    SceneObject* box = MakeBox("Box", Vector3::Zero);
    // The button is checked right after this call with no frame between, so it has to follow the
    // selection change at once.
    kuv->selection.SetActiveSceneObject(box);
    EXPECT_TRUE(ButtonNamed("m_focusButton")->Interactable());
    ButtonNamed("m_focusButton")->Press();
    EXPECT_EQ(scene->focuses, std::vector<FocusMode>{FocusMode::Selected});

    // Taken before the swipe, as this is the pose that the reset must bring back.
    const Vector3 start = scene->CameraPosition();
    Swipe(Vector2(100, 480), Vector2(200, 400), 4);
    // The swipe turns the camera about the pivot without moving the pivot, so it is moved here to
    // show that the reset restores it too.
    scene->SetPivot(Vector3(1, 2, 3));
    ButtonNamed("m_resetPositionButton")->Press();
    EXPECT_TRUE(Logged(LogType::Log, "重置相机"));
    EXPECT_EQ(scene->Pivot(), Vector3::Zero);
    EXPECT_EQ(scene->SecondaryPivot(), Vector3::Zero);
    // The limit is on the squared distance, so 1e-8 allows the camera to be 1e-4 away.
    EXPECT_LT((scene->CameraPosition() - start).SqrMagnitude(), 1e-8f);
}

TEST_F(MobileSceneInputTest, NeitherTheReleaseOfAHandleDragNorATapOnAModeButtonSelects) {
    MobileSceneControls* controls = MakeControls();
    MakeInput<MobileSceneInput>([&](MobileSceneInput& in) { in.SetSceneControls(controls); });
    auto* tool = SceneObject::Create("Handle")->AddComponent<FakeDraggedTool>();
    tool->tools = &kuv->tools;
    MakeBox("Box", Vector3::Zero);
    const Vector2 onBox = ScreenPointOf(Vector3::Zero);

    // The finger stays on the box for two frames of moves, so only the active tool can keep this
    // from selecting as a tap would.
    Swipe(onBox, onBox, 2);
    EXPECT_TRUE(Selected().empty()) << "the handle still held the active tool at the release";
    EXPECT_TRUE(scene->orbits.empty()) << "no gesture runs while a tool is active";
    // Removed before the taps below, since the fake tool would take the active tool on each of
    // them and block selection for the wrong reason.
    Destroy(tool->GetSceneObject());
    Frame();

    // The pan button over the box: the camera looks at the box through the button.
    auto* rect = static_cast<RectTransform*>(ButtonNamed("m_panModeButton")->GetTransform());
    // The button's pivot is its lower left corner, so shifting by half of its 120 pixels centres
    // it on the box.
    rect->SetAnchoredPosition(onBox - Vector2(60, 60));
    Tap(onBox);
    EXPECT_TRUE(Selected().empty()) << "the tap belongs to the button";
    EXPECT_TRUE(scene->orbits.empty()) << "nor does it orbit";
    // These two taps land 40 pixels beyond the button's upper and lower edges, which are 60 pixels
    // from its centre.
    Tap(onBox + Vector2(0, 100));
    Tap(onBox + Vector2(0, -100));
    // Repeats the tap at the same point without the button, which shows that the box was there to
    // be hit and that the button alone had kept the tap from it.
    ButtonNamed("m_panModeButton")->GetSceneObject()->SetActive(false);
    Tap(onBox);
    EXPECT_EQ(Selected(), Names{"Box"}) << "with the button hidden the tap reaches the box";
}

TEST_F(MobileSceneInputTest, WithoutControlsTheInputShowsTheTemplatesTouchSizedButtonsOverTheWindow) {
    Graphics::RegisterTypes(); // the sprite loader
    // No controls are passed in, so the input has to supply its own. The sprite loader must be
    // registered before this, or the icons checked below could not load.
    auto* input = MakeInput<MobileSceneInput>();
    MobileSceneControls* controls = input->SceneControls();
    ASSERT_TRUE(controls) << "the controls template loads";
    EXPECT_EQ(controls->GetTransform()->Parent(), window->ViewRoot());
    for (const char* field : {"m_cancelButton", "m_boxSelectionButton", "m_focusButton", "m_resetPositionButton",
                              "m_viewModeButton", "m_orbitModeButton", "m_panModeButton"}) {
        SCOPED_TRACE(field);
        // The field is read by reflection as a plain object reference. The cast then gives null
        // both for an empty link and for an object that is not a Button, and the assertion stops
        // the test before it is used.
        const Ref<Object> linked = controls->Type().FindField(field)->get(*controls).As<Ref<Object>>();
        auto* button = dynamic_cast<Button*>(linked.Get());
        ASSERT_TRUE(button);
        const Vector2 size = static_cast<RectTransform*>(button->GetTransform())->SizeDelta();
        EXPECT_GE(std::min(size.x, size.y), 96) << "at least 9 mm on a 1080 x 1920 phone";
        const auto* image = button->GetComponent<Image>();
        EXPECT_TRUE(image && image->GetSprite()) << "each button shows its icon";
    }
}

} // namespace
} // namespace fig::editor::test
