#pragma once
// ScrollBar: a selectable whose handle slides along its handle's parent rect. Value 0..1 places
// the handle from the start of the direction to its end; size 0..1 is the handle's share of the
// length. Dragging moves the handle with the pointer, keeping the point where it was grabbed.
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Selectable.h"

namespace fig {

class Camera;
class RectTransform;

enum class ScrollBarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class ScrollBar final : public Selectable, public IBeginDragHandler, public IDragHandler {
    FIG_OBJECT(ScrollBar, Selectable)
public:
    ScrollBar() = default;

    float GetValue() const { return m_value; }
    // Clamped into 0..1; raises onValueChanged when it changed.
    void SetValue(float value);
    // Sets the value without raising onValueChanged.
    void SetValueWithoutNotify(float value);
    float GetSize() const { return m_size; }
    void SetSize(float size);
    ScrollBarDirection Direction() const { return m_direction; }
    void SetDirection(ScrollBarDirection direction);
    RectTransform* HandleRect() const;
    void SetHandleRect(RectTransform* handle);

    Event<float> onValueChanged;

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    int Axis() const;
    bool Reversed() const;
    RectTransform* Container() const;
    static const Camera* PressCamera(const PointerEventData& data);
    // A screen point of the pointer in the container's local space.
    bool LocalPoint(const PointerEventData& data, Vector2 screenPoint, Vector2& point) const;
    void UpdateHandle();

    float m_value = 0.0f;
    float m_size = 0.2f;
    ScrollBarDirection m_direction = ScrollBarDirection::LeftToRight;
    Ref<RectTransform> m_handle;
    Vector2 m_grabOffset; // from the handle's centre to where it was grabbed
};

} // namespace fig
