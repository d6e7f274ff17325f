#pragma once
// PositionDrag: how the position handle moves while its arrow, plane square or centre is dragged.
// The pointer ray is intersected with the drag plane chosen when the drag began (PositionDragStart)
// and the movement on that plane since the previous frame drives the handle. Nothing allocates and
// nothing reads the scene.
//
// Start (PositionDragStart):
//   - Plane squares XZ, YZ, XY drag on the square's own plane: through the handle frame's origin
//     with the frame's image of (0, 1, 0), (1, 0, 0) or (0, 0, 1) as normal.
//   - Arrows X, Y, Z drag on the camera-facing plane through the handle for that axis
//     (HandleDragPlane); any other part (Free, Screen, Snap, XYZ) on the one for a zero axis, which
//     faces the viewer.
//   - None starts nothing. The result holds the plane and the pointer's first point on it.
//
// Each frame (PositionDrag):
//   - local = the frame's inverse applied to the movement on the plane; L = |local| before masking.
//     An arrow keeps its own component, a square its two, anything else all three; then every
//     locked component is zeroed. The handle moves by L along the kept direction, so an arrow
//     dragged diagonally moves along its axis by the whole length of the movement, towards its
//     component's side. A locked arrow or fully locked square does not move.
//   - keepGrabOffset moves the handle by the kept part of the movement itself (its projection on
//     the arrow or square), not by L: the point grabbed keeps its offset from the pointer along
//     the arrow however the pointer wanders across it, so a finger that grabbed beside the line
//     neither pulls the handle towards it on touch-down nor drifts it away later.
//   - Unit snapping (gridUnitSize g > 0): an unsnapped cursor accumulates the movement; each
//     component of (cursor - current) steps the handle by g (towards its sign, + for zero) once
//     1.5 times its size reaches g, else not at all. With snapToGrid and a grid size not
//     approximately 0 the stepped position is then put on the grid (GridOffset).
//   - Far-plane guard: a position farther from the camera than 0.95 * farClip is refused: the
//     result keeps the frame's position, current and cursor positions and previous point, and says
//     so in `guarded`.
//
// Degenerate: a ray parallel to the plane or pointing away from it moves nothing this frame, and a
// square whose normal has no length (a singular frame) starts no drag; Run returns false and leaves
// out untouched.
#include "editor/graphics/HandleCameraView.h"
#include "editor/graphics/RuntimeHandleAxis.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Plane.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"

namespace fig::editor {

struct PositionDragStart {
    struct Result {
        Plane plane;
        Vector3 point;
    };

    HandleCameraView view;
    Ray ray;
    // The handle frame TRS(position, rotation, s), s = (1, 1, -1) with an inverted Z axis.
    Matrix4x4 matrix = Matrix4x4::Identity;
    Vector3 position;
    Quaternion rotation = Quaternion::Identity;
    RuntimeHandleAxis axis = RuntimeHandleAxis::None;

    // True when the view validates, every value is finite and the ray direction and rotation are
    // unit length.
    bool Validate() const;
    // Writes the drag plane and the first point into out. Returns false and leaves out untouched
    // when Validate fails, the axis is None, or the plane is degenerate or missed (above).
    bool Run(Result& out) const;
};

struct PositionDrag {
    struct Result {
        Vector3 position;
        Vector3 currentPosition;
        Vector3 cursorPosition;
        Vector3 prevPoint;
        bool guarded = false;
    };

    Plane plane;
    Ray ray;
    Matrix4x4 matrix = Matrix4x4::Identity;
    Matrix4x4 inverse = Matrix4x4::Identity;
    RuntimeHandleAxis axis = RuntimeHandleAxis::None;
    bool lockX = false, lockY = false, lockZ = false;
    bool keepGrabOffset = false;
    // The handle's position now, the position it was last put to, the unsnapped cursor and the
    // pointer's point on the plane in the previous frame.
    Vector3 position;
    Vector3 currentPosition;
    Vector3 cursorPosition;
    Vector3 prevPoint;
    float gridUnitSize = 0; // 0 without unit snapping
    bool snapToGrid = false;
    float gridSize = 1;
    Vector3 cameraPosition;
    float farClip = 1000;

    // True when every value is finite, the plane normal and ray direction are unit length,
    // gridUnitSize is not negative and farClip is positive.
    bool Validate() const;
    // Writes this frame's move into out. Returns false and leaves out untouched when Validate fails
    // or the ray misses the plane.
    bool Run(Result& out) const;
};

} // namespace fig::editor
