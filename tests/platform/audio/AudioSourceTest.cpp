// Sources on the dummy audio driver: sounds play for their length, overlap, stop, and stop when
// their source is switched off.
#include "platform/audio/AudioSource.h"

#include "tests/platform/audio/WavBytes.h"
#include "tests/platform/core/EngineFixture.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace fig {
namespace {

using Clock = std::chrono::steady_clock;

// Gives each test a fresh source on its own scene object. The base SetUp runs before the object is
// created, and m_source is only borrowed: nothing here deletes it.
class AudioSourceTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
    }

    // Makes a mono 16-bit clip of the wanted length: 0.3 s becomes 6615 frames at 22050 Hz. The
    // caller owns the clip and has to keep it for as long as the test uses it.
    static std::unique_ptr<AudioClip> Clip(float seconds) {
        std::string error;
        const uint32_t frames = uint32_t(seconds * 22050);
        auto clip = AudioClip::Decode(test::Wav({.frequency = 22050, .frames = frames}), error);
        EXPECT_TRUE(clip) << error;
        return clip;
    }

    // Seconds until the source falls silent; fails past `limit`.
    double SecondsUntilSilent(double limit = 5.0) const {
        // Polls IsPlaying every 2 ms against a steady clock, so changes to the system time cannot
        // distort the result. The limit keeps a source that never ends from hanging the test run.
        const auto start = Clock::now();
        while (m_source->IsPlaying()) {
            const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
            if (elapsed > limit) {
                // ADD_FAILURE marks the test as failed but carries on, which lets this function
                // still return a value; FAIL would not compile here.
                ADD_FAILURE() << "still playing after " << limit << " s";
                return elapsed;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    AudioSource* m_source = nullptr;
};

TEST_F(AudioSourceTest, PlaysUntilTheClipsLengthHasPassed) {
    const auto clip = Clip(0.3f);
    // The Ref is built from a raw pointer, and the unique_ptr above remains the owner.
    m_source->SetClip(Ref<AudioClip>(clip.get()));
    m_source->Play();
    EXPECT_TRUE(m_source->IsPlaying());
    // Generous bounds: the dummy driver consumes whole buffers on its own thread.
    const double seconds = SecondsUntilSilent();
    // A 0.3 s clip has to last at least half its length and be over well before the helper's limit
    // of 5 s.
    EXPECT_GT(seconds, 0.15);
    EXPECT_LT(seconds, 2.0);
    // Ordinary playback must log nothing at all, warnings included.
    EXPECT_TRUE(m_log.empty());
}

TEST_F(AudioSourceTest, OneShotsOverlapThePlayedClip) {
    const auto longClip = Clip(1.0f);
    const auto shortClip = Clip(0.1f);
    m_source->SetClip(Ref<AudioClip>(longClip.get()));
    m_source->Play();
    m_source->PlayOneShot(Ref<AudioClip>(shortClip.get()), 0.5f);
    m_source->PlayOneShot(Ref<AudioClip>(shortClip.get()));
    // After 0.4 s both one-shots of 0.1 s should be over while the 1 s clip has about 0.6 s left,
    // so IsPlaying now depends on the long clip alone.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_TRUE(m_source->IsPlaying()) << "the one-shots ended the clip";
    m_source->Stop();
    // Checked without any wait: the source must count as silent as soon as Stop returns.
    EXPECT_FALSE(m_source->IsPlaying());
}

TEST_F(AudioSourceTest, AOneShotAloneEndsByItself) {
    const auto clip = Clip(0.1f);
    m_source->PlayOneShot(Ref<AudioClip>(clip.get()));
    EXPECT_TRUE(m_source->IsPlaying());
    // The returned time is not needed; the check is the failure the helper records if the sound
    // outlasts its limit.
    SecondsUntilSilent();
}

TEST_F(AudioSourceTest, PlayRestartsAndStopEndsEverything) {
    const auto clip = Clip(1.0f);
    m_source->SetClip(Ref<AudioClip>(clip.get()));
    m_source->Play();
    // Playing again while the first run is still sounding, then adding a one-shot, gives Stop
    // several sounds to end. With a 1 s clip, any left over would still be playing at the check.
    m_source->Play();
    m_source->PlayOneShot(Ref<AudioClip>(clip.get()));
    m_source->Stop();
    EXPECT_FALSE(m_source->IsPlaying());
}

TEST_F(AudioSourceTest, SilentSourcesStayQuiet) {
    const auto clip = Clip(1.0f);
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything and get
        // the source and clip as arguments.
        void (*act)(AudioSource&, AudioClip*);
        bool warns;
    };
    // Only a call to Play on a disabled source is expected to warn. A missing clip is ignored
    // quietly, and switching off a source or its object in mid-play just ends the sound.
    const Case cases[] = {
        {"no clip", [](AudioSource& s, AudioClip*) { s.Play(); }, false},
        {"null one-shot", [](AudioSource& s, AudioClip*) { s.PlayOneShot({}); }, false},
        {"disabled",
         [](AudioSource& s, AudioClip* c) {
             s.SetClip(Ref<AudioClip>(c));
             s.SetEnabled(false);
             s.Play();
         },
         true},
        {"disabled while playing",
         [](AudioSource& s, AudioClip* c) {
             s.PlayOneShot(Ref<AudioClip>(c));
             s.SetEnabled(false);
         },
         false},
        {"object deactivated while playing",
         [](AudioSource& s, AudioClip* c) {
             s.SetClip(Ref<AudioClip>(c));
             s.Play();
             s.GetSceneObject()->SetActive(false);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_log.clear();
        // Each case gets its own source, so a disabled or deactivated state cannot carry over into
        // the next one.
        AudioSource* source = SceneObject::Create(c.name)->AddComponent<AudioSource>();
        c.act(*source, clip.get());
        EXPECT_FALSE(source->IsPlaying());
        // Compared with the flag rather than just expected, so an unwanted warning fails the test
        // as well as a missing one.
        EXPECT_EQ(Logged(LogType::Warning, "disabled audio source"), c.warns);
    }
}

TEST_F(AudioSourceTest, VolumeIsClampedAndReflected) {
    // Values outside 0 to 1 move to the nearer end: -1 becomes 0 and 3 becomes 1. Spelling out
    // std::pair in the first entry lets the list's type be deduced; the other entries convert to
    // it.
    for (const auto& [set, expected] : {std::pair{0.5f, 0.5f}, {-1.0f, 0.0f}, {3.0f, 1.0f}}) {
        m_source->SetVolume(set);
        EXPECT_FLOAT_EQ(m_source->Volume(), expected);
    }
    const FieldInfo* volume = AudioSource::StaticType().FindField("volume");
    ASSERT_TRUE(volume);
    // Writing through the reflected field must change the same volume that the getter reads.
    volume->set(*m_source, Value(0.25f));
    EXPECT_FLOAT_EQ(m_source->Volume(), 0.25f);
    EXPECT_TRUE(AudioSource::StaticType().FindField("clip"));
}

} // namespace
} // namespace fig
