// Fuzzes the number reader: whatever it accepts writes back to text that reads as the same bits,
// and every answer (length, refusal, value) agrees with std::from_chars where the C++ library has it.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/core/NumberText.h"

namespace {

// Compares bytes, not values: -0 and 0 differ here, while a NaN matches an identical NaN.
template <class T> bool SameBits(T a, T b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

template <class T> void Check(std::string_view text, fig::NumberSyntax syntax) {
    const fig::ParsedNumber<T> whole = fig::ParseNumber<T>(text, syntax);
    const fig::ParsedNumber<T> prefix = fig::ParseNumberPrefix<T>(text, syntax);
    // A prefix read stops where the number ends, so trailing characters are no error for it: "12x"
    // read as an int has length 2.
    if (prefix.length > text.size() || prefix.error == fig::NumberTextError::TrailingCharacters) std::abort();
    if (whole && (prefix.length != text.size() || !SameBits(whole.value, prefix.value))) std::abort();
    if (!whole) return;
    if constexpr (std::is_floating_point_v<T>) {
        // A NaN's sign and payload need not survive as text, so only the two reads above are
        // compared.
        if (std::isnan(whole.value)) return;
        const fig::ParsedNumber<T> again = fig::ParseNumber<T>(fig::FormatNumber(whole.value), syntax);
        if (!again || !SameBits(again.value, whole.value)) std::abort();
    } else {
        // to_string writes digits with at most a leading minus, so the default syntax must read
        // them.
        const fig::ParsedNumber<T> again = fig::ParseNumber<T>(std::to_string(whole.value));
        if (!again || again.value != whole.value) std::abort();
    }
}

// The reader's prefix answer against std::from_chars on the same text.
template <class T> void Compare(std::string_view text) {
    T expected{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), expected);
    // Follows the grammar of from_chars, which reads inf and nan but refuses a leading plus.
    const fig::ParsedNumber<T> got = fig::ParseNumberPrefix<T>(text, {.nonFinite = true});
    if (ec == std::errc::invalid_argument) {
        if (got.error != fig::NumberTextError::NotANumber) std::abort();
        return;
    }
    // from_chars sets end past the whole number even when it is out of range, so for a double
    // 1e999 must still give length 5.
    if (got.length != size_t(end - text.data())) std::abort();
    const bool outOfRange = ec == std::errc::result_out_of_range;
    if (outOfRange != (got.error == fig::NumberTextError::OutOfRange)) std::abort();
    // Out of range leaves expected at its initial zero, so there is no value to compare. Two NaNs
    // pass whatever their bits; NaN is the one value unequal to itself.
    if (!outOfRange && !(expected != expected && got.value != got.value) && !SameBits(expected, got.value)) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const fig::NumberSyntax syntax : {fig::NumberSyntax{}, fig::NumberSyntax{.leadingPlus = true, .nonFinite = true}}) {
        Check<float>(text, syntax);
        Check<double>(text, syntax);
        Check<int>(text, syntax);
        Check<long long>(text, syntax);
        Check<unsigned long long>(text, syntax);
    }
    Compare<float>(text);
    Compare<double>(text);
    Compare<long long>(text);
    return 0;
}
