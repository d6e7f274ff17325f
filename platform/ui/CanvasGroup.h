#pragma once
// CanvasGroup: settings shared by the graphics of a subtree. Alpha multiplies down the hierarchy;
// a group that does not block raycasts makes its whole subtree transparent to raycasts; a group
// that is not interactable disables the controls below it. A group with ignoreParentGroups starts
// afresh, ignoring the groups above it. Disabled groups have no effect.
#include "platform/core/Behaviour.h"

namespace fig {

class CanvasGroup final : public Behaviour {
    FIG_OBJECT(CanvasGroup, Behaviour)
public:
    CanvasGroup() = default;

    float Alpha() const { return m_alpha; }
    // Clamped into 0..1.
    void SetAlpha(float alpha);
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks);
    bool IgnoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

    // Folds this group (when enabled) into the values inherited from the groups above it.
    void Combine(float& alpha, bool& blocksRaycasts) const;
    // The values the groups strictly above `transform` hand down to it.
    static void InheritAbove(const Transform& transform, float& alpha, bool& blocksRaycasts);
    // Whether the groups on and above `transform` leave its controls interactable.
    static bool AllowsInteraction(const Transform& transform);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed();

    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

} // namespace fig
