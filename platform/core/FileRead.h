#pragma once
// ReadRegularFile: the whole content of a regular file of at most `maxBytes` bytes, for readers of
// outside input that must not hang on a pipe or run out of memory on a device such as /dev/zero.
//
//   std::string error;
//   auto text = ReadRegularFile("demo.jsonl", 64 << 20, error);   // error: "demo.jsonl: is a folder"
//
// Folders, devices, pipes and sockets are refused without reading; so is a file that is larger
// than the limit, whether its size says so or its content grows while it is read.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fig {

// The content, or nullopt with `error` naming the path and the reason.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, size_t maxBytes, std::string& error);
// The same as bytes.
std::optional<std::vector<uint8_t>> ReadRegularFileBytes(const std::filesystem::path& path, size_t maxBytes,
                                                         std::string& error);

} // namespace fig
