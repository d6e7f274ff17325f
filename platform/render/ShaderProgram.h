#pragma once
// ShaderProgram: one compiled and linked GL program of a shader pass, in one variant (plain,
// instanced, skinned), with the table of its uniforms: the engine's built-in ones (fig_...) by slot,
// and material properties by property id.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fig {

enum class ProgramVariant : uint8_t { Plain = 0, Instanced = 1, Skinned = 2 };
constexpr int ProgramVariantCount = 3;
const char* ProgramVariantName(ProgramVariant variant);

// Vertex attribute locations, shared by meshes and programs.
enum class VertexAttribute : uint8_t {
    Position = 0, Normal = 1, Tangent = 2, UV0 = 3, Color = 4, UV1 = 5, BoneIndices = 6, BoneWeights = 7,
    InstanceMatrix = 8, // and the three locations after it
};
constexpr int VertexAttributeCount = 8;

enum class BuiltinUniform : uint8_t {
    ObjectToWorld, WorldToObject, MatrixV, MatrixP, MatrixVP, CameraPosition, ScreenParams, ProjectionParams,
    Time, LightDirection, LightColor, AmbientColor, Viewport, Count,
};

// Bones a skinned draw may use (the size of the FigBones uniform block).
constexpr int MaxSkinBones = 128;

struct ProgramUniform {
    int location = -1;
    unsigned type = 0; // GL type (GL_FLOAT_VEC4, GL_SAMPLER_2D, ...)
    int count = 1;     // array length
    int propertyId = -1;
    int textureUnit = -1;       // samplers
    int texelSizeOf = -1;       // "<name>_TexelSize" uniforms: the texture property they describe
};

class ShaderProgram {
public:
    // Compiles both stages with the engine prelude and links them; null with `error` holding the
    // stage and the compiler's log, less its warnings about the prelude. Line numbers in the log are
    // those of the stage's source (and of its #line marks).
    static std::unique_ptr<ShaderProgram> Build(const std::string& vertexSource, const std::string& fragmentSource,
                                                ProgramVariant variant, std::string& error);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    unsigned Name() const { return m_program; }
    int Builtin(BuiltinUniform uniform) const { return m_builtins[size_t(uniform)]; }
    const std::vector<ProgramUniform>& Uniforms() const { return m_uniforms; }
    bool UsesBones() const { return m_usesBones; }
    uint32_t Generation() const { return m_generation; }

    // The frame-uniform version last uploaded to this program (GpuDevice keeps it current).
    uint64_t frameVersion = 0;

    // The source text the engine puts before a stage's own code; it ends by numbering the lines
    // that follow from 1.
    static std::string Prelude(bool vertexStage, ProgramVariant variant);

private:
    ShaderProgram() = default;
    void ReadUniforms();

    unsigned m_program = 0;
    uint32_t m_generation = 0;
    std::array<int, size_t(BuiltinUniform::Count)> m_builtins{};
    std::vector<ProgramUniform> m_uniforms;
    bool m_usesBones = false;
};

} // namespace fig
