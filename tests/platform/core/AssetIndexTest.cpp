// AssetIndex: the text the build writes reads back to the same entries; bad text is refused with
// the line and the reason; listing keeps to a folder and an extension.
#include "platform/core/AssetIndex.h"

#include <gtest/gtest.h>

namespace fig {
namespace {

TEST(AssetIndexTest, ReadsWhatItWritesInNameOrder) {
    std::string error;
    // The input is untidy on purpose: a CRLF ending, a blank line, entries out of order and a name
    // containing a space. Only the first space separates size from name, so "7 b/c d.txt" is 7
    // bytes for "b/c d.txt".
    const auto index = AssetIndex::Parse("figurine-asset-index 1\r\n7 b/c d.txt\n\n0 a\n", error);
    ASSERT_TRUE(index) << error;
    ASSERT_EQ(index->Entries().size(), 2u);
    EXPECT_EQ(index->Entries()[0].name, "a");
    EXPECT_EQ(index->Find("b/c d.txt")->size, 7u);
    // Written text is in one fixed form, with plain newlines, no blank lines and entries sorted by
    // name. Parsing it and writing it again must change nothing.
    EXPECT_EQ(index->Write(), "figurine-asset-index 1\n0 a\n7 b/c d.txt\n");
    EXPECT_EQ(AssetIndex::Parse(index->Write(), error)->Write(), index->Write());
}

TEST(AssetIndexTest, RefusesBadTextNamingTheLine) {
    struct Case {
        const char* name;
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"empty", "", "line 1: expected \"figurine-asset-index 1\""},
        {"another version", "figurine-asset-index 2\n", "line 1: expected"},
        {"no name", "figurine-asset-index 1\n12\n", "line 2: expected a size, a space and a name"},
        {"no size", "figurine-asset-index 1\n a\n", "line 2: expected a size, a space and a name"},
        {"negative size", "figurine-asset-index 1\n-1 a\n", "line 2: '-1' is not a size in bytes"},
        {"size beyond 64 bits", "figurine-asset-index 1\n99999999999999999999 a\n",
         "line 2: '99999999999999999999' is not a size in bytes"},
        {"climbs out", "figurine-asset-index 1\n1 a\n1 ../x\n", "line 3: '../x' is not an asset name"},
        {"absolute", "figurine-asset-index 1\n1 /etc/passwd\n", "line 2: '/etc/passwd' is not an asset name"},
        {"lists itself", "figurine-asset-index 1\n1 assets.index\n", "line 2: 'assets.index' is not an asset name"},
        {"a control character", "figurine-asset-index 1\n1 a\r\r\n", "line 2: 'a\r' is not an asset name"},
        {"twice", "figurine-asset-index 1\n1 b\n1 a\n2 b\n", "'b' is listed twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(AssetIndex::Parse(c.text, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(AssetIndexTest, ListsOneFolderAndMergesWithTheEarlierWinning) {
    AssetIndex index;
    for (const char* name : {"shaders/A.shader", "shaders/include/x.glsl", "shaders2/B.shader", "scenes/A.json"})
        index.Add(name, 1);
    // The folder has to match up to a slash, which keeps shaders2 out, and the include file fails
    // on its extension. An empty folder name, as below, covers the whole index.
    EXPECT_EQ(index.List("shaders", ".shader"), std::vector<std::string>{"shaders/A.shader"});
    EXPECT_EQ(index.List("", ".shader").size(), 2u);

    AssetIndex lower;
    lower.Add("scenes/A.json", 9);
    lower.Add("fonts/f.ttc", 5);
    // Merging adds the font but leaves the existing scene at size 1 rather than taking the 9 from
    // the lower index.
    index.Merge(lower);
    EXPECT_EQ(index.Find("scenes/A.json")->size, 1u);
    EXPECT_EQ(index.Find("fonts/f.ttc")->size, 5u);
}

} // namespace
} // namespace fig
