/*
 * Fills 16 bytes from a random generator seeded once per process, marks version and variant, and
 * writes them as hex with dashes.
 */
#include "app/ads/GuidText.h"

#include <array>
#include <cstdint>
#include <random>

namespace fig {

std::string NewGuidText() {
    static std::mt19937_64 generator{std::random_device{}()};
    std::array<uint8_t, 16> bytes;
    for (size_t i = 0; i < bytes.size(); i += 8) {
        const uint64_t bits = generator();
        for (size_t j = 0; j < 8; ++j) bytes[i + j] = uint8_t(bits >> (8 * j));
    }
    // A byte 0xA7 becomes 0x47: the low half stays random.
    bytes[6] = uint8_t((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = uint8_t((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Dashes before bytes 4, 6, 8 and 10 give the 8-4-4-4-12 grouping.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += Hex[bytes[i] >> 4];
        text += Hex[bytes[i] & 0x0F];
    }
    return text;
}

} // namespace fig
