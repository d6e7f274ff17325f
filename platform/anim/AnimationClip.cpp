/*
 * Builds a clip's bone tracks key by key and finds them by name. The public adders only choose the
 * channel that gets the key and share one template for the rest. Tracks are appended and never
 * reordered, so an index stays good, but a new track may move the others in memory.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <stdexcept>

namespace fig {

FIG_DEFINE_TYPE(AnimationClip, builder) {}

AnimationClip::AnimationClip(std::string name) : Object(std::move(name)) {}

void AnimationClip::AddRotationKey(std::string_view bone, float time, const Quaternion& rotation) {
    AddKey(&BoneTrack::rotation, bone, time, rotation);
}

void AnimationClip::AddPositionKey(std::string_view bone, float time, const Vector3& position) {
    AddKey(&BoneTrack::position, bone, time, position);
}

void AnimationClip::AddScaleKey(std::string_view bone, float time, const Vector3& scale) {
    AddKey(&BoneTrack::scale, bone, time, scale);
}

const BoneTrack* AnimationClip::FindTrack(std::string_view bone) const {
    const auto found = std::find_if(m_tracks.begin(), m_tracks.end(), [&](const BoneTrack& t) { return t.bone == bone; });
    return found == m_tracks.end() ? nullptr : &*found;
}

template <class T>
void AnimationClip::AddKey(KeyTrack<T> BoneTrack::*channel, std::string_view bone, float time, const T& value) {
    if (bone.empty()) throw std::invalid_argument("bone name is empty");
    const auto found = std::find_if(m_tracks.begin(), m_tracks.end(), [&](const BoneTrack& t) { return t.bone == bone; });
    if (found != m_tracks.end()) {
        ((*found).*channel).AddKey(time, value);
    } else {
        // The track is filled before it is stored, so a refused key leaves no empty track behind.
        BoneTrack track{std::string(bone), {}, {}, {}};
        (track.*channel).AddKey(time, value);
        m_tracks.push_back(std::move(track));
    }
    // Keys may come in any order: times 2 and then 1 leave the length at 2.
    m_length = std::max(m_length, time);
}

} // namespace fig
