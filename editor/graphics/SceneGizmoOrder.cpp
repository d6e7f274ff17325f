/*
 * Picks one of four fixed draw orders, testing X before Y, so the first faded axis found goes
 * last.
 */
#include "editor/graphics/SceneGizmoOrder.h"

namespace fig::editor {

SceneGizmoOrder SceneGizmoOrder::For(float xAlpha, float yAlpha, float zAlpha) {
    if (xAlpha == 1 && yAlpha == 1 && zAlpha == 1) return {{0, 1, 2}, {3, 4, 2}};
    if (xAlpha < 1) return {{1, 2, 0}, {2, 3, 4}};
    if (yAlpha < 1) return {{2, 0, 1}, {2, 3, 4}};
    return {{0, 1, 2}, {2, 3, 4}};
}

} // namespace fig::editor
