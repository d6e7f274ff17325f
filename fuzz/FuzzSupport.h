#pragma once
// Small pieces the fuzz targets share: a check that stops the run, and a scratch folder for targets
// whose reader takes a file.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fig::fuzz {

inline void Require(bool condition) {
    if (!condition) __builtin_trap();
}

// A fresh folder under the temporary folder (TMPDIR), removed when the process exits.
inline const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "figurine-fuzz-XXXXXX").string();
        Require(mkdtemp(pattern.data()) != nullptr);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(ScratchFolder(), ignored);
        });
        return std::filesystem::path(pattern);
    }();
    return folder;
}

inline void WriteFile(const std::filesystem::path& file, const uint8_t* data, size_t size) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

} // namespace fig::fuzz
