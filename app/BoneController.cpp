/*
 * Saves the object's local position and rotation in Start and writes that pair back on demand, so
 * a moved parent is not undone.
 */
#include "app/BoneController.h"

#include "platform/core/Transform.h"

namespace fig {

FIG_DEFINE_TYPE(BoneController, t) { t.Method("ResetBone", &BoneController::ResetBone); }

void BoneController::Start() {
    rawPos = GetTransform()->LocalPosition();
    rawRot = GetTransform()->LocalRotation();
}

void BoneController::ResetBone() { GetTransform()->SetLocalPositionAndRotation(rawPos, rawRot); }

} // namespace fig
