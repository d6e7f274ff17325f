#include "editor/handles/GridOffset.h"

#include <cmath>

#include "editor/handles/HandleDragChecks.h"

namespace fig::editor {

bool GridOffset::Validate() const { return std::isfinite(gridSize) && handledrag::IsFinite(position); }

bool GridOffset::Run(Vector3& out) const {
    if (!Validate() || Mathf::Approximately(gridSize, 0)) return false;
    // Rounded as a float: an integer conversion would overflow for far positions on a fine grid.
    const auto offset = [this](float c) { return Mathf::Round(c / gridSize) * gridSize - c; };
    out = {offset(position.x), offset(position.y), offset(position.z)};
    return true;
}

} // namespace fig::editor
