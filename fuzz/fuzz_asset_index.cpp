// The asset index: any text is either refused with a line and a reason or read into entries whose
// names are all valid asset names and whose written form reads back the same.
#include "platform/core/AssetIndex.h"
#include "platform/core/Resources.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using fig::AssetIndex;
    std::string error;
    const std::optional<AssetIndex> index = AssetIndex::Parse({reinterpret_cast<const char*>(data), size}, error);
    if (!index) {
        if (error.empty()) std::abort();
        return 0;
    }
    for (const AssetIndex::Entry& entry : index->Entries())
        if (!fig::Resources::IsValidName(entry.name) || index->Find(entry.name) != &entry) std::abort();
    const std::optional<AssetIndex> again = AssetIndex::Parse(index->Write(), error);
    if (!again || again->Write() != index->Write()) std::abort();
    return 0;
}
