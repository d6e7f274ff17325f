// Scenes whose sprite comes from a damaged or oversized PNG: the program says what is wrong with the
// file once, draws with the fallback texture and finishes its run.
#include "tests/e2e/ProgramRun.h"

#include <filesystem>
#include <string>

namespace fig::e2e {
namespace {

class DamagedImageTest : public ProgramRun {};

TEST_F(DamagedImageTest, SceneWithADamagedPictureRunsWithTheFallback) {
    struct Case {
        const char* scene;
        const char* says;
    };
    const Case cases[] = {
        {"DamagedPicture", "resources/Damaged.png: damaged PNG data"},
        {"HugePicture", "over the 8192 limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        std::filesystem::remove(Path("shot.png"));
        const std::string args = std::string("--headless --frames 2 --scene ") + c.scene;
        EXPECT_EQ(Run(args + " --screenshot 1:" + Quoted("shot.png")), 0) << m_stderr;
        const size_t at = m_stderr.find(c.says);
        EXPECT_NE(at, std::string::npos) << m_stderr;
        EXPECT_EQ(m_stderr.find(c.says, at + 1), std::string::npos) << "said twice:\n" << m_stderr;
        EXPECT_TRUE(std::filesystem::is_regular_file(Path("shot.png")));
    }
}

} // namespace
} // namespace fig::e2e
