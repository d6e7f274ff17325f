#pragma once
// NearestScreenPoint: the candidate point nearest the pointer on screen, for vertex and
// bounding-box snapping. The candidates are given as a span in their own space and placed by
// `placement` (a mesh's or bounds object's transform), so a mesh's vertices need no copy.
// Distances are pixels between the pointer and the point's screen projection. Nothing allocates.
//
// Tie-break: the search starts from the largest float and keeps only strictly nearer points, so of
// equal ones the first wins; a point whose distance is not finite is never chosen.
// Degenerate: no candidate (an empty span, or no finite distance); Run returns false and leaves out
// untouched.
#include <array>
#include <cstddef>
#include <span>

#include "editor/graphics/HandleCameraView.h"
#include "platform/math/Bounds.h"

namespace fig::editor {

struct NearestScreenPoint {
    struct Result {
        size_t index = 0;
        Vector3 world;
        float distance = 0;
    };

    HandleCameraView view;
    Vector2 pointer;
    Matrix4x4 placement = Matrix4x4::Identity;
    std::span<const Vector3> points;

    // True when the view validates and the pointer and placement are finite.
    bool Validate() const;
    // Writes the nearest candidate into out. Returns false and leaves out untouched when Validate
    // fails or there is no candidate.
    bool Run(Result& out) const;

    // The eight corners of a box, c + (±e.x, ±e.y, ±e.z) in the order (+,+,+), (+,+,-), (+,-,+),
    // (+,-,-), (-,+,+), (-,+,-), (-,-,+), (-,-,-).
    static std::array<Vector3, 8> Corners(const Bounds& box);
};

} // namespace fig::editor
