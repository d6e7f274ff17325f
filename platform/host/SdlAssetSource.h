#pragma once
// SdlAssetSource: the assets of an Android APK, read by name through SDL's file API (which opens
// APK assets), with the index the build packed beside them. An APK cannot list its folders, so the
// index is trusted as it is; each read still checks the size it lists. Android only.
#include "platform/core/AssetSource.h"

namespace fig {

class SdlAssetSource : public AssetSource {
public:
    SdlAssetSource();

    std::string Where() const override { return "the APK's assets"; }
    bool Read(const AssetIndex::Entry& entry, std::vector<uint8_t>& out, std::string& error) override;
};

} // namespace fig
