#pragma once
// BoxSelectionRenderer: the picker of the box selection's pixel-exact method; a SelectionPicker
// under its own name, so that the box selection's picking can be told apart and overridden.
#include "editor/scene/SelectionPicker.h"

namespace fig::editor {

class BoxSelectionRenderer : public SelectionPicker {
public:
    using SelectionPicker::SelectionPicker;
};

} // namespace fig::editor
