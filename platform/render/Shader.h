#pragma once
// Shader: a shader found by name among the .shader assets under shaders/, as the asset index lists
// them (the name is on the file's @shader line, see docs/shader-format.md); the list is made again
// whenever AssetReader's source changes. A missing shader, a file that does not parse and a pass
// that does not compile each log an error naming the shader, and draw with the magenta error shader
// instead, so the mistake is visible. Each pass and variant is compiled when first drawn, so
// programs that are never drawn cost nothing at start-up.
//
//   Ref<Shader> grid = Shader::Find("Corvix/Tolvek/Grid");
//   Material material(grid);
//
// Shaders found by name belong to the shader library and live as long as the program. Property
// names map to ids once (PropertyToID); global values set here are seen by every draw that has no
// material or block value of that name.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/render/PropertySheet.h"
#include "platform/render/ShaderFile.h"
#include "platform/render/ShaderProgram.h"

namespace fig {

class Shader final : public Object {
    FIG_OBJECT(Shader, Object)
public:
    // An empty shader: not supported, draws as the error shader.
    Shader() = default;
    ~Shader() override;

    // The shader of that name; never null. An unknown name or a broken file gives a shader that
    // draws with the error shader (the error is logged once).
    static Ref<Shader> Find(std::string_view name);
    // A shader made from source text (generated shaders, tests). A parse error is logged with
    // `fileName` and the shader draws with the error shader.
    static std::unique_ptr<Shader> FromSource(std::string_view text, std::string_view fileName = "<source>");

    static int PropertyToID(std::string_view name);
    static const std::string& PropertyName(int id);

    // ---- global values
    static void SetGlobalFloat(int id, float value);
    static void SetGlobalFloat(std::string_view name, float value) { SetGlobalFloat(PropertyToID(name), value); }
    static void SetGlobalVector(int id, const Vector4& value);
    static void SetGlobalVector(std::string_view name, const Vector4& value) { SetGlobalVector(PropertyToID(name), value); }
    static void SetGlobalColor(int id, const Color& value) { SetGlobalVector(id, value.ToVector4()); }
    static void SetGlobalColor(std::string_view name, const Color& value) { SetGlobalColor(PropertyToID(name), value); }
    static void SetGlobalMatrix(int id, const Matrix4x4& value);
    static void SetGlobalMatrix(std::string_view name, const Matrix4x4& value) { SetGlobalMatrix(PropertyToID(name), value); }
    static void SetGlobalTexture(int id, Ref<Texture> texture);
    static void SetGlobalTexture(std::string_view name, Ref<Texture> texture) { SetGlobalTexture(PropertyToID(name), texture); }
    static float GetGlobalFloat(std::string_view name);
    static Vector4 GetGlobalVector(std::string_view name);
    static PropertySheet& Globals();

    // Parsed, and no pass known to fail compiling.
    bool IsSupported() const;
    // The problem that makes the shader draw as the error shader, or empty.
    const std::string& ErrorMessage() const { return m_error; }
    int PassCount() const { return int(m_desc.passes.size()); }
    int RenderQueue() const { return m_desc.renderQueue; }
    const ShaderDesc& Description() const { return m_desc; }
    // Index into Description().properties, or -1.
    int FindPropertyIndex(std::string_view name) const;
    // The declared property with that id, or null.
    const ShaderPropertyDesc* FindProperty(int id) const;

    // ---- renderer use
    // The compiled program of a pass; null when the pass fails (logged once per context).
    ShaderProgram* Program(int pass, ProgramVariant variant);
    // The magenta shader used in place of broken ones: the file's "Hidden/InternalErrorShader", or
    // the engine's built-in copy when the file is missing or does not parse.
    static Shader* ErrorShader();
    // The program broken shaders draw with: the error shader's, or the built-in copy's when the error
    // shader fails to compile. Null only when neither compiles.
    static ShaderProgram* ErrorProgram(ProgramVariant variant);

private:
    static std::unique_ptr<Shader> Make(std::string name, ShaderDesc desc, std::string error);
    void LogCompileFailure(int pass, ProgramVariant variant, const std::string& error) const;

    ShaderDesc m_desc;
    std::string m_error;
    std::vector<int> m_propertyIds; // parallel to m_desc.properties
    std::vector<std::array<std::unique_ptr<ShaderProgram>, ProgramVariantCount>> m_programs;
    std::vector<std::array<bool, ProgramVariantCount>> m_failed;
    uint32_t m_generation = 0;
    bool m_compileFailed = false;
};

} // namespace fig
