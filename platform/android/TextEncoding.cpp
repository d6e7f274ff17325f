/*
 * Converts text between UTF-8 and UTF-16, checks UTF-8 and quotes text for log lines. The three
 * readers of UTF-8 step through their input with one decoder, which hands back a code point, the
 * number of bytes to advance and whether those bytes were well formed. The length is at least 1
 * even on failure, so each loop moves forward and ends. Conversion appends the code point whatever
 * the flag says, while checking and quoting look at the flag. No state is kept between calls.
 */
#include "platform/android/TextEncoding.h"

namespace fig {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// The defaults are the failure result: returning {} means U+FFFD, one byte consumed, not valid.
// The flag is needed because a well-formed U+FFFD in the text has the same code point.
struct Decoded {
    char32_t codePoint = Replacement;
    size_t length = 1;
    bool valid = false;
};

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// What a lead byte announces: the sequence length (0 for a byte that cannot start one), the value
// bits it carries and the smallest code point that needs this length (anything below is overlong).
struct Lead {
    size_t length = 0;
    char32_t bits = 0;
    char32_t smallest = 0;
};

Lead ClassifyLead(unsigned char byte) {
    if (byte < 0x80) return {1, byte, 0};
    if ((byte & 0xE0) == 0xC0) return {2, char32_t(byte & 0x1F), 0x80};
    if ((byte & 0xF0) == 0xE0) return {3, char32_t(byte & 0x0F), 0x800};
    if ((byte & 0xF8) == 0xF0) return {4, char32_t(byte & 0x07), 0x10000};
    return {};
}

// The sequence starting at `at`. An ill-formed one counts as its first byte only, so decoding resumes
// at the next byte.
Decoded DecodeUtf8(std::string_view text, size_t at) {
    const Lead lead = ClassifyLead(static_cast<unsigned char>(text[at]));
    // The length is tested before any continuation byte is read, so a sequence cut off by the end
    // of the text is never read past it. Callers pass `at` below the size, so the subtraction
    // cannot wrap.
    if (lead.length == 0 || text.size() - at < lead.length) return {};
    char32_t value = lead.bits;
    for (size_t i = 1; i < lead.length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte)) return {};
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        value = (value << 6) | (byte & 0x3F);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    // C0 80 would decode to 0, below the 0x80 that two bytes need, and is refused here.
    if (value < lead.smallest || value > 0x10FFFF || surrogate) return {};
    return {value, lead.length, true};
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

void AppendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out += char16_t(c);
        return;
    }
    // U+1F600 leaves 0xF600, whose upper ten bits 0x3D and lower ten bits 0x200 give D83D DE00.
    c -= 0x10000;
    out += char16_t(0xD800 | (c >> 10));
    out += char16_t(0xDC00 | (c & 0x3FF));
}

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void AppendEscapedByte(std::string& out, unsigned char byte) {
    static constexpr char Hex[] = "0123456789abcdef";
    out += "\\x";
    out += Hex[byte >> 4];
    out += Hex[byte & 0xF];
}

} // namespace

std::string Utf8FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            const char32_t high = unit - 0xD800, low = text[i + 1] - 0xDC00;
            AppendUtf8(out, 0x10000 + ((high << 10) | low));
            ++i;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            AppendUtf8(out, Replacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

std::u16string Utf16FromUtf8(std::string_view text) {
    std::u16string out;
    // One reservation is enough: four bytes make at most two units, and shorter or ill-formed
    // sequences make one.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const Decoded d = DecodeUtf8(text, i);
        AppendUtf16(out, d.codePoint);
        i += d.length;
    }
    return out;
}

bool IsValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const Decoded d = DecodeUtf8(text, i);
        if (!d.valid) return false;
        i += d.length;
    }
    return true;
}

std::string QuotedForLog(std::string_view text, size_t maxBytes) {
    std::string out = "\"";
    size_t i = 0;
    // The limit counts bytes read, not written. A sequence that starts before it is copied whole,
    // so a four-byte one starting at byte 79 of a limit of 80 ends at 83.
    while (i < text.size() && i < maxBytes) {
        const Decoded d = DecodeUtf8(text, i);
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!d.valid || byte < 0x20 || byte == 0x7F) {
            AppendEscapedByte(out, byte);
        } else if (byte == '"' || byte == '\\') {
            out += '\\';
            out += char(byte);
        } else {
            out.append(text.substr(i, d.length));
        }
        i += d.length;
    }
    if (i < text.size()) out += "...";
    return out + "\"";
}

} // namespace fig
