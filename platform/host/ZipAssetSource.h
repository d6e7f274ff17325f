#pragma once
// ZipAssetSource: assets packed into one zip archive with their index (assets.index) at its top, as
// the build packs them (tools/assetpack). Opening compares the archive's entries with the index, so
// an entry missing, added or of another size is an error naming the archive. Desktop only: on
// Android the APK's assets are read through SDL (SdlAssetSource).
#include <filesystem>

#include "platform/core/AssetSource.h"

struct zip;

namespace fig {

class ZipAssetSource : public AssetSource {
public:
    explicit ZipAssetSource(std::filesystem::path archive);
    ~ZipAssetSource() override;
    ZipAssetSource(const ZipAssetSource&) = delete;
    ZipAssetSource& operator=(const ZipAssetSource&) = delete;

    std::string Where() const override;
    bool Read(const AssetIndex::Entry& entry, std::vector<uint8_t>& out, std::string& error) override;

private:
    // The index the archive holds, checked against its entries; false with m_error set.
    bool OpenIndex();
    // The archive's entries other than folders and the index, with their sizes.
    AssetIndex Entries() const;

    std::filesystem::path m_path;
    struct zip* m_zip = nullptr;
};

} // namespace fig
