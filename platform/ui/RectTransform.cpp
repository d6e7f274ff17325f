/*
 * Keeps a rectangle's layout values, its cached rect and the transform's local position in
 * agreement. A setter first takes up any outside move, then stores its value and calls Relayout,
 * which derives the position and the rect from the parent's rect. A changed rect runs Relayout on
 * the child rect transforms, so a change travels down the tree until a rect comes out the same. In
 * the other direction, a move through the plain Transform API arrives in OnTransformChanged, which
 * recomputes the anchored position and leaves the rect alone.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace fig {

// The anchored position comes last: it is measured against the anchors and pivot set before it.
FIG_DEFINE_TYPE(RectTransform, t) {
    t.Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
        .Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
}

namespace {
Rect LaidOutRect(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta,
                 Vector2 pivot) {
    // Anchors 0.25 and 0.75 in a parent 400 wide with a sizeDelta of 20 give 400 * 0.5 + 20 = 220;
    // a pivot of 0.5 then puts the left edge at -110.
    const Vector2 size = Vector2::Scale(parentRect.Size(), anchorMax - anchorMin) + sizeDelta;
    return Rect(-Vector2::Scale(size, pivot), size);
}
} // namespace

// ---------------------------------------------------------------------------------------------------
// Values

void RectTransform::SetAnchorMin(Vector2 anchor) {
    // Has to run before the new anchor is stored: an outside move still pending is converted to an
    // anchored position against the old anchors, and the new ones would give a different offset.
    EnsureLaidOut();
    m_anchorMin = anchor;
    Relayout();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    EnsureLaidOut();
    m_anchorMax = anchor;
    Relayout();
}

void RectTransform::SetPivot(Vector2 pivot) {
    EnsureLaidOut();
    m_pivot = pivot;
    Relayout();
}

Vector2 RectTransform::AnchoredPosition() const {
    EnsureLaidOut();
    return m_anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    EnsureLaidOut();
    m_anchoredPosition = position;
    Relayout();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    EnsureLaidOut();
    m_sizeDelta = size;
    Relayout();
}

Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - Vector2::Scale(m_sizeDelta, m_pivot);
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(m_sizeDelta, Vector2::One - m_pivot);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    // OffsetMin() also brings m_anchoredPosition up to date, which the direct writes below rely
    // on. Moving this corner by 10 takes 10 off the size and shifts the pivot point by 10 * (1 -
    // pivot), so the opposite corner stays put.
    const Vector2 move = offset - OffsetMin();
    m_sizeDelta = m_sizeDelta - move;
    m_anchoredPosition = m_anchoredPosition + Vector2::Scale(move, Vector2::One - m_pivot);
    Relayout();
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 move = offset - OffsetMax();
    m_sizeDelta = m_sizeDelta + move;
    // Shifting by move * pivot keeps OffsetMin unchanged: with pivot 0.5 and a move of 10, the
    // position gains 5 and half the size gains 5 as well.
    m_anchoredPosition = m_anchoredPosition + Vector2::Scale(move, m_pivot);
    Relayout();
}

const Rect& RectTransform::GetRect() const {
    EnsureLaidOut();
    return m_rect;
}

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& corners) const {
    const Rect& r = GetRect();
    corners = {Vector3(r.XMin(), r.YMin(), 0), Vector3(r.XMin(), r.YMax(), 0), Vector3(r.XMax(), r.YMax(), 0),
               Vector3(r.XMax(), r.YMin(), 0)};
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
    GetLocalCorners(corners);
    const Matrix4x4& world = LocalToWorldMatrix();
    for (Vector3& corner : corners)
        corner = world.MultiplyPoint3x4(corner);
}

// ---------------------------------------------------------------------------------------------------
// Layout

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = int(axis);
    const Rect parent = ParentRect();
    const float parentSize = i == 0 ? parent.width : parent.height;
    Vector2 sizeDelta = m_sizeDelta;
    // In a parent 400 wide with anchors 0 and 1, a size of 300 needs a sizeDelta of 300 - 400 =
    // -100; with equal anchors the sizeDelta is the size itself.
    sizeDelta[i] = size - parentSize * (m_anchorMax[i] - m_anchorMin[i]);
    SetSizeDelta(sizeDelta);
}

Rect RectTransform::ParentRect() const {
    const auto* parent = dynamic_cast<const RectTransform*>(Parent());
    return parent ? parent->GetRect() : Rect();
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    // The reference lies between the anchors at the pivot's fraction: anchors 0.2 and 0.6 with
    // pivot 0.5 give 0.4 of the parent's size.
    const Vector2 anchor = m_anchorMin + Vector2::Scale(m_anchorMax - m_anchorMin, m_pivot);
    return parentRect.Min() + Vector2::Scale(parentRect.Size(), anchor);
}

void RectTransform::EnsureLaidOut() const {
    const Vector3& local = LocalPosition();
    if (local.x != m_layoutLocal.x || local.y != m_layoutLocal.y) AdoptLocalPosition();
}

void RectTransform::AdoptLocalPosition() const {
    const Vector3& local = LocalPosition();
    m_layoutLocal = Vector2(local.x, local.y);
    m_anchoredPosition = m_layoutLocal - AnchorReference(ParentRect());
}

void RectTransform::Relayout() {
    EnsureLaidOut();
    const Rect parentRect = ParentRect();
    const bool moved = ApplyLocalPosition(AnchorReference(parentRect) + m_anchoredPosition);
    const Rect rect = LaidOutRect(parentRect, m_anchorMin, m_anchorMax, m_sizeDelta, m_pivot);
    // A pure move does not alter the rect the children are laid out against, so they are left
    // alone and the canvas hears only of the placement.
    if (rect != m_rect) {
        const Rect oldRect = m_rect;
        // Stored before RectChanged, because the children read this rect through ParentRect while
        // they lay themselves out.
        m_rect = rect;
        RectChanged(oldRect);
        Canvas::MarkDirtyAbove(*this);
    } else if (moved) {
        Canvas::PlacementChanged(*this);
    }
}

bool RectTransform::ApplyLocalPosition(Vector2 position) {
    // Recorded even when nothing moves, so that EnsureLaidOut does not mistake the layout's own
    // position for one set from outside.
    m_layoutLocal = position;
    const Vector3& local = LocalPosition();
    if (local.x == position.x && local.y == position.y) return false;
    // An OnTransformChanged raised by this write returns early; Relayout reports the change to the
    // canvas itself.
    m_applying = true;
    SetLocalPosition({position.x, position.y, local.z});
    m_applying = false;
    return true;
}

void RectTransform::RectChanged(const Rect& oldRect) {
    for (Transform* child : Children())
        if (auto* rectChild = dynamic_cast<RectTransform*>(child)) rectChild->Relayout();
    SceneObject* object = GetSceneObject();
    // The rect can change while its size does not, for instance when only the pivot moves; the
    // object is not notified then.
    if (oldRect.Size() != m_rect.Size() && object && !object->IsBeingDestroyed())
        object->NotifyRectTransformDimensionsChange();
}

void RectTransform::OnTransformChanged() {
    if (m_applying) return;
    AdoptLocalPosition();
    Canvas::PlacementChanged(*this);
}

void RectTransform::OnParentChanged(Transform* /*oldParent*/) {
    // A local position altered by the re-parenting is adopted first; otherwise the anchored
    // position is kept and the element moves to fit the new parent's rect.
    Relayout();
}

} // namespace fig
