#pragma once
// MannequinRig: the mannequin's 19-bone skeleton (docs/mannequin.md) as scene objects, in engine axes
// (the file's x mirrored, so the figure's left side is at -x), every rest rotation the identity,
// under a root object "Mannequin" at the origin. Shared by the animation tests and benchmarks.
#include <string_view>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace fig::test {

struct MannequinJoint {
    const char* name;
    int parent; // index in kMannequinJoints, -1 for the root bone
    Vector3 position;
};

inline constexpr MannequinJoint kMannequinJoints[] = {
    {"Hips", -1, {0.0f, 0.950f, 0.0f}},
    {"Spine", 0, {0.0f, 1.050f, -0.008f}},
    {"Chest", 1, {0.0f, 1.200f, -0.012f}},
    {"Neck", 2, {0.0f, 1.455f, -0.018f}},
    {"Head", 3, {0.0f, 1.555f, -0.006f}},
    {"LeftShoulder", 2, {-0.028f, 1.415f, -0.005f}},
    {"LeftUpperArm", 5, {-0.172f, 1.415f, -0.022f}},
    {"LeftLowerArm", 6, {-0.374f, 1.213f, -0.036f}},
    {"LeftHand", 7, {-0.550f, 1.037f, -0.022f}},
    {"RightShoulder", 2, {0.028f, 1.415f, -0.005f}},
    {"RightUpperArm", 9, {0.172f, 1.415f, -0.022f}},
    {"RightLowerArm", 10, {0.374f, 1.213f, -0.036f}},
    {"RightHand", 11, {0.550f, 1.037f, -0.022f}},
    {"LeftUpperLeg", 0, {-0.090f, 0.915f, 0.0f}},
    {"LeftLowerLeg", 13, {-0.087f, 0.500f, 0.016f}},
    {"LeftFoot", 14, {-0.084f, 0.080f, -0.012f}},
    {"RightUpperLeg", 0, {0.090f, 0.915f, 0.0f}},
    {"RightLowerLeg", 16, {0.087f, 0.500f, 0.016f}},
    {"RightFoot", 17, {0.084f, 0.080f, -0.012f}},
};
inline constexpr int kMannequinBoneCount = int(sizeof kMannequinJoints / sizeof kMannequinJoints[0]);

struct MannequinRig {
    SceneObject* root = nullptr;
    std::vector<Transform*> bones; // in kMannequinJoints order

    Transform* Bone(std::string_view name) const {
        for (int i = 0; i < kMannequinBoneCount; ++i)
            if (name == kMannequinJoints[i].name) return bones[size_t(i)];
        return nullptr;
    }
};

inline MannequinRig MakeMannequinRig() {
    MannequinRig rig;
    rig.root = SceneObject::Create("Mannequin");
    for (const MannequinJoint& joint : kMannequinJoints) {
        Transform* bone = SceneObject::Create(joint.name)->GetTransform();
        Transform* parent = joint.parent < 0 ? rig.root->GetTransform() : rig.bones[size_t(joint.parent)];
        const Vector3 parentPosition = joint.parent < 0 ? Vector3::Zero : kMannequinJoints[joint.parent].position;
        bone->SetParent(parent, false);
        bone->SetLocalPosition(joint.position - parentPosition);
        rig.bones.push_back(bone);
    }
    return rig;
}

} // namespace fig::test
