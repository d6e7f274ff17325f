#pragma once
// AssetSource: where AssetReader takes asset bytes from (the asset folders, an archive, an APK).
// A source opens its index when it is made; one whose index is missing, unreadable or stale keeps
// the reason and refuses every read with it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/AssetIndex.h"

namespace fig {

class AssetSource {
public:
    virtual ~AssetSource() = default;

    // The index, or null when the source could not be opened (Error() says why).
    const AssetIndex* Index() const { return m_error.empty() ? &m_index : nullptr; }
    const std::string& Error() const { return m_error; }

    // What the assets are read from, for messages ("the archive build/assets.zip").
    virtual std::string Where() const = 0;
    // The whole of a listed asset into `out`; false with `error` saying why (the caller names the
    // asset). The caller has checked the size against its limit and checks the count it gets.
    virtual bool Read(const AssetIndex::Entry& entry, std::vector<uint8_t>& out, std::string& error) = 0;

protected:
    AssetIndex m_index;
    std::string m_error;
};

} // namespace fig
