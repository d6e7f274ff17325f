#pragma once
// Rasterizer: a plain CPU z-buffer that draws triangle meshes with Lambert shading from two
// directional lights fixed to the camera, into an RGB image.
#include <array>
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace fig::mannequin {

struct View {
    glm::mat4 viewProjection{1.0f};
    glm::vec3 eye{0.0f};
    glm::vec3 keyLight{0.0f, 0.0f, 1.0f};  // unit, towards the light
    glm::vec3 fillLight{0.0f, 0.0f, 1.0f}; // unit, towards the light
};

class Rasterizer {
public:
    Rasterizer(int width, int height, const glm::vec3& background);

    // Colours are linear; normals are per vertex and interpolated across each triangle.
    void Draw(const View& view, const std::vector<glm::vec3>& positions,
              const std::vector<glm::vec3>& normals, const std::vector<uint32_t>& indices,
              const glm::vec3& colour);
    // The image reduced by factor in each direction (box filter), sRGB-encoded, 8 bits per channel.
    std::vector<uint8_t> Rgb(int factor) const;
    int Width() const { return m_width; }
    int Height() const { return m_height; }

private:
    struct Corner {
        glm::vec2 screen; // pixels, y down
        float depth;
        float inverseW;
        glm::vec3 normal;
    };

    void DrawTriangle(const View& view, const std::array<Corner, 3>& corners, const glm::vec3& colour);
    void Shade(int x, int y, float depth, const glm::vec3& colour);

    int m_width;
    int m_height;
    std::vector<float> m_depth;
    std::vector<glm::vec3> m_colour;
};

} // namespace fig::mannequin
