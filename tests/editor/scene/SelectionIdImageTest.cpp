// The picking maths over id images: which texture pixels a screen rectangle covers, and which
// candidates a block of pixels holds.
#include "editor/scene/SelectionIdImage.h"

#include <gtest/gtest.h>

namespace fig::editor {
namespace {

TEST(SelectionIdImageTest, IdsRoundTripThroughTheirColoursAndWhiteIsNoCandidate) {
    // The ids sit at byte borders: 255 to 256 carries into the next byte, 0x010203 has three
    // different bytes so swapped channels would show, and 0xFFFFFE is the last id below white.
    for (uint32_t id : {0u, 1u, 255u, 256u, 0x010203u, 0xFFFFFEu}) {
        SCOPED_TRACE(id);
        const Color32 colour = EncodeSelectionId(id);
        EXPECT_EQ(colour.a, 255);
        EXPECT_EQ(DecodeSelectionId(colour), id);
    }
    EXPECT_EQ(DecodeSelectionId(Color32(255, 255, 255, 255)), 0xFFFFFFu);
}

TEST(SelectionIdImageTest, ScreenRectanglesCoverTheTexturePixelsUnderThem) {
    struct Case {
        const char* name;
        Vector2 min, max;
        Rect camera;
        int width, height;
        PixelBlock expected;
    };
    const Rect full(0, 0, 100, 50);
    // Blocks are x, y, width, height. In the half-size case the factor is 50 / 100 = 0.5, so (40,
    // 20) to (60, 30) becomes (20, 10) to (30, 15), a block of 10 x 5. With the camera offset by
    // 50, x 60 is read at 60 - 50 = 10. Input that covers no pixel gives the default block.
    const Case cases[] = {
        {"a click reads the one pixel it lies in",
         {10.5f, 20.5f},
         {10.5f, 20.5f},
         full,
         100,
         50,
         {10, 20, 1, 1}},
        {"a click on a pixel corner", {10, 20}, {10, 20}, full, 100, 50, {10, 20, 1, 1}},
        {"a rectangle ending on pixel edges", {10, 20}, {30, 25}, full, 100, 50, {10, 20, 20, 5}},
        {"corners given the other way round", {30, 25}, {10, 20}, full, 100, 50, {10, 20, 20, 5}},
        {"clipped to the texture", {-5, -5}, {200, 10}, full, 100, 50, {0, 0, 100, 10}},
        {"entirely outside", {150, 10}, {160, 20}, full, 100, 50, {}},
        {"a camera rectangle offset on the screen",
         {60, 10},
         {60, 10},
         Rect(50, 0, 100, 50),
         100,
         50,
         {10, 10, 1, 1}},
        {"a texture at half the camera's size", {40, 20}, {60, 30}, full, 50, 25, {20, 10, 10, 5}},
        {"an empty camera rectangle", {1, 1}, {2, 2}, Rect(0, 0, 0, 50), 100, 50, {}},
        {"not a number", {NAN, 1}, {2, 2}, full, 100, 50, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextureBlockOf(c.min, c.max, c.camera, c.width, c.height), c.expected);
    }
}

TEST(SelectionIdImageTest, ReadingFindsEachCandidateOnceInScanOrderAndStopsWhenAllAreFound) {
    // 4 x 2 pixels, bottom row first: ids 3 3 1 0 / 2 9 1 white.
    const Color32 white(255, 255, 255, 255);
    const std::vector<Color32> pixels = {
        EncodeSelectionId(3), EncodeSelectionId(3), EncodeSelectionId(1), EncodeSelectionId(0),
        EncodeSelectionId(2), EncodeSelectionId(9), EncodeSelectionId(1), white};
    const SelectionIdImage image{pixels, 4, 2};
    // One buffer serves all the reads, so marks left by one case must not hide candidates in the
    // next.
    std::vector<uint8_t> seen;
    struct Case {
        const char* name;
        PixelBlock block;
        size_t candidates;
        std::vector<uint32_t> expected;
    };
    // An id is the candidate's index plus one, and 0 stands for none. With three candidates the
    // bottom row 3 3 1 0 gives indices 2 and 0, then the 2 above gives 1. With two candidates id 3
    // is out of range, which leaves 0 and 1. The block at (2, 0) is cut to the last two columns,
    // where only id 1 counts.
    const Case cases[] = {
        {"the whole image", {0, 0, 4, 2}, 3, {2, 0, 1}},
        {"ids beyond the candidates are skipped", {0, 0, 4, 2}, 2, {0, 1}},
        {"one pixel", {1, 1, 1, 1}, 3, {}},
        {"a block reaching past the image", {2, 0, 10, 10}, 3, {0}},
        {"no candidates", {0, 0, 4, 2}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint32_t> out;
        image.ReadIndices(c.block, c.candidates, out, seen);
        EXPECT_EQ(out, c.expected);
    }
    // The list starts with a 7 to show that a refused read leaves it untouched. The size claims 3
    // x 2 = 6 pixels where there are 8.
    std::vector<uint32_t> out{7};
    SelectionIdImage{pixels, 3, 2}.ReadIndices({0, 0, 4, 2}, 3, out, seen);
    EXPECT_EQ(out, std::vector<uint32_t>{7}) << "a size that does not match the pixels reads nothing";
}

} // namespace
} // namespace fig::editor
