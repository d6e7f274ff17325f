// The low-level input: axes by name, pointer positions of the mouse and of touches, and the
// forwarding of keys, buttons and touches to the engine's input state.
#include "editor/core/InputLow.h"

#include "tests/editor/core/input/EditorInputTest.h"

#include <stdexcept>

namespace fig::editor::test {
namespace {

class InputLowTest : public EditorInputTest {
protected:
    InputLow input;
};

TEST_F(InputLowTest, AxesReadTheMatchingPlatformAxis) {
    // The mouse axes measure movement between frames, so a known starting position comes first.
    Frame({MouseTo(100, 100)});
    // The mouse goes 30 right and 20 down in screen terms, from (100, 100) to (130, 80). At a
    // tenth per pixel that gives 3 and -2.
    Frame({MouseTo(130, 80), Wheel(2), Key(InputEventKind::KeyDown, KeyCode::LeftArrow),
           Key(InputEventKind::KeyDown, KeyCode::W)});

    struct Case {
        InputAxis axis;
        const char* platformAxis;
    };
    const Case cases[] = {{InputAxis::X, "Mouse X"},
                          {InputAxis::Y, "Mouse Y"},
                          {InputAxis::Z, "Mouse ScrollWheel"},
                          {InputAxis::Horizontal, "Horizontal"},
                          {InputAxis::Vertical, "Vertical"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platformAxis);
        // Each platform axis must be non-zero, or a wrong axis name could pass by comparing 0 with
        // 0.
        EXPECT_NE(Input::GetAxis(c.platformAxis), 0.0f);
        EXPECT_FLOAT_EQ(input.GetAxis(c.axis), Input::GetAxis(c.platformAxis));
    }
    EXPECT_FLOAT_EQ(input.GetAxis(InputAxis::X), 3.0f);
    EXPECT_FLOAT_EQ(input.GetAxis(InputAxis::Y), -2.0f);
    EXPECT_LT(input.GetAxis(InputAxis::Horizontal), 0.0f);
    EXPECT_GT(input.GetAxis(InputAxis::Vertical), 0.0f);
    // All five named axes are non-zero in this frame, so a 0 here cannot have been read from one
    // of them.
    EXPECT_EQ(input.GetAxis(static_cast<InputAxis>(7)), 0.0f);
}

TEST_F(InputLowTest, PointerZeroIsTheMouseAndPointerNIsTouchN) {
    Input::SetSimulateMouseWithTouches(false);
    Frame({MouseTo(100, 200), Finger(InputEventKind::TouchBegin, 0, 10, 20)});
    // The mouse and touch 0 are both present, and pointer 0 picks the mouse.
    EXPECT_EQ(input.GetPointerXY(0), Vector3(100, 200, 0));
    EXPECT_EQ(input.GetPointerXY(1), Vector3::Zero) << "one touch: there is no touch 1";

    Frame({Finger(InputEventKind::TouchBegin, 1, 30, 40)});
    EXPECT_EQ(input.GetPointerXY(1), Vector3(30, 40, 0));
    EXPECT_EQ(input.GetPointerXY(2), Vector3::Zero);
    // A negative or too large pointer number gives zero, unlike GetTouch, which throws for an
    // index past the end.
    EXPECT_EQ(input.GetPointerXY(-1), Vector3::Zero);
}

TEST_F(InputLowTest, ForwardsKeysButtonsAndTouches) {
    Input::SetSimulateMouseWithTouches(false);
    // Finger id 3 lands at touch index 0, which keeps the two apart: GetTouch takes the index and
    // the touch carries the id.
    Frame({Key(InputEventKind::KeyDown, KeyCode::A), Button(InputEventKind::MouseDown, 1),
           Finger(InputEventKind::TouchBegin, 3, 5, 6)});
    EXPECT_TRUE(input.IsAnyKeyDown());
    EXPECT_TRUE(input.GetKeyDown(KeyCode::A));
    EXPECT_FALSE(input.GetKeyDown(KeyCode::B));
    EXPECT_TRUE(input.GetPointerDown(1));
    EXPECT_FALSE(input.GetPointerDown(0));
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 3);
    EXPECT_THROW(input.GetTouch(1), std::out_of_range);

    // Button 1 gets no event in this frame and stays held from the last one. That keeps IsAnyKey
    // true, while IsAnyKeyDown wants a new press and is false.
    Frame({Key(InputEventKind::KeyUp, KeyCode::A)});
    EXPECT_TRUE(input.GetKeyUp(KeyCode::A));
    EXPECT_FALSE(input.GetKey(KeyCode::A));
    EXPECT_TRUE(input.GetPointer(1));
    EXPECT_TRUE(input.IsAnyKey());
    EXPECT_FALSE(input.IsAnyKeyDown());

    Frame({Button(InputEventKind::MouseUp, 1)});
    EXPECT_TRUE(input.GetPointerUp(1));
    EXPECT_FALSE(input.GetPointer(1));
}

} // namespace
} // namespace fig::editor::test
