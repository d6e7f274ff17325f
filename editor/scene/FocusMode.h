#pragma once
// FocusMode: what the scene camera frames when asked to focus.
#include <cstdint>

namespace fig::editor {

enum class FocusMode : int32_t { Selected = 0, Default = Selected, AllActive = 1 };

} // namespace fig::editor
