#pragma once
// BoneController: on a bone, remembers its local placement before the first frame (Start) and puts
// it back on ResetBone (a button binding).
#include "platform/core/Behaviour.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace fig {

class BoneController final : public Behaviour {
    FIG_OBJECT(BoneController, Behaviour)
public:
    Vector3 rawPos;
    Quaternion rawRot;

    void Start() override;
    void ResetBone();
};

} // namespace fig
