#pragma once
// ScaleDrag: the scale handle's per-axis factor, starting at (1, 1, 1) when a drag begins, and the
// local scale it gives each target. Nothing allocates and nothing reads the scene.
//
// ScaleAxisDrag (the X, Y or Z handle): the movement of the pointer's point on the drag plane,
//   divided by the handle's screen scale (so dragging by the handle's own on-screen length adds 1)
//   and taken into the handle frame, adds its whole length, with the sign of the dragged axis's
//   component (+ for zero), to that axis's factor; to all three with `uniform`. A diagonal drag
//   therefore changes only the dragged axis. A locked axis adds nothing; other parts change
//   nothing. A ray parallel to the plane or pointing away from it changes nothing this frame: Run
//   returns false and leaves out untouched.
// ScaleUniformDrag (the centre): the pointer's screen movement d adds |d| / (0.25 * the window's
//   larger side) to every unlocked factor, with the sign of d's larger component (y on a tie, +
//   for zero): a quarter of the window doubles the factor.
// ScaleApply (per target, R = its world rotation in global pivot rotation, else identity), with
//   g = gridUnitSize, snapping only when g > 0.01, halves rounding to even:
//   - relative: the factor is snapped to multiples of g; scale = R^-1 * (refScale * factor);
//   - absolute: a = refScale * factor is snapped to multiples of 2g; scale = R^-1 * a.
//   Each component of the scale is then raised to at least minScale. `rounded` is what the handle
//   draws: the snapped factor (relative) or a (absolute).
#include <limits>

#include "editor/graphics/RuntimeHandleAxis.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Plane.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector2.h"

namespace fig::editor {

struct ScaleAxisDrag {
    struct Result {
        Vector3 scale;
        Vector3 prevPoint;
    };

    Plane plane;
    Ray ray;
    Vector3 prevPoint;
    // The inverse of the handle frame TRS(position, rotation, s).
    Matrix4x4 inverse = Matrix4x4::Identity;
    float screenScale = 1;
    RuntimeHandleAxis axis = RuntimeHandleAxis::None;
    bool uniform = false;
    bool lockX = false, lockY = false, lockZ = false;
    Vector3 scale = Vector3::One;

    // True when every value is finite, the plane normal and ray direction are unit length and the
    // screen scale is positive.
    bool Validate() const;
    // Writes the new factor and point into out. Returns false and leaves out untouched when
    // Validate fails or the ray misses the plane.
    bool Run(Result& out) const;
};

struct ScaleUniformDrag {
    struct Result {
        Vector3 scale;
        Vector2 prevPoint;
    };

    Vector2 pointer;
    Vector2 prevPoint;
    float windowWidth = 0, windowHeight = 0;
    bool lockX = false, lockY = false, lockZ = false;
    Vector3 scale = Vector3::One;

    // True when every value is finite and the window's larger side is positive.
    bool Validate() const;
    // Writes the new factor and point into out. Returns false and leaves out untouched when
    // Validate fails.
    bool Run(Result& out) const;
};

struct ScaleApply {
    struct Result {
        Vector3 localScale;
        Vector3 rounded;
    };

    Vector3 refScale = Vector3::One;
    Vector3 scale = Vector3::One;
    Quaternion rotation = Quaternion::Identity;
    float gridUnitSize = 0;
    bool absolute = false;
    Vector3 minScale = {-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                        -std::numeric_limits<float>::max()};

    // True when every value is finite (minScale may be minus infinity), the rotation is unit length
    // and gridUnitSize is not negative.
    bool Validate() const;
    // Writes the target's local scale into out. Returns false and leaves out untouched when
    // Validate fails.
    bool Run(Result& out) const;
};

} // namespace fig::editor
