#pragma once
// A PNG screenshot written by the program, read back as RGB pixels, and a colour comparison for the
// end-to-end tests that look at what the program drew.
#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace fig::e2e {

using Rgb = std::array<int, 3>;

class Screenshot {
public:
    explicit Screenshot(const std::filesystem::path& file);
    bool Loaded() const { return bool(m_pixels); }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // x from the left, y from the top.
    Rgb At(int x, int y) const {
        const unsigned char* p = m_pixels.get() + (size_t(y) * size_t(m_width) + size_t(x)) * 3;
        return {p[0], p[1], p[2]};
    }

private:
    struct Free {
        void operator()(unsigned char* pixels) const;
    };
    std::unique_ptr<unsigned char, Free> m_pixels;
    int m_width = 0, m_height = 0;
};

// Each channel within `tolerance` of the expected one.
::testing::AssertionResult Near(const Rgb& actual, const Rgb& expected, int tolerance = 3);

} // namespace fig::e2e
