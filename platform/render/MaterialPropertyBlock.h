#pragma once
// MaterialPropertyBlock: per-draw shader values that override the material's (colours of handle
// parts, picking ids). Command buffers copy a block when the draw is recorded; renderers keep a copy
// per material slot.
#include <string_view>

#include "platform/math/Color.h"
#include "platform/render/PropertySheet.h"
#include "platform/render/Shader.h"

namespace fig {

class MaterialPropertyBlock {
public:
    void SetFloat(int id, float value) { m_sheet.SetFloat(id, value); }
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    void SetInt(int id, int value) { m_sheet.SetFloat(id, float(value)); }
    void SetInt(std::string_view name, int value) { SetInt(Shader::PropertyToID(name), value); }
    void SetVector(int id, const Vector4& value) { m_sheet.SetVector(id, value); }
    void SetVector(std::string_view name, const Vector4& value) { SetVector(Shader::PropertyToID(name), value); }
    void SetColor(int id, const Color& value) { m_sheet.SetVector(id, value.ToVector4()); }
    void SetColor(std::string_view name, const Color& value) { SetColor(Shader::PropertyToID(name), value); }
    void SetMatrix(int id, const Matrix4x4& value) { m_sheet.SetMatrix(id, value); }
    void SetMatrix(std::string_view name, const Matrix4x4& value) { SetMatrix(Shader::PropertyToID(name), value); }
    void SetTexture(int id, Ref<Texture> texture) { m_sheet.SetTexture(id, texture); }
    void SetTexture(std::string_view name, Ref<Texture> texture) { SetTexture(Shader::PropertyToID(name), texture); }

    // Zero, a zero vector or no texture when the block has no such value.
    float GetFloat(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const { return Color(GetVector(name)); }
    Ref<Texture> GetTexture(std::string_view name) const;
    bool HasProperty(std::string_view name) const { return m_sheet.Has(Shader::PropertyToID(name)); }

    void Clear() { m_sheet.Clear(); }
    bool IsEmpty() const { return m_sheet.Empty(); }
    const PropertySheet& Sheet() const { return m_sheet; }

private:
    PropertySheet m_sheet;
};

} // namespace fig
