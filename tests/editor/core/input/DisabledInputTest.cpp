// The disabled input: idle keys, buttons, axes and touches over a live input state, with real
// pointer positions.
#include "editor/core/DisabledInput.h"

#include "tests/editor/core/input/EditorInputTest.h"

#include <stdexcept>

namespace fig::editor::test {
namespace {

class DisabledInputTest : public EditorInputTest {
protected:
    DisabledInput input;
};

TEST_F(DisabledInputTest, ReportsNothingPressedWhileEverythingIsHeld) {
    // With simulation off the finger does not count as mouse input, so the mouse state comes from
    // the mouse events alone.
    Input::SetSimulateMouseWithTouches(false);
    // This frame gives the mouse a starting point, so that the next one produces a real movement
    // of (50, 20) for the axes to ignore.
    Frame({MouseTo(100, 100)});
    Frame({MouseTo(150, 120), Wheel(1), Key(InputEventKind::KeyDown, KeyCode::D),
           Button(InputEventKind::MouseDown, 0), Finger(InputEventKind::TouchBegin, 0, 5, 5)});
    // Makes sure the live state really holds a key, a button and a touch. Without it the idle
    // results below would prove nothing.
    ASSERT_TRUE(Input::GetKeyDown(KeyCode::D) && Input::GetMouseButtonDown(0) && Input::TouchCount() == 1);

    EXPECT_FALSE(input.IsAnyKeyDown());
    EXPECT_FALSE(input.IsAnyKey());
    EXPECT_FALSE(input.GetKeyDown(KeyCode::D));
    EXPECT_FALSE(input.GetKey(KeyCode::D));
    EXPECT_FALSE(input.GetPointerDown(0));
    EXPECT_FALSE(input.GetPointer(0));
    for (InputAxis axis :
         {InputAxis::X, InputAxis::Y, InputAxis::Z, InputAxis::Horizontal, InputAxis::Vertical})
        EXPECT_EQ(input.GetAxis(axis), 0.0f);
    EXPECT_EQ(input.TouchCount(), 0);
    // The touch count is 0 here, so index 0 is already out of range although the live state has
    // one touch.
    EXPECT_THROW(input.GetTouch(0), std::out_of_range);

    // The releases need a frame of their own, since a key or button counts as going up only in the
    // frame of its release.
    Frame({Key(InputEventKind::KeyUp, KeyCode::D), Button(InputEventKind::MouseUp, 0)});
    EXPECT_FALSE(input.GetKeyUp(KeyCode::D));
    EXPECT_FALSE(input.GetPointerUp(0));
}

TEST_F(DisabledInputTest, PointerPositionsFollowTheMouseAndTouches) {
    Input::SetSimulateMouseWithTouches(false);
    Frame({MouseTo(100, 200), Button(InputEventKind::MouseDown, 0)});
    EXPECT_EQ(input.GetPointerXY(0), Vector3(100, 200, 0));
    Frame({MouseTo(110, 210)});
    EXPECT_EQ(input.GetPointerXY(0), Vector3(110, 210, 0));
    EXPECT_FALSE(input.GetPointerDown(0));

    Frame({Finger(InputEventKind::TouchBegin, 0, 10, 20)});
    // Pointer 1 stands for the touch at index 1, not for the first touch, so a single finger still
    // gives zero.
    EXPECT_EQ(input.GetPointerXY(1), Vector3::Zero);
    Frame({Finger(InputEventKind::TouchBegin, 1, 30, 40)});
    EXPECT_EQ(input.GetPointerXY(1), Vector3(30, 40, 0));
}

TEST_F(DisabledInputTest, TouchSupportIsThePlatformsValue) {
    Input::SetTouchSupported(false);
    EXPECT_FALSE(input.IsTouchSupported());
    Input::SetTouchSupported(true);
    EXPECT_TRUE(input.IsTouchSupported());
}

} // namespace
} // namespace fig::editor::test
