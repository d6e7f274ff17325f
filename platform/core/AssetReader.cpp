#include "platform/core/AssetReader.h"

#include "platform/core/Resources.h"

#include <fstream>
#include <iterator>

namespace fig {

namespace fs = std::filesystem;

std::vector<fs::path> AssetReader::Folders() {
    std::vector<fs::path> folders{Resources::AssetRoot()};
#ifdef FIGURINE_BUILT_ASSETS
    folders.emplace_back(FIGURINE_BUILT_ASSETS);
#endif
    return folders;
}

std::optional<std::vector<uint8_t>> AssetReader::ReadFile(const fs::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::vector<uint8_t>> AssetReader::Read(std::string_view name, std::string& error) {
    if (!Resources::IsValidName(name)) {
        error = "'" + std::string(name) + "' is not a valid asset name";
        return std::nullopt;
    }
    std::string lookedIn;
    for (const fs::path& folder : Folders()) {
        const fs::path file = folder / fs::path(name);
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) {
            lookedIn += (lookedIn.empty() ? "" : ", ") + folder.string();
            continue;
        }
        return ReadFile(file, error);
    }
    error = "asset '" + std::string(name) + "' is in none of " + lookedIn;
    return std::nullopt;
}

} // namespace fig
