// SceneGizmo as drawn: its camera's texture shown over the scene in the window's top-right corner,
// see-through where the widget has nothing, with the hovered part highlighted, and gone while the
// gizmo is disabled.
#include <gtest/gtest.h>

#include "editor/graphics/RuntimeHandlesComponent.h"
#include "editor/scene/SceneGizmo.h"
#include "tests/editor/scene/SceneRenderFixture.h"

namespace fig::editor::test {

namespace {

using ::fig::test::Near;

constexpr Color32 kBlue{0, 0, 255, 255};

class SceneGizmoDrawingTest : public SceneRenderTest {};

TEST_F(SceneGizmoDrawingTest, TheWidgetShowsInTheTopRightCornerOverTheScene) {
    camera->SetBackgroundColor(Color::Blue);
    SceneObject* object = SceneObject::Create("SceneGizmo", false);
    object->AddComponent<Camera>();
    auto* gizmo = object->AddComponent<SceneGizmo>();
    gizmo->SetWindow(window);
    object->SetActive(true);
    // Half size: a 48-pixel widget over x and y from 16 to 64, its centre cube at (40, 40).
    gizmo->Appearance()->SetSceneGizmoScale(0.5f);
    Frames(3); // the window shows the texture its camera drew in the frame before

    EXPECT_FALSE(Near(ScreenPixel(40, 40), kBlue, 8)) << "the centre cube";
    EXPECT_TRUE(Near(ScreenPixel(18, 18), kBlue, 8)) << "an empty corner of the widget shows the scene";
    EXPECT_TRUE(Near(ScreenPixel(8, 40), kBlue, 8)) << "left of the widget";
    EXPECT_TRUE(Near(ScreenPixel(40, 8), kBlue, 8)) << "below the widget";
    EXPECT_EQ(LogCountOf(LogType::Error), 0u) << "a shader missing or refused";

    // Hovering the centre cube draws it highlighted; leaving draws it plain again.
    const Color32 plain = ScreenPixel(40, 40);
    window->SetIsPointerOver(true);
    kuv->input.pointer = Vector3(40.5f, 40.5f, 0);
    Frames(3);
    ASSERT_EQ(gizmo->SelectedAxis(), Vector3::One);
    EXPECT_FALSE(Near(ScreenPixel(40, 40), plain, 8)) << "not highlighted";
    kuv->input.pointer = Vector3(4, 4, 0);
    Frames(3);
    EXPECT_TRUE(Near(ScreenPixel(40, 40), plain, 8)) << "still highlighted";

    gizmo->SetEnabled(false);
    Frames(2);
    EXPECT_TRUE(Near(ScreenPixel(40, 40), kBlue, 8)) << "shown while disabled";
    gizmo->SetEnabled(true);
    Frames(3);
    EXPECT_TRUE(Near(ScreenPixel(40, 40), plain, 8)) << "not shown again once enabled";
}

} // namespace

} // namespace fig::editor::test
