// AssetReader: assets by name from the asset root, then from the build's copied assets; names that
// would leave the asset folders are refused; a missing asset says where it was looked for.
#include "platform/core/AssetReader.h"

#include "platform/core/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fig {
namespace {

namespace fs = std::filesystem;

class AssetReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "figurine-assets-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        fs::create_directories(m_root / "fonts");
        std::ofstream(m_root / "fonts" / "own.bin", std::ios::binary) << std::string("a\0b", 3);
        Resources::SetAssetRoot(m_root);
    }
    void TearDown() override {
        Resources::SetAssetRoot({});
        fs::remove_all(m_root);
    }

    fs::path m_root;
};

TEST_F(AssetReaderTest, ReadsFromTheRootThenFromTheBuildsAssets) {
    std::string error;
    const auto own = AssetReader::Read("fonts/own.bin", error);
    ASSERT_TRUE(own) << error;
    EXPECT_EQ(*own, (std::vector<uint8_t>{'a', 0, 'b'}));

    // The shipped CJK font is copied by the build, not kept in the asset root.
    const auto shipped = AssetReader::Read("fonts/wqy-microhei.ttc", error);
    ASSERT_TRUE(shipped) << error;
    EXPECT_GT(shipped->size(), 1000000u);
    EXPECT_EQ(AssetReader::Folders().front(), m_root);

    // A file in the root hides the build's copy.
    std::ofstream(m_root / "fonts" / "wqy-microhei.ttc", std::ios::binary) << "mine";
    const auto hidden = AssetReader::Read("fonts/wqy-microhei.ttc", error);
    ASSERT_TRUE(hidden) << error;
    EXPECT_EQ(hidden->size(), 4u);
}

TEST_F(AssetReaderTest, RefusesBadAndMissingNamesSayingWhy) {
    struct Case {
        const char* name;
        std::string asset;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", "", "not a valid asset name"},
        {"absolute", "/etc/passwd", "not a valid asset name"},
        {"climbs out", "fonts/../../secret", "not a valid asset name"},
        {"backslash", "fonts\\own.bin", "not a valid asset name"},
        {"missing", "fonts/none.ttf", "asset 'fonts/none.ttf' is in none of "},
        {"a folder", "fonts", "asset 'fonts' is in none of "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(AssetReader::Read(c.asset, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    AssetReader::Read("fonts/none.ttf", error);
    EXPECT_NE(error.find(m_root.string()), std::string::npos) << error;
}

} // namespace
} // namespace fig
