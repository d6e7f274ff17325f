#pragma once
// ZoomStep: one zoom of the scene camera by deltaZ (positive: in). d = deltaZ, or 0 when zooming
// is not allowed (the camera is still put back on its orbit).
//   1. Orthographic: size <- size - d * size, limited to [minOrthoSize, maxOrthoSize]. With
//      changeOrthographicSizeOnly that is all.
//   2. Step factor f = 10 * zoomSensitivity; without constantZoomSpeed, at least |orbitDistance|,
//      so far cameras move faster.
//   3. v = (rotation * forward) * d * f, in camera space; the orbit distance shrinks by v.z.
//   4. The target position is pivot - camera forward * orbitDistance, shifted by (v.x, v.y) in
//      camera space: a rotation other than identity moves the camera sideways (towards the point
//      under the pointer) without moving the pivot.
//   5. The target is clamped to the bounding sphere from the pivot; when clamped the orbit
//      distance becomes its distance to the pivot.
//   6. The camera moves to the target unless it is within squared distance epsilonSq of it.
// Nothing allocates and nothing reads the scene.
#include "editor/scene/NavigationState.h"

namespace fig::editor {

struct ZoomStep {
    NavigationState state;
    NavigationSettings settings;
    float deltaZ = 0;
    Quaternion rotation = Quaternion::Identity; // turns the zoom direction, in camera space
    float epsilonSq = 0.0001f;

    // True when state and settings validate, deltaZ is finite, rotation is unit length and
    // epsilonSq is finite and not negative.
    bool Validate() const;
    // Writes the state after the zoom into out. Returns false and leaves out untouched when
    // Validate fails.
    bool Run(NavigationState& out) const;
};

} // namespace fig::editor
