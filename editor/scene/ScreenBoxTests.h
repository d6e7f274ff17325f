#pragma once
// ScreenBoxTests: the object tests of box selection, against a box in screen pixels. A world point's
// screen position is the camera's screen point (depth ignored), so the tests do not depend on how
// far in front an object is; objects behind the camera are left to the frustum test run first.
// Nothing here allocates.
#include "platform/math/Bounds.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <span>

namespace fig {
class Camera;
}

namespace fig::editor {

// World to screen pixels with one matrix, as Camera::WorldToScreenPoint does.
struct ScreenProjector {
    Matrix4x4 worldToClip;
    Rect pixelRect;

    static ScreenProjector Of(const Camera& camera);
    Vector2 ToScreen(const Vector3& world) const;
};

// A screen box with its boundary included.
struct ScreenBox {
    Vector2 min, max;

    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(Vector2 low, Vector2 high) const {
        return low.x <= max.x && high.x >= min.x && low.y <= max.y && high.y >= min.y;
    }
};

// The screen box spanned by the eight projected corners of the bounds overlaps the box.
bool LooselyFits(const ScreenProjector& projector, const Bounds& world, const ScreenBox& box);
// The point is inside the box.
bool PointInside(const ScreenProjector& projector, const Vector3& world, const ScreenBox& box);
// Some point, moved to world space by localToWorld, is inside the box.
bool AnyPointInside(const ScreenProjector& projector, const Matrix4x4& localToWorld,
                    std::span<const Vector3> localPoints, const ScreenBox& box);

} // namespace fig::editor
