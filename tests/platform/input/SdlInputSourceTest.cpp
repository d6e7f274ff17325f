// SDL events pushed with SDL_PushEvent, polled and translated, then read from the input state.
#include "platform/input/SdlInputSource.h"

#include "tests/platform/input/InputFixture.h"

#include <SDL.h>

namespace fig::test {
namespace {

// Runs the real path from SDL's queue to the input state: the Push helpers queue events, PollFrame
// translates them and feeds the result to a frame, and the tests read Input. The events are made
// by hand, so no window or device is needed.
class SdlInputTest : public InputTest {
protected:
    // SDL is started once for the suite, with the event subsystem only.
    static void SetUpTestSuite() { ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    static void TearDownTestSuite() { SDL_Quit(); }

    void SetUp() override {
        InputTest::SetUp();
        // The SDL queue belongs to the process, not to the fixture. Without the flush, events left
        // by an earlier test or by SDL's start would turn up in this test's first poll.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    // Translates the pushed events and runs a frame with them; returns what was translated.
    std::vector<InputEvent> PollFrame() {
        // Events carry the number of the frame that will use them. That frame has not begun yet,
        // hence the + 1.
        const std::vector<InputEvent> events = m_source.Poll(Time::FrameCount() + 1);
        Frame(events);
        return events;
    }

    // The braces zero the whole event, so fields that are not set here hold no leftovers. A repeat
    // other than 0 marks a key-down that comes from holding the key.
    static void PushKey(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        SDL_PushEvent(&e);
    }
    // SDL sets which to SDL_TOUCH_MOUSEID on mouse events it makes from touches; the default 0
    // stands for an ordinary mouse.
    static void PushButton(Uint32 type, Uint8 button, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.which = which;
        SDL_PushEvent(&e);
    }
    // SDL counts y downwards from the top of the window, while the input state counts it upwards
    // from the bottom.
    static void PushMotion(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
        SDL_PushEvent(&e);
    }
    // Finger coordinates are fractions of the window from 0 to 1, not pixels. The default device
    // only has to differ from SDL_MOUSE_TOUCHID, which marks touches made from the mouse.
    static void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 5) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    // SDL puts the new width and height in data1 and data2 for a size change; the other window
    // events pushed here leave them at 0.
    static void PushWindow(Uint8 event, int w = 0, int h = 0) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        e.window.data1 = w;
        e.window.data2 = h;
        SDL_PushEvent(&e);
    }

    // Keeps state between polls, such as which SDL finger has which small id. The test framework
    // builds a new fixture for each test, so none of it carries over.
    SdlInputSource m_source;
};

TEST_F(SdlInputTest, KeysMapToEngineCodes) {
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    };
    // Two SDL keys may share one engine code, as Escape and Back do. Keys without an engine code
    // give None, which the source then leaves out of its events.
    const Case cases[] = {
        {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},
        {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},
        {SDLK_F1, KeyCode::F1},
        {SDLK_F12, KeyCode::F12},
        {SDLK_F13, KeyCode::F13},
        {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_RSHIFT, KeyCode::RightShift},
        {SDLK_LCTRL, KeyCode::LeftControl},
        {SDLK_RCTRL, KeyCode::RightControl},
        {SDLK_LALT, KeyCode::LeftAlt},
        {SDLK_RALT, KeyCode::RightAlt},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_AC_BACK, KeyCode::Escape}, // Android's Back key
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_DELETE, KeyCode::Delete},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_TAB, KeyCode::Tab},
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_DOWN, KeyCode::DownArrow},
        {SDLK_RIGHT, KeyCode::RightArrow},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_KP_5, KeyCode::Keypad5},
        {SDLK_KP_ENTER, KeyCode::KeypadEnter},
        {SDLK_MINUS, KeyCode::Minus},
        {SDLK_AUDIOPLAY, KeyCode::None},
        {SDLK_UNKNOWN, KeyCode::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SdlInputSource::KeyCodeFromSdl(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
}

TEST_F(SdlInputTest, KeyEdgesAndRepeatsDropped) {
    PushKey(SDL_KEYDOWN, SDLK_LCTRL);
    PollFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftControl));
    PushKey(SDL_KEYDOWN, SDLK_LCTRL, 1);
    // The repeat is dropped in translation, so the state sees no event at all and the key simply
    // stays held.
    EXPECT_TRUE(PollFrame().empty());
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftControl));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::LeftControl));
    PushKey(SDL_KEYUP, SDLK_LCTRL);
    PushKey(SDL_KEYDOWN, SDLK_AUDIOPLAY); // no engine code
    // Only the release of LeftControl gets through.
    EXPECT_EQ(PollFrame().size(), 1u);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftControl));
    EXPECT_FALSE(Input::AnyKey());
}

// Text and editing keys share one ordered list of edits, so that a text field can apply them in
// the order they were typed. Repeats matter here: holding Backspace must go on deleting, although
// a repeat is no new key press.
TEST_F(SdlInputTest, TypedTextAndRepeatedEditingKeysBecomeTextEdits) {
    auto pushText = [](const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // SDL's text field is an array of fixed size, so the copy is limited to it and always ends
        // in a zero.
        SDL_strlcpy(e.text.text, text, sizeof e.text.text);
        SDL_PushEvent(&e);
    };
    pushText("h\xc3\xa9");
    PushKey(SDL_KEYDOWN, SDLK_BACKSPACE);
    PushKey(SDL_KEYDOWN, SDLK_BACKSPACE, 1);
    pushText("\t\x7f"); // control characters only: dropped
    PushKey(SDL_KEYDOWN, SDLK_a, 1);
    pushText("y");
    // Six events go in and four come out: two texts, the Backspace press and its repeat. The
    // control characters and the repeated A are dropped, since a held letter repeats through text
    // events.
    EXPECT_EQ(PollFrame().size(), 4u);
    const std::vector<TextEdit> expected{{TextEditKind::Insert, "h\xc3\xa9"},
                                         {TextEditKind::Backspace, {}},
                                         {TextEditKind::Backspace, {}},
                                         {TextEditKind::Insert, "y"}};
    EXPECT_EQ(Input::TextEdits(), expected);
    // InputString only joins the inserted text. The two Backspaces are not applied to it, so code
    // that needs them has to read TextEdits.
    EXPECT_EQ(Input::InputString(), "h\xc3\xa9y");
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace));
    PollFrame();
    EXPECT_TRUE(Input::TextEdits().empty());
    EXPECT_TRUE(Input::GetKey(KeyCode::Backspace)) << "a repeat does not release the key";
}

// Code asks for text input through Input, and SDL's own switch must match after the next
// PollFrame, both on and off.
TEST_F(SdlInputTest, TextInputFollowsTheInputState) {
    Input::SetTextInputActive(true);
    PollFrame();
    EXPECT_TRUE(SDL_IsTextInputActive());
    Input::SetTextInputActive(false);
    PollFrame();
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(SdlInputTest, MouseButtonsAndPositionWithOriginBottomLeft) {
    PushMotion(10, 0);
    // SDL numbers left, middle and right as 1, 2 and 3, while the engine uses 0 for left, 1 for
    // right and 2 for middle. Subtracting 1 would swap right and middle.
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
    PollFrame();
    EXPECT_EQ(Input::MousePosition(), Vector3(10, 959, 0)); // the top row of a 960 pixel screen
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    // y is flipped as 959 - y, so SDL's bottom row 959 becomes 0. The mouse goes from 959 to 0,
    // and a tenth of -959 is the -95.9 below.
    PushMotion(20, 959);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    PollFrame();
    EXPECT_EQ(Input::MousePosition(), Vector3(20, 0, 0));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -95.9f);
    EXPECT_TRUE(Input::GetMouseButtonDown(2) && Input::GetMouseButtonDown(0) && Input::GetMouseButton(1));

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = -3;
    // A flipped wheel reports the opposite sign, so -3 is turned back into 3 and the axis reads
    // 0.3.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    SDL_PushEvent(&wheel);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
    PollFrame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.3f);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

// SDL finger ids can be any number, while the engine uses small ones. Each new finger gets the
// lowest free id, so 7001 becomes 0 and 42 becomes 1.
TEST_F(SdlInputTest, FingersBecomeTouchesWithSmallIds) {
    PushFinger(SDL_FINGERDOWN, 7001, 0.0f, 0.0f);
    PushFinger(SDL_FINGERDOWN, 42, 1.0f, 1.0f);
    PollFrame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(0, 959)); // top left
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    // Fractions are scaled to the last pixel, not to the size: 1.0 gives 539 on a screen 540 wide,
    // and y is flipped as for the mouse.
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(539, 0)); // bottom right
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

    PushFinger(SDL_FINGERMOTION, 42, 0.5f, 1.0f);
    PushFinger(SDL_FINGERUP, 7001, 0.0f, 0.0f);
    PushFinger(SDL_FINGERMOTION, 999, 0.5f, 0.5f); // went down before we looked: dropped
    EXPECT_EQ(PollFrame().size(), 2u);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    // x goes from 539 to 0.5 * 539 = 269.5, a change of -269.5. Positions keep their fraction.
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vector2(-269.5f, 0));

    PushFinger(SDL_FINGERDOWN, 8, 0.25f, 0.5f); // the freed id 0 is taken again
    PollFrame();
    ASSERT_EQ(Input::TouchCount(), 2);
    // The new touch has id 0 but index 1, because touches are listed in the order they began. An
    // index into the list is therefore not a finger id.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
}

// SDL can report one action twice, as a touch and as a mouse event. The made-up one is dropped in
// both directions, or a single tap would press button 0 twice.
TEST_F(SdlInputTest, SyntheticEventsAreDropped) {
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID); // mouse made from a touch
    PushMotion(5, 5, SDL_TOUCH_MOUSEID);
    PushFinger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID); // touch made from the mouse
    EXPECT_TRUE(PollFrame().empty());
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::TouchCount(), 0);

    // A real touch with its synthetic mouse twin presses button 0 once, through the simulation.
    PushFinger(SDL_FINGERDOWN, 3, 0.5f, 0.5f);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    PollFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // If this release got through, the button would go up while the finger is still on the screen.
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    PollFrame();
    EXPECT_TRUE(Input::GetMouseButton(0)); // the finger is still down
    PushFinger(SDL_FINGERUP, 3, 0.5f, 0.5f);
    PollFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

// SDL has no cancel: the system taking the fingers away (background, lost focus) cancels them.
TEST_F(SdlInputTest, BackgroundAndLostFocusCancelEveryFingerDown) {
    const Uint32 backgroundEvent = SDL_APP_WILLENTERBACKGROUND;
    // Both causes run through the same source, one after the other, so each pass has to leave no
    // finger down and no pause active for the next.
    for (const bool background : {true, false}) {
        SCOPED_TRACE(background ? "background" : "focus lost");
        PushFinger(SDL_FINGERDOWN, 11, 0.0f, 0.0f);
        PushFinger(SDL_FINGERDOWN, 12, 0.5f, 0.5f);
        PollFrame();
        // Moves finger 12 away from where it went down, so the cancel position checked below can
        // only come from its last move.
        PushFinger(SDL_FINGERMOTION, 12, 1.0f, 1.0f);
        PollFrame();
        if (background) {
            SDL_Event e{};
            e.type = backgroundEvent;
            SDL_PushEvent(&e);
        } else {
            PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
        }
        const std::vector<InputEvent> events = PollFrame();
        // The cancels come before the pause or focus event, one for each finger that was down.
        ASSERT_EQ(events.size(), 3u);
        EXPECT_EQ(events[0].kind, InputEventKind::TouchCancel);
        EXPECT_EQ(events[1].kind, InputEventKind::TouchCancel);
        EXPECT_EQ(events[2].kind, background ? InputEventKind::Pause : InputEventKind::Focus);
        ASSERT_EQ(Input::TouchCount(), 2);
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
        EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
        EXPECT_EQ(Input::GetTouch(1).position, Vector2(539, 0)); // where it last was

        // The lifts that follow belong to no finger any more; nothing is down.
        PushFinger(SDL_FINGERUP, 11, 0.0f, 0.0f);
        // The source forgot both fingers when it cancelled them, so these late lifts are dropped
        // like those of any unknown finger.
        PushFinger(SDL_FINGERUP, 12, 1.0f, 1.0f);
        EXPECT_TRUE(PollFrame().empty());
        EXPECT_EQ(Input::TouchCount(), 0);
        EXPECT_FALSE(Input::GetMouseButton(0));
        // Nothing down: nothing to cancel.
        PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
        // Just the focus event, with no cancel beside it.
        EXPECT_EQ(PollFrame().size(), 1u);
        SDL_Event e{};
        // Ends the pause from the background pass before the loop goes round again.
        e.type = SDL_APP_DIDENTERFOREGROUND;
        SDL_PushEvent(&e);
        PollFrame();
    }
}

// Seven events are pushed and six come out. The second restore is dropped because nothing is
// paused by then, so Pause is sent only when the state changes.
TEST_F(SdlInputTest, WindowAndApplicationEventsBecomeHostEvents) {
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    PushWindow(SDL_WINDOWEVENT_RESTORED); // after a maximise: no pause change
    SDL_Event e{};
    e.type = SDL_APP_WILLENTERBACKGROUND;
    SDL_PushEvent(&e);
    PushWindow(SDL_WINDOWEVENT_SIZE_CHANGED, 300, 400);
    // SDL_PushEvent copies the event into the queue, so the same variable can be reused without
    // changing the one already pushed.
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    // Polled directly, without running a frame, so this looks at the translation alone. The 7 is
    // an arbitrary frame number that each event must carry.
    const std::vector<InputEvent> events = m_source.Poll(7);
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].kind, InputEventKind::Focus);
    EXPECT_FALSE(events[0].on);
    EXPECT_EQ(events[1].kind, InputEventKind::Pause);
    EXPECT_TRUE(events[1].on);
    EXPECT_EQ(events[2].kind, InputEventKind::Pause);
    EXPECT_FALSE(events[2].on);
    EXPECT_EQ(events[3].kind, InputEventKind::Pause);
    EXPECT_TRUE(events[3].on);
    EXPECT_EQ(events[4].kind, InputEventKind::Resize);
    EXPECT_EQ(events[4].width, 300);
    EXPECT_EQ(events[4].height, 400);
    EXPECT_EQ(events[5].kind, InputEventKind::Quit);
    for (const InputEvent& event : events)
        EXPECT_EQ(event.frame, 7);
}

} // namespace
} // namespace fig::test
