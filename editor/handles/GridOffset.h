#pragma once
// GridOffset: the vector that moves a position onto the nearest point of a grid. Each component c
// becomes n * gridSize - c with n the integer nearest to c / gridSize, an exact half going to the
// even one (grid 1: 2.5 -> -0.5, -2.5 -> 0.5, 3.5 -> 0.5). Used while a unit-snapped move runs with
// grid snapping on, and on every target when a move ends. Nothing allocates.
//
// Degenerate: a grid size approximately 0 (engine float comparison) has no grid; Run returns false
// and leaves out untouched, and the caller leaves its targets where they are.
#include "platform/math/Vector3.h"

namespace fig::editor {

struct GridOffset {
    float gridSize = 1;
    Vector3 position;

    // True when the grid size and the position are finite.
    bool Validate() const;
    // Writes the offset into out. Returns false and leaves out untouched when Validate fails or the
    // grid size is approximately 0.
    bool Run(Vector3& out) const;
};

} // namespace fig::editor
