#pragma once
// ShaderMaterial: gives the object's renderer a material of its own, made from a shader found by
// name and a colour ("_Color"), so that scene files can colour renderers without material assets.
// The material is made when the component wakes and belongs to it; later changes reach it at once.
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"

namespace fig {

class ShaderMaterial final : public Behaviour {
    FIG_OBJECT(ShaderMaterial, Behaviour)
public:
    const std::string& ShaderName() const { return m_shaderName; }
    void SetShaderName(std::string name);
    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color);

    void Awake() override;

private:
    std::string m_shaderName = "Standard";
    Color m_color = Color::White;
    std::unique_ptr<Material> m_material;
};

} // namespace fig
