#pragma once
// Text crossing the host boundary: Java strings are UTF-16, the engine's are UTF-8, and what the host
// sends is outside input. Conversions never fail: every ill-formed sequence (a lone surrogate, a
// stray or truncated UTF-8 byte, an overlong form, a code point above U+10FFFF) becomes U+FFFD.
#include <cstddef>
#include <string>
#include <string_view>

namespace fig {

std::string Utf8FromUtf16(std::u16string_view text);
std::u16string Utf16FromUtf8(std::string_view text);

// Well-formed UTF-8 as RFC 3629 defines it (no surrogates, no overlong forms, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view text);

// The text in double quotes for a log line: control bytes, quotes, backslashes and bytes of ill-formed
// UTF-8 written as escapes, and anything past `maxBytes` cut off with "...".
std::string QuotedForLog(std::string_view text, size_t maxBytes = 80);

} // namespace fig
