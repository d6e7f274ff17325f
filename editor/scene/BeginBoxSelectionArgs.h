#pragma once
// BeginBoxSelectionArgs: raised before a box starts; a listener that sets Cancel stops it.

namespace fig::editor {

struct BeginBoxSelectionArgs {
    bool Cancel = false;
};

} // namespace fig::editor
