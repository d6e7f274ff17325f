#pragma once
// IHighlightPicker: the GPU pick behind the hover highlight. BeginPick renders the offered renderers
// into an id image once (after the camera stopped or the scene changed); PickAtPointer then reads
// that image under the window pointer as often as the pointer moves. Without a picker the GPU mode
// of the highlight finds nothing.
#include <span>
#include <vector>

#include "platform/core/Ref.h"

namespace fig {
class Renderer;
}

namespace fig::editor {

class IHighlightPicker {
public:
    virtual ~IHighlightPicker() = default;

    virtual void BeginPick(std::span<const Ref<Renderer>> renderers) = 0;
    // Replaces out by the renderers under the pointer in the last image.
    virtual void PickAtPointer(std::vector<Ref<Renderer>>& out) = 0;
};

} // namespace fig::editor
