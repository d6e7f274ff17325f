// Clips: decoded and converted to the mixer's float stereo; loaded by name; bad files refused.
#include "tests/support/TestAssets.h"
#include "platform/audio/AudioClip.h"

#include "platform/core/Resources.h"
#include "tests/platform/audio/WavBytes.h"
#include "tests/platform/core/EngineFixture.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fig {
namespace {

namespace fs = std::filesystem;
using test::WavLayout;

// Reports a failed decode with EXPECT, since a gtest ASSERT cannot be used in a function that
// returns a value. The returned pointer may therefore be null, and callers assert on it before
// using it.
std::unique_ptr<AudioClip> Decoded(const WavLayout& layout) {
    std::string error;
    std::unique_ptr<AudioClip> clip = AudioClip::Decode(test::Wav(layout), error);
    EXPECT_TRUE(clip) << error;
    return clip;
}

TEST(AudioClip, KeepsTheFileFormatAndLength) {
    struct Case {
        WavLayout layout;
        float length;
    };
    // The expected length is frames divided by frequency: 4000 / 8000 = 0.5 s, 2205 / 22050 = 0.1
    // s and 48000 / 48000 = 1 s.
    const Case cases[] = {
        {{.channels = 1, .frequency = 8000, .bitsPerSample = 8, .frames = 4000}, 0.5f},
        {{.channels = 2, .frequency = 22050, .bitsPerSample = 16, .frames = 2205}, 0.1f},
        {{.channels = 2, .frequency = 48000, .bitsPerSample = 16, .frames = 48000}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout.frequency);
        const std::unique_ptr<AudioClip> clip = Decoded(c.layout);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->Channels(), c.layout.channels);
        EXPECT_EQ(clip->Frequency(), int(c.layout.frequency));
        EXPECT_FLOAT_EQ(clip->Length(), c.length);
        // Converted: stereo at the mixer's rate, as long as the original within a few frames.
        const size_t expected = size_t(std::lround(c.length * AudioMixer::Frequency)) * AudioMixer::Channels;
        ASSERT_TRUE(clip->MixerSamples());
        // The size counts single floats, two to a frame, so a tolerance of 64 allows 32 stereo
        // frames of difference after resampling.
        EXPECT_NEAR(double(clip->MixerSamples()->size()), double(expected), 64.0);
    }
}

TEST(AudioClip, ConvertsSampleValues) {
    struct Case {
        WavLayout layout;
        float value;
    };
    // The fill byte repeats, so a 16-bit sample filled with 0x40 reads 0x4040 = 16448, about
    // 0.502, and one filled with 0xC0 reads 0xC0C0, which is -16192 when signed, about -0.494.
    // Samples of 8 bits are unsigned around 128, so 0x80 is silence and 0x00 is the lowest value,
    // -1.
    const Case cases[] = {
        {{.channels = 1, .frequency = 48000, .frames = 480, .fill = 0x40}, 16448 / 32768.0f},
        {{.channels = 2, .frequency = 48000, .frames = 480, .fill = 0xC0}, -16192 / 32768.0f},
        {{.channels = 1, .frequency = 48000, .bitsPerSample = 8, .frames = 480, .fill = 0x80}, 0.0f},
        {{.channels = 1, .frequency = 48000, .bitsPerSample = 8, .frames = 480, .fill = 0x00}, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layout.bitsPerSample << " bit fill " << int(c.layout.fill));
        const std::unique_ptr<AudioClip> clip = Decoded(c.layout);
        ASSERT_TRUE(clip);
        const AudioSamples& samples = *clip->MixerSamples();
        // These clips are already at 48000 Hz, so 480 frames give exactly 480 * 2 floats. The
        // assertion also guards the indexing below, where 480 and 481 are the left and right
        // values of frame 240.
        ASSERT_EQ(samples.size(), 960u);
        // Both channels of a mono clip carry it; the middle is away from any filter edge.
        EXPECT_NEAR(samples[480], c.value, 0.01f);
        EXPECT_NEAR(samples[481], c.value, 0.01f);
    }
}

TEST(AudioClip, DecodeRefusesBadBytes) {
    std::string error;
    // Zero channels also leave the data chunk empty, so the exact message shows that the channel
    // count is reported ahead of the missing samples.
    EXPECT_FALSE(AudioClip::Decode(test::Wav({.channels = 0}), error));
    EXPECT_EQ(error, "no channels");
}

// Gives each test an asset root of its own under the temporary directory. Write puts a file there
// and indexes it again, after which Resources can load it by name.
class AudioClipResources : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        m_root = fs::temp_directory_path() / ("fig_audio_" + std::to_string(getpid()));
        fs::create_directories(m_root / "resources");
        Resources::SetAssetRoot(m_root);
    }
    void TearDown() override {
        // Undoes SetUp in reverse: loaded clips go first, then the root returns to its default,
        // and only then is the folder deleted.
        Resources::UnloadAll();
        Resources::SetAssetRoot({});
        fs::remove_all(m_root);
        EngineTest::TearDown();
    }
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file. IndexAssets on the next line therefore sees its full size.
        std::ofstream(m_root / "resources" / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        test::IndexAssets(m_root);
    }

    fs::path m_root;
};

TEST_F(AudioClipResources, LoadsByName) {
    Write("Beep.wav", test::Wav({.channels = 2, .frequency = 44100, .frames = 441}));
    // The name has neither the folder nor the extension; the file is resources/Beep.wav. Its
    // length is 441 / 44100 = 0.01 s.
    const Ref<AudioClip> clip = Resources::Load<AudioClip>("Beep");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "Beep");
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_FLOAT_EQ(clip->Length(), 0.01f);
}

TEST_F(AudioClipResources, BadFilesLogAnErrorNamingThem) {
    std::vector<uint8_t> cut = test::Wav({});
    // The default file has 44 header bytes and 200 sample bytes. Keeping 50 leaves the headers
    // whole but only 6 bytes of samples, fewer than the sizes in them promise.
    cut.resize(50);
    Write("Cut.wav", cut);
    Write("Noise.wav", std::vector<uint8_t>(300, 0xAB));
    for (const char* name : {"Cut", "Noise"}) {
        SCOPED_TRACE(name);
        m_log.clear();
        EXPECT_FALSE(Resources::Load<AudioClip>(name));
        EXPECT_TRUE(Logged(LogType::Error, "resources/" + std::string(name) + ".wav: "));
    }
}

TEST(AudioClipAsset, TheClickSoundIsASmallShortClip) {
    // This test has no fixture, so it selects the default asset root itself and unloads the clip
    // itself at the end.
    Resources::SetAssetRoot({});
    const fs::path file = Resources::AssetRoot() / "resources" / "Click.wav";
    ASSERT_TRUE(fs::exists(file)) << file;
    EXPECT_LT(fs::file_size(file), 20u * 1024u);
    const Ref<AudioClip> click = Resources::Load<AudioClip>("Click");
    ASSERT_TRUE(click);
    EXPECT_GT(click->Length(), 0.01f);
    EXPECT_LT(click->Length(), 0.5f);
    Resources::UnloadAll();
}

} // namespace
} // namespace fig
