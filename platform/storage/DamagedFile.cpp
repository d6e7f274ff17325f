/*
 * Renames a file and its SQLite companions to an unused name in the same directory. A name is
 * picked first and tested together with its companion names, then the main file moves, then the
 * companions that exist. One name serves the whole set, so the pieces still belong together when
 * opened for inspection.
 */
#include "platform/storage/DamagedFile.h"

#include <ctime>
#include <system_error>

#include "platform/core/Format.h"

namespace fig {

namespace {

namespace fs = std::filesystem;

constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

std::string LocalTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool NameIsFree(const fs::path& candidate) {
    std::error_code ignored;
    // The link itself is examined, not its target, so a dangling symbolic link also counts as
    // taken. So does a name whose status can't be read.
    if (fs::symlink_status(candidate, ignored).type() != fs::file_type::not_found) return false;
    for (const char* companion : kCompanions) {
        if (fs::symlink_status(WithSuffix(candidate, companion), ignored).type() != fs::file_type::not_found)
            return false;
    }
    return true;
}

fs::path FreeDamagedName(const fs::path& file) {
    const fs::path base = WithSuffix(file, ".damaged-" + LocalTimeStamp());
    fs::path candidate = base;
    // The number is added to base, not to the last candidate, giving "-2" then "-3" and never
    // "-2-3".
    for (int attempt = 2; !NameIsFree(candidate); ++attempt) candidate = WithSuffix(base, Format("-{0}", attempt));
    return candidate;
}

bool Move(const fs::path& from, const fs::path& to, std::string& error) {
    std::error_code failure;
    fs::rename(from, to, failure);
    if (failure) error = Format("cannot rename {0} to {1}: {2}", from.string(), to.string(), failure.message());
    return !failure;
}

} // namespace

std::optional<fs::path> MoveDamagedFileAside(const fs::path& file, std::string& error) {
    const fs::path aside = FreeDamagedName(file);
    // The main file goes first, so if it can't be renamed the companions stay beside it.
    if (!Move(file, aside, error)) return std::nullopt;
    for (const char* companion : kCompanions) {
        const fs::path from = WithSuffix(file, companion);
        std::error_code ignored;
        // A companion that doesn't exist is normal and no error.
        if (fs::symlink_status(from, ignored).type() == fs::file_type::not_found) continue;
        if (!Move(from, WithSuffix(aside, companion), error)) return std::nullopt;
    }
    return aside;
}

} // namespace fig
