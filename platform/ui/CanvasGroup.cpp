/*
 * Group settings reach graphics and controls by two routes. Alpha and raycast blocking are folded
 * into the entries when a canvas refreshes: InheritAbove supplies the starting values and Combine
 * adds each group on the way down. Interactability is looked up on demand by AllowsInteraction,
 * which is why SetInteractable marks no canvas dirty.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"

#include <algorithm>

namespace fig {

FIG_DEFINE_TYPE(CanvasGroup, t) {
    (void)t;
}

void CanvasGroup::SetAlpha(float alpha) {
    m_alpha = std::clamp(alpha, 0.0f, 1.0f);
    Changed();
}

void CanvasGroup::SetInteractable(bool interactable) {
    m_interactable = interactable;
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    m_blocksRaycasts = blocks;
    Changed();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    m_ignoreParentGroups = ignore;
    Changed();
}

void CanvasGroup::Combine(float& alpha, bool& blocksRaycasts) const {
    if (!Enabled()) return;
    // Inherited 0.5 and an own alpha of 0.5 give 0.25, or 0.5 when parent groups are ignored.
    alpha = m_ignoreParentGroups ? m_alpha : alpha * m_alpha;
    blocksRaycasts = (m_ignoreParentGroups || blocksRaycasts) && m_blocksRaycasts;
}

void CanvasGroup::InheritAbove(const Transform& transform, float& alpha, bool& blocksRaycasts) {
    for (const Transform* t = transform.Parent(); t; t = t->Parent()) {
        std::vector<CanvasGroup*> groups;
        t->GetComponents(groups);
        for (const CanvasGroup* group : groups) {
            if (!group->IsActiveAndEnabled()) continue;
            alpha *= group->m_alpha;
            blocksRaycasts = blocksRaycasts && group->m_blocksRaycasts;
            // The ignoring group's own values are already folded in; only those further up are cut
            // off.
            if (group->m_ignoreParentGroups) return;
        }
    }
}

bool CanvasGroup::AllowsInteraction(const Transform& transform) {
    for (const Transform* t = &transform; t; t = t->Parent()) {
        std::vector<CanvasGroup*> groups;
        t->GetComponents(groups);
        for (const CanvasGroup* group : groups) {
            if (!group->IsActiveAndEnabled()) continue;
            // Tested before the ignore flag, so a group that ignores its parents can still refuse
            // interaction itself.
            if (!group->m_interactable) return false;
            if (group->m_ignoreParentGroups) return true;
        }
    }
    return true;
}

void CanvasGroup::OnEnable() {
    Changed();
}
void CanvasGroup::OnDisable() {
    Changed();
}

void CanvasGroup::Changed() {
    if (GetTransform()) Canvas::MarkDirtyAbove(*GetTransform());
}

} // namespace fig
