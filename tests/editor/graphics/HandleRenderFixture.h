#pragma once
// Fixture for handle drawing: a 256 x 256 offscreen screen, a fresh engine with the shared handle
// component, and a camera at (0, 0, -10) looking along +z with a black background. A test records
// into `buffer`, renders with Render() and reads pixels; the handle at the origin lands on the
// screen's centre, one handle unit 90 pixels long.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/graphics/RuntimeHandlesComponent.h"
#include "platform/core/Log.h"
#include "platform/math/Color32.h"
#include "platform/render/Camera.h"
#include "platform/render/CommandBuffer.h"

namespace fig::editor::test {

class HandleRenderTest : public ::testing::Test {
protected:
    static constexpr int Size = 256;
    static constexpr int Centre = Size / 2;
    static constexpr Color32 kBlack{0, 0, 0, 255};

    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Attaches the buffer to the camera, renders one frame and returns the pixel (x, y).
    void Render();
    static Color32 Pixel(int x, int y);
    // The colour drawn with alpha blending over the black background.
    static Color32 OverBlack(Color32 color);
    // The pixel where a world point lands.
    Color32 PixelAt(const Vector3& world) const;
    // Whether any (or every) pixel of the 3 x 3 block round a world point is near the colour: thin
    // lines through a point need not cover its pixel's centre fully.
    ::testing::AssertionResult AnyNearAround(const Vector3& world, Color32 expected) const;
    ::testing::AssertionResult AllNearAround(const Vector3& world, Color32 expected) const;

    RuntimeHandlesComponent* handles = nullptr;
    Camera* camera = nullptr;
    CommandBuffer buffer{"Handles"};
    std::vector<std::string> errors;

private:
    ::testing::AssertionResult Around(const Vector3& world, Color32 expected, bool all) const;

    EventToken m_logToken;
    bool m_attached = false;
};

// Stands for any grey: translucent grey parts (disabled, the alternative colour) blend over the
// background and over their own faces, so their exact shade depends on how many layers overlap.
constexpr Color32 Grey() { return Color32(1, 1, 1, 0); }

// Channels within a tolerance; Grey() matches equal channels between 40 and 230. (rasterisation and blending round differently per driver).
::testing::AssertionResult Near(Color32 actual, Color32 expected, int tolerance = 3);

} // namespace fig::editor::test
