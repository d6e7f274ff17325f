// Handles sized in millimetres on the display: the same physical size and the same physical hit
// tolerance at any density, and nothing changed while the settings are 0.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "editor/graphics/RuntimeHandlesComponent.h"
#include "platform/core/Screen.h"
#include "platform/math/Mathf.h"
#include "tests/editor/graphics/HandleRenderFixture.h"

namespace fig::editor::test {
namespace {

using Axis = RuntimeHandleAxis;

constexpr float kHandleMillimetres = 6;
constexpr float kMarginMillimetres = 4;

class TouchFirstHandlesTest : public HandleRenderTest {
protected:
    // Draws the position handle at the origin and returns how far right of the centre its X arrow
    // reaches in pixels (the last pixel of the row that is not background).
    int ArrowReach() {
        buffer.Clear();
        handles->DoPositionHandle(buffer, *camera, settings);
        Render();
        int reach = 0;
        for (int x = 1; x < Centre; ++x)
            if (!Near(Pixel(Centre + x, Centre), kBlack)) reach = x;
        return reach;
    }

    // The hit test of a touch at a physical offset from the handle's centre.
    Axis TouchAt(float rightMillimetres, float upMillimetres) const {
        const Ray ray = camera->ScreenPointToRay({Centre + Screen::MillimetresToPixels(rightMillimetres),
                                                  Centre + Screen::MillimetresToPixels(upMillimetres), 0});
        float distance = -1;
        return handles->HitTestPositionHandle(*camera, ray, settings, distance);
    }

    UlmDrawingSettings settings;
};

TEST_F(TouchFirstHandlesTest, HandleKeepsItsPhysicalSizeAcrossDensities) {
    struct Case {
        const char* name;
        float dpi;
        float millimetres;
        float expectedReach; // pixels: 1.01 handle units, the arrow's tip
    };
    const Case cases[] = {
        {"off: 90 pixels a unit at 160 dpi", 160, 0, 90 * 1.01f},
        {"off: 90 pixels a unit at 480 dpi", 480, 0, 90 * 1.01f},
        {"6 mm at 160 dpi", 160, kHandleMillimetres, 6 * 160 / 25.4f * 1.01f},
        {"6 mm at 480 dpi", 480, kHandleMillimetres, 6 * 480 / 25.4f * 1.01f},
    };
    int reach[4] = {};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].name);
        Screen::SetDpi(cases[i].dpi);
        handles->SetHandleSizeMillimetres(cases[i].millimetres);
        reach[i] = ArrowReach();
        // The cone's tip is thinner than a pixel: a few pixels short, more on a longer arrow.
        EXPECT_NEAR(reach[i], cases[i].expectedReach, 1 + 0.04f * cases[i].expectedReach);
    }
    EXPECT_EQ(reach[0], reach[1]) << "without the setting the density changes nothing";
    EXPECT_NEAR(reach[3], 3 * reach[2], 3) << "three times the density, three times the pixels";
}

TEST_F(TouchFirstHandlesTest, TouchThreeMillimetresOffTheArrowGrabsItAtEveryDensity) {
    struct Case {
        const char* name;
        float dpi;
        bool touchFirst;
        Axis expected;
    };
    const Case cases[] = {
        {"160 dpi, millimetre sizes", 160, true, Axis::X},
        {"480 dpi, millimetre sizes", 480, true, Axis::X},
        {"160 dpi, 10-pixel margin: 19 pixels off is outside", 160, false, Axis::None},
        {"480 dpi, 10-pixel margin: 57 pixels off is outside", 480, false, Axis::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetDpi(c.dpi);
        handles->SetHandleSizeMillimetres(c.touchFirst ? kHandleMillimetres : 0);
        handles->SetSelectionMarginMillimetres(c.touchFirst ? kMarginMillimetres : 0);
        EXPECT_EQ(TouchAt(5, 3), c.expected) << "5 mm along the X arrow, 3 mm above it";
        EXPECT_EQ(TouchAt(5, 4.5f), Axis::None) << "beyond the 4 mm tolerance";
    }
}

TEST_F(TouchFirstHandlesTest, MarginScalesWithHandleScaleAndBadLengthsAreRefused) {
    Screen::SetDpi(254); // 10 pixels a millimetre
    handles->SetHandleScale(2);
    handles->SetSelectionMargin(1.5f);
    handles->SetSelectionMarginMillimetres(kMarginMillimetres);
    EXPECT_FLOAT_EQ(handles->SelectionMarginInPixels(), 2 * 1.5f * 40);
    EXPECT_TRUE(handles->KeepsGrabOffset());

    const float bad[] = {-1, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()};
    for (float value : bad) {
        SCOPED_TRACE(value);
        EXPECT_THROW(handles->SetHandleSizeMillimetres(value), std::out_of_range);
        EXPECT_THROW(handles->SetSelectionMarginMillimetres(value), std::out_of_range);
        EXPECT_EQ(handles->HandleSizeMillimetres(), 0);
        EXPECT_EQ(handles->SelectionMarginMillimetres(), kMarginMillimetres);
    }
    handles->SetSelectionMarginMillimetres(0);
    EXPECT_FLOAT_EQ(handles->SelectionMarginInPixels(), 2 * 1.5f * 10) << "back to SelectionMarginPixels";
    EXPECT_FALSE(handles->KeepsGrabOffset());
}

} // namespace
} // namespace fig::editor::test
