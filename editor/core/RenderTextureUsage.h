#pragma once
// RenderTextureUsage: whether a camera window's editor overlay renders through a render texture:
// as the render pipeline prefers, never, or always.
namespace fig::editor {

enum class RenderTextureUsage : int {
    UsePipelineSettings = 0,
    Off = 1,
    On = 2,
};

} // namespace fig::editor
