#pragma once
// RuntimeSelectionFilteringArgs: the ray hits of a click, raised before the click is resolved. A
// listener may edit Hits in place or assign another list; the selection reads Hits back afterwards.
#include <vector>

#include "platform/physics/RaycastHit.h"

namespace fig::editor {

class RuntimeSelectionFilteringArgs {
public:
    explicit RuntimeSelectionFilteringArgs(std::vector<RaycastHit> hits) : m_hits(std::move(hits)) {}

    std::vector<RaycastHit>& Hits() { return m_hits; }
    void SetHits(std::vector<RaycastHit> hits) { m_hits = std::move(hits); }

private:
    std::vector<RaycastHit> m_hits;
};

} // namespace fig::editor
