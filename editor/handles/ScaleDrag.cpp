/*
 * Does the arithmetic of a scale drag: two structs turn one pointer step into a new factor, and
 * ScaleApply turns that factor into a target's local scale. The drag results also carry the point
 * to pass in as prevPoint next time, because a call adds just the movement since the last one.
 */
#include "editor/handles/ScaleDrag.h"

#include <cmath>

#include "editor/handles/HandleDragChecks.h"

namespace fig::editor {
namespace {
using namespace handledrag;

// Rounded as a float: an integer conversion would overflow for a huge factor on a fine step.
Vector3 Snapped(const Vector3& v, float step) {
    // With step 0.5, 1.3 is 2.6 steps and becomes 1.5. Callers keep step above 0.01, so the
    // division never meets zero.
    return {Mathf::Round(v.x / step) * step, Mathf::Round(v.y / step) * step, Mathf::Round(v.z / step) * step};
}

bool NotNaN(const Vector3& v) { return !std::isnan(v.x) && !std::isnan(v.y) && !std::isnan(v.z); }

} // namespace

bool ScaleAxisDrag::Validate() const {
    return IsValid(plane) && IsValid(ray) && IsFinite(prevPoint) && IsFinite(inverse) && std::isfinite(screenScale) &&
           screenScale > 0 && IsFinite(scale);
}

bool ScaleAxisDrag::Run(Result& out) const {
    Vector3 point;
    if (!Validate() || !HitPlane(plane, ray, point)) return false;
    // In an unrotated frame, moving (3, 4, 0) at screen scale 2 gives (1.5, 2, 0), so an X drag
    // adds 2.5.
    const Vector3 local = inverse.MultiplyVector((point - prevPoint) / screenScale);
    const float length = local.Magnitude();
    Result next{scale, point};
    const auto grow = [&](int component, bool locked) {
        if (locked) return;
        const float amount = length * Mathf::Sign(local[component]);
        if (uniform) next.scale += Vector3::One * amount;
        else next.scale[component] += amount;
    };
    // Any other axis leaves the factor alone, yet the call succeeds and the point still advances.
    if (axis == RuntimeHandleAxis::X) grow(0, lockX);
    else if (axis == RuntimeHandleAxis::Y) grow(1, lockY);
    else if (axis == RuntimeHandleAxis::Z) grow(2, lockZ);
    out = next;
    return true;
}

bool ScaleUniformDrag::Validate() const {
    return IsFinite(pointer) && IsFinite(prevPoint) && std::isfinite(windowWidth) && std::isfinite(windowHeight) &&
           Mathf::Max(windowWidth, windowHeight) > 0 && IsFinite(scale);
}

bool ScaleUniformDrag::Run(Result& out) const {
    if (!Validate()) return false;
    const Vector2 d = pointer - prevPoint;
    // In a 1000 by 600 window, d = (30, -40) gives 50 / 250 = 0.2; y dominates and is negative, so
    // 1 becomes 0.8.
    const float amount = d.Magnitude() / (0.25f * Mathf::Max(windowWidth, windowHeight));
    const float sign = Mathf::Sign(std::abs(d.x) > std::abs(d.y) ? d.x : d.y);
    const Vector3 grow(lockX ? 0.0f : 1.0f, lockY ? 0.0f : 1.0f, lockZ ? 0.0f : 1.0f);
    out = {scale + grow * (amount * sign), pointer};
    return true;
}

bool ScaleApply::Validate() const {
    return IsFinite(refScale) && IsFinite(scale) && IsUnit(rotation) && std::isfinite(gridUnitSize) &&
           gridUnitSize >= 0 && NotNaN(minScale) && minScale.x < Mathf::Infinity && minScale.y < Mathf::Infinity &&
           minScale.z < Mathf::Infinity;
}

bool ScaleApply::Run(Result& out) const {
    if (!Validate()) return false;
    const bool snap = gridUnitSize > 0.01f;
    Result next;
    // With reference 3, factor 1.3 and grid 0.5, absolute snaps 3.9 to 4, while relative snaps 1.3
    // to 1.5 and gives 4.5.
    if (absolute) {
        const Vector3 a = Vector3::Scale(refScale, scale);
        next.rounded = snap ? Snapped(a, gridUnitSize * 2) : a;
        next.localScale = next.rounded;
    } else {
        next.rounded = snap ? Snapped(scale, gridUnitSize) : scale;
        next.localScale = Vector3::Scale(refScale, next.rounded);
    }
    // The minimum is applied after rotating back, so it bounds the target's own axes; rounded
    // stays unclamped.
    next.localScale = Vector3::Max(Quaternion::Inverse(rotation) * next.localScale, minScale);
    out = next;
    return true;
}

} // namespace fig::editor
