/*
 * Spreads fallback points round a click, turning a flat index into a ring and an angle.
 */
#include "editor/scene/ClickProbe.h"

#include <cmath>

namespace fig::editor {

bool ClickProbe::Validate() const {
    return std::isfinite(click.x) && std::isfinite(click.y) && std::isfinite(tolerancePixels) && tolerancePixels > 0;
}

bool ClickProbe::Run(int index, Vector2& out) const {
    if (!Validate() || index < 0 || index >= kCount) return false;
    constexpr float kStep = 2 * 3.14159265358979f / kPointsPerRing;
    // Integer division picks the ring: with tolerance 10, index 3 gives radius 5 and index 11
    // gives 10, both at 135 degrees.
    const float radius = tolerancePixels * float(index / kPointsPerRing + 1) / kRings;
    const float angle = kStep * float(index % kPointsPerRing);
    out = {click.x + radius * std::cos(angle), click.y + radius * std::sin(angle)};
    return true;
}

} // namespace fig::editor
