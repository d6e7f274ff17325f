/*
 * Two steps towards framing objects: FocusFrame reduces a box or average position to a point and
 * size, and FocusPose turns such a pair into a camera pose.
 */
#include "editor/scene/FocusPose.h"

#include <algorithm>
#include <cmath>

#include "editor/handles/HandleDragChecks.h"
#include "platform/math/Mathf.h"

namespace fig::editor {
using handledrag::IsFinite;

bool FocusFrame::Validate() const {
    if (!hasBounds) return IsFinite(averagePosition);
    const Vector3& e = bounds.extents;
    return IsFinite(bounds.center) && IsFinite(e) && e.x >= 0 && e.y >= 0 && e.z >= 0;
}

bool FocusFrame::Run(Result& out) const {
    if (!Validate()) return false;
    Bounds box = hasBounds ? bounds : Bounds(averagePosition, Vector3::Zero);
    // A zero size would put the perspective camera on the framed point itself; half extents of 0.5
    // give size 1.
    if (box.extents == Vector3::Zero) box.extents = {0.5f, 0.5f, 0.5f};
    out = {box.center, 2 * std::max({box.extents.x, box.extents.y, box.extents.z})};
    return true;
}

bool FocusPose::Validate() const {
    return state.Validate() && settings.Validate() && IsFinite(position) && std::isfinite(size);
}

bool FocusPose::Run(Result& out) const {
    if (!Validate()) return false;
    const bool keepDistance = settings.orthographic && settings.changeOrthographicSizeOnly;
    // Size 3 at a 60 degree field of view gives 3 / sin 30 = 6; the absolute value keeps the
    // distance from turning negative.
    const float distance =
        keepDistance ? state.orbitDistance : std::abs(size / Mathf::Sin(settings.fieldOfView * 0.5f * Mathf::Deg2Rad));
    out = {position, position - state.Forward() * distance, distance, size};
    return true;
}

} // namespace fig::editor
