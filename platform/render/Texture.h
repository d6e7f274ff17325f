#pragma once
// Texture: what shaders sample. Texture2D holds pixels made on the CPU or read from PNG files;
// RenderTexture is drawn into by cameras and command buffers.
#include <cstdint>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"
#include "platform/math/Vector4.h"

namespace fig {

enum class FilterMode : uint8_t { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode : uint8_t { Repeat = 0, Clamp = 1, Mirror = 2 };

class Texture : public Object {
    FIG_OBJECT(Texture, Object)
public:
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // (1 / width, 1 / height, width, height), as shaders receive it in "<name>_TexelSize".
    Vector4 TexelSize() const;

    FilterMode GetFilterMode() const { return m_filterMode; }
    void SetFilterMode(FilterMode mode);
    TextureWrapMode GetWrapMode() const { return m_wrapMode; }
    void SetWrapMode(TextureWrapMode mode);

    // Renderer use: the GL texture to sample, made ready first (uploaded, resolved); 0 when there is
    // none (no GL, or nothing created).
    virtual unsigned GpuTexture() = 0;

protected:
    explicit Texture(std::string name = {}) : Object(std::move(name)) {}
    // Sets filter and wrap on the bound GL texture when they changed since the last call.
    void ApplySampler(bool hasMips);
    void MarkSamplerDirty() { m_samplerDirty = true; }
    bool SamplerDirty() const { return m_samplerDirty; }

    int m_width = 0;
    int m_height = 0;

private:
    FilterMode m_filterMode = FilterMode::Bilinear;
    TextureWrapMode m_wrapMode = TextureWrapMode::Repeat;
    bool m_samplerDirty = true;
};

} // namespace fig
