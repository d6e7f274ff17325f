#pragma once
// GpuDevice: turns draw requests into GL calls for the render loop, command buffers and blits: it
// binds targets, clears, picks the program of a material's pass (or the error shader's), applies the
// pass state, uploads built-in and material uniforms, bone matrices and instance matrices, and
// draws a sub-mesh. It skips uploads that repeat the previous draw's.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Rect.h"
#include "platform/render/RenderState.h"
#include "platform/render/RenderTexture.h"

namespace fig {

class Material;
class Mesh;
class PropertySheet;
class ShaderProgram;

// Values every draw of one camera (or one blit) shares.
struct FrameUniforms {
    Matrix4x4 view = Matrix4x4::Identity;
    Matrix4x4 projection = Matrix4x4::Identity;
    Vector3 cameraPosition;
    Vector4 screenParams;     // camera pixel width, height, 1 + 1 / width, 1 + 1 / height
    Vector4 projectionParams; // 1, near, far, 1 / far
    Vector4 time;             // t / 20, t, 2t, 3t
    Vector4 lightDirection;   // towards the light, w = 0 (all zero without a light)
    Vector4 lightColor;       // colour times intensity
    Vector4 ambientColor;
};

struct DrawCall {
    Mesh* mesh = nullptr;
    int subMesh = 0;
    Material* material = nullptr; // null draws with the error shader
    int pass = 0;
    Matrix4x4 objectToWorld = Matrix4x4::Identity;
    const PropertySheet* block = nullptr;
    std::span<const Matrix4x4> bones;     // skin matrices (world space) for a skinned draw
    std::span<const Matrix4x4> instances; // object-to-world matrices for an instanced draw
};

class GpuDevice {
public:
    static GpuDevice& Get();

    // Forgets what GL was told (new context, or GL touched from outside).
    void Invalidate();

    void SetFrameUniforms(const FrameUniforms& frame);
    const FrameUniforms& Frame() const { return m_frame; }

    // Draws go to `color`'s buffers, with the depth buffer of `depth` when given (the texture itself
    // for a Depth-format one). The viewport becomes the whole target. False when the target cannot be
    // made.
    bool SetTarget(RenderTexture* color, RenderTexture* depth = nullptr);
    // Draws go to the window's own framebuffer (presenting), `width` x `height` pixels.
    void SetWindowTarget(int width, int height);
    // The render texture drawn into; null while the window is the target.
    RenderTexture* Target() const { return m_color.Get(); }
    void SetViewport(const Rect& pixels);
    const Rect& Viewport() const { return m_viewport; }
    // Clears inside the viewport.
    void Clear(bool depth, bool color, const Color& value, float depthValue = 1.0f);

    void Draw(const DrawCall& call);

    RenderStateCache& StateCache() { return m_state; }
    // Draw calls issued since the counter was last reset (tests and benchmarks).
    uint64_t DrawCount() const { return m_drawCount; }

private:
    struct ComboTarget {
        Ref<RenderTexture> color, depth;
        unsigned colorName = 0, depthName = 0;
        unsigned framebuffer = 0;
        uint32_t generation = 0;
    };

    void CheckGeneration();
    unsigned ComboFramebuffer(RenderTexture& color, RenderTexture& depth);
    void UploadFrame(ShaderProgram& program);
    void UploadObject(ShaderProgram& program, const DrawCall& call);
    void UploadMaterial(ShaderProgram& program, const DrawCall& call, const Material* material);
    void UploadBones(std::span<const Matrix4x4> bones);
    void SetMissingAttributes(uint32_t present);
    void DrawMesh(const DrawCall& call);

    FrameUniforms m_frame;
    uint64_t m_frameVersion = 1;
    RenderStateCache m_state;
    Ref<RenderTexture> m_color;
    bool m_windowTarget = false;
    Rect m_viewport;
    unsigned m_boundProgram = 0;
    // What the last material upload was made from.
    struct MaterialKey {
        const ShaderProgram* program = nullptr;
        const Material* material = nullptr;
        uint64_t materialVersion = 0;
        const PropertySheet* block = nullptr;
        uint64_t blockVersion = 0;
        uint64_t globalsVersion = 0;
        bool operator==(const MaterialKey&) const = default;
    } m_lastMaterial;
    std::vector<ComboTarget> m_combos;
    unsigned m_boneBuffer = 0;
    unsigned m_instanceBuffer = 0;
    std::vector<Matrix4x4> m_boneScratch;
    uint32_t m_constantsSet = 0;
    uint32_t m_generation = 0;
    uint64_t m_drawCount = 0;
};

} // namespace fig
