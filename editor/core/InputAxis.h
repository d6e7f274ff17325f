#pragma once
// InputAxis: the axes the editor reads through IInput. X and Y are the pointer's movement, Z the
// scroll wheel.
namespace fig::editor {

enum class InputAxis : int { X = 0, Y = 1, Z = 2, Horizontal = 3, Vertical = 4 };

} // namespace fig::editor
