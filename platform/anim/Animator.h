#pragma once
// Animator: plays animation clips on the bones under its object.
//
// A state is a name and the clip it plays; the clip's looping flag decides whether the state loops
// or holds its last key. The states come from two parallel lists, which scene files set:
//
//   "Clips":      [{"resource": "Mannequin/POSE0"}, {"resource": "Mannequin/POSE1"}]
//   "StateNames": ["POSE0", ""]
//
// State i plays Clips[i] under StateNames[i], or under the clip's own name where that entry is
// missing or empty. Null clips make no state; of states sharing a name the first counts. AddState
// appends to both lists, or replaces the entry of the state it names.
//
// Each track of a clip drives the transform under the animator's object (the object included) whose
// object carries the track's bone name; the first in depth-first order wins. Bindings are cached and
// made again when the lists change, when a clip gains tracks, and on Rebind (after renaming or
// re-parenting bones). Bones, and parts of a placement, that the playing clip has no keys for are
// left alone.
//
// Play switches at once. CrossFade blends linearly in time from the pose the animator last wrote
// (bones it did not write: as they are) to the new state, playing from its start, over `duration`
// seconds; 0 switches at once. A name that is
// not a state logs a warning naming it and changes nothing. Until one of them is called the first
// state plays.
//
// The engine evaluates every enabled animator active in the hierarchy on its Animator phase, after
// Update and before LateUpdate: state time and fades advance by the scaled frame time times Speed.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/PhaseList.h"
#include "platform/core/Behaviour.h"

namespace fig {

class BoneMap;

class Animator : public Behaviour {
    FIG_OBJECT(Animator, Behaviour)
public:
    // ---- states
    // Adds a state, or gives an existing state of that name this clip. Throws std::invalid_argument
    // for an empty name or a null clip.
    void AddState(std::string name, Ref<AnimationClip> clip);
    bool HasState(std::string_view name) const;
    // The playing state (during a fade the one faded to); empty before any state played.
    const std::string& CurrentState() const;
    bool IsInTransition() const { return m_fading; }

    const std::vector<Ref<AnimationClip>>& Clips() const { return m_clips; }
    void SetClips(std::vector<Ref<AnimationClip>> clips);
    const std::vector<std::string>& StateNames() const { return m_stateNames; }
    void SetStateNames(std::vector<std::string> names);

    // ---- playing
    void Play(const std::string& state);
    void CrossFade(const std::string& state, float duration);

    // Playback rate; negative plays backwards. Throws std::invalid_argument when not finite.
    float Speed() const { return m_speed; }
    void SetSpeed(float speed);

    // Advances by deltaTime * Speed and writes the pose; the engine's Animator phase calls it.
    void Evaluate(float deltaTime);
    // Finds the bones by name again at the next evaluation; a fade in progress ends.
    void Rebind();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale = Vector3::One;
    };
    // A bound bone with what the animator last wrote to it and the pose a fade starts from.
    struct Bone {
        std::string name;
        Ref<Transform> transform;
        Pose last;
        Pose from;
        uint8_t written = 0;        // channels of `last` written by the evaluation numbered `stamp`
        uint64_t stamp = 0;
    };
    struct State {
        std::string name;
        Ref<AnimationClip> clip;
        std::vector<size_t> bones; // per clip track, index into m_bones
    };

    // The animators the engine evaluates.
    static PhaseList<Animator>& Running();
    void EvaluateFrame();

    // ---- states
    // The name list entry i stands for: its own name, else its clip's; empty for a null clip.
    std::string EntryName(size_t i) const;
    void RebuildStates();
    int FindState(std::string_view name) const;
    int StateOrWarn(std::string_view name) const;
    void Enter(int state);

    // ---- binding
    void Bind(State& state);
    size_t BoneIndex(const std::string& name, const BoneMap& map);

    // ---- evaluation
    void Advance(float step, const AnimationClip& clip);
    void CaptureFadeStart();
    void Apply(const AnimationClip& clip, const State& state);
    void ApplyTrack(const BoneTrack& track, Bone& bone, Transform& transform, float fade);

    std::vector<Ref<AnimationClip>> m_clips;
    std::vector<std::string> m_stateNames;
    std::vector<State> m_states;
    std::vector<Bone> m_bones;
    int m_current = -1;
    double m_time = 0.0; // doubles, so that long runs and many small steps stay exact enough
    float m_speed = 1.0f;
    bool m_fading = false;
    double m_fadeElapsed = 0.0;
    float m_fadeDuration = 0.0f;
    uint64_t m_evaluations = 0;
};

} // namespace fig
