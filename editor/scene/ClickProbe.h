#pragma once
// ClickProbe: the screen points a click is tried at when its own point hits nothing, so that a
// finger landing beside a small object still picks it. Rings at half the tolerance and at the whole
// tolerance round the click, eight points each starting to the right and going anticlockwise, the
// inner ring first: the nearest points are tried first. Nothing allocates.
#include "platform/math/Vector2.h"

namespace fig::editor {

struct ClickProbe {
    static constexpr int kRings = 2;
    static constexpr int kPointsPerRing = 8;
    static constexpr int kCount = kRings * kPointsPerRing;

    Vector2 click;
    float tolerancePixels = 0;

    // True when the click is finite and the tolerance positive and finite.
    bool Validate() const;
    // Writes probe point `index` (0 to kCount - 1) into out. Returns false and leaves out untouched
    // when Validate fails or the index is out of range.
    bool Run(int index, Vector2& out) const;
};

} // namespace fig::editor
