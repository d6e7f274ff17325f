#pragma once
// ModelController: on the character. Turns it about its own vertical axis (one finger dragging
// sideways, one degree per pixel, while TouchRotate; RotateLeft/RotateRight by ±10 degrees) and sets
// the nine IK weights the pose app uses: position and rotation weights of both hands and both feet,
// and the look-at weight. No other solver is touched; without `ik` the weight calls do nothing.
#include "platform/anim/BipedIK.h"
#include "platform/anim/FullBodyBipedIK.h"
#include "platform/core/Behaviour.h"

namespace fig {

class ModelController final : public Behaviour {
    FIG_OBJECT(ModelController, Behaviour)
public:
    bool TouchRotate = true;
    Ref<BipedIK> ik;
    // Linked by the scene beside `ik`; not used.
    Ref<FullBodyBipedIK> fullBodyIK;

    static constexpr float kButtonStep = 10.0f; // degrees per RotateLeft / RotateRight

    void Update() override;

    void RotateLeft();
    void RotateRight();
    // World rotation back to identity.
    void ResetRot();
    void EnableTouchRotate() { TouchRotate = true; }
    void DisableTouchRotate() { TouchRotate = false; }

    void EnableIK() { SetIKWeights(1.0f); }
    void DisableIK() { SetIKWeights(0.0f); }

private:
    void Turn(float degrees);
    void SetIKWeights(float weight);
};

} // namespace fig
