// Key tracks and clips: keys kept in time order, linear and slerp sampling held at the ends, refused
// keys leaving nothing behind, tracks found by bone name and the clip's length.
#include "platform/anim/AnimationClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace fig {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// ---- KeyTrack -----------------------------------------------------------------------------------

TEST(KeyTrackTest, PositionsInterpolateLinearlyAndHoldAtTheEnds) {
    KeyTrack<Vector3> track;
    track.AddKey(3.0f, {3, 2, 4}); // out of order on purpose
    track.AddKey(0.0f, {0, 0, 0});
    track.AddKey(1.0f, {1, 2, 0});
    ASSERT_EQ(track.Size(), 3u);
    // The greatest key time, not the time of the key added last.
    EXPECT_EQ(track.EndTime(), 3.0f);

    struct Case {
        float time;
        Vector3 expected;
    };
    // Time 2 lies halfway between the keys at 1 and 3, so {1, 2, 0} and {3, 2, 4} give {2, 2, 2}.
    // Times outside the keys hold the nearest end. NaN compares false with everything and has to
    // come out as the first key.
    const Case cases[] = {
        {-1.0f, {0, 0, 0}}, {kNaN, {0, 0, 0}},   {0.0f, {0, 0, 0}}, {0.5f, {0.5f, 1, 0}},
        {1.0f, {1, 2, 0}},  {2.0f, {2, 2, 2}},   {3.0f, {3, 2, 4}}, {10.0f, {3, 2, 4}},
    };
    for (const Case& c : cases) EXPECT_EQ(track.Sample(c.time), c.expected) << "at " << c.time;
}

TEST(KeyTrackTest, RotationsSlerpAlongTheShorterArc) {
    const Quaternion quarter = Quaternion::AngleAxis(90, Vector3::Up);
    // A quaternion and its negative are the same rotation, but the negated one has a negative dot
    // product with the identity. Without a sign flip the sampling would go the long way round,
    // through 270 degrees.
    for (const Quaternion end : {quarter, Quaternion{-quarter.x, -quarter.y, -quarter.z, -quarter.w}}) {
        KeyTrack<Quaternion> track;
        track.AddKey(0.0f, Quaternion::Identity);
        track.AddKey(2.0f, end);
        for (float time : {0.5f, 1.0f, 1.5f}) {
            const Vector3 turned = track.Sample(time) * Vector3::Forward;
            // 90 degrees over 2 s is 45 degrees per second, so 67.5 at 1.5 s.
            EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward, turned, Vector3::Up), 45.0f * time, 1e-3f)
                << "at " << time << " towards " << end;
        }
    }
}

TEST(KeyTrackTest, KeysAtAnExistingTimeReplaceItAndRotationsAreNormalised) {
    KeyTrack<Quaternion> track;
    track.AddKey(1.0f, Quaternion::Identity);
    track.AddKey(1.0f, {0, 0, 0, 2});
    // Its length is the square root of 18, about 4.243, so it is stored as {0, 0.707, 0, 0.707}, a
    // turn of 90 degrees about y.
    track.AddKey(1.0f, {0, 3, 0, 3});
    ASSERT_EQ(track.Size(), 1u);
    const Quaternion stored = track.Keys()[0].value;
    // The dot product with itself is the squared length, which is 1 for a unit quaternion.
    EXPECT_NEAR(Quaternion::Dot(stored, stored), 1.0f, 1e-6f);
    EXPECT_EQ(stored, Quaternion::AngleAxis(90, Vector3::Up));
}

TEST(KeyTrackTest, BadKeysAreRefusedAndLeaveTheTrackAsItWas) {
    KeyTrack<Vector3> positions;
    positions.AddKey(0.0f, Vector3::One);
    for (float time : {-0.1f, kNaN, kInfinity})
        EXPECT_THROW(positions.AddKey(time, Vector3::Zero), std::invalid_argument) << time;
    EXPECT_THROW(positions.AddKey(1.0f, {kNaN, 0, 0}), std::invalid_argument);
    EXPECT_THROW(positions.AddKey(1.0f, {0, kInfinity, 0}), std::invalid_argument);
    // Only the key from before the refusals is left.
    EXPECT_EQ(positions.Size(), 1u);

    KeyTrack<Quaternion> rotations;
    // A quaternion of length zero cannot be normalised and stands for no rotation.
    EXPECT_THROW(rotations.AddKey(0.0f, {0, 0, 0, 0}), std::invalid_argument);
    EXPECT_THROW(rotations.AddKey(0.0f, {kNaN, 0, 0, 1}), std::invalid_argument);
    EXPECT_TRUE(rotations.Empty());
}

// ---- AnimationClip ------------------------------------------------------------------------------

TEST(AnimationClipTest, TracksAreFoundByBoneNameAndTheLengthIsTheLastKey) {
    AnimationClip clip("Walk");
    clip.AddRotationKey("Arm", 0.0f, Quaternion::Identity);
    clip.AddPositionKey("Hips", 1.5f, {0, 1, 0});
    // Joins the track made by the first "Arm" key, so four keys give two tracks.
    clip.AddRotationKey("Arm", 0.75f, Quaternion::Euler(10, 0, 0));
    clip.AddScaleKey("Arm", 0.5f, Vector3::One);

    EXPECT_EQ(clip.Name(), "Walk");
    ASSERT_EQ(clip.Tracks().size(), 2u);
    EXPECT_EQ(clip.Tracks()[0].bone, "Arm");
    EXPECT_EQ(clip.Tracks()[1].bone, "Hips");
    const BoneTrack* arm = clip.FindTrack("Arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->rotation.Size(), 2u);
    EXPECT_EQ(arm->scale.Size(), 1u);
    EXPECT_TRUE(arm->position.Empty());
    EXPECT_EQ(clip.FindTrack("Head"), nullptr);
    // The latest key over all bones and channels: Arm ends at 0.75, Hips at 1.5.
    EXPECT_FLOAT_EQ(clip.Length(), 1.5f);
}

TEST(AnimationClipTest, RefusedKeysMakeNoTrack) {
    AnimationClip clip;
    EXPECT_THROW(clip.AddRotationKey("", 0.0f, Quaternion::Identity), std::invalid_argument);
    EXPECT_THROW(clip.AddRotationKey("Arm", -1.0f, Quaternion::Identity), std::invalid_argument);
    EXPECT_THROW(clip.AddPositionKey("Arm", 0.0f, {kNaN, 0, 0}), std::invalid_argument);
    // A bad key must be turned away before its bone gets a track, or an empty "Arm" track would
    // stay behind.
    EXPECT_TRUE(clip.Tracks().empty());
    EXPECT_EQ(clip.Length(), 0.0f);
}

} // namespace
} // namespace fig
