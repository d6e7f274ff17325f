/*
 * Picks a cursor by testing the gestures in order; one asked for but not allowed falls through, so
 * a barred pan with an allowed orbit shows View.
 */
#include "editor/scene/SceneCursor.h"

namespace fig::editor {

SceneCursor ChooseSceneCursor(const SceneCursorRequest& r) {
    if (!r.overEditorArea) return SceneCursor::None;
    if (r.freeMove && r.canFreeMove) return SceneCursor::FreeMove;
    if (r.pan && r.canPan) return r.rotate && r.viewTool ? SceneCursor::View : SceneCursor::Move;
    if (r.rotate && r.canRotate) return SceneCursor::View;
    return SceneCursor::None;
}

} // namespace fig::editor
