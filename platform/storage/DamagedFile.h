#pragma once
// Moving a damaged database out of the way while keeping it for inspection: "<file>" becomes
// "<file>.damaged-<local time>" (with "-2", "-3", ... when that name is taken), and its -wal, -shm
// and -journal files follow under the same new name. A leftover log must never meet a fresh file of
// the old name: SQLite would replay it into that file.
#include <filesystem>
#include <optional>
#include <string>

namespace fig {

// Returns the new name of the file, or nothing with `error` set when it could not be moved.
std::optional<std::filesystem::path> MoveDamagedFileAside(const std::filesystem::path& file, std::string& error);

} // namespace fig
