#pragma once
// IOutlineManager: the selection outline of a window, found in that window's service container.
// Selection is what it outlines: a window's own selection, or the editor's when none is set.
#include <span>

namespace fig {
class Renderer;
}

namespace fig::editor {

class IRuntimeSelection;

class IOutlineManager {
public:
    virtual ~IOutlineManager() = default;

    virtual IRuntimeSelection* Selection() const = 0;
    // Setting it does not change what is outlined until that selection changes.
    virtual void SetSelection(IRuntimeSelection* selection) = 0;
    virtual bool ContainsRenderer(const Renderer* renderer) const = 0;
    virtual void AddRenderers(std::span<Renderer* const> renderers) = 0;
    virtual void RemoveRenderers(std::span<Renderer* const> renderers) = 0;
    virtual void RecreateCommandBuffer() = 0;
};

} // namespace fig::editor
