#pragma once
// AssetIndex: the names and sizes of every file of an asset set, written at build time, because an
// archive or an APK cannot list its folders. Text, one asset a line, sorted by name:
//
//   figurine-asset-index 1
//   2410 scenes/Demo.json
//   5177387 fonts/wqy-microhei.ttc
//
// A size is a decimal byte count; a name is an asset name (Resources::IsValidName) without control
// characters, running to the end of the line. The index file itself (FileName) is never listed.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fig {

class AssetIndex {
public:
    struct Entry {
        std::string name;
        uint64_t size = 0;
    };

    static constexpr std::string_view FileName = "assets.index";
    static constexpr std::string_view Header = "figurine-asset-index 1";
    static constexpr size_t MaxEntries = 1u << 20;
    static constexpr size_t MaxFileBytes = 64u << 20;

    // The index in `text`; nothing, with `error` giving the line and the reason, for a bad header,
    // size or name, a duplicate name, or more than MaxEntries lines.
    static std::optional<AssetIndex> Parse(std::string_view text, std::string& error);
    // Every regular file under `folder`, except an index, with its size (a folder that does not
    // exist gives an empty index).
    static AssetIndex Scan(const std::filesystem::path& folder);
    // The text Parse reads back.
    std::string Write() const;

    const Entry* Find(std::string_view name) const;
    // Names of the entries under `folder` (no trailing '/'; empty for all) ending in `extension`,
    // in name order.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;
    // Adds the entries of `lower` whose names this index lacks (an earlier folder hides a later one).
    void Merge(const AssetIndex& lower);
    // The first name listed in only one of the two or with different sizes, as a sentence ("x is
    // in the folder but not in the index"); empty when they agree.
    std::string FirstDifference(const AssetIndex& actual) const;

    const std::vector<Entry>& Entries() const { return m_entries; }
    void Add(std::string name, uint64_t size); // keeps the order; replaces the size of a known name

private:
    std::vector<Entry> m_entries; // sorted by name
};

} // namespace fig
