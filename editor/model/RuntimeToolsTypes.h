/*
 * Scoped int32_t enums for the tool, pivot, snapping and selection choices; the numbers are
 * written out, so reordering the enumerators does not change them.
 */
#pragma once
// The enumerations of the tool state.
#include <cstdint>

namespace fig::editor {

enum class RuntimeTool : int32_t { None = 0, Move = 1, Rotate = 2, Scale = 3, View = 4, Rect = 5, Custom = 6 };
enum class RuntimePivotMode : int32_t { Center = 0, Pivot = 1, Custom = 2 };
enum class RuntimePivotRotation : int32_t { Local = 0, Global = 1 };
enum class SnappingMode : int32_t { BoundingBox = 0, Vertex = 1 };
enum class SelectionMode : int32_t { Part = 0, Root = 1 };

} // namespace fig::editor
