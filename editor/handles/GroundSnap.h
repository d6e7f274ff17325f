#pragma once
// GroundSnap: putting a target on the ground beneath it, in two steps around the caller's physics
// raycast. Nothing allocates and nothing reads the scene.
//
// GroundRayStart: where the downward ray starts. A ray goes straight up from the target; each of
//   the camera's frustum planes it meets in front of its origin replaces the start point, in the
//   planes' order (the last one met wins), so the ground is searched from the top of the view.
//   None met: Run returns false and the target stays where it is.
// GroundHitChoice: of the downward ray's hits (those on the target itself or its children are
//   marked and skipped), the one nearest the target's position wins, the first of equal ones. The
//   target moves to it and, with `rotate`, is turned by the rotation taking its up onto the hit's
//   normal (applied before its own rotation). No usable hit: Run returns false.
#include <array>
#include <cstddef>
#include <span>

#include "platform/math/Plane.h"
#include "platform/math/Quaternion.h"

namespace fig::editor {

struct GroundRayStart {
    Vector3 position;
    std::array<Plane, 6> frustum;

    // True when the position is finite and every plane has a unit normal and a finite distance.
    bool Validate() const;
    // Writes the start point into out. Returns false and leaves out untouched when Validate fails or
    // no plane is met.
    bool Run(Vector3& out) const;
};

struct GroundHit {
    Vector3 point;
    Vector3 normal;
    bool onTarget = false;
};

struct GroundHitChoice {
    struct Result {
        size_t index = 0;
        Vector3 position;
        Quaternion rotation;
    };

    Vector3 position;
    Quaternion rotation = Quaternion::Identity;
    bool rotate = true;
    std::span<const GroundHit> hits;

    // True when the position is finite and the rotation unit length.
    bool Validate() const;
    // Writes the chosen hit and the target's new pose into out. Returns false and leaves out
    // untouched when Validate fails or no hit is usable (hits with a non-finite point are skipped).
    bool Run(Result& out) const;
};

} // namespace fig::editor
