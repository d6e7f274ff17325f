// A finger that grabs the position handle's arrow beside the line, with the handles' tolerance in
// millimetres: the grab happens in the touch-down frame, nothing moves then, and the drag keeps the
// offset between the finger and the point it grabbed.
#include <gtest/gtest.h>

#include "editor/graphics/RuntimeHandlesComponent.h"
#include "editor/handles/PositionHandle.h"
#include "platform/core/Screen.h"
#include "tests/editor/handles/CameraHandleFixture.h"

namespace fig::editor::test {
namespace {

class TouchDragTest : public CameraHandleTest {
protected:
    // Puts the finger on the screen image of a world point, raised by `upMillimetres`.
    void TouchAt(const Vector3& world, float upMillimetres) {
        PointAt(world);
        kuv->input.pointer.y += Screen::MillimetresToPixels(upMillimetres);
    }
};

TEST_F(TouchDragTest, FingerBesideTheArrowGrabsItWithoutAJumpAndKeepsItsOffset) {
    Screen::SetDpi(480);
    Transform* a = MakeObject("A", Vector3::Zero);
    auto* handle = MakeCameraHandle<PositionHandle>("Handle", a);
    ASSERT_TRUE(handle->Appearance);
    handle->Appearance->SetSelectionMarginMillimetres(4);
    const Vector3 grabbed = Vector3::Right * (0.9f * HandleLength(Vector3::Zero));

    TouchAt(grabbed, 3);
    kuv->touches.count = 1;
    Press();
    ASSERT_TRUE(handle->IsDragging()) << "3 mm off the line at 480 dpi is within 4 mm";
    EXPECT_EQ(handle->SelectedAxis(), RuntimeHandleAxis::X);
    EXPECT_EQ(a->Position(), Vector3::Zero) << "no jump on touch-down";

    // The finger wanders across the arrow while moving 0.3 along it.
    const Vector3 path[] = {{0.1f, 0.4f, 0}, {0.05f, -0.2f, 0}, {0.3f, 0.4f, 0}};
    for (const Vector3& move : path) {
        TouchAt(grabbed + move, 3);
        Frame();
        EXPECT_NEAR(a->Position().x, move.x, 1e-3f) << "the grabbed point stays level with the finger";
        EXPECT_NEAR(a->Position().y, 0, 1e-5f);
    }
    kuv->touches.count = 0;
    Release();
    EXPECT_NEAR(a->Position().x, 0.3f, 1e-3f);
}

} // namespace
} // namespace fig::editor::test
