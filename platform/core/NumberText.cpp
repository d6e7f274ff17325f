#include "platform/core/NumberText.h"

#include <fast_float/fast_float.h>

#include <charconv>
#include <cmath>
#include <type_traits>

namespace fig {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Skips a '+' the syntax allows, when a number could follow it (so "+-1" stays refused).
size_t PlusLength(std::string_view text, NumberSyntax syntax) {
    if (!syntax.leadingPlus || text.size() < 2 || text[0] != '+') return 0;
    return text[1] == '-' || text[1] == '+' ? 0 : 1;
}

// Whether the digits before the exponent hold anything but zeros: a number that reads as zero is
// then an underflow, not a zero.
bool HasNonZeroDigit(std::string_view number) {
    for (const char c : number) {
        if (c == 'e' || c == 'E') break;
        if (c >= '1' && c <= '9') return true;
    }
    return false;
}

template <class T> ParsedNumber<T> ParseInteger(std::string_view text, size_t plus) {
    ParsedNumber<T> out;
    const char* first = text.data() + plus;
    const char* last = text.data() + text.size();
    T value{};
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::invalid_argument) return out;
    out.length = size_t(end - text.data());
    if (ec == std::errc::result_out_of_range) {
        out.error = NumberTextError::OutOfRange;
        return out;
    }
    out.value = value;
    out.error = NumberTextError::None;
    return out;
}

template <class T> ParsedNumber<T> ParseFloating(std::string_view text, size_t plus, bool nonFinite) {
    ParsedNumber<T> out;
    const char* first = text.data() + plus;
    const char* last = text.data() + text.size();
    T value{};
    const auto [end, ec] = fast_float::from_chars(first, last, value);
    if (ec != std::errc()) return out;
    const std::string_view number(first, size_t(end - first));
    const char lead = number[number[0] == '-' ? 1 : 0]; // fast_float takes no sign without a number
    const bool word = !IsDigit(lead) && lead != '.';   // "inf", "infinity", "nan"
    if (word && !nonFinite) return out;
    out.value = value;
    out.length = size_t(end - text.data());
    const bool overflow = !word && std::isinf(value);
    const bool underflow = value == 0 && HasNonZeroDigit(number);
    out.error = overflow || underflow ? NumberTextError::OutOfRange : NumberTextError::None;
    return out;
}

// The shortest text of value, or with the given number of significant digits.
template <class T> std::string Text(T value, int digits = 0) {
    char buffer[64];
    const auto result = digits ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits)
                               : std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

bool ReadsBackThroughDouble(const std::string& text, float value) {
    return float(ParseNumber<double>(text).value) == value;
}

} // namespace

template <class T> ParsedNumber<T> ParseNumberPrefix(std::string_view text, NumberSyntax syntax) {
    const size_t plus = PlusLength(text, syntax);
    if constexpr (std::is_floating_point_v<T>) return ParseFloating<T>(text, plus, syntax.nonFinite);
    else return ParseInteger<T>(text, plus);
}

template <class T> ParsedNumber<T> ParseNumber(std::string_view text, NumberSyntax syntax) {
    ParsedNumber<T> out = ParseNumberPrefix<T>(text, syntax);
    if (out.error != NumberTextError::NotANumber && out.length != text.size()) {
        out.value = T{};
        out.error = NumberTextError::TrailingCharacters;
    }
    return out;
}

#define FIG_NUMBER_TEXT_TYPE(T)                                                                        \
    template ParsedNumber<T> ParseNumber<T>(std::string_view, NumberSyntax);                           \
    template ParsedNumber<T> ParseNumberPrefix<T>(std::string_view, NumberSyntax);
FIG_NUMBER_TEXT_TYPE(int)
FIG_NUMBER_TEXT_TYPE(long)
FIG_NUMBER_TEXT_TYPE(long long)
FIG_NUMBER_TEXT_TYPE(unsigned)
FIG_NUMBER_TEXT_TYPE(unsigned long)
FIG_NUMBER_TEXT_TYPE(unsigned long long)
FIG_NUMBER_TEXT_TYPE(float)
FIG_NUMBER_TEXT_TYPE(double)
#undef FIG_NUMBER_TEXT_TYPE

std::string FormatNumber(double value) {
    return Text(value);
}

std::string FormatNumber(float value) {
    std::string text = Text(value);
    if (!std::isfinite(value) || ReadsBackThroughDouble(text, value)) return text;
    // Nine significant digits lie so deep inside the float's rounding interval that the double's
    // own rounding cannot carry them out of it.
    return Text(value, 9);
}

double FloatAsDouble(float value) {
    return ParseNumber<double>(FormatNumber(value)).value;
}

} // namespace fig
