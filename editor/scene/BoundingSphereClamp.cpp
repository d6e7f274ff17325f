/*
 * Pulls a moved point back onto a sphere about the world origin, first along its path, else along
 * its own direction.
 */
#include "editor/scene/BoundingSphereClamp.h"

#include <cmath>

#include "editor/handles/HandleDragChecks.h"

namespace fig::editor {
using handledrag::IsFinite;

bool BoundingSphereClamp::Validate() const {
    return IsFinite(point) && IsFinite(origin) && std::isfinite(radius) && radius > 0;
}

bool BoundingSphereClamp::Run(Result& out) const {
    if (!Validate()) return false;
    if (point.SqrMagnitude() <= radius * radius) {
        out = {point, false};
        return true;
    }
    if (origin != point) {
        const Vector3 n = (origin - point).Normalized();
        const float a = Vector3::Dot(n, n);
        const float b = 2 * Vector3::Dot(n, origin);
        const float c = Vector3::Dot(origin, origin) - radius * radius;
        const float discriminant = b * b - 4 * a * c;
        if (a > 0 && discriminant >= 0) { // a is 0 when o and p are too close to give a direction
            // With origin (0,0,0), point (20,0,0) and radius 10, n is (-1,0,0), b 0, c -100, so t
            // is -10 and the result (10,0,0).
            const float t = (-b - std::sqrt(discriminant)) / (2 * a);
            out = {origin + n * t, true};
            return true;
        }
    }
    // The point lies outside a positive radius here, so it has a direction.
    out = {point.Normalized() * radius, true};
    return true;
}

} // namespace fig::editor
