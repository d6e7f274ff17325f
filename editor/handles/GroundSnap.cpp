/*
 * Supplies the calculations on either side of a ground raycast: the first Run yields the ray's
 * start, the second turns the hits into a new pose. The caller casts the ray and fills in the hits
 * between them.
 */
#include "editor/handles/GroundSnap.h"

#include <limits>

#include "editor/handles/HandleDragChecks.h"

namespace fig::editor {
using namespace handledrag;

bool GroundRayStart::Validate() const {
    if (!IsFinite(position)) return false;
    for (const Plane& plane : frustum)
        if (!IsValid(plane)) return false;
    return true;
}

bool GroundRayStart::Run(Vector3& out) const {
    if (!Validate()) return false;
    const Ray up(position, Vector3::Up);
    bool met = false;
    Vector3 start;
    // The |= does not short-circuit, so every plane is tested even after one is met.
    for (const Plane& plane : frustum) met |= HitPlane(plane, up, start);
    if (!met) return false;
    out = start;
    return true;
}

bool GroundHitChoice::Validate() const { return IsFinite(position) && IsUnit(rotation); }

bool GroundHitChoice::Run(Result& out) const {
    if (!Validate()) return false;
    float best = std::numeric_limits<float>::infinity();
    size_t bestIndex = hits.size();
    for (size_t i = 0; i < hits.size(); ++i) {
        if (hits[i].onTarget) continue;
        const float distance = Vector3::Distance(hits[i].point, position);
        // A NaN or infinite distance fails this test, so such a hit cannot move bestIndex off
        // hits.size(), which means none found.
        if (distance < best) best = distance, bestIndex = i;
    }
    if (bestIndex == hits.size()) return false;
    const GroundHit& hit = hits[bestIndex];
    Quaternion turned = rotation;
    if (rotate && IsFinite(hit.normal)) turned = Quaternion::FromToRotation(rotation * Vector3::Up, hit.normal) * rotation;
    out = {bestIndex, hit.point, turned};
    return true;
}

} // namespace fig::editor
