// A click beside an object, with the scene view's click tolerance in millimetres: the probe points
// round the click, and the same physical distance picking the object at any density.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/scene/ClickProbe.h"
#include "platform/core/Screen.h"
#include "tests/editor/scene/SelectionFixture.h"

namespace fig::editor::test {
namespace {

TEST(ClickProbeTest, InnerRingFirstThenTheToleranceItselfAndBadInputLeavesTheOutputAlone) {
    const ClickProbe probe{{100, 50}, 20};
    struct Case {
        int index;
        Vector2 expected;
    };
    // With a tolerance of 20 the first ring has radius 10 and starts to the right. Index 2 is a
    // quarter turn and index 4 a half turn, so a ring has eight points 45 degrees apart. Index 8
    // opens the ring of radius 20, and 14 is its seventh point, at 270 degrees: (100, 30).
    const Case cases[] = {{0, {110, 50}}, {2, {100, 60}}, {4, {90, 50}}, {8, {120, 50}}, {14, {100, 30}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        Vector2 out;
        ASSERT_TRUE(probe.Run(c.index, out));
        EXPECT_NEAR(out.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(out.y, c.expected.y, 1e-4f);
    }
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The refused inputs are an index below zero, the first index past the end, a zero tolerance,
    // and NaN in the tolerance or the position.
    const std::pair<ClickProbe, int> bad[] = {{probe, -1},
                                             {probe, ClickProbe::kCount},
                                             {{{100, 50}, 0}, 0},
                                             {{{100, 50}, nan}, 0},
                                             {{{nan, 50}, 20}, 0}};
    for (const auto& [p, index] : bad) {
        Vector2 out(7, 7);
        EXPECT_FALSE(p.Run(index, out));
        EXPECT_EQ(out, Vector2(7, 7));
    }
}

class ClickToleranceTest : public SelectionTest {
protected:
    // Clicks `millimetres` right of the right edge of the 1-unit box at the origin.
    void ClickBesideTheBox(RuntimeSelectionComponent& component, float millimetres) {
        // The near right edge of the box, as the camera looks along +z.
        PointAt(Vector3(0.5f, 0, -0.5f));
        // Depends on the density in force, so SetDpi has to come first. PointAt has just set the
        // pointer, so offsets do not add up between clicks. For scale, 2 mm is about 12.6 pixels
        // at 160 dpi and 37.8 at 480.
        kuv->input.pointer.x += Screen::MillimetresToPixels(millimetres);
        component.SelectGO(false, false);
    }
};

TEST_F(ClickToleranceTest, AClickBesideAnObjectPicksItWithinTheToleranceAtEveryDensity) {
    struct Case {
        const char* name;
        float tolerance, besideMillimetres;
        bool selected;
    };
    const Case cases[] = {
        {"2 mm beside with a 3 mm tolerance", 3, 2, true},
        {"4 mm beside is beyond 3 mm", 3, 4, false},
        {"off: 2 mm beside clears", 0, 2, false},
    };
    RuntimeSelectionComponent* component = MakeComponent();
    MakeBox("Box", Vector3::Zero);
    // The densities differ by a factor of three, so a tolerance treated as a fixed number of
    // pixels could not satisfy the rows at both.
    for (float dpi : {160.0f, 480.0f}) {
        Screen::SetDpi(dpi);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(int(dpi)) + " dpi");
            component->SetClickToleranceMillimetres(c.tolerance);
            ClickBesideTheBox(*component, c.besideMillimetres);
            EXPECT_EQ(Selected(), c.selected ? std::vector<std::string>{"Box"} : std::vector<std::string>{});
            PointAtEmptySpace();
            component->SelectGO(false, false); // clears for the next row
        }
    }
}

TEST_F(ClickToleranceTest, BadTolerancesAreRefused) {
    RuntimeSelectionComponent* component = MakeComponent();
    // Starts from a valid value, so the check after each throw shows that the refused one was not
    // stored.
    component->SetClickToleranceMillimetres(2);
    for (float value : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(value);
        EXPECT_THROW(component->SetClickToleranceMillimetres(value), std::out_of_range);
        EXPECT_EQ(component->ClickToleranceMillimetres(), 2);
    }
}

} // namespace
} // namespace fig::editor::test
