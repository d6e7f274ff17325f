/*
 * Projects each candidate point to the screen and returns the one closest to the pointer; Corners
 * supplies the candidates for a box.
 */
#include "editor/handles/NearestScreenPoint.h"

#include <cmath>
#include <limits>

#include "editor/handles/HandleDragChecks.h"

namespace fig::editor {

bool NearestScreenPoint::Validate() const {
    return view.Validate() && handledrag::IsFinite(pointer) && handledrag::IsFinite(placement);
}

bool NearestScreenPoint::Run(Result& out) const {
    if (!Validate()) return false;
    float best = std::numeric_limits<float>::max();
    // One past the end stands for nothing found, which also covers an empty span.
    size_t bestIndex = points.size();
    Vector3 bestWorld;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector3 world = placement.MultiplyPoint3x4(points[i]);
        const float distance = Vector2::Distance(view.WorldToScreen(world), pointer);
        if (distance < best) best = distance, bestIndex = i, bestWorld = world;
    }
    if (bestIndex == points.size()) return false;
    out = {bestIndex, bestWorld, best};
    return true;
}

std::array<Vector3, 8> NearestScreenPoint::Corners(const Bounds& box) {
    std::array<Vector3, 8> corners;
    for (size_t i = 0; i < 8; ++i) {
        // Bits 4, 2 and 1 of i flip x, y and z: i = 5 is 101 in binary, giving (-1, 1, -1).
        const Vector3 sign((i & 4) ? -1.0f : 1.0f, (i & 2) ? -1.0f : 1.0f, (i & 1) ? -1.0f : 1.0f);
        corners[i] = box.center + Vector3::Scale(box.extents, sign);
    }
    return corners;
}

} // namespace fig::editor
