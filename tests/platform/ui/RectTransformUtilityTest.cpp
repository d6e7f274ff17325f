// Screen points against rect transforms, for overlays (world = screen pixels) and through cameras.
#include "platform/ui/RectTransformUtility.h"

#include "platform/render/Camera.h"
#include "tests/platform/ui/UITestScene.h"

namespace fig::test {
namespace {

// Checks three conversions against rects the fixture's helpers build: a screen point to a rect's
// local point, a screen point to an inside-or-outside answer, and a world point back to the
// screen. The first test passes a null camera, so world coordinates are read as pixels; the second
// passes a camera, so the point has to travel along a ray to the rect's plane. Both tests convert
// first and then ask about containment for the same point.
class RectTransformUtilityTest : public UITest {};

TEST_F(RectTransformUtilityTest, OverlayPointsAreScreenPixels) {
    Canvas* canvas = MakeCanvas();
    canvas->SetScaleFactor(2);
    Canvas::ForceUpdateCanvases();
    RectTransform* rect = MakeImage("Image", canvas->GetTransform(), {10, 10, 50, 20})->GetRectTransform();
    // Canvas units are 2 pixels: the rect covers pixels (20, 20) to (120, 60).
    struct Case {
        Vector2 screen;
        bool inside;
        Vector2 local;
    };
    // Local points count canvas units from the rect's lower left corner: pixel (119, 59) is (99,
    // 39) pixels from (20, 20), which at 2 pixels a unit is (49.5, 19.5).
    const Case cases[] = {{{20, 20}, true, {0, 0}},
                          {{119, 59}, true, {49.5f, 19.5f}},
                          {{121, 30}, false, {50.5f, 5}},
                          {{10, 10}, false, {-5, -5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << ", " << c.screen.y);
        Vector2 local;
        // The conversion succeeds for points outside the rect too, as the last two cases show; its
        // result says nothing about containment.
        ASSERT_TRUE(
            RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, c.screen, nullptr, local));
        EXPECT_TRUE(NearVector(local, c.local));
        EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(*rect, c.screen, nullptr), c.inside);
    }
    EXPECT_TRUE(NearVector(RectTransformUtility::WorldToScreenPoint(nullptr, rect->Position()), {20, 20}));
    const Rect pixels = RectTransformUtility::PixelAdjustRect(*rect, nullptr);
    // 50 by 20 units at 2 pixels each give 100 by 40 pixels.
    EXPECT_TRUE(NearRect(pixels, {20, 20, 100, 40}));
}

TEST_F(RectTransformUtilityTest, CameraPointsGoThroughTheCameraRay) {
    SceneObject* eye = SceneObject::Create("Camera");
    eye->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Camera>();
    RectTransform* rect = MakeRect("Quad", nullptr);
    rect->SetSizeDelta({2, 2});
    const Vector2 centre = RectTransformUtility::WorldToScreenPoint(camera, Vector3::Zero);
    EXPECT_TRUE(NearVector(centre, {400, 300}));
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, centre, camera, local));
    EXPECT_TRUE(NearVector(local, {0, 0}));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rect, centre, camera));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rect, {10, 10}, camera));

    rect->SetPosition({0, 0, -20}); // behind the camera
    // The point is still the one that hit before the move. The line through it also crosses the
    // rect's new place, but backwards from the camera, and that must not count as a hit.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rect, centre, camera));
}

} // namespace
} // namespace fig::test
