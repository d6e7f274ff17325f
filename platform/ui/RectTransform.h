#pragma once
// RectTransform: the transform of a UI element, a rectangle placed relative to its parent's rectangle.
//
// Anchors (fractions of the parent's rect) give the reference region the rect is laid out against;
// with equal anchors the rect has a fixed size (sizeDelta), with spread anchors it stretches with
// the parent (sizeDelta is then the amount larger than the anchor region). The pivot (a fraction of
// the rect) is the point the local position names; anchoredPosition is the pivot's offset from the
// anchor reference point. offsetMin/offsetMax are the lower left and upper right corners relative to
// their anchors. All of these describe one state: setting one updates the others, and moving the
// transform through the plain Transform API updates anchoredPosition.
//
// The layout is cached. When a rect changes, the child rect transforms are laid out again, and the
// object hears OnRectTransformDimensionsChange when the size changed. Without a RectTransform
// parent the parent's rect is empty at the parent's origin.
#include "platform/core/Transform.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <array>

namespace fig {

class RectTransform final : public Transform {
    FIG_OBJECT(RectTransform, Transform)
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform() = default;

    Vector2 AnchorMin() const { return m_anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return m_anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    Vector2 Pivot() const { return m_pivot; }
    // Keeps anchoredPosition: the rect moves around the new pivot point.
    void SetPivot(Vector2 pivot);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 size);
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offset);

    // Makes the rect `size` long on one axis with the anchors unchanged (sizeDelta absorbs what the
    // anchors spread over); the pivot stays where it is.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rect in local space (its origin is the pivot).
    const Rect& GetRect() const;
    // Corners of the rect: bottom left, top left, top right, bottom right.
    void GetLocalCorners(std::array<Vector3, 4>& corners) const;
    void GetWorldCorners(std::array<Vector3, 4>& corners) const;

    // Lays the rect out again against the parent's rect (called when the parent's rect changed).
    void Relayout();

protected:
    void OnTransformChanged() override;
    void OnParentChanged(Transform* oldParent) override;

private:
    Rect ParentRect() const;
    // The parent-space point anchoredPosition is measured from.
    Vector2 AnchorReference(const Rect& parentRect) const;
    // Takes up a placement set behind the layout's back.
    void EnsureLaidOut() const;
    // Takes anchoredPosition from the current local position.
    void AdoptLocalPosition() const;
    // Whether the local position changed.
    bool ApplyLocalPosition(Vector2 position);
    void RectChanged(const Rect& oldRect);

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_sizeDelta{100.0f, 100.0f};
    mutable Vector2 m_anchoredPosition;
    mutable Rect m_rect{-50.0f, -50.0f, 100.0f, 100.0f};
    // Local x, y when the layout last matched the placement; a difference means the placement was
    // set without OnTransformChanged (taken over from a plain transform, or kept through a re-parent).
    mutable Vector2 m_layoutLocal;
    bool m_applying = false; // while the layout itself sets the local position
};

} // namespace fig
