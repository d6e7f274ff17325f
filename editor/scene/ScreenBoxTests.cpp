/*
 * Box selection tests that all rest on one projection, ToScreen, which takes a point through a
 * single matrix to pixels of the camera's rectangle. The bounds test compares a rectangle around
 * projected corners, so it can accept an object whose shape misses the box, while the point tests
 * are exact for their points.
 */
#include "editor/scene/ScreenBoxTests.h"

#include "platform/math/Vector4.h"
#include "platform/render/Camera.h"

#include <algorithm>

namespace fig::editor {

ScreenProjector ScreenProjector::Of(const Camera& camera) {
    return {camera.ProjectionMatrix() * camera.WorldToCameraMatrix(), camera.PixelRect()};
}

Vector2 ScreenProjector::ToScreen(const Vector3& world) const {
    const Vector4 clip = worldToClip * Vector4(world.x, world.y, world.z, 1.0f);
    const float w = clip.w != 0.0f ? clip.w : 1.0f;
    return {pixelRect.x + (clip.x / w * 0.5f + 0.5f) * pixelRect.width,
            pixelRect.y + (clip.y / w * 0.5f + 0.5f) * pixelRect.height};
}

bool LooselyFits(const ScreenProjector& projector, const Bounds& world, const ScreenBox& box) {
    const Vector3 lo = world.Min(), hi = world.Max();
    Vector2 low = projector.ToScreen(lo), high = low;
    for (int corner = 1; corner < 8; ++corner) {
        // Each bit of corner picks hi or lo on one axis: corner 5 (binary 101) is hi.x, lo.y,
        // hi.z. Corner 0, all lo, already seeded low and high.
        const Vector3 p((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z);
        const Vector2 s = projector.ToScreen(p);
        low = Vector2(std::min(low.x, s.x), std::min(low.y, s.y));
        high = Vector2(std::max(high.x, s.x), std::max(high.y, s.y));
    }
    return box.Overlaps(low, high);
}

bool PointInside(const ScreenProjector& projector, const Vector3& world, const ScreenBox& box) {
    return box.Contains(projector.ToScreen(world));
}

bool AnyPointInside(const ScreenProjector& projector, const Matrix4x4& localToWorld,
                    std::span<const Vector3> localPoints, const ScreenBox& box) {
    const Matrix4x4 localToClip = projector.worldToClip * localToWorld;
    // Folding localToWorld into the matrix lets PointInside take local points directly, at one
    // matrix product per point.
    const ScreenProjector local{localToClip, projector.pixelRect};
    return std::any_of(localPoints.begin(), localPoints.end(),
                       [&](const Vector3& p) { return PointInside(local, p, box); });
}

} // namespace fig::editor
