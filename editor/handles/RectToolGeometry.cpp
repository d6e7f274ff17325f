/*
 * Turns a drag of a box's corner or edge into a new box with mirror signs, and picks the point or
 * edge nearest the pointer on screen. A resize passes through stages: an offset from the fixed
 * side, optional snapping, the new box, then its ratio to the reference box. The corner stage
 * yields half the diagonal but the edge stage the full distance, so an offset fits only its own
 * resize function. Offsets and edges rely on the corner order of GetVertices, where opposite
 * corners are two indices apart.
 */
#include "editor/handles/RectToolGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace fig::editor::RectToolGeometry {

namespace {

float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }

// The nearest multiple of step; an exact half goes to the even one.
float Snap(float value, float step) { return std::nearbyint(value / step) * step; }

float SquaredDistanceToSegment(const Vector2& p, const Vector2& a, const Vector2& b) {
    const Vector2 ab = b - a;
    const float lengthSq = ab.x * ab.x + ab.y * ab.y;
    // Clamping keeps the nearest point on the segment: for a = (0, 0), b = (10, 0) and p = (13,
    // 4), t drops from 1.3 to 1 and the result is 9 + 16 = 25. Coinciding ends give the distance
    // to a.
    const float t = lengthSq > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / lengthSq, 0.0f, 1.0f) : 0.0f;
    const Vector2 d = p - (a + ab * t);
    return d.x * d.x + d.y * d.y;
}

// The index with the least distance below radiusSq.
template <class Distance> PickResult Nearest(int count, float radiusSq, const Distance& distance) {
    PickResult result{-1, radiusSq};
    for (int i = 0; i < count; ++i) {
        const float d = distance(i);
        // A distance equal to the radius is a miss, and a tie keeps the lower index.
        if (d < result.Distance) result = {i, d};
    }
    return result;
}

} // namespace

std::array<int, 2> PlaneAxes(RuntimeHandleAxis plane) {
    switch (plane) {
    case RuntimeHandleAxis::XZ: return {0, 2};
    case RuntimeHandleAxis::YZ: return {1, 2};
    default: return {0, 1};
    }
}

Points GetVertices(RuntimeHandleAxis plane, const Bounds& bounds) {
    const auto [u, v] = PlaneAxes(plane);
    const auto corner = [&, u = u, v = v](float su, float sv) {
        Vector3 p = bounds.center;
        p[u] += su * bounds.extents[u];
        p[v] += sv * bounds.extents[v];
        return p;
    };
    return {corner(1, 1), corner(-1, 1), corner(-1, -1), corner(1, -1), bounds.center};
}

LineVertices GetLineVertices(const Points& points) {
    LineVertices lines;
    for (int k = 0; k < 4; ++k) {
        lines[size_t(2 * k)] = points[size_t(k)];
        lines[size_t(2 * k + 1)] = points[size_t((k + 1) % 4)];
    }
    return lines;
}

Vector3 NearestPointOnLine(const Vector3& linePnt, const Vector3& lineDir, const Vector3& pnt) {
    const Vector3 d = lineDir.Normalized();
    return linePnt + d * Vector3::Dot(pnt - linePnt, d);
}

Vector3 ReplaceZeros(Vector3 v) {
    for (int i = 0; i < 3; ++i)
        if (v[i] == 0) v[i] = k_NotZero;
    return v;
}

Vector3 CornerOffset(const Points& reference, int corner, const Vector3& pointOnPlane, const Vector3& beginDragPoint,
                     Vector3& refPoint) {
    refPoint = reference[size_t((corner + 2) % 4)];
    // Adding the corner minus the grab point stops the corner jumping to the pointer. On one axis,
    // with the corner at 2, its opposite at -2, a grab at 2.1 and the pointer at 4.1, this gives
    // (4 + 2) / 2 = 3.
    return (pointOnPlane + (reference[size_t(corner)] - beginDragPoint) - refPoint) / 2.0f;
}

Vector3 EdgeOffset(const LineVertices& reference, int edge, const Vector3& pointOnPlane,
                   const Vector3& beginDragPoint, Vector3& p0, Vector3& p1) {
    const int opposite = (edge + 2) % 4;
    p0 = reference[size_t(2 * opposite)];
    p1 = reference[size_t(2 * opposite + 1)];
    // Measuring from the foot of the perpendicular on the fixed edge cancels pointer movement
    // along the edge.
    const Vector3 q = NearestPointOnLine(p0, p1 - p0, pointOnPlane);
    const Vector3 e0 = reference[size_t(2 * edge)], e1 = reference[size_t(2 * edge + 1)];
    const Vector3 s = NearestPointOnLine(e0, e1 - e0, beginDragPoint);
    return pointOnPlane + (s - beginDragPoint) - q;
}

Vector3 SnapOffset(Vector3 offset, float step, const Vector3& meshScale) {
    if (step <= 0) return offset;
    // The offset is in mesh space, so the step is divided by the scale: a step of 1 at scale 2
    // snaps to multiples of 0.5.
    for (int i = 0; i < 3; ++i)
        if (!Mathf::Approximately(meshScale[i], 0)) offset[i] = Snap(offset[i], step / meshScale[i]);
    return offset;
}

Resize ResizeFromCorner(RuntimeHandleAxis plane, Vector3 offset, const Vector3& refPoint,
                        const Vector3& beginOffset, const Vector3& currentExtents) {
    const auto axes = PlaneAxes(plane);
    Resize resize;
    // beginOffset must be non-zero on both plane axes. Crossing the fixed corner makes the ratio
    // negative; exactly zero still counts as not mirrored.
    for (const int a : axes) resize.sign[a] = Sign(offset[a] / beginOffset[a]);
    const int third = 3 - axes[0] - axes[1];
    resize.bounds.center = refPoint + offset;
    resize.bounds.center[third] = refPoint[third];
    offset[third] = currentExtents[third];
    resize.bounds.extents = Vector3(std::fabs(offset.x), std::fabs(offset.y), std::fabs(offset.z));
    return resize;
}

Resize ResizeFromEdge(RuntimeHandleAxis plane, const Vector3& offset, const Vector3& p0, const Vector3& p1,
                      const Vector3& beginOffset, const Vector3& currentExtents) {
    const auto [u, v] = PlaneAxes(plane);
    // The offset runs across the edge, so only that axis gets a sign; rounding noise near zero on
    // the other could flip it.
    const int dominant = std::fabs(offset[v]) > std::fabs(offset[u]) ? v : u;
    // Half the diagonal from p0 to the moved p1. With p0 = (-1, -1), p1 = (1, -1) and offset (0,
    // 3), it is (1, 1.5) and the centre (0, 0.5), so y spans -1 to 2.
    const Vector3 half = (p1 + offset - p0) / 2.0f;
    Resize resize;
    resize.sign[dominant] = Sign(offset[dominant] / beginOffset[dominant]);
    resize.bounds.center = (p0 + p1 + offset) / 2.0f;
    resize.bounds.extents = currentExtents;
    resize.bounds.extents[u] = std::fabs(half[u]);
    resize.bounds.extents[v] = std::fabs(half[v]);
    return resize;
}

Vector3 ScaleRatio(const Resize& resize, const Bounds& reference) {
    Vector3 ratio;
    // The reference extents must be non-zero. A mirrored side going from 2 to 3 gives -1.5.
    for (int i = 0; i < 3; ++i) ratio[i] = resize.sign[i] * resize.bounds.extents[i] / reference.extents[i];
    return ratio;
}

PickResult PickPoint(const std::array<Vector2, 5>& screenPoints, const Vector2& pointer, float radiusSq) {
    return Nearest(5, radiusSq, [&](int i) {
        const Vector2 d = screenPoints[size_t(i)] - pointer;
        return d.x * d.x + d.y * d.y;
    });
}

PickResult PickEdge(const std::array<Vector2, 5>& screenPoints, const Vector2& pointer, float radiusSq) {
    return Nearest(4, radiusSq, [&](int i) {
        return SquaredDistanceToSegment(pointer, screenPoints[size_t(i)], screenPoints[size_t((i + 1) % 4)]);
    });
}

} // namespace fig::editor::RectToolGeometry
