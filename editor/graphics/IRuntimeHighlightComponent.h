#pragma once
// IRuntimeHighlightComponent: the hover highlight, the renderers under the pointer in the scene
// window. They are kept in the renderer cache registered as "HighlightRenderers"; HighlightChanged
// is raised whenever that set changes.
#include <span>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace fig {
class Renderer;
class SceneObject;
} // namespace fig

namespace fig::editor {

class IRuntimeHighlightComponent;
using HighlightChangedEvent = Event<IRuntimeHighlightComponent*>;

class IRuntimeHighlightComponent {
public:
    static constexpr const char* RenderersCacheName = "HighlightRenderers";

    virtual ~IRuntimeHighlightComponent() = default;

    virtual HighlightChangedEvent& HighlightChanged() = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool value) = 0;
    // Empty without a cache.
    virtual std::span<const Ref<Renderer>> Rendererers() const = 0;
    // Highlights every renderer of the object and its children, inactive ones included.
    virtual void Highlight(SceneObject* object) = 0;
    virtual void ClearHighlight() = 0;
};

} // namespace fig::editor
