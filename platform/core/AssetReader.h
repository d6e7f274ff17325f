#pragma once
// AssetReader: the one way code reads an asset. An asset is named by its path relative to the
// asset root with '/' separators ("scenes/Demo.json", "fonts/wqy-microhei.ttc"); Read gives its
// bytes, List and Exists answer from the index written at build time, since an archive or an APK
// cannot list its folders.
//
//   std::string error;
//   auto bytes = AssetReader::Read("shaders/Standard.shader", error, ShaderFile::MaxFileSize);
//
// By default the assets are the files of the asset root (Resources::AssetRoot) and then of the
// assets the build made (the shipped fonts), each folder with its index (FolderAssetSource). Use()
// puts another source in force: an archive on a desktop, the APK on Android.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/AssetSource.h"

namespace fig {

class AssetReader {
public:
    static constexpr size_t DefaultMaxBytes = 256u << 20;

    // The whole asset; nothing, with `error` naming the asset and saying why, when the name is not
    // valid (Resources::IsValidName), the index does not list it, it is larger than `maxBytes`, the
    // source cannot be opened or read, or what was read is not the size the index lists.
    static std::optional<std::vector<uint8_t>> Read(std::string_view name, std::string& error,
                                                    size_t maxBytes = DefaultMaxBytes);
    // True when the index lists the asset.
    static bool Exists(std::string_view name);
    // The names listed under `folder` ("shaders"; empty for all) ending in `extension`, in order.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);
    // What the assets are read from, for messages.
    static std::string Where();

    // Reads from `source` from now on; null goes back to the asset folders.
    static void Use(std::unique_ptr<AssetSource> source);
    // Opens the asset folders again at the next read: after the asset root changed, or a test
    // rewrote an index.
    static void Reopen();
    // Changes whenever the source in force changes, so that what was listed is listed again.
    static uint64_t Generation();
    // The asset folders, in order: the asset root, then the build's assets.
    static std::vector<std::filesystem::path> Folders();

    // The whole of a file that is not an asset (a system font); nothing, with `error` naming it,
    // when it cannot be read.
    static std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& file, std::string& error);
};

} // namespace fig
