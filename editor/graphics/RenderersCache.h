#pragma once
// RenderersCache: the renderers a KuvCamera draws through its command buffer. A renderer added
// without forceRender is switched off, so the scene's cameras no longer draw it, and gets back the
// enabled flag (and skinned renderers the matrix-recalculation flag) it had when it is removed.
// Clear forgets the renderers without giving anything back.
//
// Lifecycle: no per-frame work. Refresh raises Refreshed, on which the bound KuvCameras record.
#include <optional>
#include <vector>

#include "editor/graphics/IRenderersCache.h"
#include "platform/core/Behaviour.h"
#include "platform/render/Material.h"

namespace fig::editor {

class RenderersCache : public Behaviour, public IRenderersCache {
    FIG_OBJECT(RenderersCache, Behaviour)
public:
    RenderersCache() = default;

    fig::Event<>& Refreshed() override { return m_refreshed; }
    bool IsEmpty() const override { return m_renderers.empty(); }
    fig::Material* MaterialOverride() const override { return m_materialOverride.Get(); }
    void SetMaterialOverride(fig::Material* material) override { m_materialOverride = material; }
    const std::vector<Ref<Renderer>>& Renderers() const override { return m_renderers; }

    void Add(std::span<Renderer* const> renderers, bool forceRender, bool forceMatrixRecalculationPerRender) override;
    void Remove(std::span<Renderer* const> renderers) override;
    void Add(Renderer* renderer, bool forceRender, bool forceMatrixRecalculationPerRender) override;
    void Remove(Renderer* renderer) override;
    void Refresh() override { m_refreshed(); }
    void Clear() override;
    void Destroy() override;

private:
    // What Remove gives back; empty values are left alone.
    struct SettingsBackup {
        std::optional<bool> enabled;
        std::optional<bool> forceMatrixRecalculationPerRender;
    };

    fig::Event<> m_refreshed;
    Ref<fig::Material> m_materialOverride;
    std::vector<SettingsBackup> m_settingsBackup;
    std::vector<Ref<Renderer>> m_renderers;
};

} // namespace fig::editor
