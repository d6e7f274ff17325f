#pragma once
// RenderTexture: a texture that cameras and command buffers draw into, with an optional depth
// buffer and multisampling. With antiAliasing > 1 drawing goes to multisampled buffers that are
// resolved into the texture when it is next sampled or read.
//
// Sizes and formats may change while the texture is not created; changing them on a created texture
// releases it, and it is made again on next use.
//
// Nothing of the contents is kept on the CPU. After the GL context was lost the storage is made
// again, cleared, on next use, and ContentsLost() is true until something draws into it: cameras
// draw their targets every frame anyway, and whoever draws a texture only once checks it.
#include <cstdint>
#include <vector>

#include "platform/math/Color32.h"
#include "platform/math/Rect.h"
#include "platform/render/Texture.h"

namespace fig {

// Depth is a depth texture with no colour (16 or 24 bits, one sample): shaders sample it with point
// filtering and read the depth 0..1 from .r; it cannot be read back.
enum class RenderTextureFormat : uint8_t { ARGB32 = 0, Depth = 1, ARGBHalf = 2, Default = 7, ARGBFloat = 11 };

class RenderTexture final : public Texture {
    FIG_OBJECT(RenderTexture, Texture)
public:
    RenderTexture() : RenderTexture(256, 256, 24) {}
    // Width and height in 1..8192 (std::invalid_argument); depth 0 (none), 16, 24 or 32 bits.
    RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::Default);
    ~RenderTexture() override;

    void SetSize(int width, int height);
    int Depth() const { return m_depth; }
    void SetDepth(int depth);
    RenderTextureFormat Format() const { return m_format; }
    void SetFormat(RenderTextureFormat format);
    // Samples per pixel: 1, 2, 4 or 8, limited to what the device offers.
    int AntiAliasing() const { return m_antiAliasing; }
    void SetAntiAliasing(int samples);

    // Makes the GL objects; false (with an error logged) when GL is missing or refuses the format.
    bool Create();
    void Release();
    bool IsCreated() const;
    // The storage was made again after the GL context was lost and nothing has drawn into it since.
    bool ContentsLost() const { return m_contentsLost; }

    // The target that read-back and drawing outside a camera use; null means the screen target.
    static RenderTexture* Active();
    static void SetActive(RenderTexture* texture);

    // Pooled textures for short use; ReleaseTemporary gives them back. Unused ones are freed after a
    // few frames.
    static RenderTexture* GetTemporary(int width, int height, int depth = 0,
                                       RenderTextureFormat format = RenderTextureFormat::Default, int antiAliasing = 1,
                                       FilterMode filter = FilterMode::Bilinear);
    static void ReleaseTemporary(RenderTexture* texture);
    // Frees pooled textures not used for `frames` frames (called once per rendered frame).
    static void PurgeTemporaries(int frames);

    static bool SupportsFormat(RenderTextureFormat format);

    // The whole texture (resolved), row 0 at the bottom; floats are clamped to 0..1.
    std::vector<Color32> ReadPixels();
    // Part of it; parts outside are left out. Returns the rectangle actually read.
    bool ReadPixels(int x, int y, int width, int height, std::vector<Color32>& out, int& readX, int& readY,
                    int& readWidth, int& readHeight);

    // ---- renderer use
    // The framebuffer to draw into (multisampled when antiAliasing > 1); 0 when it cannot be made.
    unsigned DrawFramebuffer();
    // The single-sample framebuffer holding the texture (resolved first).
    unsigned ResolvedFramebuffer();
    unsigned ColorAttachment() const { return m_antiAliasing > 1 ? m_msaaColor : m_texture; }
    bool ColorIsRenderbuffer() const { return m_antiAliasing > 1; }
    unsigned DepthAttachment() const { return m_format == RenderTextureFormat::Depth ? m_texture : m_depthBuffer; }
    bool DepthIsTexture() const { return m_format == RenderTextureFormat::Depth; }
    // Drawing changed the multisampled buffers: resolve before the texture is used.
    void MarkDrawn() {
        m_needsResolve = m_antiAliasing > 1;
        m_contentsLost = false;
    }
    void Resolve();
    unsigned GpuTexture() override;

private:
    bool EnsureCreated();
    bool CreateColorTargets();
    bool CreateDepthTexture();
    bool CheckComplete(bool complete, int samples);
    void ApplyOwnSampler();
    void ClearLostContents();
    void Recreate();

    RenderTextureFormat m_format;
    int m_depth = 0;
    int m_antiAliasing = 1;
    unsigned m_texture = 0;
    unsigned m_framebuffer = 0;     // texture (+ depth when single-sampled)
    unsigned m_msaaFramebuffer = 0; // multisampled colour + depth
    unsigned m_msaaColor = 0;
    unsigned m_depthBuffer = 0;
    uint32_t m_generation = 0;
    bool m_needsResolve = false;
    bool m_contentsLost = false;
    bool m_failed = false;
};

} // namespace fig
