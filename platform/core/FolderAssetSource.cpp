/*
 * Opens asset folders together with their indexes and reads assets out of them. The constructor
 * checks each folder, merges its index into the common one and keeps the folder's own index as
 * well. Read uses those separate indexes to find the first folder that lists the name, so the
 * order given to the constructor decides which file wins.
 */
#include "platform/core/FolderAssetSource.h"

#include "platform/core/FileRead.h"

#include <system_error>

namespace fig {

namespace fs = std::filesystem;

std::optional<AssetIndex> FolderAssetSource::OpenIndex(const fs::path& folder, std::string& error) {
    const fs::path file = folder / AssetIndex::FileName;
    std::error_code ec;
    // With the error code, a failed check does not throw but counts as missing.
    if (!fs::exists(file, ec)) {
        error = file.string() + " is missing: the build writes it (cmake --build)";
        return std::nullopt;
    }
    const std::optional<std::string> text = ReadRegularFile(file, AssetIndex::MaxFileBytes, error);
    if (!text) return std::nullopt;
    std::optional<AssetIndex> index = AssetIndex::Parse(*text, error);
    if (!index) {
        // Parse errors lack the path, so it is added here; errors from ReadRegularFile already
        // carry it.
        error = file.string() + ", " + error;
        return std::nullopt;
    }
    if (const std::string stale = index->FirstDifference(AssetIndex::Scan(folder)); !stale.empty()) {
        error = file.string() + " is stale (" + stale + "): rebuild to refresh it";
        return std::nullopt;
    }
    return index;
}

FolderAssetSource::FolderAssetSource(std::vector<fs::path> folders) {
    for (size_t i = 0; i < folders.size(); ++i) {
        std::error_code ec;
        if (!fs::is_directory(folders[i], ec)) {
            if (i == 0) {
                m_error = "the asset folder " + folders[i].string() + " does not exist";
                return;
            }
            continue;
        }
        std::optional<AssetIndex> index = OpenIndex(folders[i], m_error);
        // Stops at the first bad index, with the reason left in m_error; folders after it are not
        // opened.
        if (!index) return;
        // Merging must come before the next line, which moves the index away.
        m_index.Merge(*index);
        m_folders.push_back({std::move(folders[i]), std::move(*index)});
    }
}

std::string FolderAssetSource::Where() const {
    std::string where = m_folders.size() > 1 ? "the asset folders " : "the asset folder ";
    for (size_t i = 0; i < m_folders.size(); ++i) where += (i ? ", " : "") + m_folders[i].path.string();
    return where;
}

bool FolderAssetSource::Read(const AssetIndex::Entry& entry, std::vector<uint8_t>& out, std::string& error) {
    for (const Folder& folder : m_folders) {
        if (!folder.index.Find(entry.name)) continue;
        // One byte over the listed size is enough to tell that the file grew.
        std::optional<std::vector<uint8_t>> bytes =
            ReadRegularFileBytes(folder.path / fs::path(entry.name), size_t(entry.size) + 1, error);
        // A failed read ends the search: a file of the same name in a later folder does not stand
        // in for it. The output is untouched.
        if (!bytes) return false;
        out = std::move(*bytes);
        return true;
    }
    error = "is in no folder's index";
    return false;
}

} // namespace fig
