#pragma once
// IRenderersCache: renderers that a KuvCamera draws through its command buffer instead of the scene
// camera drawing them. Refresh raises Refreshed, which makes the KuvCameras bound to the cache record
// again.
#include <span>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace fig {
class Material;
class Renderer;
} // namespace fig

namespace fig::editor {

class IRenderersCache {
public:
    virtual ~IRenderersCache() = default;

    virtual fig::Event<>& Refreshed() = 0;
    virtual bool IsEmpty() const = 0;
    // Drawn instead of every renderer's own materials when set.
    virtual fig::Material* MaterialOverride() const = 0;
    virtual void SetMaterialOverride(fig::Material* material) = 0;
    virtual const std::vector<Ref<Renderer>>& Renderers() const = 0;
    virtual void Add(std::span<Renderer* const> renderers, bool forceRender,
                     bool forceMatrixRecalculationPerRender) = 0;
    virtual void Remove(std::span<Renderer* const> renderers) = 0;
    // forceRender false switches the renderer off (so that only the command buffer draws it) until
    // it is removed; a renderer forced off is not added. forceMatrixRecalculationPerRender sets the
    // flag of skinned renderers.
    virtual void Add(Renderer* renderer, bool forceRender, bool forceMatrixRecalculationPerRender) = 0;
    // Gives the renderer back the enabled flag and skinning flag it had when added.
    virtual void Remove(Renderer* renderer) = 0;
    virtual void Refresh() = 0;
    // Forgets every renderer without restoring anything.
    virtual void Clear() = 0;
    virtual void Destroy() = 0;
};

} // namespace fig::editor
