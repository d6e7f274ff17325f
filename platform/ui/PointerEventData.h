#pragma once
// PointerEventData: what an input module knows about one pointer (a finger, or the mouse): where it
// is, what it hovers, what it pressed and what it drags. Handlers receive it with every pointer event.
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui/RaycastResult.h"

namespace fig {

class SceneObject;

struct PointerEventData {
    static constexpr int MousePointerId = -1;

    int pointerId = MousePointerId; // the finger id of a touch
    Vector2 position;
    Vector2 delta; // movement since the previous frame
    Vector2 pressPosition;
    Vector2 scrollDelta;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<SceneObject> pointerEnter;    // the object hovered
    Ref<SceneObject> pointerPress;    // the object that took the down (or will take the click)
    Ref<SceneObject> rawPointerPress; // the object under the pointer at the down
    Ref<SceneObject> pointerDrag;     // the object that takes the drag
    bool eligibleForClick = false;
    bool dragging = false;

    bool IsPointerMoving() const;
    SceneObject* CurrentObject() const;
};

} // namespace fig
