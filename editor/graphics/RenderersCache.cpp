#include "editor/graphics/RenderersCache.h"

#include <algorithm>

#include "platform/core/Destroy.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace fig::editor {

FIG_DEFINE_TYPE(RenderersCache, t) {
    t.Field("MaterialOverride", &RenderersCache::m_materialOverride);
}

void RenderersCache::Add(std::span<Renderer* const> renderers, bool forceRender,
                         bool forceMatrixRecalculationPerRender) {
    for (Renderer* renderer : renderers) Add(renderer, forceRender, forceMatrixRecalculationPerRender);
}

void RenderersCache::Remove(std::span<Renderer* const> renderers) {
    for (Renderer* renderer : renderers) Remove(renderer);
}

void RenderersCache::Add(Renderer* renderer, bool forceRender, bool forceMatrixRecalculationPerRender) {
    if (!renderer) return;
    // A renderer forced off is drawn by nobody: it stays out, and keeps its flags.
    if (!forceRender && renderer->ForceRenderingOff()) return;
    const bool enabled = renderer->Enabled();
    bool recalculation = false;
    if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(renderer)) {
        recalculation = skinned->ForceMatrixRecalculationPerRender();
        if (forceMatrixRecalculationPerRender) skinned->SetForceMatrixRecalculationPerRender(true);
    }
    m_renderers.emplace_back(renderer);
    if (forceRender) {
        m_settingsBackup.push_back({});
        return;
    }
    renderer->SetEnabled(false);
    m_settingsBackup.push_back({enabled, recalculation});
}

void RenderersCache::Remove(Renderer* renderer) {
    const auto it = std::find(m_renderers.begin(), m_renderers.end(), Ref<Renderer>(renderer));
    if (!renderer || it == m_renderers.end()) return;
    const size_t index = size_t(it - m_renderers.begin());
    const SettingsBackup& backup = m_settingsBackup[index];
    auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(renderer);
    if (skinned && backup.forceMatrixRecalculationPerRender)
        skinned->SetForceMatrixRecalculationPerRender(*backup.forceMatrixRecalculationPerRender);
    if (backup.enabled) renderer->SetEnabled(*backup.enabled);
    m_settingsBackup.erase(m_settingsBackup.begin() + std::ptrdiff_t(index));
    m_renderers.erase(it);
}

void RenderersCache::Clear() {
    m_renderers.clear();
    m_settingsBackup.clear();
}

void RenderersCache::Destroy() {
    fig::Destroy(this);
}

} // namespace fig::editor
