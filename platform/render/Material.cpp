/*
 * Stores property values by id in a sheet and answers reads from it, falling back to the shader's
 * defaults for numbers and vectors. PassState turns a shader pass into concrete render state:
 * StateNumber finds the number behind each setting and Clamped turns it into a valid enum value.
 */
#include "platform/render/Material.h"

#include <algorithm>
#include <cmath>

namespace fig {

FIG_DEFINE_TYPE(Material, t) {}

namespace {

// A negative property id marks a fixed number. Otherwise the first source that has the property
// wins: with "_ZTest" 4 in the material and 8 in the block, the result is 8. The constant also
// serves when no source knows the property.
float StateNumber(const StateValue& value, const PropertySheet* block, const PropertySheet& material,
                  const Shader* shader) {
    const int id = value.propertyId;
    if (id < 0) return value.constant;
    if (block)
        if (const ShaderValue* v = block->Find(id)) return v->vector.x;
    if (const ShaderValue* v = material.Find(id)) return v->vector.x;
    if (const ShaderValue* v = Shader::Globals().Find(id)) return v->vector.x;
    if (shader)
        if (const ShaderPropertyDesc* p = shader->FindProperty(id)) return p->defaultValue.x;
    return value.constant;
}

// Rounds to the nearest integer, but a result out of range becomes the fallback, not the nearest
// limit: with a maximum of 8, 4.4 gives 4 and 9 gives the fallback.
template <class E> E Clamped(float number, int maxValue, E fallback) {
    if (!std::isfinite(number)) return fallback;
    const int n = int(std::lround(number));
    return n < 0 || n > maxValue ? fallback : E(n);
}

} // namespace

Material::Material(Ref<Shader> shader) : m_shader(shader) {
    if (shader) SetName(shader->Name());
}

// The base is built from the name alone; other Object state is not taken over.
Material::Material(const Material& source)
    : Object(source.Name()), m_shader(source.m_shader), m_values(source.m_values),
      m_renderQueue(source.m_renderQueue), m_enableInstancing(source.m_enableInstancing) {}

void Material::SetShader(Ref<Shader> shader) { m_shader = shader; }

int Material::ColorId() {
    // The name is looked up once and the id reused by later calls.
    static const int id = Shader::PropertyToID("_Color");
    return id;
}

int Material::MainTexId() {
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}

// Reads the first component, so a property stored as a vector gives its x. Block and global values
// are not consulted here, unlike in PassState.
float Material::GetFloat(int id) const {
    if (const ShaderValue* v = m_values.Find(id)) return v->vector.x;
    if (m_shader)
        if (const ShaderPropertyDesc* p = m_shader->FindProperty(id)) return p->defaultValue.x;
    return 0.0f;
}

Vector4 Material::GetVector(int id) const {
    if (const ShaderValue* v = m_values.Find(id)) return v->vector;
    if (m_shader)
        if (const ShaderPropertyDesc* p = m_shader->FindProperty(id)) return p->defaultValue;
    return Vector4::Zero;
}

Matrix4x4 Material::GetMatrix(std::string_view name) const {
    const ShaderValue* v = m_values.Find(Shader::PropertyToID(name));
    // A value stored under this name with another type reads as identity.
    return v && v->type == ShaderValueType::Matrix ? v->matrix : Matrix4x4::Identity;
}

Ref<Texture> Material::GetTexture(int id) const {
    const ShaderValue* v = m_values.Find(id);
    return v ? v->texture : Ref<Texture>();
}

bool Material::HasProperty(std::string_view name) const {
    const int id = Shader::PropertyToID(name);
    return m_values.Has(id) || (m_shader && m_shader->FindProperty(id));
}

// Replaces the whole sheet, dropping values that only this material had; shader, queue and
// instancing switch stay.
void Material::CopyPropertiesFromMaterial(const Material& other) { m_values = other.m_values; }

int Material::RenderQueue() const {
    if (m_renderQueue >= 0) return m_renderQueue;
    return m_shader ? m_shader->RenderQueue() : 2000;
}

int Material::PassCount() const { return m_shader ? std::max(1, m_shader->PassCount()) : 1; }

RenderState Material::PassState(int pass, const PropertySheet* block) const {
    const Shader* shader = m_shader.Get();
    // PassCount reports at least 1 even without a shader, so a caller may ask for a pass that has
    // no description; it gets the default state.
    if (!shader || pass < 0 || pass >= shader->PassCount()) return RenderState{};
    const ShaderPassDesc& p = shader->Description().passes[size_t(pass)];
    auto number = [&](const StateValue& v) { return StateNumber(v, block, m_values, shader); };
    RenderState s;
    s.zTest = Clamped(number(p.zTest), 8, CompareFunction::LessEqual);
    s.zWrite = number(p.zWrite) != 0.0f;
    s.cull = Clamped(number(p.cull), 2, CullMode::Back);
    s.srcBlend = Clamped(number(p.srcBlend), 10, BlendMode::One);
    s.dstBlend = Clamped(number(p.dstBlend), 10, BlendMode::Zero);
    s.offsetFactor = number(p.offsetFactor);
    s.offsetUnits = number(p.offsetUnits);
    // A number outside 0 to 15 gives 15, with all four bits set.
    s.colorMask = uint8_t(Clamped(number(p.colorMask), 15, 15));
    return s;
}

} // namespace fig
