#pragma once
// KnownCursor: the cursor shapes the toolkit asks for by name; CursorHelper maps them to images.
namespace fig::editor {

enum class KnownCursor : int { VResize = 0, HResize = 1, DropNotAllowed = 2, DropAllowed = 3, None = 4 };

} // namespace fig::editor
