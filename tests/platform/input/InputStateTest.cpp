// The input state built from engine events: edges, axes, touches, taps and mouse simulation.
#include "tests/platform/input/InputFixture.h"

#include <stdexcept>
#include <string>

namespace fig::test {
namespace {

using K = InputEventKind;

// Follows one key through press, hold and release, one Frame call per step. GetKeyDown and
// GetKeyUp answer only for the frame in which the state changed, GetKey for as long as the key is
// held.
TEST_F(InputTest, KeysHaveOneFrameEdgesAndAHoldBetween) {
    Frame({Key(K::KeyDown, KeyCode::F12)});
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F12));
    EXPECT_TRUE(Input::GetKey(KeyCode::F12));
    EXPECT_TRUE(Input::AnyKeyDown());
    EXPECT_FALSE(Input::GetKey(KeyCode::F11));

    Frame({Key(K::KeyDown, KeyCode::F12)}); // a second down while held is no new press
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::F12));
    EXPECT_TRUE(Input::GetKey(KeyCode::F12));
    EXPECT_TRUE(Input::AnyKey());
    EXPECT_FALSE(Input::AnyKeyDown());

    Frame({Key(K::KeyUp, KeyCode::F12)});
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::F12));
    EXPECT_FALSE(Input::GetKey(KeyCode::F12));
    EXPECT_FALSE(Input::AnyKey());

    Frame({Key(K::KeyUp, KeyCode::F12)}); // released already
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::F12));
}

// Edges are kept apart from the held state. A press and release in the same frame leave the key
// up, yet both edges must be seen, or a fast press would be lost to code that looks once per
// frame.
TEST_F(InputTest, PressAndReleaseWithinOneFrameGivesBothEdges) {
    Frame({Key(K::KeyDown, KeyCode::Z), Key(K::KeyUp, KeyCode::Z), Button(K::MouseDown, 1),
           Button(K::MouseUp, 1)});
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Z));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Z));
    EXPECT_FALSE(Input::GetKey(KeyCode::Z));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
    // A frame without events clears the edges.
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Z) || Input::GetKeyUp(KeyCode::Z) || Input::GetMouseButtonUp(1));
}

// A pressed mouse button counts for AnyKey and AnyKeyDown just as a key does.
TEST_F(InputTest, MouseButtonsCountAsAnyKeyAndBadButtonsThrow) {
    Frame({Button(K::MouseDown, 2)});
    EXPECT_TRUE(Input::GetMouseButtonDown(2));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::AnyKeyDown());
    EXPECT_TRUE(Input::AnyKey());
    // Valid buttons are 0 to 4, so -1 and 5 lie just outside the range at either end.
    for (int bad : {-1, 5, 100}) {
        EXPECT_THROW(Input::GetMouseButton(bad), std::out_of_range) << bad;
        EXPECT_THROW(Input::GetMouseButtonDown(bad), std::out_of_range) << bad;
        EXPECT_THROW(Input::GetMouseButtonUp(bad), std::out_of_range) << bad;
    }
}

// Checks that mouse axes use the whole movement of a frame, and that they fall back to 0 without
// movement while the position stays.
TEST_F(InputTest, MouseAxesAreThisFramesMovementTimesATenth) {
    // Sets the starting point in a frame of its own, so that the next frame measures from (100,
    // 200).
    Frame({MouseTo(100, 200)});
    InputEvent wheel;
    wheel.kind = K::MouseWheel;
    wheel.scroll = {0, 2};
    // Only the net movement counts: from (100, 200) to (130, 220) is (30, 20), and a tenth of that
    // gives 3 and 2. The detour over (110, 190) leaves no trace. The wheel's 2 becomes 0.2 in the
    // same way.
    Frame({MouseTo(110, 190), MouseTo(130, 220), wheel});
    EXPECT_EQ(Input::MousePosition(), Vector3(130, 220, 0));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 2.0f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 2));
    Frame();
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
    EXPECT_EQ(Input::MousePosition(), Vector3(130, 220, 0));
}

// GetAxisRaw jumps to -1, 0 or 1 at once, while GetAxis moves towards that value by a fixed amount
// per frame.
TEST_F(InputTest, KeyboardAxesAreRawAtOnceAndSmoothedOverTime) {
    // The smoothed axis moves 3 units per second. With frames of 20 ms that is 0.06 per frame, so
    // going from 0 to 1 takes 17 frames and the 30 frames below are more than enough.
    const float perFrame = 3.0f * Step;
    Frame({Key(K::KeyDown, KeyCode::D)});
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), perFrame);
    Frames(30);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f); // reached and held

    // Letting go takes the smoothed value back at the same rate instead of dropping it to 0: 1
    // becomes 0.94 in the first frame.
    Frame({Key(K::KeyUp, KeyCode::D)});
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f - perFrame);

    // The value is still near 0.94 when the opposite key goes down. It is set to 0 first and then
    // moved, giving -0.06 and not 0.88.
    Frame({Key(K::KeyDown, KeyCode::LeftArrow)}); // turning round starts from 0
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -perFrame);

    // LeftArrow has not been released, so -1 and +1 add up to 0.
    Frame({Key(K::KeyDown, KeyCode::RightArrow)}); // both directions cancel
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);

    struct Case {
        KeyCode key;
        float vertical;
    };
    // Each key is released before the next one goes down. Left held, W and S would cancel each
    // other and the later cases would read 0.
    for (const Case c : {Case{KeyCode::W, 1}, Case{KeyCode::UpArrow, 1}, Case{KeyCode::S, -1},
                         Case{KeyCode::DownArrow, -1}}) {
        Frame({Key(K::KeyDown, c.key)});
        EXPECT_EQ(Input::GetAxisRaw("Vertical"), c.vertical) << KeyCodeName(c.key);
        Frame({Key(K::KeyUp, c.key)});
    }
}

// Axis names must match exactly, including case, so "mouse x" is as unknown as "Jump".
TEST_F(InputTest, UnknownAxisThrowsNamingIt) {
    for (const char* name : {"Jump", "mouse x", ""}) {
        // Caught by hand because the message is checked as well: it must contain the name in
        // quotes, which also makes an empty name visible.
        try {
            Input::GetAxis(name);
            ADD_FAILURE() << name;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("\"" + std::string(name) + "\""), std::string::npos)
                << e.what();
        }
        EXPECT_THROW(Input::GetAxisRaw(name), std::invalid_argument);
    }
}

// ---------------------------------------------------------------------------------------------------
// Touches

TEST_F(InputTest, TouchGoesThroughItsPhases) {
    // One finger goes through Began, Stationary, Moved and Ended, a second one through Began and
    // Canceled. A touch without an event in a frame is Stationary.
    Frame({Finger(K::TouchBegin, 0, 10, 20)});
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 20));
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
    EXPECT_TRUE(Input::TouchSupported());

    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    // Two moves in one frame become one change, measured from the last frame's position: (25, 30)
    // minus (10, 20) is (15, 10).
    Frame({Finger(K::TouchMove, 0, 15, 22), Finger(K::TouchMove, 0, 25, 30)});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(15, 10));

    // Finger 0 has no event in this frame, so its phase and its delta from the last move must both
    // be reset.
    Frame({Finger(K::TouchBegin, 1, 300, 300)});
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);

    // Touches that end or are cancelled stay readable for this one frame and are gone in the next,
    // so TouchCount still includes them here.
    Frame({Finger(K::TouchEnd, 0, 25, 30), Finger(K::TouchCancel, 1, 300, 300)});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
    EXPECT_THROW(Input::GetTouch(-1), std::out_of_range);
}

// A finger can go down, up and down again between two frames. A touch has one phase per frame, so
// the later events are held back and played out over the following frames.
TEST_F(InputTest, QuickTapIsReportedBeganThenEnded) {
    Frame(
        {Finger(K::TouchBegin, 0, 50, 50), Finger(K::TouchEnd, 0, 51, 50), Finger(K::TouchBegin, 0, 52, 50)});
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The simulated mouse button follows the delayed phases, so its press and release also land in
    // different frames.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));

    Frame(); // the end arrives; the finger's next touch waits for the ended one to go
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(51, 50));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // Held-back touches still count as taps: this one starts 1 pixel from where the last one was
    // lifted.
    EXPECT_EQ(Input::GetTouch(0).tapCount, 2);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

// A touch adds to the tap count only if it comes soon after the last tap and close to it.
// Otherwise counting starts again at 1.
TEST_F(InputTest, TapCountsDependOnTimeAndPlace) {
    struct Case {
        const char* name;
        int waitFrames; // frames of 20 ms between lifting and the next touch
        Vector2 second; // where the second touch goes down (the first taps at 100, 100)
        int tapCount;
    };
    const float radius = Screen::DefaultDpi / 4; // 110 px
    // The radius itself still counts as near: 110 px away gives 2, 115 px gives 1. Waiting 5
    // frames (100 ms) is soon enough and 30 frames (600 ms) is too long, so the time limit lies
    // between them.
    const Case cases[] = {
        {"soon and near", 5, {110, 100}, 2},
        {"at the radius", 5, {100 + radius, 100}, 2},
        {"too late", 30, {100, 100}, 1},
        {"too far", 5, {100 + radius + 5, 100}, 1},
    };
    for (const Case& c : cases) {
        // Called again by hand so that each case starts from a fresh state. Otherwise the taps of
        // the previous case could raise the count.
        SetUp();
        Frame({Finger(K::TouchBegin, 0, 100, 100)});
        Frame({Finger(K::TouchEnd, 0, 100, 100)});
        Frames(c.waitFrames);
        Frame({Finger(K::TouchBegin, 0, c.second.x, c.second.y)});
        EXPECT_EQ(Input::GetTouch(0).tapCount, c.tapCount) << c.name;
    }
    SetUp();
    for (int tap = 1; tap <= 3; ++tap) { // a triple tap
        Frame({Finger(K::TouchBegin, 0, 100, 100)});
        EXPECT_EQ(Input::GetTouch(0).tapCount, tap);
        Frame({Finger(K::TouchEnd, 0, 100, 100)});
    }
    // The finger moves 300 px before it lifts. The next touch lands exactly on the lifting point
    // at once, so only the drag can be the reason for the count of 1.
    Frame({Finger(K::TouchBegin, 0, 100, 100)}); // a drag is no tap: the next touch starts over
    Frame({Finger(K::TouchMove, 0, 400, 100)});
    Frame({Finger(K::TouchEnd, 0, 400, 100)});
    Frame({Finger(K::TouchBegin, 0, 400, 100)});
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
}

// While simulation is on, the first finger acts as mouse button 0 and sets the mouse position.
// Other fingers affect neither.
TEST_F(InputTest, FirstFingerDrivesTheMouseWhenSimulating) {
    ASSERT_TRUE(Input::SimulateMouseWithTouches());
    Frame({Finger(K::TouchBegin, 0, 40, 60), Finger(K::TouchBegin, 1, 400, 600)});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), Vector3(40, 60, 0));
    // Finger 1 moves first in the list, yet the mouse follows finger 0, from x 40 to 50, which
    // gives an axis value of 1.
    Frame({Finger(K::TouchMove, 1, 410, 600), Finger(K::TouchMove, 0, 50, 60)});
    EXPECT_EQ(Input::MousePosition(), Vector3(50, 60, 0));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.0f);
    Frame({Finger(K::TouchEnd, 1, 410, 600)});
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::SetSimulateMouseWithTouches(false); // the held button is still let go
    Frame({Finger(K::TouchEnd, 0, 50, 60)});
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // With simulation off, a new touch neither presses the button nor moves the mouse from its
    // last place.
    Frame({Finger(K::TouchBegin, 0, 10, 10)});
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MousePosition(), Vector3(50, 60, 0));
}

TEST_F(InputTest, WithoutMultiTouchLaterFingersAreIgnored) {
    Input::SetMultiTouchEnabled(false);
    Frame({Finger(K::TouchBegin, 0, 10, 10), Finger(K::TouchBegin, 1, 90, 90)});
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // The second finger was ignored when it went down, so its later events must not create a touch
    // or disturb finger 0.
    Frame({Finger(K::TouchMove, 1, 95, 95), Finger(K::TouchEnd, 1, 95, 95)});
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
}

// Events that fit no current state, or hold a key or button out of range, are dropped without an
// exception. Queries differ here: a bad button number throws, but GetKey with an unknown code
// returns false.
TEST_F(InputTest, StrayEventsChangeNothing) {
    Frame({Finger(K::TouchMove, 3, 1, 1), Finger(K::TouchEnd, 4, 1, 1), Key(K::KeyUp, KeyCode::A),
           Button(K::MouseUp, 0), Key(K::KeyDown, KeyCode::None), Key(K::KeyDown, KeyCode(9999)),
           Button(K::MouseDown, 7)});
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::AnyKey() || Input::AnyKeyDown() || Input::GetKeyUp(KeyCode::A) ||
                 Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetKey(KeyCode(9999)));
}

} // namespace
} // namespace fig::test
