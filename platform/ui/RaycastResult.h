#pragma once
// RaycastResult: one UI element under a screen point.
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace fig {

class GraphicRaycaster;
class SceneObject;

struct RaycastResult {
    Ref<SceneObject> sceneObject;
    Ref<GraphicRaycaster> module; // the raycaster that found it
    float distance = 0.0f; // from the event camera to the hit (0 for an overlay)
    int depth = 0;         // the graphic's place in its canvas' draw order
    int sortingOrder = 0;  // its canvas' sorting order
    bool overlay = false;  // its canvas is a screen-space overlay (drawn over the others)
    Vector2 screenPosition;
    Vector3 worldPosition;
};

// Whether `a` lies in front of `b`: overlay canvases over the others, then higher sorting order,
// then higher depth, then nearer.
bool InFrontOf(const RaycastResult& a, const RaycastResult& b);

} // namespace fig
