#pragma once
// FolderAssetSource: assets as plain files in one or more folders, looked in in order, each with
// its index (assets.index, written by the build). An asset in an earlier folder hides one of the
// same name in a later folder. A later folder that does not exist is skipped (a build that made no
// assets); the first must exist. On opening, each folder is compared with its index, so a file
// added, removed or resized since the build is an error naming the index.
#include <filesystem>
#include <vector>

#include "platform/core/AssetSource.h"

namespace fig {

class FolderAssetSource : public AssetSource {
public:
    explicit FolderAssetSource(std::vector<std::filesystem::path> folders);

    std::string Where() const override;
    bool Read(const AssetIndex::Entry& entry, std::vector<uint8_t>& out, std::string& error) override;

    // The index of one folder; nothing with `error` naming the index file when it is missing,
    // unreadable, bad or stale.
    static std::optional<AssetIndex> OpenIndex(const std::filesystem::path& folder, std::string& error);

private:
    struct Folder {
        std::filesystem::path path;
        AssetIndex index;
    };
    std::vector<Folder> m_folders;
};

} // namespace fig
