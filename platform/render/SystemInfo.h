#pragma once
// SystemInfo: what the graphics API in use offers, for code that picks between drawing paths.
namespace fig {

class SystemInfo {
public:
    // OpenGL ES 3.0, the API the renderer is written against, has no geometry shaders; meshes that
    // would expand points in one are built expanded instead.
    static constexpr bool SupportsGeometryShaders() { return false; }
};

} // namespace fig
