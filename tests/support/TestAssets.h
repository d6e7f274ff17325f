#pragma once
// IndexAssets: gives a test's own asset folder the index the build writes for real ones, and makes
// AssetReader open the folders again; call it after writing or changing the folder's files.
#include <filesystem>
#include <fstream>

#include "platform/core/AssetIndex.h"
#include "platform/core/AssetReader.h"

namespace fig::test {

inline void IndexAssets(const std::filesystem::path& folder) {
    std::ofstream(folder / AssetIndex::FileName, std::ios::binary | std::ios::trunc) << AssetIndex::Scan(folder).Write();
    AssetReader::Reopen();
}

} // namespace fig::test
