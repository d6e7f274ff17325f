/*
 * Small queries on pointer state; a move counts only when this frame's delta is nonzero.
 */
#include "platform/ui/PointerEventData.h"

#include "platform/core/SceneObject.h"

namespace fig {

bool PointerEventData::IsPointerMoving() const {
    return delta.x != 0.0f || delta.y != 0.0f;
}

SceneObject* PointerEventData::CurrentObject() const {
    return pointerCurrentRaycast.sceneObject.Get();
}

} // namespace fig
