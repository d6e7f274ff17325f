/*
 * Turns the model and sets how strongly IK acts on it. Drags polled in Update and the rotate
 * buttons both end in Turn, so their steps add up on the same rotation until ResetRot clears it.
 * EnableIK and DisableIK share SetIKWeights, which writes one weight to every solver it handles.
 */
#include "app/ModelController.h"

#include "platform/core/Transform.h"
#include "platform/input/Input.h"

namespace fig {

FIG_DEFINE_TYPE(ModelController, t) {
    t.Field("TouchRotate", &ModelController::TouchRotate)
        .Field("ik", &ModelController::ik)
        .Field("fullBodyIK", &ModelController::fullBodyIK)
        .Method("RotateLeft", &ModelController::RotateLeft)
        .Method("RotateRight", &ModelController::RotateRight)
        .Method("ResetRot", &ModelController::ResetRot)
        .Method("EnableTouchRotate", &ModelController::EnableTouchRotate)
        .Method("DisableTouchRotate", &ModelController::DisableTouchRotate)
        .Method("EnableIK", &ModelController::EnableIK)
        .Method("DisableIK", &ModelController::DisableIK);
}

void ModelController::Update() {
    if (!TouchRotate || Input::TouchCount() < 1) return;
    // Reads the first touch alone; further fingers have no effect.
    const Touch touch = Input::GetTouch(0);
    // The sign is reversed: a drag of 12 pixels to the right turns the model by -12 degrees. Other
    // phases are ignored, so a resting finger turns nothing.
    if (touch.phase == TouchPhase::Moved) Turn(-touch.deltaPosition.x);
}

void ModelController::RotateLeft() { Turn(kButtonStep); }

void ModelController::RotateRight() { Turn(-kButtonStep); }

// Sets the world rotation, so the result is the same under a rotated parent.
void ModelController::ResetRot() { GetTransform()->SetRotation(Quaternion::Identity); }

void ModelController::Turn(float degrees) { GetTransform()->Rotate(Vector3(0.0f, degrees, 0.0f), Space::Self); }

// In the order the weights are listed: each hand and foot's position then rotation, then the head.
void ModelController::SetIKWeights(float weight) {
    if (!ik) return;
    // Holds pointers, so the weights reach the solvers inside ik and not copies of them.
    for (LimbSolver* limb : {&ik->LeftHand(), &ik->RightHand(), &ik->LeftFoot(), &ik->RightFoot()}) {
        limb->SetPositionWeight(weight);
        limb->SetRotationWeight(weight);
    }
    ik->LookAt().SetPositionWeight(weight);
}

} // namespace fig
