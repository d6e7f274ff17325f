// WAV decoding: supported layouts read exactly; broken or unsupported headers refused with a reason.
#include "platform/audio/WavDecoder.h"

#include "tests/platform/audio/WavBytes.h"

#include <functional>
#include <gtest/gtest.h>

namespace fig {
namespace {

using test::WavLayout;

TEST(WavDecoder, ReadsSupportedLayouts) {
    // The first case has 7 sample bytes, an odd number, so its data chunk carries a pad byte that
    // must not turn up among the samples.
    const WavLayout cases[] = {
        {.channels = 1, .frequency = 8000, .bitsPerSample = 8, .frames = 7},
        {.channels = 2, .frequency = 22050, .bitsPerSample = 8, .frames = 100},
        {.channels = 1, .frequency = 44100, .bitsPerSample = 16, .frames = 33},
        {.channels = 2, .frequency = 48000, .bitsPerSample = 16, .frames = 1000},
        {.channels = 2, .frequency = 96000, .bitsPerSample = 16, .frames = 1},
    };
    for (const WavLayout& layout : cases) {
        SCOPED_TRACE(testing::Message() << layout.channels << " ch, " << layout.bitsPerSample << " bit, "
                                        << layout.frequency << " Hz");
        std::string error;
        const std::optional<WavPcm> pcm = WavDecoder::Decode(test::Wav(layout), error);
        ASSERT_TRUE(pcm) << error;
        EXPECT_EQ(pcm->channels, layout.channels);
        EXPECT_EQ(pcm->frequency, int(layout.frequency));
        EXPECT_EQ(pcm->bitsPerSample, layout.bitsPerSample);
        EXPECT_EQ(pcm->FrameCount(), int(layout.frames));
        // The decoder returns the bytes as stored, without conversion, so they can be compared
        // directly with what went into the file.
        EXPECT_EQ(pcm->samples, test::DataBody(layout));
    }
}

TEST(WavDecoder, SkipsOtherChunksAndPadding) {
    const WavLayout layout{.channels = 1, .bitsPerSample = 8, .frames = 5, .fill = 0x90};
    std::vector<uint8_t> chunks;
    test::PutChunk(chunks, "LIST", {1, 2, 3}); // odd size: one pad byte follows
    test::PutChunk(chunks, "fmt ", test::FormatBody(layout));
    test::PutChunk(chunks, "data", test::DataBody(layout)); // odd size, last chunk
    std::vector<uint8_t> wav = test::Riff(chunks);
    wav.pop_back(); // without its pad byte
    // Riff counted the removed pad byte, so the size has to be written again. The file is now 61
    // bytes long and the field must say 53; the old 54 would reach one byte past the end.
    test::PatchU32(wav, test::RiffSizeAt, uint32_t(wav.size() - 8));
    std::string error;
    const std::optional<WavPcm> pcm = WavDecoder::Decode(wav, error);
    ASSERT_TRUE(pcm) << error;
    EXPECT_EQ(pcm->samples, std::vector<uint8_t>(5, 0x90));
}

TEST(WavDecoder, ReadsExtensiblePcm) {
    const WavLayout layout{.channels = 2, .frames = 10};
    std::vector<uint8_t> format = test::FormatBody(layout);
    // Low byte first, this reads 0xFFFE, the tag of the extensible format, in which the sub-format
    // further on names the real coding.
    format[0] = 0xFE, format[1] = 0xFF;
    // Counts the bytes that follow it: 2 of valid bits, 4 of channel mask and 16 of GUID. The
    // format body grows from 16 to 40 bytes.
    test::PutU16(format, 22);                      // extension size
    test::PutU16(format, 16);                      // valid bits
    test::PutU32(format, 3);                       // channel mask
    test::PutU16(format, 1);                       // sub-format: PCM ...
    // These bytes are filler and not the standard PCM GUID, so the test also fixes that the first
    // two bytes are enough to recognise PCM.
    format.insert(format.end(), 14, uint8_t(0x11)); // ... rest of the GUID
    std::vector<uint8_t> chunks;
    test::PutChunk(chunks, "fmt ", format);
    test::PutChunk(chunks, "data", test::DataBody(layout));
    std::string error;
    const std::optional<WavPcm> pcm = WavDecoder::Decode(test::Riff(chunks), error);
    ASSERT_TRUE(pcm) << error;
    EXPECT_EQ(pcm->channels, 2);
    EXPECT_EQ(pcm->FrameCount(), 10);
}

TEST(WavDecoder, DropsAPartialLastFrame) {
    const WavLayout layout{.channels = 2, .bitsPerSample = 16, .frames = 3};
    std::vector<uint8_t> data = test::DataBody(layout);
    // A frame is 4 bytes here, so the chunk holds 12 + 3 = 15. The decoder must keep 15 / 4 = 3
    // whole frames and cut the samples back to 12 bytes.
    data.resize(data.size() + 3); // three bytes of a fourth frame
    std::vector<uint8_t> chunks;
    test::PutChunk(chunks, "fmt ", test::FormatBody(layout));
    test::PutChunk(chunks, "data", data);
    std::string error;
    const std::optional<WavPcm> pcm = WavDecoder::Decode(test::Riff(chunks), error);
    ASSERT_TRUE(pcm) << error;
    EXPECT_EQ(pcm->FrameCount(), 3);
    EXPECT_EQ(pcm->samples.size(), 12u);
}

// One refused file: make builds its bytes when the case runs, and reason is a fragment that the
// error has to contain.
struct BadCase {
    const char* name;
    std::function<std::vector<uint8_t>()> make;
    const char* reason;
};

// Makes a complete file and falsifies one 32-bit field, so the header disagrees with a length that
// has not changed.
std::vector<uint8_t> Patched(WavLayout layout, size_t at, uint32_t value) {
    std::vector<uint8_t> wav = test::Wav(layout);
    test::PatchU32(wav, at, value);
    return wav;
}

// Cuts the default 244-byte file without correcting its sizes. Keeping 12 bytes leaves just the
// RIFF header, 30 ends inside the format body, and 100 leaves 56 of the 200 sample bytes.
std::vector<uint8_t> Truncated(size_t keep) {
    std::vector<uint8_t> wav = test::Wav({});
    wav.resize(keep);
    return wav;
}

// The file is well formed apart from the chunks it lacks, so the error has to be about the absent
// one.
std::vector<uint8_t> OnlyChunk(const char* tag, const std::vector<uint8_t>& body) {
    std::vector<uint8_t> chunks;
    test::PutChunk(chunks, tag, body);
    return test::Riff(chunks);
}

// Both chunks are intact and only their order is wrong: the samples arrive before anything says
// how to read them.
std::vector<uint8_t> DataFirst() {
    const WavLayout layout;
    std::vector<uint8_t> chunks;
    test::PutChunk(chunks, "data", test::DataBody(layout));
    test::PutChunk(chunks, "fmt ", test::FormatBody(layout));
    return test::Riff(chunks);
}

std::vector<uint8_t> ShortFormat() {
    std::vector<uint8_t> format = test::FormatBody({});
    // Drops the last field, the bits per sample. PutChunk then records the size as 14, so the
    // chunk is consistent with the file and fails only for being too short.
    format.resize(14);
    std::vector<uint8_t> chunks;
    test::PutChunk(chunks, "fmt ", format);
    test::PutChunk(chunks, "data", test::DataBody({}));
    return test::Riff(chunks);
}

std::vector<uint8_t> WrongBlockAlign() {
    std::vector<uint8_t> wav = test::Wav({.channels = 2});
    // The format body starts at byte 20 and the block align lies 12 bytes into it. The high byte
    // at 33 is already 0, so changing this one is enough.
    wav[32] = 3; // block align: 3 instead of 4
    return wav;
}

TEST(WavDecoder, RefusesBrokenFiles) {
    // Several values sit at an edge. A RIFF size of 3 cannot even cover the 4 bytes of "WAVE", and
    // a data size of 201 is one more than the file holds. With 0xFFFFFFF0, adding the data offset
    // of 44 in 32 bits would wrap round to 28 and seem to fit. A rate of 4000000000 is beyond a
    // 32-bit int. The float case also has an unusual sample width, but the error must name the
    // coding.
    const BadCase cases[] = {
        {"empty", [] { return std::vector<uint8_t>{}; }, "not a RIFF/WAVE"},
        {"not RIFF", [] { return std::vector<uint8_t>(64, 'x'); }, "not a RIFF/WAVE"},
        {"header only", [] { return Truncated(12); }, "truncated"},
        {"cut in the samples", [] { return Truncated(100); }, "truncated"},
        {"cut in the format", [] { return Truncated(30); }, "truncated"},
        {"RIFF size too small", [] { return Patched({}, test::RiffSizeAt, 3); }, "truncated"},
        {"RIFF size huge", [] { return Patched({}, test::RiffSizeAt, 0xFFFFFFFFu); }, "truncated"},
        {"data size past the end", [] { return Patched({}, test::DataSizeAt, 201); }, "larger than the file"},
        {"data size huge", [] { return Patched({}, test::DataSizeAt, 0xFFFFFFF0u); }, "larger than the file"},
        {"format size past the end", [] { return Patched({}, test::FormatSizeAt, 0x7FFFFFFFu); },
         "larger than the file"},
        {"format chunk too short", ShortFormat, "format chunk too short"},
        {"zero channels", [] { return test::Wav({.channels = 0}); }, "no channels"},
        {"three channels", [] { return test::Wav({.channels = 3}); }, "3 channels"},
        {"24-bit", [] { return test::Wav({.bitsPerSample = 24}); }, "24-bit"},
        {"zero bits", [] { return test::Wav({.bitsPerSample = 0}); }, "0-bit"},
        {"float samples", [] { return test::Wav({.format = 3, .bitsPerSample = 32}); }, "not PCM"},
        {"rate zero", [] { return test::Wav({.frequency = 0}); }, "sample rate 0"},
        {"rate huge", [] { return test::Wav({.frequency = 4000000000u}); }, "out of range"},
        {"block size wrong", WrongBlockAlign, "block size"},
        {"no samples", [] { return test::Wav({.frames = 0}); }, "no samples"},
        {"no data chunk", [] { return OnlyChunk("fmt ", test::FormatBody({})); }, "no data chunk"},
        {"no format chunk", [] { return OnlyChunk("LIST", {1, 2}); }, "no format chunk"},
        {"data before format", DataFirst, "data chunk before the format"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new string for each case, so a reason left by an earlier one cannot satisfy the search
        // below.
        std::string error;
        EXPECT_FALSE(WavDecoder::Decode(c.make(), error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(WavDecoder, RefusesDataAboveTheLimit) {
    // A default frame is 2 bytes, so this is the smallest frame count whose data exceeds the
    // limit. The samples are really there and the sizes agree with them, which leaves the limit as
    // the only ground for refusal.
    const uint32_t frames = WavDecoder::MaxDataBytes / 2 + 1;
    std::string error;
    EXPECT_FALSE(WavDecoder::Decode(test::Wav({.frames = frames}), error));
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
}

} // namespace
} // namespace fig
