/*
 * Decodes an image file into 8-bit RGB pixels owned by the object and compares colours channel by
 * channel for test assertions.
 */
#include "tests/e2e/Screenshot.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>

#include <cstdlib>

namespace fig::e2e {

Screenshot::Screenshot(const std::filesystem::path& file) {
    int channels = 0;
    // Asking for 3 channels gives RGB whatever the file stores. A failed load returns null, which
    // Loaded() reports.
    m_pixels.reset(stbi_load(file.c_str(), &m_width, &m_height, &channels, 3));
}

void Screenshot::Free::operator()(unsigned char* pixels) const { stbi_image_free(pixels); }

::testing::AssertionResult Near(const Rgb& actual, const Rgb& expected, int tolerance) {
    // The limit is inclusive: with tolerance 3, 103 against 100 passes and 104 fails.
    for (size_t i = 0; i < 3; ++i)
        if (std::abs(actual[i] - expected[i]) > tolerance)
            return ::testing::AssertionFailure() << "(" << actual[0] << ", " << actual[1] << ", " << actual[2]
                                                 << ") is not near (" << expected[0] << ", " << expected[1] << ", "
                                                 << expected[2] << ")";
    return ::testing::AssertionSuccess();
}

} // namespace fig::e2e
