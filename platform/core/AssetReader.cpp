/*
 * Serves assets by name from one source shared by the whole process: the asset folders, opened on
 * first use, or whatever Use() installed. Read, Exists, List, Where and Generation go through
 * Source(), so any of them may be the call that opens the folders. The generation counter rises
 * each time a source is opened, installed or dropped.
 */
#include "platform/core/AssetReader.h"

#include "platform/core/FileRead.h"
#include "platform/core/FolderAssetSource.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace fig {

namespace fs = std::filesystem;

namespace {

struct State {
    std::unique_ptr<AssetSource> source;
    bool chosen = false; // set by Use(): Reopen leaves it alone
    uint64_t generation = 1;
};

State& GetState() {
    static State state;
    return state;
}

// The source in force, opened on first use; a source that cannot be opened says so once.
AssetSource& Source() {
    State& state = GetState();
    if (!state.source) {
        // A source that failed to open is kept along with its error, so later calls skip this
        // block and the failure is not logged again at each read.
        state.source = std::make_unique<FolderAssetSource>(AssetReader::Folders());
        ++state.generation;
        if (!state.source->Error().empty()) Log::Error("Assets cannot be read: {0}", state.source->Error());
    }
    return *state.source;
}

std::string Quoted(std::string_view name) { return "asset '" + std::string(name) + "'"; }

} // namespace

std::vector<fs::path> AssetReader::Folders() {
    std::vector<fs::path> folders{Resources::AssetRoot()};
#ifdef FIGURINE_BUILT_ASSETS
    folders.emplace_back(FIGURINE_BUILT_ASSETS);
#endif
    return folders;
}

std::optional<std::vector<uint8_t>> AssetReader::ReadFile(const fs::path& file, std::string& error) {
    return ReadRegularFileBytes(file, DefaultMaxBytes, error);
}

std::optional<std::vector<uint8_t>> AssetReader::Read(std::string_view name, std::string& error, size_t maxBytes) {
    if (!Resources::IsValidName(name)) {
        error = "'" + std::string(name) + "' is not a valid asset name";
        return std::nullopt;
    }
    AssetSource& source = Source();
    const AssetIndex* index = source.Index();
    if (!index) {
        error = Quoted(name) + " cannot be read: " + source.Error();
        return std::nullopt;
    }
    const AssetIndex::Entry* entry = index->Find(name);
    if (!entry) {
        error = Quoted(name) + " is not in the index of " + source.Where();
        return std::nullopt;
    }
    // The limit is checked against the listed size, before any bytes are fetched, so an oversized
    // asset costs no read. An asset of exactly `maxBytes` passes.
    if (entry->size > maxBytes) {
        error = Quoted(name) + " is " + std::to_string(entry->size) + " bytes, larger than the limit of " +
                std::to_string(maxBytes);
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    std::string why;
    if (!source.Read(*entry, bytes, why)) {
        error = Quoted(name) + " cannot be read from " + source.Where() + ": " + why;
        return std::nullopt;
    }
    // The source leaves this check to its caller. It catches a file changed after its index was
    // written, such as one listed with 2410 bytes that now has 2500.
    if (bytes.size() != entry->size) {
        error = Quoted(name) + " has " + std::to_string(bytes.size()) + " bytes where the index of " + source.Where() +
                " lists " + std::to_string(entry->size) + ": the index is stale, rebuild to refresh it";
        return std::nullopt;
    }
    return bytes;
}

bool AssetReader::Exists(std::string_view name) {
    const AssetIndex* index = Source().Index();
    return index && index->Find(name);
}

std::vector<std::string> AssetReader::List(std::string_view folder, std::string_view extension) {
    const AssetIndex* index = Source().Index();
    return index ? index->List(folder, extension) : std::vector<std::string>{};
}

std::string AssetReader::Where() { return Source().Where(); }

void AssetReader::Use(std::unique_ptr<AssetSource> source) {
    State& state = GetState();
    // Read before the move below, which leaves `source` null. Passing null clears the flag, and
    // the next Source() call opens the folders.
    state.chosen = bool(source);
    state.source = std::move(source);
    ++state.generation;
    if (state.source && !state.source->Error().empty())
        Log::Error("Assets cannot be read: {0}", state.source->Error());
}

// Only drops the folder source; the next Source() call opens a new one, with Folders() asked
// again.
void AssetReader::Reopen() {
    State& state = GetState();
    if (state.chosen) return;
    state.source.reset();
    ++state.generation;
}

// Source() runs first because opening raises the counter. Otherwise a caller could store 3 right
// after Reopen and see 4 after the next read, though nothing had changed for it. On a fresh
// process the counter goes from 1 to 2 here, and 2 is returned.
uint64_t AssetReader::Generation() {
    (void)Source();
    return GetState().generation;
}

} // namespace fig
