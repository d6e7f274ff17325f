/*
 * Turns the caller's path or the environment variable into the source that asset reads use. A
 * desktop folder becomes the asset root, while a file, or the package on Android, is opened as an
 * AssetSource and passes through UseSource, which installs it if it reports no error.
 */
#include "platform/host/AssetLocation.h"

#include "platform/core/AssetReader.h"
#include "platform/core/Resources.h"

#ifdef __ANDROID__
#include "platform/host/SdlAssetSource.h"
#else
#include "platform/host/ZipAssetSource.h"
#endif

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

namespace fig {

namespace fs = std::filesystem;

namespace {

// A source that cannot be opened is not put in force: the caller reports it and stops.
bool UseSource(std::unique_ptr<AssetSource> source, std::string& error) {
    if (!source->Error().empty()) {
        error = source->Error();
        return false;
    }
    AssetReader::Use(std::move(source));
    return true;
}

} // namespace

#ifdef __ANDROID__
bool AssetLocation::Apply(const std::string&, std::string& error) {
    return UseSource(std::make_unique<SdlAssetSource>(), error);
}
#else
bool AssetLocation::Apply(const std::string& path, std::string& error) {
    const char* environment = std::getenv("FIGURINE_ASSETS");
    // getenv returns null for an unset variable, and a std::string must not be built from null.
    const std::string chosen = !path.empty() ? path : environment ? environment : "";
    if (chosen.empty()) return true;
    std::error_code ec;
    // With the error_code overload a missing path does not throw; it fails both tests below and
    // ends in the error message.
    const fs::file_status status = fs::status(chosen, ec);
    if (fs::is_directory(status)) {
        AssetReader::Use(nullptr);
        Resources::SetAssetRoot(chosen);
        return true;
    }
    if (fs::is_regular_file(status)) return UseSource(std::make_unique<ZipAssetSource>(chosen), error);
    error = "the assets '" + chosen + "' are neither a folder nor an archive";
    return false;
}
#endif

} // namespace fig
