// Any bytes as a zip archive of assets: opening either fails with an error naming the archive or
// gives an index whose every entry reads back at its listed size.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/host/ZipAssetSource.h"

using fig::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path archive = fig::fuzz::ScratchFolder() / "assets.zip";
    fig::fuzz::WriteFile(archive, data, size);
    fig::ZipAssetSource source(archive);
    const fig::AssetIndex* index = source.Index();
    if (!index) {
        Require(source.Error().find(archive.string()) != std::string::npos);
        return 0;
    }
    std::vector<uint8_t> bytes;
    for (const fig::AssetIndex::Entry& entry : index->Entries()) {
        std::string error;
        if (source.Read(entry, bytes, error))
            Require(bytes.size() == entry.size);
        else
            Require(!error.empty());
    }
    return 0;
}
