/*
 * Fills {0}, {1}, ... in a pattern in one pass from left to right; inserted text is not scanned
 * again, so braces inside an argument stay as they are.
 */
#include "platform/core/Format.h"

namespace fig::detail {

std::string FormatPieces(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            size_t close = pattern.find('}', i + 1);
            if (close != std::string_view::npos && close > i + 1) {
                size_t index = 0;
                bool digits = true;
                for (size_t k = i + 1; k < close; ++k) {
                    if (pattern[k] < '0' || pattern[k] > '9') { digits = false; break; }
                    // Stops growing once past the last argument, so a long digit run cannot wrap round.
                    if (index <= args.size()) index = index * 10 + size_t(pattern[k] - '0');
                }
                // With one argument, "{0}" is replaced, while "{12}", "{}" and "{x}" fall through
                // and are copied character by character.
                if (digits && index < args.size()) {
                    out += args[index];
                    i = close;
                    continue;
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

} // namespace fig::detail
