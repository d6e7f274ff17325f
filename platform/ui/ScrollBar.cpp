/*
 * Maps a 0..1 value to the handle's anchors, and a pointer drag back to a value. The setters end
 * in UpdateHandle, which places the handle inside its parent by anchors, so it keeps its share
 * when the parent is resized. OnBeginDrag records where the handle was grabbed, and OnDrag uses
 * that offset to turn pointer positions into values. Both work in the container's local space,
 * seen through the camera of the raycaster that found the press.
 */
#include "platform/ui/ScrollBar.h"

#include "platform/math/Mathf.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace fig {

FIG_DEFINE_TYPE(ScrollBar, t) {
    t.Property("Value", &ScrollBar::GetValue, &ScrollBar::SetValue)
        .Property("Size", &ScrollBar::GetSize, &ScrollBar::SetSize)
        .Property("Direction", &ScrollBar::Direction, &ScrollBar::SetDirection)
        .Property("HandleRect", [](const ScrollBar& s) { return Ref<RectTransform>(s.HandleRect()); },
                  [](ScrollBar& s, Ref<RectTransform> handle) { s.SetHandleRect(handle.Get()); });
}

void ScrollBar::SetValue(float value) {
    const float before = m_value;
    SetValueWithoutNotify(value);
    // Compared after clamping, so asking for 1.5 when the value is already 1 raises nothing;
    // listeners run once the handle is updated.
    if (m_value != before) onValueChanged.Invoke(m_value);
}

void ScrollBar::SetValueWithoutNotify(float value) {
    m_value = Mathf::Clamp01(value);
    UpdateHandle();
}

void ScrollBar::SetSize(float size) {
    m_size = Mathf::Clamp01(size);
    UpdateHandle();
}

void ScrollBar::SetDirection(ScrollBarDirection direction) {
    m_direction = direction;
    UpdateHandle();
}

RectTransform* ScrollBar::HandleRect() const {
    return m_handle.Get();
}

void ScrollBar::SetHandleRect(RectTransform* handle) {
    m_handle = Ref<RectTransform>(handle);
    UpdateHandle();
}

int ScrollBar::Axis() const {
    return m_direction == ScrollBarDirection::LeftToRight || m_direction == ScrollBarDirection::RightToLeft ? 0 : 1;
}

bool ScrollBar::Reversed() const {
    return m_direction == ScrollBarDirection::RightToLeft || m_direction == ScrollBarDirection::TopToBottom;
}

RectTransform* ScrollBar::Container() const {
    RectTransform* handle = m_handle.Get();
    Transform* parent = handle ? handle->GetTransform()->Parent() : nullptr;
    return parent ? parent->GetSceneObject()->GetComponent<RectTransform>() : nullptr;
}

void ScrollBar::UpdateHandle() {
    RectTransform* handle = m_handle.Get();
    if (!handle) return;
    const int axis = Axis();
    // The handle's start travels over what its size leaves free: value 0.5 and size 0.2 give 0.5 *
    // 0.8 = 0.4, so the handle covers 0.4 to 0.6.
    float start = m_value * (1.0f - m_size);
    // Mirrors the placement: value 0 with size 0.2 gives 1 - 0 - 0.2 = 0.8, the far end.
    if (Reversed()) start = 1.0f - start - m_size;
    // The other axis keeps anchors 0 and 1, so the handle spans the container across the sliding
    // direction.
    Vector2 anchorMin = Vector2::Zero, anchorMax = Vector2::One;
    anchorMin[axis] = start;
    anchorMax[axis] = start + m_size;
    handle->SetAnchorMin(anchorMin);
    handle->SetAnchorMax(anchorMax);
}

const Camera* ScrollBar::PressCamera(const PointerEventData& data) {
    // Null once the raycaster that found the press has been destroyed.
    const GraphicRaycaster* raycaster = data.pointerPressRaycast.module.Get();
    return raycaster ? raycaster->EventCamera() : nullptr;
}

bool ScrollBar::LocalPoint(const PointerEventData& data, Vector2 screenPoint, Vector2& point) const {
    const RectTransform* container = Container();
    if (!container) return false;
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(*container, screenPoint, PressCamera(data), point);
}

void ScrollBar::OnBeginDrag(PointerEventData& data) {
    // Cleared first, so that a press beside the handle does not reuse the offset of an earlier
    // drag; the handle then centres on the pointer.
    m_grabOffset = Vector2::Zero;
    RectTransform* handle = m_handle.Get();
    Vector2 point;
    if (!IsInteractable() || !handle || !LocalPoint(data, data.pressPosition, point)) return;
    const Rect& handleRect = handle->GetRect();
    // The rect's centre is measured from the pivot, so adding the local position brings it into
    // the container's space, where point is given.
    const Vector2 centre = Vector2(handle->GetTransform()->LocalPosition()) + handleRect.Center();
    if (RectTransformUtility::RectangleContainsScreenPoint(*handle, data.pressPosition, PressCamera(data)))
        m_grabOffset = point - centre;
}

void ScrollBar::OnDrag(PointerEventData& data) {
    Vector2 point;
    if (!IsInteractable() || !LocalPoint(data, data.position, point)) return;
    const int axis = Axis();
    const Rect& area = Container()->GetRect();
    const float length = area.Size()[axis] * (1.0f - m_size);
    // A handle of size 1 fills the container: there is nowhere to slide, and the division below
    // would be by zero.
    if (length <= 0.0f) return;
    // In an area from -100 to 100 with size 0.2, a pointer at 0 and no grab offset give 0 - 20 +
    // 100 = 80; over a length of 160 that is a fraction of 0.5.
    const float handleStart = point[axis] - m_grabOffset[axis] - area.Size()[axis] * m_size * 0.5f - area.Min()[axis];
    const float fraction = handleStart / length;
    // A pointer beyond the ends gives a fraction outside 0..1, which SetValue clamps.
    SetValue(Reversed() ? 1.0f - fraction : fraction);
}

} // namespace fig
