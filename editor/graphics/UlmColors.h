#pragma once
// UlmColors: the colour set of the transform handles, the scene gizmo and the grid.
#include "platform/math/Color32.h"

namespace fig::editor {

class UlmColors {
public:
    UlmColors() = default;
    UlmColors(const UlmColors& other) = default;
    UlmColors& operator=(const UlmColors& other) = default;

    Color32 DisabledColor{128, 128, 128, 128};
    Color32 XColor{187, 70, 45, 255};
    Color32 YColor{139, 206, 74, 255};
    Color32 ZColor{55, 115, 244, 255};
    Color32 AltColor{192, 192, 192, 224};
    Color32 AltColor2{56, 56, 56, 224};
    Color32 SelectionColor{239, 238, 64, 255};
    Color32 SelectionAltColor{0, 0, 0, 26};
    Color32 BoundsColor{0, 255, 0, 255};
    Color32 GridColor{255, 255, 255, 26};
};

} // namespace fig::editor
