#pragma once
// OrbitStep: one orbit of the scene camera about its pivot. With s = rotationSensitivity:
//   1. The target rotation turns by OrbitTurn(deltaX, deltaY, s, invert flags): yaw about world
//      up, pitch about the camera's right axis. The camera takes it at once.
//   2. A ZoomStep of s * deltaZ with the identity rotation and no epsilon puts the camera back on
//      its orbit, orbitDistance behind the pivot, so a pure turn keeps the distance and deltaZ
//      dollies towards the pivot. (An orthographic camera with changeOrthographicSizeOnly only
//      changes its size in that step, so it turns in place.)
// Nothing happens when rotating is not allowed or all three deltas are 0.
// Nothing allocates and nothing reads the scene.
#include "editor/scene/NavigationState.h"

namespace fig::editor {

struct OrbitStep {
    NavigationState state;
    NavigationSettings settings;
    float deltaX = 0, deltaY = 0, deltaZ = 0;

    // True when state and settings validate and the deltas are finite.
    bool Validate() const;
    // Writes the state after the orbit into out. Returns false and leaves out untouched when
    // Validate fails or nothing happens (above).
    bool Run(NavigationState& out) const;
};

} // namespace fig::editor
