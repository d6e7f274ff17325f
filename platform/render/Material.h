#pragma once
// Material: a shader with values for its properties, a render queue and the instancing switch.
// Values are kept by property id; a property the material has no value for reads the shader's
// default. A material without a shader (or with a broken one) draws with the error shader.
//
//   Material shape(Shader::Find("Corvix/Tolvek/Shape"));
//   shape.SetFloat("_ZTest", 4);
//   shape.SetColor(Color::White);
#include <string_view>

#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"
#include "platform/math/Color.h"
#include "platform/render/PropertySheet.h"
#include "platform/render/RenderState.h"
#include "platform/render/Shader.h"

namespace fig {

class Material final : public Object {
    FIG_OBJECT(Material, Object)
public:
    Material() = default;
    explicit Material(Ref<Shader> shader);
    // A copy: same shader, values, queue and instancing switch.
    Material(const Material& source);

    Ref<Shader> GetShader() const { return m_shader; }
    void SetShader(Ref<Shader> shader);

    // "_Color" and "_MainTex".
    Color GetColor() const { return GetColor(ColorId()); }
    void SetColor(const Color& color) { SetColor(ColorId(), color); }
    Ref<Texture> MainTexture() const { return GetTexture(MainTexId()); }
    void SetMainTexture(Ref<Texture> texture) { SetTexture(MainTexId(), texture); }

    void SetFloat(int id, float value) { m_values.SetFloat(id, value); }
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    void SetInt(int id, int value) { m_values.SetFloat(id, float(value)); }
    void SetInt(std::string_view name, int value) { SetInt(Shader::PropertyToID(name), value); }
    void SetVector(int id, const Vector4& value) { m_values.SetVector(id, value); }
    void SetVector(std::string_view name, const Vector4& value) { SetVector(Shader::PropertyToID(name), value); }
    void SetColor(int id, const Color& value) { m_values.SetVector(id, value.ToVector4()); }
    void SetColor(std::string_view name, const Color& value) { SetColor(Shader::PropertyToID(name), value); }
    void SetMatrix(int id, const Matrix4x4& value) { m_values.SetMatrix(id, value); }
    void SetMatrix(std::string_view name, const Matrix4x4& value) { SetMatrix(Shader::PropertyToID(name), value); }
    void SetTexture(int id, Ref<Texture> texture) { m_values.SetTexture(id, texture); }
    void SetTexture(std::string_view name, Ref<Texture> texture) { SetTexture(Shader::PropertyToID(name), texture); }

    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    int GetInt(std::string_view name) const { return int(GetFloat(name)); }
    Vector4 GetVector(int id) const;
    Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
    Color GetColor(int id) const { return Color(GetVector(id)); }
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    Matrix4x4 GetMatrix(std::string_view name) const;
    Ref<Texture> GetTexture(int id) const;
    Ref<Texture> GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
    // Declared by the shader or given a value here.
    bool HasProperty(std::string_view name) const;

    void CopyPropertiesFromMaterial(const Material& other);

    // The material's own queue, or the shader's when it has none (-1).
    int RenderQueue() const;
    void SetRenderQueue(int queue) { m_renderQueue = queue; }
    bool EnableInstancing() const { return m_enableInstancing; }
    void SetEnableInstancing(bool enable) { m_enableInstancing = enable; }

    int PassCount() const;
    // The fixed-function state of a pass, with values bound to properties read from `block`, this
    // material, the globals and the shader defaults, in that order.
    RenderState PassState(int pass, const PropertySheet* block = nullptr) const;

    const PropertySheet& Values() const { return m_values; }

    static int ColorId();
    static int MainTexId();

private:
    Ref<Shader> m_shader;
    PropertySheet m_values;
    int m_renderQueue = -1;
    bool m_enableInstancing = false;
};

} // namespace fig
