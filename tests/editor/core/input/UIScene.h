#pragma once
// Canvases and images for the editor's UI input tests, built in one call.
#include "platform/core/SceneObject.h"
#include "platform/math/Rect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace fig::editor::test {

// An overlay canvas with a graphic raycaster.
inline GraphicRaycaster* MakeUI(const char* name, int sortingOrder = 0) {
    SceneObject* object = SceneObject::Create(name);
    object->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
    return object->AddComponent<GraphicRaycaster>();
}

// An image whose rect has its lower left corner at the area's position in the parent's rect.
inline Image* MakeImage(const char* name, Transform* parent, const Rect& area) {
    SceneObject* object = SceneObject::Create(name);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetParent(parent, false);
    rect->SetAnchorMin(Vector2::Zero);
    rect->SetAnchorMax(Vector2::Zero);
    rect->SetPivot(Vector2::Zero);
    rect->SetSizeDelta(area.Size());
    rect->SetAnchoredPosition(area.Position());
    return object->AddComponent<Image>();
}

} // namespace fig::editor::test
