/*
 * Builds named states from two parallel lists and, at each evaluation, samples the playing state's
 * clip into the transforms of its bones. An evaluation binds tracks to bones, then advances the
 * time, then writes the pose; the writing indexes the bones by track and so relies on the binding.
 * Each bone remembers what was written to it and in which evaluation, and a cross-fade takes its
 * start pose from there. Changing the lists rebuilds the states without their bindings, while the
 * bone table lasts until Rebind.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/anim/BoneMap.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace fig {

namespace {

// Single bits, so that one byte can record which channels of a bone were written.
enum Channel : uint8_t { kRotation = 1, kPosition = 2, kScale = 4 };

// CurrentState returns a reference, so the empty answer needs a string that outlives the call.
const std::string kNoState;

} // namespace

FIG_DEFINE_TYPE(Animator, builder) {
    builder.DisallowMultiple()
        .Property("Clips", &Animator::Clips, &Animator::SetClips)
        .Property("StateNames", &Animator::StateNames, &Animator::SetStateNames)
        .Property("Speed", &Animator::Speed, &Animator::SetSpeed)
        .Method("Play", &Animator::Play);
}

// ---- Lifecycle ----------------------------------------------------------------------------------

PhaseList<Animator>& Animator::Running() {
    static PhaseList<Animator> list(FramePhase::Animator, "Animator.Evaluate", &Animator::EvaluateFrame);
    return list;
}

void Animator::OnEnable() { Running().Add(*this); }

void Animator::OnDisable() { Running().Remove(*this); }

void Animator::EvaluateFrame() { Evaluate(Time::DeltaTime()); }

// ---- States -------------------------------------------------------------------------------------

void Animator::AddState(std::string name, Ref<AnimationClip> clip) {
    if (name.empty()) throw std::invalid_argument("state name is empty");
    if (!clip) throw std::invalid_argument("clip is null");
    // Brings the names to the length of the clips first. With two clips and no names, the new name
    // would otherwise land at index 0 and rename the first clip.
    m_stateNames.resize(m_clips.size());
    size_t entry = 0;
    while (entry < m_clips.size() && EntryName(entry) != name) ++entry;
    if (entry == m_clips.size()) {
        m_clips.push_back(clip);
        m_stateNames.push_back(std::move(name));
    } else {
        m_clips[entry] = clip;
        m_stateNames[entry] = std::move(name);
    }
    RebuildStates();
}

bool Animator::HasState(std::string_view name) const { return FindState(name) >= 0; }

const std::string& Animator::CurrentState() const { return m_current < 0 ? kNoState : m_states[m_current].name; }

void Animator::SetClips(std::vector<Ref<AnimationClip>> clips) {
    m_clips = std::move(clips);
    RebuildStates();
}

// The lists may be set in either order: clips without a name use their own meanwhile, and surplus
// names have no effect until there are clips for them.
void Animator::SetStateNames(std::vector<std::string> names) {
    m_stateNames = std::move(names);
    RebuildStates();
}

std::string Animator::EntryName(size_t i) const {
    const AnimationClip* clip = m_clips[i].Get();
    if (!clip) return {};
    return i < m_stateNames.size() && !m_stateNames[i].empty() ? m_stateNames[i] : clip->Name();
}

// Keeps the playing state (and its fade) when it is still there; bindings are made again.
void Animator::RebuildStates() {
    // This has to be a copy, because CurrentState refers to a string inside the list cleared next.
    const std::string current = CurrentState();
    m_states.clear();
    for (size_t i = 0; i < m_clips.size(); ++i) {
        std::string name = EntryName(i);
        // Skipped entries make state indices differ from clip indices: with a null clip followed
        // by clip A, A is state 0.
        if (name.empty() || FindState(name) >= 0) continue;
        m_states.push_back(State{std::move(name), m_clips[i], {}});
    }
    // Looked up by name because the index may have changed. The state time is left alone, so
    // playback goes on from the same moment. When nothing was playing the name is empty, which no
    // state has, and the result stays -1.
    m_current = FindState(current);
    if (m_current < 0) m_fading = false;
}

int Animator::FindState(std::string_view name) const {
    for (size_t i = 0; i < m_states.size(); ++i)
        if (m_states[i].name == name) return int(i);
    return -1;
}

int Animator::StateOrWarn(std::string_view name) const {
    const int index = FindState(name);
    if (index < 0) Log::Warning("Animator on '{0}': no state named '{1}'", Name(), name);
    return index;
}

// ---- Playing ------------------------------------------------------------------------------------

void Animator::Play(const std::string& state) {
    const int index = StateOrWarn(state);
    if (index >= 0) Enter(index);
}

void Animator::CrossFade(const std::string& state, float duration) {
    const int index = StateOrWarn(state);
    if (index < 0) return;
    // Written as a negation so that NaN, like zero and negative durations, switches at once.
    if (!(duration > 0.0f)) {
        Enter(index);
        return;
    }
    Bind(m_states[size_t(index)]); // its bones need a start pose too
    CaptureFadeStart();
    // Enter ends any fade, so the new fade is set up after it.
    Enter(index);
    m_fading = true;
    m_fadeElapsed = 0.0;
    m_fadeDuration = duration;
}

// Starts from time 0 even when the state is already playing.
void Animator::Enter(int state) {
    m_current = state;
    m_time = 0.0;
    m_fading = false;
}

void Animator::SetSpeed(float speed) {
    if (!std::isfinite(speed)) throw std::invalid_argument("speed must be finite");
    m_speed = speed;
}

// ---- Binding ------------------------------------------------------------------------------------

void Animator::Rebind() {
    // The states hold indices into the bone table, so both are cleared together. The fade ends
    // because its start poses are stored in that table.
    m_bones.clear();
    for (State& state : m_states) state.bones.clear();
    m_fading = false;
}

// Binds the tracks the state has not bound yet (all of them after a change, new ones after a clip
// gained tracks).
void Animator::Bind(State& state) {
    const AnimationClip* clip = state.clip.Get();
    // The number of bound bones doubles as the progress mark, which works because a clip only
    // appends tracks. With three bound and five tracks, only tracks 3 and 4 are bound now. When
    // nothing is new, no bone map is built.
    if (!clip || state.bones.size() == clip->Tracks().size()) return;
    const BoneMap map(*GetTransform());
    for (size_t i = state.bones.size(); i < clip->Tracks().size(); ++i)
        state.bones.push_back(BoneIndex(clip->Tracks()[i].bone, map));
}

// States share bones by name: two clips that move "Hips" use the same entry, so a pose captured
// under one state serves the fade to the other.
size_t Animator::BoneIndex(const std::string& name, const BoneMap& map) {
    for (size_t i = 0; i < m_bones.size(); ++i)
        if (m_bones[i].name == name) return i;
    Bone bone;
    bone.name = name;
    bone.transform = map.Find(name);
    // The entry is added even if its transform is null, which keeps the indices in step with the
    // tracks; Apply skips such a bone.
    m_bones.push_back(std::move(bone));
    return m_bones.size() - 1;
}

// ---- Evaluation ---------------------------------------------------------------------------------

void Animator::Evaluate(float deltaTime) {
    if (m_current < 0) {
        if (m_states.empty()) return;
        Enter(0);
    }
    State& state = m_states[size_t(m_current)];
    const AnimationClip* clip = state.clip.Get();
    if (!clip) return;
    Bind(state);
    Advance(deltaTime * m_speed, *clip);
    // Raised before the pose is written, so a bone's stamp equals the counter exactly when the
    // latest evaluation wrote it.
    ++m_evaluations;
    Apply(*clip, state);
}

void Animator::Advance(float step, const AnimationClip& clip) {
    const double length = clip.Length();
    m_time += step;
    // Flooring wraps in both directions. For a length of 2, time 2.5 becomes 0.5, and -0.5 becomes
    // 1.5. The length test avoids a division by zero for a clip whose keys are all at time 0.
    if (clip.IsLooping() && length > 0.0) m_time -= std::floor(m_time / length) * length;
    // Holds a clip that does not loop at its last key, or at time 0 when it plays backwards.
    m_time = std::clamp(m_time, 0.0, length);
    if (!m_fading) return;
    // The absolute value lets a fade progress during backward playback too. At speed 0 the fade
    // stands still along with the clip.
    m_fadeElapsed += std::fabs(step);
    // Within rounding, so that fifty steps of 0.02 end a fade of one second.
    const float elapsed = float(m_fadeElapsed);
    if (elapsed >= m_fadeDuration || Mathf::Approximately(elapsed, m_fadeDuration)) m_fading = false;
}

// A fade starts from what the last evaluation wrote; parts it did not write are read from the bones.
void Animator::CaptureFadeStart() {
    for (Bone& bone : m_bones) {
        const Transform* transform = bone.transform.Get();
        if (!transform) continue;
        // A stamp from an earlier evaluation means the latest one left this bone alone, so nothing
        // remembered counts. For fresh channels the remembered value is used, so changes other
        // code made to the transform since then do not enter the fade.
        const uint8_t fresh = bone.stamp == m_evaluations ? bone.written : 0;
        bone.from.rotation = fresh & kRotation ? bone.last.rotation : transform->LocalRotation();
        bone.from.position = fresh & kPosition ? bone.last.position : transform->LocalPosition();
        bone.from.scale = fresh & kScale ? bone.last.scale : transform->LocalScale();
    }
}

void Animator::Apply(const AnimationClip& clip, const State& state) {
    // The duration is above zero whenever a fade is on, as CrossFade sees to it. A quarter of a
    // second into a one-second fade gives 0.25; once Advance has ended the fade, the weight is 1
    // and samples are written unblended.
    const float fade = m_fading ? float(m_fadeElapsed / m_fadeDuration) : 1.0f;
    const std::vector<BoneTrack>& tracks = clip.Tracks();
    for (size_t i = 0; i < tracks.size(); ++i) {
        Bone& bone = m_bones[state.bones[i]];
        if (Transform* transform = bone.transform.Get()) ApplyTrack(tracks[i], bone, *transform, fade);
    }
}

void Animator::ApplyTrack(const BoneTrack& track, Bone& bone, Transform& transform, float fade) {
    uint8_t written = 0;
    if (!track.rotation.Empty()) {
        const Quaternion sampled = track.rotation.Sample(float(m_time));
        transform.SetLocalRotation(fade < 1.0f ? Quaternion::Slerp(bone.from.rotation, sampled, fade) : sampled);
        // Keeps the blended value and not the sample, so a fade that interrupts another starts
        // from the pose reached so far.
        bone.last.rotation = transform.LocalRotation();
        written |= kRotation;
    }
    if (!track.position.Empty()) {
        const Vector3 sampled = track.position.Sample(float(m_time));
        transform.SetLocalPosition(fade < 1.0f ? Vector3::LerpUnclamped(bone.from.position, sampled, fade) : sampled);
        bone.last.position = transform.LocalPosition();
        written |= kPosition;
    }
    if (!track.scale.Empty()) {
        const Vector3 sampled = track.scale.Sample(float(m_time));
        transform.SetLocalScale(fade < 1.0f ? Vector3::LerpUnclamped(bone.from.scale, sampled, fade) : sampled);
        bone.last.scale = transform.LocalScale();
        written |= kScale;
    }
    // Replaces the earlier bits and does not add to them, so a channel this track has no keys for
    // is read from the transform when the next fade starts.
    bone.written = written;
    bone.stamp = m_evaluations;
}

} // namespace fig
