#pragma once
// BoundingSphereClamp: keeps the scene camera and its pivots inside a sphere about the world
// origin. A point p moved from o that ends outside the sphere is put at o + t n, with
// n = normalised(o - p) and t the smaller root of |o + t n| = radius: for an o inside the sphere t
// is negative, so that is where the segment from o towards p leaves the sphere. When o equals p,
// or the line misses the sphere, p is put on the sphere along its own direction instead. A point
// inside the sphere (boundary included) stays. Nothing allocates.
#include "platform/math/Vector3.h"

namespace fig::editor {

struct BoundingSphereClamp {
    struct Result {
        Vector3 point;
        bool clamped = false;
    };

    Vector3 point;  // where the move ended
    Vector3 origin; // where it started
    float radius = 10000;

    // True when both points are finite and the radius is positive and finite.
    bool Validate() const;
    // Writes the clamped point into out. Returns false and leaves out untouched when Validate fails.
    bool Run(Result& out) const;
};

} // namespace fig::editor
