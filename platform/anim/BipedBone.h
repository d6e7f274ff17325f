#pragma once
// BipedBone: the bones a biped IK turns, and the names it finds them by (the mannequin's).
#include <cstddef>

namespace fig {

enum class BipedBone {
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
};

inline constexpr size_t kBipedBoneCount = 13;

// "Head", "LeftUpperArm", ...: the enumerator's own name.
const char* BipedBoneName(BipedBone bone);

} // namespace fig
