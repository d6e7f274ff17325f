/*
 * Turns a program record into bytes and back, refusing damaged input with a reason. Serialize
 * appends the fields in order and ends with a hash of all bytes so far; Parse takes them in the
 * same order through Reader and compares that hash, so a change to one needs the same change in
 * the other. Hash also makes the cache's keys, so changing it orphans the files already stored.
 */
#include "platform/render/ProgramBinaryFile.h"

#include <cstring>

namespace fig {

namespace {

constexpr char kMagic[8] = {'F', 'I', 'G', 'P', 'R', 'O', 'G', '1'};

// Grows then copies: GCC 12 at -O3 warns falsely about an insert of a byte range here.
void PutBytes(std::vector<uint8_t>& out, const void* data, size_t size) {
    // An empty vector may hand over a null pointer, which memcpy must not get even for zero bytes.
    if (size == 0) return;
    const size_t at = out.size();
    out.resize(at + size);
    std::memcpy(out.data() + at, data, size);
}

template <class T> void PutNumber(std::vector<uint8_t>& out, T value) {
    // Shifting makes the order independent of the machine: a 32-bit 0x0102 is written as 02 01 00
    // 00.
    for (size_t i = 0; i < sizeof(T); ++i) out.push_back(uint8_t(uint64_t(value) >> (8 * i)));
}

// Reads the file front to back; every read fails once the bytes run out.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}

    template <class T> bool Number(T& value) {
        // A failed read leaves both the value and the position unchanged, so m_at never passes the
        // end and Left cannot wrap.
        if (Left() < sizeof(T)) return false;
        uint64_t v = 0;
        for (size_t i = 0; i < sizeof(T); ++i) v |= uint64_t(m_bytes[m_at + i]) << (8 * i);
        value = T(v);
        m_at += sizeof(T);
        return true;
    }
    bool Bytes(size_t size, std::span<const uint8_t>& out) {
        // Compared with what is left instead of adding size to m_at, which could overflow. The
        // result is a view into the input, not a copy.
        if (Left() < size) return false;
        out = m_bytes.subspan(m_at, size);
        m_at += size;
        return true;
    }
    size_t Offset() const { return m_at; }
    size_t Left() const { return m_bytes.size() - m_at; }

private:
    std::span<const uint8_t> m_bytes;
    size_t m_at = 0;
};

std::optional<ProgramBinaryFile> Refuse(std::string& error, std::string message) {
    error = std::move(message);
    return std::nullopt;
}

} // namespace

uint64_t ProgramBinaryFile::Hash(std::span<const uint8_t> bytes, uint64_t seed) {
    uint64_t hash = seed;
    // The product wraps modulo 2^64. Since the state is just the hash, hashing "b" with the hash
    // of "a" as seed equals hashing "ab", and empty input returns the seed.
    for (const uint8_t b : bytes) hash = (hash ^ b) * 1099511628211ull;
    return hash;
}

uint64_t ProgramBinaryFile::Hash(std::string_view text, uint64_t seed) {
    return Hash(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), seed);
}

std::vector<uint8_t> ProgramBinaryFile::Serialize() const {
    std::vector<uint8_t> out;
    PutBytes(out, kMagic, sizeof kMagic);
    PutNumber(out, key);
    PutNumber(out, uint32_t(driver.size()));
    PutBytes(out, driver.data(), driver.size());
    PutNumber(out, format);
    PutNumber(out, uint32_t(binary.size()));
    PutBytes(out, binary.data(), binary.size());
    // The hash is computed before PutNumber appends, so it covers everything but itself.
    PutNumber(out, Hash(out));
    return out;
}

std::optional<ProgramBinaryFile> ProgramBinaryFile::Parse(std::span<const uint8_t> bytes, std::string& error) {
    Reader in(bytes);
    std::span<const uint8_t> magic, driver, binary;
    if (!in.Bytes(sizeof kMagic, magic) || std::memcmp(magic.data(), kMagic, sizeof kMagic) != 0)
        return Refuse(error, "not a program cache file (no FIGPROG1 header)");
    ProgramBinaryFile file;
    uint32_t driverLength = 0, binaryLength = 0;
    if (!in.Number(file.key) || !in.Number(driverLength)) return Refuse(error, "the file ends inside its header");
    // Lengths come from the file, so each is held to its limit before it is used.
    if (driverLength > MaxDriverLength)
        return Refuse(error, "driver name length " + std::to_string(driverLength) + " is over " +
                                 std::to_string(MaxDriverLength));
    if (!in.Bytes(driverLength, driver) || !in.Number(file.format) || !in.Number(binaryLength))
        return Refuse(error, "the file ends inside its header");
    if (binaryLength > MaxBinaryLength)
        return Refuse(error, "binary length " + std::to_string(binaryLength) + " is over " +
                                 std::to_string(MaxBinaryLength));
    if (!in.Bytes(binaryLength, binary))
        return Refuse(error, "the binary is cut short (" + std::to_string(in.Left()) + " of " +
                                 std::to_string(binaryLength) + " bytes)");
    // Taken before the checksum is read, while Offset still marks the end of the hashed part. With
    // 10 bytes of driver text and a 100-byte binary that is 138 of 146 bytes.
    const uint64_t expected = Hash(bytes.first(in.Offset()));
    uint64_t checksum = 0;
    if (!in.Number(checksum)) return Refuse(error, "the checksum is missing");
    if (in.Left() != 0) return Refuse(error, std::to_string(in.Left()) + " bytes follow the checksum");
    if (checksum != expected) return Refuse(error, "the checksum does not match the contents");
    // The spans point into the caller's bytes, so the contents are copied out, and only once every
    // check has passed.
    file.driver.assign(driver.begin(), driver.end());
    file.binary.assign(binary.begin(), binary.end());
    return file;
}

} // namespace fig
