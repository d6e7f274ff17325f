// Handles recorded into a command buffer and rendered offscreen: axis colours, the selection colour
// on the selected part, locked parts grey or hidden, and a constant size on screen.
#include "tests/editor/graphics/HandleRenderFixture.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace fig::editor::test {
namespace {

// Pixel offsets from the handle's centre: along an axis line, on an arrow head (its base sits 18
// pixels below the tip at 90), past the tip, inside the XY plane square (18 pixels wide).
constexpr int kOnLine = 40, kOnArrow = 84, kPastTip = 100, kInSquare = 9;

// Compares pixels of the drawn position handle with the default colours. The settings stay as a
// test left them from one Draw to the next, while gtest builds a new fixture for each test, so
// changes never leak between tests.
class PositionHandleTest : public HandleRenderTest {
protected:
    // Records the handle afresh with the current settings and renders it. Without the Clear, the
    // commands of an earlier Draw would still be in the buffer, and a part that has since been
    // hidden would go on showing.
    void Draw(bool snapMode = false) {
        buffer.Clear();
        handles->DoPositionHandle(buffer, *camera, settings, snapMode);
        Render();
    }
    // Right and Up sample the horizontal and vertical lines through the handle's centre, which is
    // where the X and Y axes lie for an unturned handle. Up adds to y, so larger y is higher on
    // screen.
    Color32 Right(int pixels) const { return Pixel(Centre + pixels, Centre); }
    Color32 Up(int pixels) const { return Pixel(Centre, Centre + pixels); }

    UlmDrawingSettings settings;
    const UlmColors colors; // the defaults the component starts with
};

TEST_F(PositionHandleTest, DrawsAxesArrowsAndTheSquareFacingTheCameraInAxisColours) {
    Draw();
    EXPECT_TRUE(Near(Right(kOnLine), colors.XColor));
    EXPECT_TRUE(Near(Up(kOnLine), colors.YColor));
    EXPECT_TRUE(Near(Right(kOnArrow), colors.XColor));
    EXPECT_TRUE(Near(Up(kOnArrow), colors.YColor));
    EXPECT_TRUE(Near(Right(kPastTip), kBlack));
    EXPECT_TRUE(Near(Pixel(Centre - kOnLine, Centre), kBlack)); // nothing on the negative side
    // The XY square takes the colour of its normal, Z, at half opacity (128 of 255), so the pixel
    // to expect is that colour blended over the black background.
    Color32 plane = colors.ZColor;
    plane.a = 128;
    EXPECT_TRUE(Near(Pixel(Centre + kInSquare, Centre + kInSquare), OverBlack(plane)));
    // 2 * 9 + 3 = 21 pixels to the right, just past the square's 18 pixel side, while the height
    // of 9 is still within it.
    EXPECT_TRUE(Near(Pixel(Centre + 2 * kInSquare + 3, Centre + kInSquare), kBlack));
}

TEST_F(PositionHandleTest, SquareOpensTowardsTheCamera) {
    camera->GetSceneObject()->GetTransform()->SetPosition({-3, -3, -10}); // below left: square turns over
    Draw();
    Color32 plane = colors.ZColor;
    plane.a = 128;
    // The middle of the square in world units: half of its 0.2 side, times the screen scale that
    // turns handle units into world units. World points are sampled here because the handle no
    // longer sits at the screen's centre once the camera has moved aside.
    const float inside = 0.5f * 0.2f * handles->GetScreenScale(Vector3::Zero, *camera);
    EXPECT_TRUE(Near(PixelAt({-inside, -inside, 0}), OverBlack(plane)));
    EXPECT_TRUE(Near(PixelAt({inside, inside, 0}), kBlack));
}

// Selecting a plane also selects the two axes that span it, and the parts left out must keep their
// own colours.
TEST_F(PositionHandleTest, SelectedPartsTakeTheSelectionColour) {
    struct Case {
        const char* name;
        RuntimeHandleAxis axis;
        // The square meant here is the XY one. Seen along z, the XZ square is edge-on and the Z
        // arrow end-on, so the XZ case can show its selection on the X axis alone.
        bool xSelected, ySelected, squareSelected;
    };
    const Case cases[] = {
        {"X", RuntimeHandleAxis::X, true, false, false},
        {"Y", RuntimeHandleAxis::Y, false, true, false},
        {"XY square and both its axes", RuntimeHandleAxis::XY, true, true, true},
        {"XZ square: only X of the visible parts", RuntimeHandleAxis::XZ, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.SelectedAxis = c.axis;
        Draw();
        EXPECT_TRUE(Near(Right(kOnLine), c.xSelected ? colors.SelectionColor : colors.XColor));
        EXPECT_TRUE(Near(Right(kOnArrow), c.xSelected ? colors.SelectionColor : colors.XColor));
        EXPECT_TRUE(Near(Up(kOnLine), c.ySelected ? colors.SelectionColor : colors.YColor));
        EXPECT_TRUE(Near(Up(kOnArrow), c.ySelected ? colors.SelectionColor : colors.YColor));
        Color32 plane = colors.ZColor;
        plane.a = 128;
        // A selected square is compared with the plain selection colour, an unselected one with
        // its half-transparent colour over black.
        EXPECT_TRUE(Near(Pixel(Centre + kInSquare, Centre + kInSquare),
                         c.squareSelected ? colors.SelectionColor : OverBlack(plane)));
    }
}

TEST_F(PositionHandleTest, LockedAxesAreGreyOrHidden) {
    // The lock is optional in the settings and has to be created before a part can be locked. Only
    // Y is set, so the X arrow checked below must keep its colour.
    settings.LockObject.emplace();
    settings.LockObject->SetPositionY(true);
    Draw();
    EXPECT_TRUE(Near(Up(kOnLine), Grey()));
    EXPECT_TRUE(Near(Up(kOnArrow), Grey()));
    EXPECT_TRUE(Near(Right(kOnArrow), colors.XColor));
    EXPECT_TRUE(Near(Pixel(Centre + kInSquare, Centre + kInSquare), kBlack)) << "the XY square needs Y";

    // The lock stays in place; switching DrawLocked off turns the same parts from grey to not
    // drawn.
    settings.DrawLocked = false;
    Draw();
    EXPECT_TRUE(Near(Up(kOnLine), kBlack));
    EXPECT_TRUE(Near(Up(kOnArrow), kBlack));
    EXPECT_TRUE(Near(Right(kOnLine), colors.XColor));
}

TEST_F(PositionHandleTest, TurnedHandleShowsItsZAxis) {
    settings.Rotation = Quaternion::AngleAxis(90, Vector3::Up); // forward turns to the right
    // Selecting Z tells the two axes apart: after the turn the local X axis points along world -z
    // and is seen end-on, so the horizontal line in the selection colour can only be the Z axis.
    settings.SelectedAxis = RuntimeHandleAxis::Z;
    Draw();
    EXPECT_TRUE(Near(Right(kOnLine), colors.SelectionColor));
    EXPECT_TRUE(Near(Right(kOnArrow), colors.SelectionColor));
    EXPECT_TRUE(Near(Up(kOnLine), colors.YColor));
}

TEST_F(PositionHandleTest, SnapModeDrawsTheScreenSquareInsteadOfThePlanes) {
    Draw(true);
    // The snap square is centred on the handle with a side of 18 pixels, so its right edge runs 9
    // pixels from the centre. The sample 4 pixels up lies on that edge, clear of the X axis line.
    const int edge = 9; // half of 0.2 units
    EXPECT_TRUE(Near(Pixel(Centre + edge, Centre + 4), Grey()));
    // This point is inside the snap square's outline and would also be inside the 18 pixel XY
    // square, so black shows both that the outline is not filled and that the plane is gone.
    EXPECT_TRUE(Near(Pixel(Centre + 6, Centre + 5), kBlack)) << "no plane square (the Z arrow, seen end-on, covers the centre)";
    settings.SelectedAxis = RuntimeHandleAxis::Snap;
    Draw(true);
    EXPECT_TRUE(Near(Pixel(Centre + edge, Centre + 4), colors.SelectionColor));
}

// The handle keeps its pixel size whatever the camera's distance or orthographic size.
TEST_F(PositionHandleTest, KeepsItsPixelSizeAsTheCameraMoves) {
    struct Case {
        const char* name;
        bool orthographic;
        // The camera's distance in the perspective cases, its orthographic size in the others. An
        // orthographic camera stays at z -10, while the perspective ones stand at z -2 and -40.
        float distanceOrSize;
    };
    const Case cases[] = {{"perspective near", false, 2},  {"perspective far", false, 40},
                          {"orthographic small", true, 0.5f}, {"orthographic large", true, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera->SetOrthographic(c.orthographic);
        camera->SetOrthographicSize(c.distanceOrSize);
        camera->GetSceneObject()->GetTransform()->SetPosition({0, 0, c.orthographic ? -10 : -c.distanceOrSize});
        Draw();
        // Together the two samples on an axis bound the size: the head must still cover 84 pixels
        // and must end before 100, so a tip at 90 may be off by no more than about a tenth.
        EXPECT_TRUE(Near(Right(kOnArrow), colors.XColor));
        EXPECT_TRUE(Near(Up(kOnArrow), colors.YColor));
        EXPECT_TRUE(Near(Right(kPastTip), kBlack));
        EXPECT_TRUE(Near(Up(kPastTip), kBlack));
    }
}

TEST_F(PositionHandleTest, HandleScaleGrowsTheHandle) {
    handles->SetHandleScale(1.5f);
    handles->Update();
    Draw();
    // kPastTip + 20 is 120 pixels, empty at the normal scale where the tip is at 90, but covered
    // once the tip moves to 90 * 1.5 = 135.
    EXPECT_TRUE(Near(Right(kPastTip + 20), colors.XColor)); // tip now at 135 pixels
    EXPECT_TRUE(Near(Right(140), kBlack));
}

// Lines are as wide in pixels in a camera that covers part of the screen as in a full-screen one:
// the coverage summed across the Y axis line (a row) and the X axis line (a column) is the line's
// width, about 2 pixels.
TEST_F(PositionHandleTest, LinesKeepTheirPixelWidthInACameraRectOfPartOfTheScreen) {
    // Adds up one colour channel over 13 pixels centred on the line, each as a fraction of the
    // full colour. Partly covered pixels count in part: 0.5 + 1 + 0.5 gives a width of 2, wherever
    // the line falls between pixels. The channel's full value must not be zero, as it is the
    // divisor.
    const auto across = [&](int x0, int y0, int dx, int dy, uint8_t Color32::*channel, uint8_t full) {
        float sum = 0;
        for (int i = -6; i <= 6; ++i) sum += float(Pixel(x0 + i * dx, y0 + i * dy).*channel) / float(full);
        return sum;
    };
    struct Case {
        const char* name;
        Rect rect;
    };
    const Case cases[] = {{"whole screen", Rect(0, 0, 1, 1)},
                          {"right half", Rect(0.5f, 0, 0.5f, 1)},
                          {"lower half", Rect(0, 0, 1, 0.5f)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera->SetRect(c.rect);
        Draw();
        const Rect pixels = camera->PixelRect();
        // The handle is drawn in the middle of the camera's own pixel rectangle, so the samples
        // start there and not at the screen's centre.
        const int cx = int(pixels.x + pixels.width / 2), cy = int(pixels.y + pixels.height / 2);
        // The tolerance accepts widths from 1.5 to 2.5 pixels, so a line halved or doubled by the
        // smaller rectangle fails.
        EXPECT_NEAR(across(cx, cy + kOnLine, 1, 0, &Color32::g, colors.YColor.g), 2.0f, 0.5f);
        EXPECT_NEAR(across(cx + kOnLine, cy, 0, 1, &Color32::r, colors.XColor.r), 2.0f, 0.5f);
    }
}

// The same arrangement for the rotation handle: the settings carry over between draws within one
// test, and Draw records the handle anew.
class RotationHandleTest : public HandleRenderTest {
protected:
    void Draw(bool billboard = false) {
        buffer.Clear();
        handles->DoRotationHandle(buffer, *camera, settings, billboard);
        Render();
    }
    UlmDrawingSettings settings;
    const UlmColors colors; // the defaults the component starts with
};

// Seen along z: the X ring is the vertical line, the Y ring the horizontal one, the Z ring and the
// free ring the circle of radius 90 and the screen ring the circle of 99.
TEST_F(RotationHandleTest, DrawsRingsInTheirColours) {
    Draw();
    EXPECT_TRUE(Near(Pixel(Centre, Centre + 45), colors.XColor));
    EXPECT_TRUE(Near(Pixel(Centre + 45, Centre), colors.YColor));
    // One pixel above the horizontal diameter, because the Y ring's line ends at the same place on
    // the circle.
    EXPECT_TRUE(Near(Pixel(Centre + 90, Centre + 1), colors.ZColor));
    EXPECT_TRUE(Near(Pixel(Centre - 1, Centre - 99), Grey()));
    // About 42 pixels from the centre (30 * 1.414), inside the circles and off both diameters: the
    // rings are outlines with nothing between them.
    EXPECT_TRUE(Near(Pixel(Centre + 30, Centre + 30), kBlack));

    settings.SelectedAxis = RuntimeHandleAxis::Screen;
    Draw();
    EXPECT_TRUE(Near(Pixel(Centre - 1, Centre - 99), colors.SelectionColor));
    settings.SelectedAxis = RuntimeHandleAxis::Y;
    Draw();
    EXPECT_TRUE(Near(Pixel(Centre + 45, Centre), colors.SelectionColor));
    EXPECT_TRUE(Near(Pixel(Centre, Centre + 45), colors.XColor));
}

TEST_F(RotationHandleTest, LockedRingsAreGreyOrHidden) {
    settings.LockObject.emplace();
    settings.LockObject->SetRotationX(true);
    Draw();
    EXPECT_TRUE(Near(Pixel(Centre, Centre + 45), Grey()));
    // As with the position handle, the lock alone greys the ring and DrawLocked off removes it,
    // leaving the Y ring as it was.
    settings.DrawLocked = false;
    Draw();
    EXPECT_TRUE(Near(Pixel(Centre, Centre + 45), kBlack));
    EXPECT_TRUE(Near(Pixel(Centre + 45, Centre), colors.YColor));
}

// Tilted towards the viewer, the Y ring is an ellipse of which only the nearer half is drawn.
TEST_F(RotationHandleTest, HidesTheFarHalfOfEachRing) {
    for (const bool billboard : {false, true}) {
        SCOPED_TRACE(billboard ? "billboard mode" : "plain");
        camera->SetOrthographic(false);
        camera->GetSceneObject()->GetTransform()->SetPosition({0, 0, -10});
        settings.Rotation = Quaternion::AngleAxis(40, Vector3::Right);
        Draw(billboard);
        // The circle is described in its own XY plane; a turn of -90° about x lays it into the XZ
        // plane of the Y ring, and the handle's 40° tilt is applied after that.
        const Quaternion ring = settings.Rotation * Quaternion::AngleAxis(-90, Vector3::Right);
        const float s = handles->GetScreenScale(Vector3::Zero, *camera);
        // Two opposite points off the lines the X and Z rings make on screen.
        const float c = 0.7071f * s;
        // Both points are at 45° on a ring of radius s. With the tilt, a becomes (c, 0.64c,
        // -0.77c), nearer to the camera at z -10, and b is its mirror image through the centre.
        const Vector3 a = ring * Vector3(c, c, 0), b = ring * Vector3(-c, -c, 0);
        const bool aNearer = a.z < b.z;
        // On the near half one matching pixel around the point is enough, which allows for
        // rounding of a thin line; on the far half the whole neighbourhood must be black.
        EXPECT_TRUE(AnyNearAround(aNearer ? a : b, colors.YColor));
        EXPECT_TRUE(AllNearAround(aNearer ? b : a, kBlack));
    }
}

class ScaleHandleTest : public HandleRenderTest {
protected:
    void Draw(bool isUniform = false) {
        buffer.Clear();
        handles->DoScaleHandle(buffer, *camera, settings, isUniform);
        Render();
    }
    UlmDrawingSettings settings;
    const UlmColors colors; // the defaults the component starts with
};

TEST_F(ScaleHandleTest, DrawsAxesCubesAndTheCentre) {
    Draw();
    EXPECT_TRUE(Near(Pixel(Centre + kOnLine, Centre), colors.XColor));
    // The samples near the arrow ends are 2 pixels off the axis, beside a line about 2 pixels
    // wide, so they hit the end cube and not the line. The centre is read at (4, 4), off both
    // lines, for the same reason.
    EXPECT_TRUE(Near(Pixel(Centre + 90, Centre + 2), colors.XColor));
    EXPECT_TRUE(Near(Pixel(Centre + 2, Centre + 90), colors.YColor));
    EXPECT_TRUE(Near(Pixel(Centre + 4, Centre + 4), Grey()));
    EXPECT_TRUE(Near(Pixel(Centre + 100, Centre), kBlack));
}

TEST_F(ScaleHandleTest, SelectionAndLocksChooseTheCubes) {
    struct Case {
        const char* name;
        RuntimeHandleAxis axis;
        bool isUniform, lockX, drawLocked;
        // Expected colours at the X cube, the Y cube and the centre cube. A lock wins over a
        // selection, and in uniform mode a selected axis colours all three.
        Color32 xCube, yCube, centre;
    };
    const UlmColors c;
    // grey is used for a locked cube and alt for the unselected centre; the two happen to be the
    // same colour.
    const Color32 none = kBlack, grey = Grey(), alt = Grey();
    const Case cases[] = {
        {"X selected", RuntimeHandleAxis::X, false, false, true, c.SelectionColor, c.YColor, alt},
        {"free selected", RuntimeHandleAxis::Free, false, false, true, c.XColor, c.YColor, c.SelectionColor},
        {"uniform with a selection: everything", RuntimeHandleAxis::Y, true, false, true, c.SelectionColor,
         c.SelectionColor, c.SelectionColor},
        {"uniform without one", RuntimeHandleAxis::None, true, false, true, c.XColor, c.YColor, alt},
        {"X locked", RuntimeHandleAxis::X, false, true, true, grey, c.YColor, alt},
        {"X locked and hidden", RuntimeHandleAxis::None, false, true, false, none, c.YColor, alt},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        settings.SelectedAxis = k.axis;
        settings.DrawLocked = k.drawLocked;
        // A new lock object for each case, so an X lock from the case before does not carry over.
        settings.LockObject.emplace();
        settings.LockObject->SetScaleX(k.lockX);
        Draw(k.isUniform);
        EXPECT_TRUE(Near(Pixel(Centre + 90, Centre + 2), k.xCube));
        EXPECT_TRUE(Near(Pixel(Centre + 2, Centre + 90), k.yCube));
        EXPECT_TRUE(Near(Pixel(Centre + 4, Centre + 4), k.centre));
    }
}

TEST_F(ScaleHandleTest, CubesFollowTheScaleOfTheTarget) {
    // Halving the target's x scale moves the X cube from 90 to 45 pixels and shortens the line
    // with it, so the old place is empty.
    settings.Scale = Vector3(0.5f, 1, 1);
    Draw();
    EXPECT_TRUE(Near(Pixel(Centre + 45, Centre + 2), colors.XColor));
    EXPECT_TRUE(Near(Pixel(Centre + 90, Centre + 2), kBlack));
}

TEST_F(HandleRenderTest, SceneGizmoDrawsItsCubeAxesAndLabels) {
    // The caller provides the property blocks, one for each that the gizmo needs, and the gizmo
    // writes to them: the last check reads back the colour left in the first.
    std::vector<MaterialPropertyBlock> blocks(RuntimeHandlesComponent::kSceneGizmoBlocks);
    handles->DoSceneGizmo(buffer, blocks, *camera, Vector3::Zero, Quaternion::Identity, Vector3::Zero, 1,
                          Color::White, 1, 1, 1);
    Render();
    EXPECT_TRUE(Near(Pixel(Centre, Centre), Grey()));
    EXPECT_TRUE(Near(Pixel(Centre + 20, Centre), handles->Colors().XColor)) << "the X cone";
    EXPECT_TRUE(Near(Pixel(Centre, Centre + 20), handles->Colors().YColor)) << "the Y cone";
    EXPECT_EQ(blocks[0].GetColor("_Color").a, 1.0f);
}

} // namespace
} // namespace fig::editor::test
