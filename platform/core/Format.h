#pragma once
// Positional text formatting for log lines and messages: "type {0} already registered." with the
// arguments in place of {0}, {1}, ... Each argument is written with operator<< (a null C string as empty
// text). An index without an argument is left as it stands.
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace fig {

namespace detail {
std::string FormatPieces(std::string_view pattern, const std::vector<std::string>& args);

template <class T> std::string ToText(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        if constexpr (std::is_pointer_v<T>) {
            if (value == nullptr) return {};
        }
        return std::string(std::string_view(value));
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}
} // namespace detail

template <class... Args> std::string Format(std::string_view pattern, const Args&... args) {
    return detail::FormatPieces(pattern, {detail::ToText(args)...});
}

} // namespace fig
