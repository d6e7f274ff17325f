// The scene view's cursors are app resources found by name, drawn white with a dark outline on a
// transparent square.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Resources.h"
#include "platform/render/Texture2D.h"
#include "tests/platform/render/RenderFixture.h"

namespace fig::editor {
namespace {

class CursorTexturesTest : public test::RenderTest {};

TEST_F(CursorTexturesTest, TheCursorsAreFoundByNameAndAreWhiteOnADarkOutline) {
    for (const char* name : {"Ulm_Eye", "Ulm_Hand", "Ulm_FreeMove"}) {
        SCOPED_TRACE(name);
        const Ref<Texture2D> cursor = Resources::Load<Texture2D>(name);
        ASSERT_TRUE(cursor);
        // A name that led only to the fallback texture could still pass the null check above, so
        // the pixels are compared as well.
        EXPECT_NE(cursor->GetPixels32(), Texture2D::Fallback()->GetPixels32());
        ASSERT_EQ(cursor->Width(), 32);
        ASSERT_EQ(cursor->Height(), 32);
        const std::vector<Color32>& pixels = cursor->GetPixels32();
        const auto count = [&](auto test) { return std::count_if(pixels.begin(), pixels.end(), test); };
        // Both counts are out of 32 * 32 = 1024 pixels, and only fully opaque ones qualify.
        EXPECT_GT(count([](Color32 c) { return c.a == 255 && c.r == 255 && c.g == 255 && c.b == 255; }), 60);
        EXPECT_GT(count([](Color32 c) { return c.a == 255 && c.r < 40; }), 40) << "a dark outline";
        // The corners in row order are 0, 31, 32 * 31 = 992 and 1023, which holds only for the
        // size asserted above.
        for (const Color32 corner : {pixels.front(), pixels[31], pixels[32 * 31], pixels.back()})
            EXPECT_EQ(corner.a, 0) << "transparent around the shape";
    }
    // Done after the loop, when the references it held to the textures are gone.
    Resources::UnloadAll();
}

} // namespace
} // namespace fig::editor
