// One character's animation frame: the mannequin's 19 bones played by an Animator (a looping clip
// of 31 keys per bone), the four limbs and the head solved by BipedIK towards moving targets at full
// weight, and the skinning-matrix update (bone world x inverse bind per bone). BM_CharacterFrame
// runs whole engine frames; the others time the parts alone.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>

#include "platform/anim/Animator.h"
#include "platform/anim/BipedIK.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "tests/platform/anim/MannequinRig.h"

namespace fig {
namespace {

using test::kMannequinBoneCount;
using test::kMannequinJoints;

constexpr float kStep = 1.0f / 60.0f;

// Every bone sways about all three axes, each with its own phase; Hips also bobs.
std::unique_ptr<AnimationClip> SwayClip() {
    auto clip = std::make_unique<AnimationClip>("Sway");
    constexpr int kKeys = 31;
    for (int b = 0; b < kMannequinBoneCount; ++b) {
        for (int k = 0; k < kKeys; ++k) {
            const float t = float(k) / float(kKeys - 1);
            const float phase = 2.0f * Mathf::PI * t + 0.4f * float(b);
            clip->AddRotationKey(kMannequinJoints[b].name, t,
                                 Quaternion::Euler(8.0f * std::sin(phase), 5.0f * std::cos(phase), 3.0f * std::sin(2 * phase)));
        }
    }
    for (int k = 0; k < kKeys; ++k) {
        const float t = float(k) / float(kKeys - 1);
        clip->AddPositionKey("Hips", t, kMannequinJoints[0].position + Vector3(0, 0.02f * std::sin(2 * Mathf::PI * t), 0));
    }
    clip->SetLooping(true);
    return clip;
}

struct Character {
    test::MannequinRig rig;
    std::unique_ptr<AnimationClip> clip = SwayClip();
    Animator* animator = nullptr;
    BipedIK* ik = nullptr;
    std::array<Transform*, 5> targets{};      // four limbs, then the look target
    std::array<Vector3, 5> centres{};
    std::array<Matrix4x4, kMannequinBoneCount> inverseBind{};
    std::array<Matrix4x4, kMannequinBoneCount> skin{};
    int frame = 0;

    Character() {
        rig = test::MakeMannequinRig();
        animator = rig.root->AddComponent<Animator>();
        animator->AddState("Sway", clip.get());
        ik = rig.root->AddComponent<BipedIK>();
        LimbSolver* limbs[] = {&ik->LeftHand(), &ik->RightHand(), &ik->LeftFoot(), &ik->RightFoot()};
        const char* ends[] = {"LeftHand", "RightHand", "LeftFoot", "RightFoot"};
        const Vector3 offsets[] = {{0.1f, 0.2f, 0.2f}, {-0.1f, 0.25f, 0.15f}, {0, 0.1f, 0.15f}, {0, 0.05f, -0.1f}};
        for (int i = 0; i < 4; ++i) {
            centres[size_t(i)] = rig.Bone(ends[i])->Position() + offsets[i];
            targets[size_t(i)] = SceneObject::Create("Target")->GetTransform();
            targets[size_t(i)]->SetPosition(centres[size_t(i)]);
            limbs[i]->SetTarget(targets[size_t(i)]);
            limbs[i]->SetPositionWeight(1.0f);
            limbs[i]->SetRotationWeight(1.0f);
        }
        centres[4] = rig.Bone("Head")->Position() + Vector3(0.4f, 0.2f, 1.0f);
        targets[4] = SceneObject::Create("Look")->GetTransform();
        ik->LookAt().SetTarget(targets[4]);
        ik->LookAt().SetPositionWeight(1.0f);
        for (int b = 0; b < kMannequinBoneCount; ++b)
            inverseBind[size_t(b)] = Matrix4x4::Translate(-kMannequinJoints[b].position);
    }

    // Targets circle their centres, a different point every frame.
    void MoveTargets() {
        const float angle = 0.1f * float(frame++);
        const Vector3 swing = Vector3(std::cos(angle), std::sin(angle), 0) * 0.05f;
        for (size_t i = 0; i < targets.size(); ++i) targets[i]->SetPosition(centres[i] + swing);
    }

    void UpdateSkin() {
        for (size_t b = 0; b < skin.size(); ++b) skin[b] = rig.bones[b]->LocalToWorldMatrix() * inverseBind[b];
        benchmark::DoNotOptimize(skin);
    }
};

void StartEngine() {
    Engine::Reset();
    Time::SetFixedStep(kStep);
}

void BM_CharacterFrame(benchmark::State& state) {
    StartEngine();
    {
        Character character;
        Engine::AddPhaseHook(FramePhase::Render, [&character] { character.UpdateSkin(); });
        Engine::RunFrame();
        for (auto _ : state) {
            character.MoveTargets();
            Engine::RunFrame();
        }
        // Shows that the solve did its work: how far the left hand ended from its target.
        state.counters["hand_miss_mm"] =
            1000.0 * Vector3::Distance(character.rig.Bone("LeftHand")->Position(), character.targets[0]->Position());
    }
    Engine::Reset();
}
BENCHMARK(BM_CharacterFrame)->Unit(benchmark::kMicrosecond);

void BM_AnimatorEvaluate(benchmark::State& state) {
    StartEngine();
    {
        Character character;
        for (auto _ : state) character.animator->Evaluate(kStep);
    }
    Engine::Reset();
}
BENCHMARK(BM_AnimatorEvaluate)->Unit(benchmark::kMicrosecond);

void BM_BipedIKSolve(benchmark::State& state) {
    StartEngine();
    {
        Character character;
        for (auto _ : state) {
            character.MoveTargets();
            character.ik->Solve();
        }
    }
    Engine::Reset();
}
BENCHMARK(BM_BipedIKSolve)->Unit(benchmark::kMicrosecond);

void BM_SkinningMatrices(benchmark::State& state) {
    StartEngine();
    {
        Character character;
        for (auto _ : state) {
            character.rig.bones[0]->SetLocalPosition(character.rig.bones[0]->LocalPosition()); // world cache dirty
            character.UpdateSkin();
        }
    }
    Engine::Reset();
}
BENCHMARK(BM_SkinningMatrices)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace fig
