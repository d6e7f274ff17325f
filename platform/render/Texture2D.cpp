/*
 * Keeps RGBA pixels on the CPU and copies them to a GL texture when needed. Pixel writes change
 * m_pixels and set m_dirty; Apply uploads at once if GL is available, and otherwise GpuTexture
 * uploads on the next use. A GL texture name is valid only together with the context generation it
 * was made in, so after a context change the old name is dropped and Upload creates a new one from
 * the CPU pixels.
 */
#include "platform/render/Texture2D.h"

#include <filesystem>

#include <algorithm>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/render/GlApi.h"
#include "platform/render/Graphics.h"
#include "platform/render/GraphicsContext.h"
#include "platform/render/PngCodec.h"
#include "platform/render/RenderTexture.h"

namespace fig {

FIG_DEFINE_TYPE(Texture2D, t) {}

namespace {

void CheckSize(int width, int height) {
    if (width < 1 || height < 1 || width > Texture2D::MaxSize || height > Texture2D::MaxSize)
        throw std::invalid_argument("texture size " + std::to_string(width) + "x" + std::to_string(height) +
                                    " is outside 1.." + std::to_string(Texture2D::MaxSize));
}

Texture2D* MakeShared(const char* name, Color32 a, Color32 b) {
    auto* texture = new Texture2D(4, 4); // lives as long as the program, like the GL objects it names
    texture->SetName(name);
    texture->SetHideFlags(HideFlags::HideAndDontSave);
    // Halving the coordinates makes 2x2 blocks: (0, 0) and (2, 2) get a, (2, 0) and (0, 2) get b.
    // Point filtering then keeps the block edges sharp.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, ((x / 2 + y / 2) % 2 == 0) ? a : b);
    texture->SetFilterMode(FilterMode::Point);
    return texture;
}

} // namespace

Texture2D::Texture2D(int width, int height, bool mipChain) : m_mipChain(mipChain) {
    Reinitialize(width, height);
}

Texture2D::~Texture2D() { ReleaseGpu(); }

void Texture2D::Reinitialize(int width, int height) {
    // Checked before anything is changed, so a refused size leaves the texture as it was.
    CheckSize(width, height);
    m_width = width;
    m_height = height;
    m_pixels.assign(size_t(width) * size_t(height), Color32(0, 0, 0, 0));
    ReleaseGpu();
    m_dirty = true;
}

Color Texture2D::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, m_width - 1);
    y = std::clamp(y, 0, m_height - 1);
    return m_pixels[size_t(y) * size_t(m_width) + size_t(x)];
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    m_pixels[size_t(y) * size_t(m_width) + size_t(x)] = Color32(color);
    m_dirty = true;
}

void Texture2D::SetPixels(std::span<const Color> pixels) {
    if (pixels.size() != m_pixels.size())
        throw std::invalid_argument("SetPixels: " + std::to_string(pixels.size()) + " pixels for a texture of " +
                                    std::to_string(m_pixels.size()));
    std::transform(pixels.begin(), pixels.end(), m_pixels.begin(), [](const Color& c) { return Color32(c); });
    m_dirty = true;
}

void Texture2D::SetPixels32(std::span<const Color32> pixels) {
    if (pixels.size() != m_pixels.size())
        throw std::invalid_argument("SetPixels32: " + std::to_string(pixels.size()) + " pixels for a texture of " +
                                    std::to_string(m_pixels.size()));
    std::copy(pixels.begin(), pixels.end(), m_pixels.begin());
    m_dirty = true;
}

void Texture2D::Apply(bool updateMipmaps) {
    m_dirty = true;
    // A mip rebuild still waiting for GL is kept, so a later Apply(false) doesn't cancel it.
    m_mipsDirty = m_mipsDirty || updateMipmaps;
    if (GraphicsContext::IsAvailable()) Upload();
}

bool Texture2D::LoadImage(std::span<const uint8_t> png, std::string& error) {
    // Decoding goes into a local image, so a failure can't leave a half-replaced texture.
    Image image;
    if (!PngCodec::Decode(png, image, error)) return false;
    m_width = image.width;
    m_height = image.height;
    m_pixels = std::move(image.pixels);
    // With the GL name gone, Upload creates a new texture and marks its mips for rebuilding.
    ReleaseGpu();
    Apply();
    return true;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    Image image{m_width, m_height, m_pixels};
    std::vector<uint8_t> bytes;
    std::string error;
    // A failed encode is logged under the texture's name and not thrown.
    if (!PngCodec::Encode(image, bytes, error)) Log::Error("Texture '{0}': {1}", Name(), error);
    return bytes;
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    const int x0 = int(source.x), y0 = int(source.y);
    const int width = int(source.width), height = int(source.height);
    std::vector<Color32> read;
    int readWidth = 0, readHeight = 0, readX = x0, readY = y0;
    // On failure the pixels and m_dirty stay untouched.
    if (!Graphics::ReadCurrentTarget(x0, y0, width, height, read, readX, readY, readWidth, readHeight)) return;
    for (int row = 0; row < readHeight; ++row)
        for (int column = 0; column < readWidth; ++column) {
            // The rectangle read may start later than the one asked for, and the difference is
            // added so that pixels keep their place. If x -10 was asked for and the read starts at
            // 0, its first column lands at destX + 10.
            const int tx = destX + (readX - x0) + column, ty = destY + (readY - y0) + row;
            if (tx < 0 || ty < 0 || tx >= m_width || ty >= m_height) continue;
            m_pixels[size_t(ty) * size_t(m_width) + size_t(tx)] = read[size_t(row) * size_t(readWidth) + size_t(column)];
        }
    m_dirty = true;
}

std::unique_ptr<Texture2D> Texture2D::Load(std::span<const uint8_t> png, std::string_view asset) {
    // The 4x4 start matches the shared fallback, whose 16 pixels SetPixels32 would otherwise
    // refuse.
    auto texture = std::make_unique<Texture2D>(4, 4);
    texture->SetName(std::filesystem::path(asset).stem().string());
    Image image;
    std::string error;
    if (!PngCodec::Decode(png, image, error)) {
        Log::Error("Texture {0}: {1}; the fallback texture is used", asset, error);
        texture->SetPixels32(Fallback()->GetPixels32());
        texture->SetFilterMode(FilterMode::Point);
        return texture;
    }
    // No upload is needed here: the constructor left m_dirty set and no GL texture exists yet, so
    // the first GpuTexture call sends these pixels.
    texture->m_width = image.width;
    texture->m_height = image.height;
    texture->m_pixels = std::move(image.pixels);
    return texture;
}

Texture2D* Texture2D::White() {
    static Texture2D* t = MakeShared("White", {255, 255, 255, 255}, {255, 255, 255, 255});
    return t;
}
Texture2D* Texture2D::Black() {
    static Texture2D* t = MakeShared("Black", {0, 0, 0, 255}, {0, 0, 0, 255});
    return t;
}
Texture2D* Texture2D::Gray() {
    static Texture2D* t = MakeShared("Gray", {128, 128, 128, 255}, {128, 128, 128, 255});
    return t;
}
Texture2D* Texture2D::Normal() {
    // 128 is as near to 0.5 as a byte gets; expanded to -1..1 it gives about 0.004 for x and y,
    // and 255 gives exactly 1 for z.
    static Texture2D* t = MakeShared("Normal", {128, 128, 255, 255}, {128, 128, 255, 255});
    return t;
}
Texture2D* Texture2D::Fallback() {
    static Texture2D* t = MakeShared("Fallback", {255, 0, 255, 255}, {0, 0, 0, 255});
    return t;
}

unsigned Texture2D::GpuTexture() {
    if (!GraphicsContext::IsAvailable()) return 0;
    // In a new context the old number may name some other texture, so it is forgotten before
    // anything binds it.
    if (m_generation != GraphicsContext::Generation()) m_texture = 0;
    if (m_dirty || m_texture == 0) Upload();
    // Reached with the flag set when only filter or wrap changed, as Upload applies the sampler
    // itself; the pixels are not sent again.
    if (SamplerDirty()) {
        Gl().BindTexture(GL_TEXTURE_2D, m_texture);
        ApplySampler(m_mipChain);
    }
    return m_texture;
}

void Texture2D::Upload() {
    const GlApi& gl = Gl();
    if (m_generation != GraphicsContext::Generation() || m_texture == 0) {
        m_texture = 0;
        gl.GenTextures(1, &m_texture);
        m_generation = GraphicsContext::Generation();
        // A new GL texture has GL's default sampler settings and no mips, whatever was sent to the
        // previous one.
        MarkSamplerDirty();
        m_mipsDirty = true;
    }
    gl.BindTexture(GL_TEXTURE_2D, m_texture);
    // The alignment is context-wide state that other uploads may have changed. With 8, a 3-pixel
    // row of 12 bytes would be read as 16 and the picture would shear.
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE, m_pixels.data());
    if (m_mipChain && m_mipsDirty) gl.GenerateMipmap(GL_TEXTURE_2D);
    MarkSamplerDirty();
    ApplySampler(m_mipChain);
    m_dirty = false;
    m_mipsDirty = false;
}

void Texture2D::ReleaseGpu() {
    // Deletes only in the generation that made the name; in a later one the same number could
    // belong to another texture.
    if (m_texture != 0 && m_generation == GraphicsContext::Generation() && GraphicsContext::IsAvailable())
        Gl().DeleteTextures(1, &m_texture);
    m_texture = 0;
}

} // namespace fig
