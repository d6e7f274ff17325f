#pragma once
// AnimationClip: an animation asset. It holds one track per bone, found by the bone's name: local
// rotation keys and, where the clip moves or scales the bone, local position and scale keys. A bone
// without keys of a kind keeps that part of its placement when the clip plays.
//
// Clips are built in code (a model importer adds a clip's keys channel by channel):
//
//   auto clip = std::make_unique<AnimationClip>("POSE1");
//   clip->AddRotationKey("LeftLowerArm", 0.0f, Quaternion::Euler(-20, 0, 0));
//   clip->AddPositionKey("Hips", 0.0f, {0.0f, 0.93f, 0.0f});
//
// The length is the time of the last key. A looping clip wraps its time; otherwise playing holds
// the last key.
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/KeyTrack.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace fig {

struct BoneTrack {
    std::string bone;
    KeyTrack<Quaternion> rotation;
    KeyTrack<Vector3> position;
    KeyTrack<Vector3> scale;
};

class AnimationClip : public Object {
    FIG_OBJECT(AnimationClip, Object)
public:
    explicit AnimationClip(std::string name = {});

    // Add a key to the bone's track, making the track on first use. Throw std::invalid_argument for
    // an empty bone name and for the key values KeyTrack refuses.
    void AddRotationKey(std::string_view bone, float time, const Quaternion& rotation);
    void AddPositionKey(std::string_view bone, float time, const Vector3& position);
    void AddScaleKey(std::string_view bone, float time, const Vector3& scale);

    // Tracks in the order their bones were first keyed; tracks are never removed.
    const std::vector<BoneTrack>& Tracks() const { return m_tracks; }
    const BoneTrack* FindTrack(std::string_view bone) const;

    float Length() const { return m_length; }

    bool IsLooping() const { return m_looping; }
    void SetLooping(bool looping) { m_looping = looping; }

private:
    // Adds the key to one channel of the bone's track; a new track is kept only if the key was.
    template <class T> void AddKey(KeyTrack<T> BoneTrack::*channel, std::string_view bone, float time, const T& value);

    std::vector<BoneTrack> m_tracks;
    float m_length = 0.0f;
    bool m_looping = false;
};

} // namespace fig
