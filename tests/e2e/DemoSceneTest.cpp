// The demo scene rendered by the real program: a lit cube, a second camera's picture on a quad and
// lines over the scene, each where the scene file puts them.
#include "tests/e2e/Screenshot.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

using fig::e2e::Near;
using fig::e2e::Rgb;
using fig::e2e::Screenshot;

// Colours of assets/scenes/Demo.json in 0..255.
constexpr Rgb kBackground{28, 33, 43};      // Main Camera's background
constexpr Rgb kFeedBackground{15, 23, 56};  // Top Camera's background
constexpr Rgb kLine{255, 217, 26};          // the LineOverlay
constexpr std::array<double, 3> kCubeAlbedo{0.95, 0.45, 0.15};

// How much light a pixel of the cube got: its colour over the albedo, the same in every channel for
// a white light (within 10%); -1 when it is not the cube's colour.
double Brightness(const Rgb& pixel) {
    double low = 1e9, high = 0;
    for (size_t i = 0; i < 3; ++i) {
        const double factor = pixel[i] / (255.0 * kCubeAlbedo[i]);
        low = std::min(low, factor);
        high = std::max(high, factor);
    }
    return high <= low * 1.1 ? (low + high) / 2 : -1;
}

class DemoSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("figurine-demo-" + std::to_string(getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Renders three frames of the demo at 270x480 and keeps the second.
    int RenderDemo() {
        const fs::path assets = fs::path(FIGURINE_E2E_ASSETS).parent_path().parent_path().parent_path() / "assets";
        const std::string command = "FIGURINE_ASSETS='" + assets.string() + "' '" + FIGURINE_BINARY +
                                    "' --headless --scene Demo --frames 3 --size 270x480 --screenshot 2:'" +
                                    Shot().string() + "'";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    fs::path Shot() const { return m_dir / "demo.png"; }

    fs::path m_dir;
};

TEST_F(DemoSceneTest, ShowsTheLitCubeTheCameraFeedAndTheLines) {
    ASSERT_EQ(RenderDemo(), 0);
    const Screenshot shot(Shot());
    ASSERT_TRUE(shot.Loaded());
    ASSERT_EQ(shot.Width(), 270);
    ASSERT_EQ(shot.Height(), 480);

    EXPECT_TRUE(Near(shot.At(0, 0), kBackground));
    EXPECT_TRUE(Near(shot.At(269, 0), kBackground));

    // The cube's front face turns to the sun, its right face away: both in the cube's colour, the
    // front well lit and the right in the ambient light.
    const double front = Brightness(shot.At(60, 250)), side = Brightness(shot.At(110, 250));
    EXPECT_GT(front, 0.6);
    EXPECT_GT(side, 0.2);
    EXPECT_GT(front, 1.5 * side);

    // The monitor shows the top camera's picture: its background round the edge, the cube inside.
    EXPECT_TRUE(Near(shot.At(50, 100), kFeedBackground));
    EXPECT_GT(Brightness(shot.At(112, 93)), 0.6);

    // The near left edge of the box round the sphere crosses row 300 near x = 162.
    int linePixels = 0;
    for (int x = 155; x <= 170; ++x) linePixels += Near(shot.At(x, 300), kLine) ? 1 : 0;
    EXPECT_GE(linePixels, 1);
}

} // namespace
