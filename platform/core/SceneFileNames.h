#pragma once
// What the scene-file reader, writer and capture share: how names appear in messages and which
// hide flags a file keeps.
#include <cstdint>
#include <string>
#include <string_view>

namespace fig::scenefile {

constexpr uint32_t KnownHideFlags = 63;

// Names and keys longer than this are cut in messages, which then give their length.
constexpr size_t MaxQuoted = 64;

// The text in double quotes, cut after MaxQuoted bytes (never inside a UTF-8 sequence) with "…"
// and the length.
std::string Quoted(std::string_view text);

} // namespace fig::scenefile
