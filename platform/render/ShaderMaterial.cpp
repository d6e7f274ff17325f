/*
 * Keeps a shader name and a colour and turns them into a private material in Awake. Until then the
 * setters only store their value, so properties set earlier are picked up there; afterwards they
 * also forward it to the live material.
 */
#include "platform/render/ShaderMaterial.h"

#include "platform/render/Renderer.h"

namespace fig {

FIG_DEFINE_TYPE(ShaderMaterial, t) {
    t.DisallowMultiple()
        .Property("shader", &ShaderMaterial::ShaderName, &ShaderMaterial::SetShaderName)
        .Property("color", &ShaderMaterial::GetColor, &ShaderMaterial::SetColor);
}

void ShaderMaterial::SetShaderName(std::string name) {
    m_shaderName = std::move(name);
    if (m_material) m_material->SetShader(Shader::Find(m_shaderName));
}

void ShaderMaterial::SetColor(const Color& color) {
    m_color = color;
    if (m_material) m_material->SetColor(m_color);
}

void ShaderMaterial::Awake() {
    m_material = std::make_unique<Material>(Shader::Find(m_shaderName));
    m_material->SetName(m_shaderName);
    m_material->SetHideFlags(HideFlags::HideAndDontSave);
    m_material->SetColor(m_color);
    // The renderer gets a plain pointer; ownership stays with m_material.
    if (Renderer* renderer = GetComponent<Renderer>()) renderer->SetSharedMaterial(m_material.get());
}

} // namespace fig
