#pragma once
// RectToolGeometry: the pure maths of the rect tool. A rectangle lies in one plane (XY, XZ or YZ) of
// a box given by centre and extents, in the rectangle meshes' local space. Its points are the four
// corners (0: +,+; 1: -,+; 2: -,-; 3: +,- on the plane's two axes) and the centre (4); edge k joins
// corner k and corner (k + 1) % 4. Dragging a corner keeps the opposite corner fixed, dragging an edge
// keeps the opposite edge fixed; both return the new box and, per axis, whether the drag has
// mirrored it (sign -1). Nothing allocates; the caller gives planes XY, XZ or YZ only.
#include <array>

#include "editor/graphics/RuntimeHandleAxis.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace fig::editor {

// The index of what the pointer is near and its squared screen distance (pixels squared).
struct PickResult {
    int Index = -1;
    float Distance = 0;
};

namespace RectToolGeometry {

using Points = std::array<Vector3, 5>;
// Both ends of edges 0 to 3.
using LineVertices = std::array<Vector3, 8>;

// Replaces exact zeros: ratios and signs never divide by zero.
constexpr float k_NotZero = 1e-9f;

// The two axes (0 x, 1 y, 2 z) the plane spans.
std::array<int, 2> PlaneAxes(RuntimeHandleAxis plane);
Points GetVertices(RuntimeHandleAxis plane, const Bounds& bounds);
LineVertices GetLineVertices(const Points& points);
Vector3 NearestPointOnLine(const Vector3& linePnt, const Vector3& lineDir, const Vector3& pnt);
Vector3 ReplaceZeros(Vector3 v);

// Half the diagonal from the opposite corner (refPoint, an output) to the dragged corner.
Vector3 CornerOffset(const Points& reference, int corner, const Vector3& pointOnPlane, const Vector3& beginDragPoint,
                     Vector3& refPoint);
// The vector from the opposite edge (ends p0, p1: outputs) to the dragged edge, across both.
Vector3 EdgeOffset(const LineVertices& reference, int edge, const Vector3& pointOnPlane,
                   const Vector3& beginDragPoint, Vector3& p0, Vector3& p1);

struct Resize {
    Bounds bounds;
    Vector3 sign{1, 1, 1};
};
// Components of `offset` snapped to multiples of step / meshScale (halves to even) where that
// scale is not approximately 0; unchanged for a step of 0.
Vector3 SnapOffset(Vector3 offset, float step, const Vector3& meshScale);
// The box after dragging a corner to `offset` from the fixed corner refPoint.
Resize ResizeFromCorner(RuntimeHandleAxis plane, Vector3 offset, const Vector3& refPoint,
                        const Vector3& beginOffset, const Vector3& currentExtents);
// The box after dragging an edge to `offset` from the fixed edge (p0, p1).
Resize ResizeFromEdge(RuntimeHandleAxis plane, const Vector3& offset, const Vector3& p0, const Vector3& p1,
                      const Vector3& beginOffset, const Vector3& currentExtents);
// Per axis: sign * new extent / reference extent.
Vector3 ScaleRatio(const Resize& resize, const Bounds& reference);

// The nearest of the screen points within the squared radius; Distance is the radius when none.
PickResult PickPoint(const std::array<Vector2, 5>& screenPoints, const Vector2& pointer, float radiusSq);
// The nearest edge between consecutive corners (the first four points) within the squared radius.
PickResult PickEdge(const std::array<Vector2, 5>& screenPoints, const Vector2& pointer, float radiusSq);

} // namespace RectToolGeometry

} // namespace fig::editor
