// pack_assets ARCHIVE FOLDER...: packs the assets of the folders, each checked against its index
// (assets.index), into one zip archive whose assets.index lists them all. An asset in an earlier
// folder hides one of the same name in a later folder, as the app reads them. Entries are stored
// in name order with fixed times, so the same assets give the same archive.
#include "platform/core/AssetIndex.h"
#include "platform/core/FolderAssetSource.h"

#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using fig::AssetIndex;

int Fail(const std::string& message) {
    std::fprintf(stderr, "pack_assets: %s\n", message.c_str());
    return 1;
}

struct Folder {
    fs::path path;
    AssetIndex index;
};

// Adds one entry from `source` (a length of 0 for a file source means all of it), with a fixed time.
bool Add(zip_t* archive, const std::string& name, zip_source_t* source) {
    if (!source) return false;
    const zip_int64_t at = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (at < 0) {
        zip_source_free(source);
        return false;
    }
    return zip_file_set_mtime(archive, zip_uint64_t(at), 0, 0) == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Fail("usage: pack_assets ARCHIVE FOLDER...");
    std::vector<Folder> folders;
    AssetIndex merged;
    for (int i = 2; i < argc; ++i) {
        std::string error;
        std::optional<AssetIndex> index = fig::FolderAssetSource::OpenIndex(argv[i], error);
        if (!index) return Fail(error);
        merged.Merge(*index);
        folders.push_back({argv[i], std::move(*index)});
    }
    const fs::path archivePath = argv[1];
    const fs::path temporary = fs::path(archivePath).concat(".packing");
    int code = 0;
    zip_t* archive = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) return Fail("cannot create " + temporary.string());

    const std::string indexText = merged.Write();
    bool ok = Add(archive, std::string(AssetIndex::FileName),
                  zip_source_buffer(archive, indexText.data(), indexText.size(), 0));
    for (const AssetIndex::Entry& entry : merged.Entries()) {
        if (!ok) break;
        for (const Folder& folder : folders) {
            if (!folder.index.Find(entry.name)) continue;
            const fs::path file = folder.path / fs::path(entry.name);
            ok = Add(archive, entry.name, zip_source_file(archive, file.c_str(), 0, 0));
            if (!ok) std::fprintf(stderr, "pack_assets: cannot pack %s\n", file.string().c_str());
            break;
        }
    }
    if (!ok || zip_close(archive) != 0) {
        const std::string why = zip_strerror(archive);
        zip_discard(archive);
        std::error_code ec;
        fs::remove(temporary, ec);
        return Fail("cannot write " + archivePath.string() + ": " + why);
    }
    std::error_code ec;
    fs::rename(temporary, archivePath, ec);
    if (ec) return Fail("cannot write " + archivePath.string() + ": " + ec.message());
    return 0;
}
