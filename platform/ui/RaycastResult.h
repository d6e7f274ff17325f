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
    int sortingLayer = 0;  // its canvas' sorting layer
    int sortingOrder = 0;  // its canvas' sorting order
    bool overlay = false;  // its canvas is a screen-space overlay (drawn over the others)
    int renderOrder = 0;   // its canvas' place in the draw order of all canvases
    int index = 0;         // its place among the hits of its raycaster, front to back
    bool hasEventCamera = false;
    float eventCameraDepth = 0.0f; // read only with an event camera
    Vector2 screenPosition;
    Vector3 worldPosition;
};

// Whether `a` lies in front of `b`, the order in which the event system hands hits out:
//   1. hits of different raycasters that both have an event camera, of different depths: the
//      camera with the greater depth (drawn later) first;
//   2. the greater sort-order priority first, then the greater render-order priority: an overlay
//      hit's priorities are its sorting order and render order, any other hit's are the lowest
//      int, so overlays come before the others;
//   3. then the greater sorting layer, the greater sorting order, the greater depth, the smaller
//      distance, the smaller index.
bool InFrontOf(const RaycastResult& a, const RaycastResult& b);

} // namespace fig
