/*
 * Ranks two raycast hits by a chain of keys, in which the first key that differs decides.
 */
#include "platform/ui/RaycastResult.h"

#include <climits>

namespace fig {
namespace {

// INT_MIN keeps other hits behind overlays: an overlay of order -5 still beats a camera canvas of
// order 100. Two non-overlay hits tie here and are decided by the sorting layer and the keys after
// it.
int SortOrderPriority(const RaycastResult& r) { return r.overlay ? r.sortingOrder : INT_MIN; }
int RenderOrderPriority(const RaycastResult& r) { return r.overlay ? r.renderOrder : INT_MIN; }

} // namespace

bool InFrontOf(const RaycastResult& a, const RaycastResult& b) {
    if (a.module != b.module && a.hasEventCamera && b.hasEventCamera && a.eventCameraDepth != b.eventCameraDepth)
        return a.eventCameraDepth > b.eventCameraDepth;
    if (SortOrderPriority(a) != SortOrderPriority(b)) return SortOrderPriority(a) > SortOrderPriority(b);
    if (RenderOrderPriority(a) != RenderOrderPriority(b)) return RenderOrderPriority(a) > RenderOrderPriority(b);
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.depth != b.depth) return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}

} // namespace fig
