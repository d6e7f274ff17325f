#include "platform/host/ZipAssetSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fig {
namespace {

const AssetIndex::Entry* Entry(const ZipAssetSource& source, std::string_view name) {
    return source.Index() ? source.Index()->Find(name) : nullptr;
}

TEST(ZipAssetSourceTest, ReadsEveryEntryAtItsListedSize) {
    ZipAssetSource source("tests/data/archives/two-files.zip");
    ASSERT_NE(source.Index(), nullptr) << source.Error();
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_NE(Entry(source, "a.txt"), nullptr);
    ASSERT_TRUE(source.Read(*Entry(source, "a.txt"), bytes, error)) << error;
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "hello hello hello hello hello hello hello");
    ASSERT_TRUE(source.Read(*Entry(source, "scenes/s.json"), bytes, error)) << error;
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "{}");
}

// The compressed data of a.txt is damaged so that it ends early without an error from the archive
// library (found by fuzzing): the short read used to pass for the whole asset.
TEST(ZipAssetSourceTest, EntryThatEndsEarlyIsAnError) {
    ZipAssetSource source("tests/data/archives/entry-cut-short.zip");
    ASSERT_NE(source.Index(), nullptr) << source.Error();
    ASSERT_NE(Entry(source, "a.txt"), nullptr);
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_FALSE(source.Read(*Entry(source, "a.txt"), bytes, error));
    EXPECT_NE(error.find("not the 41 listed"), std::string::npos) << error;
    EXPECT_TRUE(source.Read(*Entry(source, "scenes/s.json"), bytes, error)) << "the sound entries still read: " << error;
}

} // namespace
} // namespace fig
