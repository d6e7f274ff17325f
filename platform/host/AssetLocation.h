#pragma once
// AssetLocation: puts in force the assets the program reads. On Android they are the APK's. On a
// desktop `--assets PATH`, else FIGURINE_ASSETS, names either a folder (the asset root, read with
// the build's assets after it) or a zip archive the build packed (every asset, fonts included);
// with neither, the asset folder is searched for (Resources::AssetRoot).
#include <string>

namespace fig {

class AssetLocation {
public:
    // False with `error` naming the path when it is neither a folder nor a file, or the archive
    // or its index cannot be used.
    static bool Apply(const std::string& path, std::string& error);
};

} // namespace fig
