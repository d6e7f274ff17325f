#pragma once
// AssetReader: the bytes of an asset found by name, the one way code reads an asset it needs whole
// (fonts today). A name is a path relative to the asset folders with '/' separators
// ("fonts/wqy-microhei.ttc"). The folders are the asset root (Resources::AssetRoot), then the
// assets the build copied or made (the shipped fonts), in that order.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fig {

class AssetReader {
public:
    // The whole asset; nothing, with `error` saying why, when the name is not valid
    // (Resources::IsValidName), no folder has it, or it cannot be read.
    static std::optional<std::vector<uint8_t>> Read(std::string_view name, std::string& error);
    // The whole of any file; nothing, with `error` naming it, when it cannot be read.
    static std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& file, std::string& error);
    // The folders looked in, in order.
    static std::vector<std::filesystem::path> Folders();
};

} // namespace fig
