#pragma once
// ProgramBinaryFile: one linked GL program as kept in the program cache folder, and its byte layout
// (all numbers little-endian):
//
//   "FIGPROG1"  u64 key  u32 driver length  driver text  u32 binary format  u32 binary length
//   binary bytes  u64 checksum of everything before it
//
// The key names the program's sources and driver (Hash); the driver text is what GL_VENDOR,
// GL_RENDERER and GL_VERSION said when it was stored. Parse refuses anything else: a short or long
// file, another magic, sizes past the limits, a wrong checksum.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fig {

struct ProgramBinaryFile {
    static constexpr size_t MaxDriverLength = 1024;
    static constexpr size_t MaxBinaryLength = 64u << 20;

    uint64_t key = 0;
    std::string driver;
    uint32_t format = 0;
    std::vector<uint8_t> binary;

    // The bytes of a file, or nothing with `error` saying what is wrong with them.
    static std::optional<ProgramBinaryFile> Parse(std::span<const uint8_t> bytes, std::string& error);
    std::vector<uint8_t> Serialize() const;

    // 64-bit FNV-1a, chained through `seed`.
    static uint64_t Hash(std::string_view text, uint64_t seed = 14695981039346656037ull);
    static uint64_t Hash(std::span<const uint8_t> bytes, uint64_t seed = 14695981039346656037ull);
};

} // namespace fig
