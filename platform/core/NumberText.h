#pragma once
// Numbers read from and written as text without the C library's locale: "1.5" is one and a half on
// a device set to any language, and a float or double written here reads back bit for bit.
//
//   ParseNumber<float>("0.1")   // value 0.1f
//   ParseNumber<int>("12px")    // error TrailingCharacters
//   ParseNumber<double>("1e999") // error OutOfRange, value +infinity
//   FormatNumber(0.1f)          // "0.1"
//
// Floating-point reading is correctly rounded (round to nearest, ties to even), the same value and
// the same refusals as std::from_chars, which the C++ library of phones lacks for floating types.
// Integers are decimal with an optional '-' (signed types only). Floating types take an optional
// '-', digits with an optional '.' and an optional exponent ("-.5e-3", "5."). Nothing else: no
// leading space, no hexadecimal, no '+' and no infinities or NaN unless the syntax allows them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fig {

// Why a text is not a number of the asked type.
enum class NumberTextError : uint8_t {
    None,
    NotANumber,         // no number where it starts: "", "-", "--1", "x1", "inf" when not allowed
    OutOfRange,         // a number too large, or not zero but too small, for the type
    TrailingCharacters, // a number followed by more text: "1.5x", "0x10"
};

// What a reader takes beyond plain numbers.
struct NumberSyntax {
    bool leadingPlus = false; // "+1.5"
    bool nonFinite = false;   // "inf", "infinity" and "nan" in any case, signed or not (floating types)
};

template <class T> struct ParsedNumber {
    // The number read. When OutOfRange, floating types hold the rounded value (signed infinity or
    // zero), so that a reader may take underflow as zero; integers hold 0. Otherwise 0.
    T value{};
    NumberTextError error = NumberTextError::NotANumber;
    size_t length = 0; // characters of the text the number takes, sign included

    explicit operator bool() const { return error == NumberTextError::None; }
};

// The whole text as a T. T is one of int, long, long long, their unsigned forms, float or double.
template <class T> ParsedNumber<T> ParseNumber(std::string_view text, NumberSyntax syntax = {});

// The number at the start of the text, leaving the rest to the caller: error is never
// TrailingCharacters, and length says where the number ends.
template <class T> ParsedNumber<T> ParseNumberPrefix(std::string_view text, NumberSyntax syntax = {});

// The shortest text that reads back as the same double ("0.1", "1e-07", "-0"; "inf", "nan").
std::string FormatNumber(double value);

// The shortest text that reads back as the same float both when read as a float and when read as a
// double and then rounded to float, as JSON readers that keep numbers as doubles do. For a few
// floats the shortest text fails the second way (7.038531e-26 reads as its neighbour); those get
// more digits.
std::string FormatNumber(float value);

// The double nearest to FormatNumber(value), for writers that take doubles: it stays "0.1" in a
// JSON file instead of "0.10000000149011612", and reads back as value both ways. Finite values only.
double FloatAsDouble(float value);

} // namespace fig
