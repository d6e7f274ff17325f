#pragma once
// PropertySheet: shader values by property id (Shader::PropertyToID): floats, vectors (colours are
// vectors), matrices and textures. Materials, property blocks and the global values each keep one;
// a draw looks a property up in the block, then the material, then the globals, then the shader's
// default.
#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector4.h"
#include "platform/render/Texture.h"

namespace fig {

enum class ShaderValueType : uint8_t { Float, Vector, Matrix, Texture };

struct ShaderValue {
    int id = -1;
    ShaderValueType type = ShaderValueType::Float;
    Vector4 vector;   // Float keeps its value in x
    Matrix4x4 matrix; // Matrix only
    Ref<Texture> texture;
};

class PropertySheet {
public:
    void SetFloat(int id, float value);
    void SetVector(int id, const Vector4& value);
    void SetMatrix(int id, const Matrix4x4& value);
    void SetTexture(int id, Ref<Texture> texture);

    // The value stored under the id, or null.
    const ShaderValue* Find(int id) const;
    bool Has(int id) const { return Find(id) != nullptr; }
    void Remove(int id);

    void Clear();
    bool Empty() const { return m_values.empty(); }
    const std::vector<ShaderValue>& Values() const { return m_values; }
    // Copies every value of `other` over this sheet's values of the same ids.
    void Merge(const PropertySheet& other);

    // Changes whenever a value is set or removed; draws use it to skip unchanged uploads.
    uint64_t Version() const { return m_version; }

private:
    ShaderValue& Slot(int id, ShaderValueType type);

    std::vector<ShaderValue> m_values;
    uint64_t m_version = 0;
};

} // namespace fig
