// The rect tool: resizing from a corner and from an edge with the opposite side fixed, undo of a
// resize, moving by the centre point, and the pure rectangle maths (snapping, mirroring, picking).
#include <gtest/gtest.h>

#include "editor/handles/RectTool.h"
#include "editor/model/ExposeToEditor.h"
#include "platform/core/Destroy.h"
#include "platform/core/SceneObject.h"
#include "tests/editor/handles/CameraHandleFixture.h"

namespace fig::editor::test {
namespace {

namespace Geo = RectToolGeometry;

// Dragged positions go through the camera's projection and back, so each component may be off by
// 0.001. Values that undo restores are compared with == instead.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class RectToolTest : public CameraHandleTest {
protected:
    // An exposed object at the origin whose bounds are the 2 x 2 x 2 box round it.
    Transform* MakeTarget() {
        Transform* t = MakeObject("Target", Vector3::Zero);
        auto* exposed = t->GetSceneObject()->AddComponent<ExposeToEditor>();
        exposed->BoundsType = BoundsType::Custom;
        // Bounds takes a centre and a full size, so the box runs from -1 to 1 on each axis. The
        // drags below depend on it: a grab at (0.95, 0.95) lies just inside the corner at (1, 1).
        exposed->CustomBounds = Bounds(Vector3::Zero, Vector3(2, 2, 2));
        return t;
    }

    // Hovers `from` (on the z = 0 plane, which faces the camera), drags to `to` and drops.
    void Drag(RectTool* tool, const Vector3& from, const Vector3& to) {
        // The frames let the hover select a point or an edge before the press acts on it. A failed
        // ASSERT in here returns from Drag alone; the calling test carries on.
        PointAt(from);
        Frame();
        Frame();
        Press();
        ASSERT_TRUE(tool->IsDragging());
        PointAt(to);
        Frame();
        Release();
        ASSERT_FALSE(tool->IsDragging());
    }
};

TEST_F(RectToolTest, ACornerOrAnEdgeResizesTheTargetAboutTheOppositeSideAndUndoRestoresIt) {
    struct Case {
        const char* name;
        Vector3 from, to;
        int point, edge;
        Vector3 scale, position;
    };
    // The movement is added to the 2 x 2 size and the centre shifts by half of it. Corner 0 moves
    // by (1, 0.5): the size becomes 3 x 2.5, the scale 1.5 and 1.25, the centre (0.5, 0.25). An
    // edge takes just the movement across it, so the 0.3 in y on edge 1 is ignored. In the mirror
    // case 2 - 3 = -1 gives a scale of -0.5, with the side at x = -1 still fixed.
    const Case cases[] = {
        {"corner 0 out to (2, 1.5)", {0.95f, 0.95f, 0}, {1.95f, 1.45f, 0}, 0, -1, {1.5f, 1.25f, 1}, {0.5f, 0.25f, 0}},
        {"corner 2 in to (-0.5, -0.5)", {-0.95f, -0.95f, 0}, {-0.45f, -0.45f, 0}, 2, -1, {0.75f, 0.75f, 1}, {0.25f, 0.25f, 0}},
        {"edge 1 (left) out to x = -2", {-1, 0.2f, 0}, {-2, 0.5f, 0}, -1, 1, {1.5f, 1, 1}, {-0.5f, 0, 0}},
        {"edge 0 (top) in to y = 0", {0.2f, 1, 0}, {0.4f, 0, 0}, -1, 0, {1, 0.5f, 1}, {0, -0.5f, 0}},
        {"corner 0 past the opposite corner mirrors", {0.95f, 0.95f, 0}, {-2.05f, 0.95f, 0}, 0, -1, {-0.5f, 1, 1}, {-1.5f, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* target = MakeTarget();
        auto* tool = MakeCameraHandle<RectTool>("Rect", target);
        Frame();
        ASSERT_EQ(tool->CurrentAxis(), RuntimeHandleAxis::XY);

        // Hover is checked before any press. At (0.95, 0.95) the nearest edges are 0.05 away and
        // the corner 0.07, yet the corner has to win and leave the edge index at -1.
        PointAt(c.from);
        Frame();
        EXPECT_EQ(tool->SelectedPointIndex(), c.point);
        EXPECT_EQ(tool->SelectedEdgeIndex(), c.edge);
        Drag(tool, c.from, c.to);
        ExpectNear(target->LocalScale(), c.scale);
        ExpectNear(target->Position(), c.position);

        kuv->undo.Undo();
        // Exact equality: undo has to bring back the recorded values, not arrive near them.
        EXPECT_EQ(target->LocalScale(), Vector3::One);
        EXPECT_EQ(target->Position(), Vector3::Zero);
        // No frame runs after Undo, so the tool's own bounds must already be back at the unscaled
        // box here.
        ExpectNear(tool->CurrentBounds().extents, Vector3(1, 1, 1));
        kuv->undo.Redo();
        ExpectNear(target->LocalScale(), c.scale);
        // Each case builds its own target and tool at the same place, so the old pair goes, and a
        // frame runs, before the next case starts.
        Destroy(tool->GetSceneObject());
        Destroy(target->GetSceneObject());
        Frame();
    }
}

TEST_F(RectToolTest, TheCentrePointMovesTheTarget) {
    Transform* target = MakeTarget();
    auto* tool = MakeCameraHandle<RectTool>("Rect", target);
    Frame();
    Drag(tool, Vector3::Zero, Vector3(1, -0.5f, 0));
    ExpectNear(target->Position(), Vector3(1, -0.5f, 0));
    EXPECT_EQ(target->LocalScale(), Vector3::One);
}

TEST_F(RectToolTest, TheLabelsShowTheRectangleSizeInMetresOrFeetAndInches) {
    Transform* target = MakeTarget();
    // Created inactive so that the window and both labels are set before the tool is activated;
    // the target follows afterwards.
    SceneObject* object = SceneObject::Create("Rect", false);
    auto* tool = object->AddComponent<RectTool>();
    tool->SetWindow(window);
    tool->TxtSize1 = SceneObject::Create("Width")->AddComponent<TextLabel>();
    tool->TxtSize2 = SceneObject::Create("Height")->AddComponent<TextLabel>();
    object->SetActive(true);
    tool->SetTargets({target});
    Frame();
    EXPECT_EQ(tool->TxtSize1->GetText(), "2.00");

    Drag(tool, Vector3(0.95f, 0.95f, 0), Vector3(1.95f, 1.45f, 0));
    EXPECT_EQ(tool->TxtSize1->GetText(), "3.00");
    EXPECT_EQ(tool->TxtSize2->GetText(), "2.50");
    // At the middle of the top edge.
    ExpectNear(tool->TxtSize1->GetTransform()->Position(), Vector3(0.5f, 1.5f, 0));
    EXPECT_GT(tool->TxtSize1->FontSize(), 0.0f) << "sized to the screen";

    // No frame follows, so the switch itself has to rewrite the text. The width of 3 m is 118.11
    // inches, or 9 feet 10.11 inches, shown as 9 and 10.
    tool->SetMetric(false);
    EXPECT_EQ(tool->TxtSize1->GetText(), "9\u2032 10\u2033");
}

TEST(RectToolGeometryTest, SnappingFollowsTheMeshScaleAndAPointOutweighsAnEdgeTenTimesOver) {
    // A mesh scale of 2 with grid 1: a corner's half-diagonal snaps to 0.25, an edge's offset to 0.5.
    ExpectNear(Geo::SnapOffset(Vector3(0.3f, 0.6f, 0.1f), 0.5f, Vector3(2, 2, 2)), Vector3(0.25f, 0.5f, 0));
    // The step is 1.0 / 2 = 0.5: 0.3 is 0.6 of a step and rounds up to 0.5, while 0.8 is 1.6 steps
    // and rounds to 1.0.
    ExpectNear(Geo::SnapOffset(Vector3(0.3f, 0.8f, 0), 1.0f, Vector3(2, 2, 2)), Vector3(0.5f, 1.0f, 0));
    // A zero scale axis is not snapped.
    ExpectNear(Geo::SnapOffset(Vector3(0.3f, 0.8f, 0), 1.0f, Vector3(0, 2, 2)), Vector3(0.3f, 1.0f, 0));

    // Same order as the tool's points: top right, top left, bottom left, bottom right, then the
    // centre. Edge 0 joins points 0 and 1.
    const std::array<Vector2, 5> square{Vector2(10, 10), Vector2(0, 10), Vector2(0, 0), Vector2(10, 0), Vector2(5, 5)};
    const PickResult point = Geo::PickPoint(square, Vector2(9, 9), 16);
    EXPECT_EQ(point.Index, 0);
    // The straight distance from (9, 9) to (10, 10) is 1.41; the expected 2 matches the squared
    // length, 1 + 1.
    EXPECT_FLOAT_EQ(point.Distance, 2);
    const PickResult edge = Geo::PickEdge(square, Vector2(5, 9), 16);
    EXPECT_EQ(edge.Index, 0);
    EXPECT_FLOAT_EQ(edge.Distance, 1);
    const PickResult none = Geo::PickPoint(square, Vector2(30, 30), 16);
    EXPECT_EQ(none.Index, -1);
    EXPECT_FLOAT_EQ(none.Distance, 16) << "no winner carries the radius";
}

TEST(RectToolGeometryTest, RectanglePointsAndEdgesFollowTheirPlane) {
    // The second argument is the size, so the box runs from (0, 0, 0) to (2, 4, 6). The sides
    // differ, which makes a swapped axis show up.
    const Bounds box(Vector3(1, 2, 3), Vector3(2, 4, 6));
    const struct {
        RuntimeHandleAxis plane;
        Vector3 point0, point2;
    } cases[] = {
        {RuntimeHandleAxis::XY, {2, 4, 3}, {0, 0, 3}},
        {RuntimeHandleAxis::XZ, {2, 2, 6}, {0, 2, 0}},
        {RuntimeHandleAxis::YZ, {1, 4, 6}, {1, 0, 0}},
    };
    for (const auto& c : cases) {
        // Point 0 has the maximum on both axes of the plane and point 2 the minimum; the third
        // axis stays at the centre, such as z = 3 for XY.
        const Geo::Points points = Geo::GetVertices(c.plane, box);
        EXPECT_EQ(points[0], c.point0);
        EXPECT_EQ(points[2], c.point2);
        EXPECT_EQ(points[4], box.center);
        const Geo::LineVertices lines = Geo::GetLineVertices(points);
        // Edge i takes entries 2i and 2i + 1, so the last edge, at 6 and 7, wraps round to the
        // first corner.
        EXPECT_EQ(lines[6], points[3]);
        EXPECT_EQ(lines[7], points[0]) << "edge 3 joins corner 3 and corner 0";
    }
}

} // namespace
} // namespace fig::editor::test
