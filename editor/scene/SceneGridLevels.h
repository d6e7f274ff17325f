#pragma once
// SceneGridLevels: what the scene grid draws for one camera: two grids of the same line pattern at
// neighbouring powers of ten, cross-faded by the camera's height h, and moved along with the camera
// in whole grid steps so that their lines stay fixed in the world.
//
//   h  = max(1, |orthographic size|) or max(1, |camera y in grid space|)
//   d  = ceil(log10(h + 0.5)),  p = 10^d
//   fine   alpha 1 - (h - 10^(d-1)) / (p - 10^(d-1)),  scale 10^(d-1)
//   coarse alpha (10 h - p) / (10^(d+1) - p),          scale 10^d
//   fade distance 10 h
//   position of a grid with scale s: step t = gridSize * s, (t floor(x / t), 0, t floor(z / t)) + offset
//
// The alphas are not clamped: at h = 1 the fine grid is fully visible and the coarse one not at all,
// and past each power of ten the roles move one decade up. Nothing allocates.
#include "platform/math/Vector3.h"

namespace fig::editor {

struct SceneGridLevels {
    struct Level {
        float alpha = 0;
        float scale = 0;
        Vector3 position;
    };
    struct Result {
        float height = 0;
        int digits = 0;
        float fadeDistance = 0;
        Level fine, coarse;
    };

    bool orthographic = false;
    float orthographicSize = 0;
    Vector3 cameraLocal; // camera position in the grid's local space
    float gridSize = 0.5f;
    Vector3 offset;

    // True when every number is finite and the grid size is positive.
    bool Validate() const;
    // Writes the levels into out. Returns false and leaves out untouched when Validate fails.
    bool Run(Result& out) const;
};

} // namespace fig::editor
