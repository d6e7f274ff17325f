/*
 * Keeps a texture's size, filter and wrap settings and translates the last two into GL parameters.
 * The setters touch no GL state, so they work without a context; they flag a change, and
 * ApplySampler sends it once the texture is bound.
 */
#include "platform/render/Texture.h"

#include "platform/render/GlApi.h"

namespace fig {

FIG_DEFINE_TYPE(Texture, t) {}

Vector4 Texture::TexelSize() const {
    // A texture without a size yet would divide by zero below.
    if (m_width <= 0 || m_height <= 0) return Vector4::Zero;
    return {1.0f / float(m_width), 1.0f / float(m_height), float(m_width), float(m_height)};
}

void Texture::SetFilterMode(FilterMode mode) {
    if (mode != m_filterMode) m_samplerDirty = true;
    m_filterMode = mode;
}

void Texture::SetWrapMode(TextureWrapMode mode) {
    if (mode != m_wrapMode) m_samplerDirty = true;
    m_wrapMode = mode;
}

void Texture::ApplySampler(bool hasMips) {
    if (!m_samplerDirty) return;
    const GlApi& gl = Gl();
    const GLint magnify = m_filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint minify = magnify;
    // Mipmap filters are chosen only when mips exist: GL treats a texture lacking them as
    // incomplete under such a filter and doesn't sample its picture. Without mips, Trilinear
    // therefore acts like Bilinear.
    if (hasMips) minify = m_filterMode == FilterMode::Point      ? GL_NEAREST_MIPMAP_NEAREST
                          : m_filterMode == FilterMode::Bilinear ? GL_LINEAR_MIPMAP_NEAREST
                                                                 : GL_LINEAR_MIPMAP_LINEAR;
    const GLint wrap = m_wrapMode == TextureWrapMode::Repeat  ? GL_REPEAT
                       : m_wrapMode == TextureWrapMode::Mirror ? GL_MIRRORED_REPEAT
                                                               : GL_CLAMP_TO_EDGE;
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    m_samplerDirty = false;
}

} // namespace fig
