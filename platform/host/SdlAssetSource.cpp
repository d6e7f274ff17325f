#ifdef __ANDROID__
#include "platform/host/SdlAssetSource.h"

#include <SDL.h>

#include <string>

namespace fig {

namespace {

// Up to `limit` bytes of the file, or nothing with `error` set.
std::optional<std::vector<uint8_t>> ReadAll(const std::string& name, size_t limit, std::string& error) {
    SDL_RWops* file = SDL_RWFromFile(name.c_str(), "rb");
    if (!file) {
        error = SDL_GetError();
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(limit);
    size_t filled = 0;
    while (filled < limit) {
        const size_t n = SDL_RWread(file, bytes.data() + filled, 1, limit - filled);
        if (n == 0) break;
        filled += n;
    }
    SDL_RWclose(file);
    bytes.resize(filled);
    return bytes;
}

} // namespace

SdlAssetSource::SdlAssetSource() {
    const std::string name(AssetIndex::FileName);
    std::optional<std::vector<uint8_t>> bytes = ReadAll(name, AssetIndex::MaxFileBytes, m_error);
    if (!bytes) {
        m_error = "the APK's " + name + " cannot be read: " + m_error;
        return;
    }
    std::optional<AssetIndex> index =
        AssetIndex::Parse({reinterpret_cast<const char*>(bytes->data()), bytes->size()}, m_error);
    if (!index) {
        m_error = "the APK's " + name + ", " + m_error;
        return;
    }
    m_index = std::move(*index);
}

bool SdlAssetSource::Read(const AssetIndex::Entry& entry, std::vector<uint8_t>& out, std::string& error) {
    // One byte over the listed size is enough to tell that the asset is not what the index says.
    std::optional<std::vector<uint8_t>> bytes = ReadAll(entry.name, size_t(entry.size) + 1, error);
    if (!bytes) return false;
    out = std::move(*bytes);
    return true;
}

} // namespace fig
#endif
