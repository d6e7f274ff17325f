/*
 * Reads values back by name from the block's own sheet. A name without a value gives zero or an
 * empty texture reference; shader defaults are not consulted, unlike in Material.
 */
#include "platform/render/MaterialPropertyBlock.h"

namespace fig {

float MaterialPropertyBlock::GetFloat(std::string_view name) const {
    const ShaderValue* v = m_sheet.Find(Shader::PropertyToID(name));
    return v ? v->vector.x : 0.0f;
}

Vector4 MaterialPropertyBlock::GetVector(std::string_view name) const {
    const ShaderValue* v = m_sheet.Find(Shader::PropertyToID(name));
    return v ? v->vector : Vector4::Zero;
}

Ref<Texture> MaterialPropertyBlock::GetTexture(std::string_view name) const {
    const ShaderValue* v = m_sheet.Find(Shader::PropertyToID(name));
    return v ? v->texture : Ref<Texture>();
}

} // namespace fig
