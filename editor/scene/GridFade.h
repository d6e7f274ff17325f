#pragma once
// GridFade: how the scene grid fades with the camera each frame, and how an orthographic view
// lines the grid up with the axis it looks along. The grid clamps the alpha it is given to [0, 1].
//   - Orthographic: while the camera moved or turned since the previous frame the alpha stays
//     (the grid reappears only once the view is still); otherwise, unless the scene gizmo is
//     swinging the view, it rises by 5 * frameTime.
//   - Perspective: it falls by 25 * frameTime while the camera is within 0.1 of the grid's height
//     (the grid would be seen edge-on), and rises by 5 * frameTime otherwise.
// Nothing allocates and nothing reads the scene.
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace fig::editor {

struct GridFade {
    float alpha = 1;
    float frameTime = 0; // seconds
    bool orthographic = false;
    bool cameraMoved = false;         // orthographic: the pose differs from the previous frame's
    bool orientationChanging = false; // orthographic: the scene gizmo is swinging the view
    float cameraHeight = 0;           // perspective: the camera's and the grid's y
    float gridHeight = 0;

    // True when every value is finite and frameTime is not negative.
    bool Validate() const;
    // Writes the new alpha into out. Returns false and leaves out untouched when Validate fails.
    bool Run(float& out) const;
};

// The grid's rotation in an orthographic view along `cameraForward`: standing up, facing the
// camera, when it looks along the world x axis (Euler(0, 0, 90)) or z axis (Euler(90, 0, 0));
// flat otherwise.
Quaternion OrthographicGridRotation(const Vector3& cameraForward);

// True when the camera at `cameraHeight` is close enough to the grid's plane to see it edge-on.
bool NearGridPlane(float cameraHeight, float gridHeight);

} // namespace fig::editor
