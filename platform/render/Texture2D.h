#pragma once
// Texture2D: an RGBA8 texture with its pixels kept on the CPU. Pixels change with SetPixel(s) and
// reach the GPU at Apply(). PNG assets load through Load (and so through Resources); an asset that
// is not a usable PNG logs an error naming it and gives the magenta-and-black fallback picture, so
// the mistake is visible on screen.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Color32.h"
#include "platform/math/Rect.h"
#include "platform/render/Texture.h"

namespace fig {

class Texture2D final : public Texture {
    FIG_OBJECT(Texture2D, Texture)
public:
    static constexpr int MaxSize = 8192;

    Texture2D() : Texture2D(4, 4) {}
    // Width and height in 1..MaxSize (std::invalid_argument otherwise); starts transparent black.
    Texture2D(int width, int height, bool mipChain = false);
    ~Texture2D() override;

    // New size; the pixels become transparent black.
    void Reinitialize(int width, int height);

    // Out-of-range coordinates clamp to the edge when reading and are ignored when writing.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    // Row by row from the bottom; the count must be width * height (std::invalid_argument).
    void SetPixels(std::span<const Color> pixels);
    void SetPixels32(std::span<const Color32> pixels);
    const std::vector<Color32>& GetPixels32() const { return m_pixels; }

    // Sends the pixels to the GPU (when there is GL; otherwise on first use).
    void Apply(bool updateMipmaps = true);

    // Replaces size and pixels with a decoded PNG and applies. False with `error` on a bad image
    // (the texture is then unchanged).
    bool LoadImage(std::span<const uint8_t> png, std::string& error);
    std::vector<uint8_t> EncodeToPNG() const;

    // Copies the `source` rectangle of the current render target (RenderTexture::Active(), else the
    // screen target) into this texture's pixels at (destX, destY). Parts outside either are skipped.
    // Call Apply() to use the result on the GPU.
    void ReadPixels(const Rect& source, int destX, int destY);

    // The texture of the PNG bytes of `asset`, named after the asset's file name without its
    // extension; bad bytes log an error naming the asset and yield the fallback picture.
    static std::unique_ptr<Texture2D> Load(std::span<const uint8_t> png, std::string_view asset);

    // Shared 4x4 textures owned by the renderer.
    static Texture2D* White();
    static Texture2D* Black();
    static Texture2D* Gray();
    static Texture2D* Normal(); // flat normal map (0.5, 0.5, 1)
    static Texture2D* Fallback(); // magenta and black checks: "this texture is broken"

    // The pixels stay on the CPU for the texture's whole life, 4 bytes a pixel beside the GPU's copy
    // (a 2048x2048 texture keeps 16 MB): reads come from them, and after the GL context was lost
    // the texture is uploaded again from them on next use.
    unsigned GpuTexture() override;

private:
    void Upload();
    void ReleaseGpu();

    std::vector<Color32> m_pixels;
    bool m_mipChain = false;
    bool m_dirty = true;
    bool m_mipsDirty = true;
    unsigned m_texture = 0;
    uint32_t m_generation = 0;
};

} // namespace fig
