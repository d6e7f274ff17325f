#pragma once
// SceneCursor: which cursor the scene view shows for the camera gesture the input asks for.
// Over the editing area, in this order: free flight (when allowed) shows FreeMove; a pan (when
// allowed) shows Move, or View while an orbit is asked for too in the View tool (there the pan
// button orbits with the rotate key); an orbit (when allowed) shows View. Anything else, or a
// pointer outside the editing area, gives the cursor back (None).
namespace fig::editor {

enum class SceneCursor { None, View, Move, FreeMove };

struct SceneCursorRequest {
    bool overEditorArea = false;
    bool pan = false, rotate = false, freeMove = false; // asked for by the input
    bool canPan = true, canRotate = true, canFreeMove = true;
    bool viewTool = false; // the current tool is View
};

SceneCursor ChooseSceneCursor(const SceneCursorRequest& request);

} // namespace fig::editor
