// AssetReader: assets by name from the asset root, then from the build's assets, each folder with
// its index; names that would leave the assets, names the index lacks, assets over the caller's
// limit and folders that no longer match their index are refused, saying why.
#include "platform/core/AssetReader.h"

#include "platform/core/Resources.h"
#include "tests/support/TestAssets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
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
        Write("fonts/own.bin", std::string("a\0b", 3));
        Write("shaders/A.shader", "a");
        Write("shaders/sub/B.shader", "b");
        Write("shaders/include/C.glsl", "c");
        Resources::SetAssetRoot(m_root);
        test::IndexAssets(m_root);
    }
    void TearDown() override {
        Resources::SetAssetRoot({});
        fs::remove_all(m_root);
    }
    void Write(const std::string& name, const std::string& bytes) const {
        fs::create_directories((m_root / name).parent_path());
        std::ofstream(m_root / name, std::ios::binary | std::ios::trunc) << bytes;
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
    Write("fonts/wqy-microhei.ttc", "mine");
    test::IndexAssets(m_root);
    const auto hidden = AssetReader::Read("fonts/wqy-microhei.ttc", error);
    ASSERT_TRUE(hidden) << error;
    EXPECT_EQ(hidden->size(), 4u);
}

TEST_F(AssetReaderTest, ListsFromTheIndexByFolderAndExtension) {
    EXPECT_EQ(AssetReader::List("shaders", ".shader"),
              (std::vector<std::string>{"shaders/A.shader", "shaders/sub/B.shader"}));
    EXPECT_TRUE(AssetReader::List("shader", "").empty()); // a prefix of a folder's name is not the folder
    EXPECT_TRUE(AssetReader::Exists("shaders/include/C.glsl"));
    EXPECT_FALSE(AssetReader::Exists("shaders"));
    // The build's assets are listed beside the root's.
    EXPECT_TRUE(AssetReader::Exists("fonts/wqy-microhei.ttc"));
}

TEST_F(AssetReaderTest, RefusesBadMissingAndOversizedAssetsSayingWhy) {
    struct Case {
        const char* name;
        std::string asset;
        size_t limit;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", "", 100, "not a valid asset name"},
        {"absolute", "/etc/passwd", 100, "not a valid asset name"},
        {"climbs out", "fonts/../../secret", 100, "not a valid asset name"},
        {"backslash", "fonts\\own.bin", 100, "not a valid asset name"},
        {"missing", "fonts/none.ttf", 100, "asset 'fonts/none.ttf' is not in the index of the asset folders "},
        {"a folder", "fonts", 100, "asset 'fonts' is not in the index of "},
        {"over the limit", "fonts/own.bin", 2, "asset 'fonts/own.bin' is 3 bytes, larger than the limit of 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(AssetReader::Read(c.asset, error, c.limit));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    AssetReader::Read("fonts/none.ttf", error);
    EXPECT_NE(error.find(m_root.string()), std::string::npos) << error;
}

// A folder that changed since its index was written is refused whole, naming the index and the
// first difference, so that what an archive or an APK would hold never silently differs.
TEST_F(AssetReaderTest, AFolderThatNoLongerMatchesItsIndexIsRefusedNamingIt) {
    struct Case {
        const char* name;
        std::function<void()> spoil;
        std::string reason;
    };
    const std::string index = (m_root / "assets.index").string();
    const Case cases[] = {
        {"a file added", [&] { Write("shaders/New.shader", "n"); }, "'shaders/New.shader' is present but not listed"},
        {"a file removed", [&] { fs::remove(m_root / "shaders/A.shader"); }, "'shaders/A.shader' is listed but missing"},
        {"a file resized", [&] { Write("fonts/own.bin", "ab"); },
         "'fonts/own.bin' is listed with 3 bytes but has 2"},
        {"no index", [&] { fs::remove(index); }, index + " is missing: the build writes it"},
        {"a bad index", [&] { std::ofstream(index) << "figurine-asset-index 1\nlots shaders/A.shader\n"; },
         index + ", line 2: 'lots' is not a size in bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::IndexAssets(m_root);
        c.spoil();
        AssetReader::Reopen();
        std::string error;
        EXPECT_FALSE(AssetReader::Read("shaders/include/C.glsl", error));
        EXPECT_NE(error.find("asset 'shaders/include/C.glsl' cannot be read: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_FALSE(AssetReader::Exists("shaders/include/C.glsl"));
        EXPECT_TRUE(AssetReader::List("", "").empty());
        fs::remove(m_root / "shaders/New.shader");
        Write("shaders/A.shader", "a");
        Write("fonts/own.bin", std::string("a\0b", 3));
    }
}

// A file that changes size after the folder was opened is refused at its read.
TEST_F(AssetReaderTest, AFileResizedAfterOpeningIsRefusedAtItsRead) {
    ASSERT_TRUE(AssetReader::Exists("fonts/own.bin"));
    const std::pair<std::string, std::string> cases[] = {
        {"abcdefgh", "is larger than the limit of 4 bytes"}, // a grown file is not read past one byte more
        {"ab", "has 2 bytes where the index of the asset folders"},
    };
    for (const auto& [bytes, reason] : cases) {
        SCOPED_TRACE(bytes);
        Write("fonts/own.bin", bytes);
        std::string error;
        EXPECT_FALSE(AssetReader::Read("fonts/own.bin", error));
        EXPECT_NE(error.find("asset 'fonts/own.bin' "), std::string::npos) << error;
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

} // namespace
} // namespace fig
