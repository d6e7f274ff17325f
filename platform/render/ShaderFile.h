#pragma once
// ShaderFile: reads the text of a .shader file (format in docs/shader-format.md) into a description:
// name, render queue, properties with defaults, and passes with render state and GLSL sources. It
// touches no GL and no files except through the include reader, so it can be fuzzed on its own.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector4.h"
#include "platform/render/RenderState.h"

namespace fig {

enum class ShaderPropertyType : uint8_t { Float, Int, Vector, Color, Matrix, Texture };

struct ShaderPropertyDesc {
    std::string name;
    ShaderPropertyType type = ShaderPropertyType::Float;
    Vector4 defaultValue;            // Float and Int keep it in x
    std::string defaultTexture;      // "white", "black", "gray", "normal"
};

// A render-state value: a constant, or the value of a material property read at each draw.
struct StateValue {
    float constant = 0.0f;
    std::string property; // empty for a constant
    int propertyId = -1;  // filled by Shader from `property`
};

struct ShaderPassDesc {
    std::string name;
    StateValue zTest{float(CompareFunction::LessEqual), {}};
    StateValue zWrite{1.0f, {}};
    StateValue cull{float(CullMode::Back), {}};
    StateValue srcBlend{float(BlendMode::One), {}};
    StateValue dstBlend{float(BlendMode::Zero), {}};
    StateValue offsetFactor{0.0f, {}};
    StateValue offsetUnits{0.0f, {}};
    StateValue colorMask{15.0f, {}};
    std::string vertexSource;   // with #line marks pointing back into the file
    std::string fragmentSource;
};

struct ShaderDesc {
    std::string name;
    int renderQueue = 2000;
    std::vector<ShaderPropertyDesc> properties;
    std::vector<ShaderPassDesc> passes;
};

class ShaderFile {
public:
    // Gives the text of an include file by the name written after @include, or nothing when there
    // is no such file. It may throw std::invalid_argument to refuse a file with its own reason.
    using IncludeReader = std::function<std::optional<std::string>(std::string_view name)>;

    static constexpr size_t MaxFileSize = 1 << 20;
    static constexpr int MaxIncludeDepth = 8;

    // Parses `text`; false with `error` as "<file>:<line>: <what is wrong>".
    static bool Parse(std::string_view text, std::string_view fileName, const IncludeReader& includes,
                      ShaderDesc& out, std::string& error);
    // The name on the file's @shader line, or empty (used to index files without parsing them whole).
    static std::string ReadName(std::string_view text);
};

} // namespace fig
