#pragma once
// BoxSelectionMethod: how a finished box decides which objects lie inside it.
//   Vertex                 the loose fit first, then any mesh vertex inside the box
//   PixelPerfectDepthTest  the renderers visible in the box, read from an off-screen id image
//   LooseFitting           the screen box of the renderer's world bounds overlaps the box
//   BoundsCenter           the centre of the renderer's world bounds is inside
//   TansformCenter         the object's transform position is inside
#include <cstdint>

namespace fig::editor {

enum class BoxSelectionMethod : int32_t {
    Vertex = 0,
    Default = Vertex,
    PixelPerfectDepthTest = 1,
    LooseFitting = 2,
    BoundsCenter = 3,
    TansformCenter = 4,
};

} // namespace fig::editor
