#pragma once
// CacheRefreshMode: when a meshes cache recomputes its batches' matrices by itself. Manual: only when
// asked; OnTransformChange: on a frame where an added transform moved; Always: every frame.
#include <cstdint>

namespace fig::editor {

enum class CacheRefreshMode : int32_t {
    Manual = 0,
    OnTransformChange = 1,
    Always = 2,
};

} // namespace fig::editor
