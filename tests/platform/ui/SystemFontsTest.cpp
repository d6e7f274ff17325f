// SystemFonts: which file of a font folder serves a family when there is no fontconfig.
#include "platform/ui/SystemFonts.h"

#include "platform/ui/Font.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fig {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder of its own in the temporary directory and removes it afterwards.
// The tests put files with chosen names in it and ask SystemFonts::Find which one serves a family.
class SystemFontsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folders.
        m_folder = fs::temp_directory_path() / ("fig_system_fonts_" + std::to_string(::getpid()));
        // Clears what an interrupted run may have left; remove_all does not fail when the path is
        // absent.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // The content is no real font, so a match can only rest on the file's name and kind, not on
    // parsing it.
    void Put(const std::vector<std::string>& files) {
        for (const std::string& file : files)
            std::ofstream(m_folder / file) << "font";
    }

    fs::path m_folder;
};

TEST_F(SystemFontsTest, FirstPresentFileOfTheFamilyWins) {
    struct Case {
        const char* name;
        std::string_view family;
        std::vector<std::string> files;
        const char* expectedFile; // null: no match
        int expectedIndex;
    };
    // The first case lists the older file before the collection, yet the collection wins: the
    // family's own order of preference decides. The index picks a face inside a collection and is
    // 0 for the single-face files.
    const Case cases[] = {
        {"CJK collection's Simplified Chinese face before older files", Font::DefaultFamily,
         {"DroidSansFallback.ttf", "NotoSansCJK-Regular.ttc", "Roboto-Regular.ttf"}, "NotoSansCJK-Regular.ttc", 2},
        {"older phone's CJK fallback", Font::DefaultFamily, {"DroidSansFallback.ttf", "Roboto-Regular.ttf"},
         "DroidSansFallback.ttf", 0},
        {"Latin fallback", Font::FallbackFamily, {"NotoSansCJK-Regular.ttc", "Roboto-Regular.ttf"},
         "Roboto-Regular.ttf", 0},
        {"known family, none of its files", Font::FallbackFamily, {"NotoSansCJK-Regular.ttc"}, nullptr, 0},
        {"family outside the table", "DejaVu Sans", {"DejaVuSans.ttf", "Roboto-Regular.ttf"}, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Files of an earlier case would otherwise still match: the Roboto file of the third case
        // would satisfy the fourth, which expects nothing.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        Put(c.files);
        const std::optional<SystemFontFile> found = SystemFonts::Find(c.family, m_folder);
        if (!c.expectedFile) {
            EXPECT_FALSE(found);
            continue;
        }
        ASSERT_TRUE(found);
        EXPECT_EQ(found->file, m_folder / c.expectedFile);
        EXPECT_EQ(found->faceIndex, c.expectedIndex);
    }
}

TEST_F(SystemFontsTest, AFolderNamedLikeAFontIsSkipped) {
    // The folder bears the name of the preferred file, so a check for mere existence would choose
    // it.
    fs::create_directories(m_folder / "NotoSansCJK-Regular.ttc");
    Put({"NotoSansSC-Regular.otf"});
    const std::optional<SystemFontFile> found = SystemFonts::Find(Font::DefaultFamily, m_folder);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->file, m_folder / "NotoSansSC-Regular.otf");
    // The index belongs to the file that was found, not to the family: the same family gives 2
    // with the collection.
    EXPECT_EQ(found->faceIndex, 0);
}

} // namespace
} // namespace fig
