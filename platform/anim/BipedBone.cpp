/*
 * Maps each bone to the string used twice by BipedIK: to find the bone's object by name and to
 * build its "Bones." property name, so editing a string changes both the lookup and the scene
 * field.
 */
#include "platform/anim/BipedBone.h"

namespace fig {

const char* BipedBoneName(BipedBone bone) {
    switch (bone) {
    case BipedBone::Head: return "Head";
    case BipedBone::LeftUpperArm: return "LeftUpperArm";
    case BipedBone::LeftLowerArm: return "LeftLowerArm";
    case BipedBone::LeftHand: return "LeftHand";
    case BipedBone::RightUpperArm: return "RightUpperArm";
    case BipedBone::RightLowerArm: return "RightLowerArm";
    case BipedBone::RightHand: return "RightHand";
    case BipedBone::LeftUpperLeg: return "LeftUpperLeg";
    case BipedBone::LeftLowerLeg: return "LeftLowerLeg";
    case BipedBone::LeftFoot: return "LeftFoot";
    case BipedBone::RightUpperLeg: return "RightUpperLeg";
    case BipedBone::RightLowerLeg: return "RightLowerLeg";
    case BipedBone::RightFoot: return "RightFoot";
    }
    // Reached only by a value outside the enumerators.
    return "";
}

} // namespace fig
