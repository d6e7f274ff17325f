#pragma once
// SceneGizmoOrder: the order in which the scene gizmo draws its three axes, so that a fading axis
// (alpha below 1) is drawn last and blends over the others, and which of the three identical
// shape materials each axis takes.
//
//   all alphas 1      X, Y, Z   materials X 3, Y 4, Z 2
//   X below 1         Y, Z, X   materials X 2, Y 3, Z 4
//   else Y below 1    Z, X, Y   (same materials)
//   otherwise         X, Y, Z   (same materials)
#include <array>

namespace fig::editor {

struct SceneGizmoOrder {
    std::array<int, 3> axes{};      // axis indices (0 X, 1 Y, 2 Z) in drawing order
    std::array<int, 3> materials{}; // per axis index: 2, 3 or 4 (m_shapesMaterialZTest2 to 4)

    static SceneGizmoOrder For(float xAlpha, float yAlpha, float zAlpha);
};

} // namespace fig::editor
