#pragma once
// HandleHitTests: which part of a position, rotation or scale handle lies under the pointer, and a
// distance that ranks it against other handles. Fill a HandleHitInput (and the kind's own fields),
// then call Run. Screen distances are pixels of the view; `margin` is the selection margin in
// pixels. Nothing allocates and nothing reads the scene.
//
// Position handle (PositionHandleHitTest):
//   - Unless arrowOnly, the plane squares XZ, YZ, XY are tried in that order, each only when neither
//     of its axes is locked; each is the quarter of its plane facing the camera, from the centre out
//     to screenScale * 0.23 * handleScale. The first hit wins at once, with the ray distance to its
//     plane (so a pointer on the centre picks the first free square).
//   - Else the unlocked arrows Y, Z, X (length screenScale * handleScale, Z along -z when invertZ)
//     are tested on screen and the smallest pixel distance wins; ties go to Y, then X, then Z.
// Scale handle (ScaleHandleHitTest): the centre within `margin` gives Free with its pixel distance;
//   else the three arrows as above, locks not consulted (they apply when a drag starts).
// Rotation handle (RotationHandleHitTest), with k = screenScale * handleScale:
//   - A ray missing the sphere of radius 1.2 k round the handle gives None with the largest float.
//   - The rings (X, Y, Z: unit circles turned by rotation * startingRotationInv, X and Y by a further
//     -90° about up and right) are tested on their front half; a ring wins only with a distance
//     strictly below both others, so equal distances give no ring.
//   - Otherwise the pointer's point on the camera-facing plane through the handle gives Free within
//     k of the centre and Screen beyond, with the ray distance to that plane as the distance.
//
// Degenerate views: an arrow seen end-on is hit within `margin` of the centre with distance 0; an
// arrow shorter on screen than `margin` reports 0 when hit; a ray that meets no camera-facing plane
// (pointing away from the handle) hits nothing. All of these are results: Run returns true.
//
// Misses give None with an infinite distance, except the rotation handle's outer sphere (above).
#include "editor/graphics/HandleCameraView.h"
#include "editor/graphics/RuntimeHandleAxis.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

namespace fig::editor {

struct HandleHit {
    RuntimeHandleAxis axis = RuntimeHandleAxis::None;
    float distance = 0;
};

struct HandleHitInput {
    HandleCameraView view;
    Ray ray;
    Vector3 position;
    Quaternion rotation = Quaternion::Identity;
    // The world size of one handle unit at the position (before handleScale).
    float screenScale = 1;
    float handleScale = 1;
    float margin = 10;
    bool invertZ = false;

    // True when the view validates, every value is finite, the ray direction and rotation are unit
    // length, screenScale and handleScale are positive and margin is not negative.
    bool Validate() const;
};

struct PositionHandleHitTest : HandleHitInput {
    bool arrowOnly = false;
    bool lockX = false, lockY = false, lockZ = false;

    // Writes the hit part into out. Returns false and leaves out untouched when Validate fails.
    bool Run(HandleHit& out) const;
};

struct ScaleHandleHitTest : HandleHitInput {
    // Writes the hit part into out. Returns false and leaves out untouched when Validate fails.
    bool Run(HandleHit& out) const;
};

struct RotationHandleHitTest : HandleHitInput {
    // The inverse of the rotation a drag started from; identity when hovering.
    Quaternion startingRotationInv = Quaternion::Identity;

    bool Validate() const;
    // The whole handle: rings, then the inner disc (Free) and the outer band (Screen).
    bool Run(HandleHit& out) const;
    // The rings alone: X, Y or Z with its pixel distance, else None with an infinite distance.
    bool RunRings(HandleHit& out) const;
};

} // namespace fig::editor
