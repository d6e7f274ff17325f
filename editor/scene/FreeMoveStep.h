#pragma once
// FreeMoveStep: one frame of free flight. r = rotate * rotationSensitivity, m = move *
// moveSensitivity (m is right, forward, up).
//   1. The target rotation turns by OrbitTurn(r.x, r.y) (same invert flags as orbiting). Without
//      rotation smoothing (freeRotationSmoothSpeed <= 0) the camera takes it at once, otherwise it
//      turns towards it by the fraction speed * frameTime (at most 1).
//   2. Forward step z: perspective, m.y, or zoomSensitivity * forward * 50 when m.y is 0.
//      Orthographic, m.y / 10, or zoomSensitivity * forward when m.y is 0; a non-zero z is taken
//      through a ZoomStep (which changes the size), whose camera movement e is added to the target
//      instead of moving the camera, and z becomes 0.
//   3. The target position moves by e + forward * z + right * m.x + up * m.z (the camera's axes
//      after step 1), clamped to the bounding sphere from the pivot; when clamped the orbit
//      distance becomes its distance to the pivot.
//   4. Without movement smoothing (freeMovementSmoothSpeed <= 0) the camera moves to the target at
//      once; otherwise, unless within squared distance 0.0001, towards it by the fraction
//      speed * frameTime (at most 1).
//   5. The pivot is put orbitDistance in front of the camera (clamped from the camera; when
//      clamped the orbit distance is recomputed) and the secondary pivot moves with it.
// Called with zero inputs every frame, it keeps the smoothing going and the pivot in front of the
// camera. Nothing happens when free flight is not allowed.
// Nothing allocates and nothing reads the scene.
#include "editor/scene/NavigationState.h"
#include "platform/math/Vector2.h"

namespace fig::editor {

struct FreeMoveStep {
    NavigationState state;
    NavigationSettings settings;
    Vector2 rotate;
    Vector3 move;
    float forward = 0;
    float frameTime = 0; // seconds

    // True when state and settings validate, the inputs are finite and frameTime is finite and
    // not negative.
    bool Validate() const;
    // Writes the state after this frame into out. Returns false and leaves out untouched when
    // Validate fails or free flight is not allowed.
    bool Run(NavigationState& out) const;
};

} // namespace fig::editor
