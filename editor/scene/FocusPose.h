#pragma once
// FocusPose: where focusing on a box puts the camera, and the frame box itself.
//
// Frame (FocusFrame): the box that encloses what is framed (renderers and UI rectangles), or, with
// nothing to enclose, a zero-size box at the average position of the framed objects. A box with no
// extent at all becomes a 1 x 1 x 1 box; the framed point is its centre and the framed size twice
// its largest extent.
//
// Pose (FocusPose), for a point and a size:
//   - pivot and secondary pivot move to the point;
//   - the orbit distance to reach is |size / sin(fieldOfView / 2)|, or the current one for an
//     orthographic camera with changeOrthographicSizeOnly;
//   - the camera goes to pivot - camera forward * that distance, keeping its rotation;
//   - the orthographic size to reach is the size.
// The scene component animates the camera position, the orbit distance and the orthographic size
// from their current values to these (ValueAnimationStep). Nothing allocates and nothing reads the
// scene.
#include "editor/scene/NavigationState.h"
#include "platform/math/Bounds.h"

namespace fig::editor {

struct FocusFrame {
    struct Result {
        Vector3 position;
        float size = 0;
    };

    bool hasBounds = false;
    Bounds bounds;          // read only when hasBounds
    Vector3 averagePosition; // of the framed objects, used without bounds

    // True when the values read are finite and the extents not negative.
    bool Validate() const;
    // Writes the framed point and size into out. Returns false and leaves out untouched when
    // Validate fails.
    bool Run(Result& out) const;
};

struct FocusPose {
    struct Result {
        Vector3 pivot;
        Vector3 cameraPosition;
        float orbitDistance = 0;
        float orthographicSize = 0;
    };

    NavigationState state;
    NavigationSettings settings;
    Vector3 position;
    float size = 1;

    // True when state and settings validate and the point and size are finite.
    bool Validate() const;
    // Writes the pose to animate to into out. Returns false and leaves out untouched when Validate
    // fails.
    bool Run(Result& out) const;
};

} // namespace fig::editor
