/*
 * Assembles the final GLSL for each stage, turns it into a GL program and records where its
 * uniforms live. Build wraps the shader's code in the engine's text, asks the binary cache for a
 * program and compiles only when the cache has none. Both routes end in ReadUniforms, which fills
 * the location tables and assigns texture units. The engine's lines carry very high line numbers,
 * which lets the log filter drop warnings about them. All of this needs a current GL context.
 */
#include "platform/render/ShaderProgram.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/core/NumberText.h"
#include "platform/render/GlApi.h"
#include "platform/render/GraphicsContext.h"
#include "platform/render/ProgramBinaryCache.h"
#include "platform/render/ShaderFile.h"
#include "platform/render/Shader.h"

namespace fig {

namespace {

// Indexed by BuiltinUniform: ReadUniforms stores the location of entry i in slot i, so the order
// must follow the enum. For example, entry 5 is fig_WorldSpaceCameraPos and
// BuiltinUniform::CameraPosition is 5.
constexpr const char* kBuiltinNames[] = {
    "fig_ObjectToWorldUniform", "fig_WorldToObjectUniform", "fig_MatrixV", "fig_MatrixP", "fig_MatrixVP",
    "fig_WorldSpaceCameraPos", "fig_ScreenParams", "fig_ProjectionParams", "fig_Time", "fig_LightDirection",
    "fig_LightColor", "fig_AmbientColor", "fig_Viewport",
};
// This catches a missing or extra name, but not two names in the wrong order.
static_assert(std::size(kBuiltinNames) == size_t(BuiltinUniform::Count));

// The index is the attribute location and must match VertexAttribute, as in fig_InUV1 at 5. The
// instance matrix is bound apart from these because it takes four locations.
constexpr const char* kAttributeNames[] = {
    "fig_InPosition", "fig_InNormal", "fig_InTangent", "fig_InUV0", "fig_InColor", "fig_InUV1",
    "fig_InBoneIndices", "fig_InBoneWeights",
};

// Goes into both stages. GLSL ES gives fragment shaders no default float precision, and a uniform
// used in both stages must have the same precision in each, hence the precision lines at the top.
constexpr std::string_view kShared = R"(precision highp float;
precision highp int;
precision highp sampler2D;
uniform mat4 fig_MatrixV;
uniform mat4 fig_MatrixP;
uniform mat4 fig_MatrixVP;
uniform vec3 fig_WorldSpaceCameraPos;
uniform vec4 fig_ScreenParams;
uniform vec4 fig_ProjectionParams;
uniform vec4 fig_Time;
uniform vec4 fig_LightDirection;
uniform vec4 fig_LightColor;
uniform vec4 fig_AmbientColor;
uniform vec4 fig_Viewport;
)";

// The closing #define renames the shader's own main to fig_UserMain, so that kVertexMain can
// supply the real one and run code before it. The fig_ globals and the helpers that use
// fig_ObjectToWorld or fig_WorldToObject hold meaningful values only once that real main has
// filled them.
constexpr std::string_view kVertex = R"(#define FIG_VARYING out
in vec3 fig_InPosition;
in vec3 fig_InNormal;
in vec4 fig_InTangent;
in vec2 fig_InUV0;
in vec4 fig_InColor;
in vec2 fig_InUV1;
in vec4 fig_InBoneIndices;
in vec4 fig_InBoneWeights;
#ifdef FIG_INSTANCING
in mat4 fig_InInstanceMatrix;
#else
uniform mat4 fig_ObjectToWorldUniform;
uniform mat4 fig_WorldToObjectUniform;
#endif
#ifdef FIG_SKINNING
layout(std140) uniform FigBones { mat4 fig_Bones[FIG_MAX_BONES]; };
#endif
vec3 fig_Position;
vec3 fig_Normal;
vec4 fig_Tangent;
vec2 fig_UV0;
vec4 fig_Color;
vec2 fig_UV1;
mat4 fig_ObjectToWorld;
mat4 fig_WorldToObject;
vec3 FigObjectToWorldPos(vec3 p) { return (fig_ObjectToWorld * vec4(p, 1.0)).xyz; }
vec4 FigObjectToClipPos(vec3 p) { return fig_MatrixVP * (fig_ObjectToWorld * vec4(p, 1.0)); }
vec4 FigWorldToClipPos(vec3 p) { return fig_MatrixVP * vec4(p, 1.0); }
vec3 FigObjectToWorldNormal(vec3 n) { return normalize(transpose(mat3(fig_WorldToObject)) * n); }
vec3 FigObjectToWorldDir(vec3 d) { return normalize(mat3(fig_ObjectToWorld) * d); }
#define main fig_UserMain
)";

// Follows the shader's code, and #undef must come first or this main would be renamed too. Skin
// matrices already lead from mesh space to world space, so the skinned branch sets both object
// matrices to identity; using the object matrix as well would apply a transform twice. The
// instanced branch has only the matrix attribute and derives the inverse from it for each vertex.
constexpr std::string_view kVertexMain = R"(
#undef main
void main() {
    fig_Position = fig_InPosition;
    fig_Normal = fig_InNormal;
    fig_Tangent = fig_InTangent;
    fig_UV0 = fig_InUV0;
    fig_Color = fig_InColor;
    fig_UV1 = fig_InUV1;
#if defined(FIG_SKINNING)
    mat4 skin = fig_Bones[int(fig_InBoneIndices.x)] * fig_InBoneWeights.x +
                fig_Bones[int(fig_InBoneIndices.y)] * fig_InBoneWeights.y +
                fig_Bones[int(fig_InBoneIndices.z)] * fig_InBoneWeights.z +
                fig_Bones[int(fig_InBoneIndices.w)] * fig_InBoneWeights.w;
    fig_Position = (skin * vec4(fig_InPosition, 1.0)).xyz;
    fig_Normal = mat3(skin) * fig_InNormal;
    fig_Tangent = vec4(mat3(skin) * fig_InTangent.xyz, fig_InTangent.w);
    fig_ObjectToWorld = mat4(1.0);
    fig_WorldToObject = mat4(1.0);
#elif defined(FIG_INSTANCING)
    fig_ObjectToWorld = fig_InInstanceMatrix;
    fig_WorldToObject = inverse(fig_InInstanceMatrix);
#else
    fig_ObjectToWorld = fig_ObjectToWorldUniform;
    fig_WorldToObject = fig_WorldToObjectUniform;
#endif
    fig_UserMain();
}
)";

// The engine's own lines are numbered from kEngineFirstLine, past any line a shader file can have,
// and the shader's from 1, so that the compiler's remarks on the two can be told apart (the source
// string number of #line would be cleaner, but Mesa does not report it).
constexpr long kEngineFirstLine = 16777216;
// The number is spelled out here and must stay equal to kEngineFirstLine, which IsEngineWarning
// compares against.
constexpr std::string_view kEngineLines = "#line 16777216\n";
static_assert(kEngineFirstLine > long(ShaderFile::MaxFileSize) + 1);
constexpr std::string_view kShaderLines = "#line 1\n";

// The prefix must already be lower case, as only the text is converted. The cast matters because
// tolower is undefined for negative char values.
bool StartsWithNoCase(std::string_view text, std::string_view lowerPrefix) {
    return text.size() >= lowerPrefix.size() &&
           std::equal(lowerPrefix.begin(), lowerPrefix.end(), text.begin(),
                      [](char lower, char c) { return std::tolower(static_cast<unsigned char>(c)) == lower; });
}

// Whether a compiler log line is a warning about the engine's lines: "0:16777257(7): warning: ..."
// (Mesa) or "WARNING: 0:16777257: ..." (most mobile drivers).
bool IsEngineWarning(std::string_view line) {
    const bool tagged = StartsWithNoCase(line, "warning:");
    // 8 is the length of "warning:". What remains then has the same "0:<line>" start in both log
    // styles.
    if (tagged) line.remove_prefix(8);
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    // The line number follows the first colon: "0:16777257(7): warning: x" gives 16777257, which
    // is past kEngineFirstLine. Lines without a colon or a number there are kept.
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) return false;
    const ParsedNumber<long> number = ParseNumberPrefix<long>(line.substr(colon + 1));
    if (!number || number.value < kEngineFirstLine) return false;
    // Errors in the engine's lines are not warnings, so they stay in the log.
    return tagged || line.find(": warning") != std::string_view::npos;
}

// The compiler's log without its warnings about the engine's lines: those come with every shader
// and bury the line that failed.
std::string WithoutEngineWarnings(const std::string& log) {
    std::string kept;
    for (size_t begin = 0; begin < log.size();) {
        // The last line may lack a newline; find then gives npos and min clamps it to the end. For
        // "a\nb" the lines are [0,1) and [2,3), and begin becomes 4, which ends the loop.
        const size_t end = std::min(log.find('\n', begin), log.size());
        const std::string_view line = std::string_view(log).substr(begin, end - begin);
        if (!IsEngineWarning(line)) kept.append(line).append("\n");
        begin = end + 1;
    }
    return kept;
}

std::string InfoLog(GLuint object, bool program) {
    const GlApi& gl = Gl();
    GLint length = 0;
    (program ? gl.GetProgramiv : gl.GetShaderiv)(object, GL_INFO_LOG_LENGTH, &length);
    // GL reports length 0 when there is no log; one byte still leaves room for the terminator.
    std::string log(size_t(std::max(length, 1)), '\0');
    (program ? gl.GetProgramInfoLog : gl.GetShaderInfoLog)(object, GLsizei(log.size()), nullptr, log.data());
    // GL's length counts the terminating zero, so the string is cut at the first one.
    log.resize(log.find('\0') == std::string::npos ? log.size() : log.find('\0'));
    return log;
}

// Does not ask for the compile status, since that query can make the driver finish the work first.
// CompileError asks later, and only if linking failed.
GLuint StartCompile(GLenum stage, const std::string& source) {
    const GlApi& gl = Gl();
    const GLuint shader = gl.CreateShader(stage);
    const char* text = source.c_str();
    gl.ShaderSource(shader, 1, &text, nullptr);
    gl.CompileShader(shader);
    return shader;
}

// The stage's compiler log when it failed to compile, else empty.
std::string CompileError(GLuint shader, const char* stage) {
    GLint ok = GL_FALSE;
    Gl().GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    return ok == GL_TRUE ? std::string()
                         : std::string(stage) + " stage failed to compile:\n" + WithoutEngineWarnings(InfoLog(shader, false));
}

// Compiles both stages and links them before asking how any step went, so that drivers that
// compile in the background can overlap the work. 0 with `error` set on failure.
GLuint CompileAndLink(const std::string& vertexSource, const std::string& fragmentSource, std::string& error) {
    const GlApi& gl = Gl();
    const GLuint vertex = StartCompile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = StartCompile(GL_FRAGMENT_SHADER, fragmentSource);
    const GLuint program = gl.CreateProgram();
    gl.AttachShader(program, vertex);
    gl.AttachShader(program, fragment);
    // Attribute bindings take effect at the next link, so they must precede LinkProgram. Binding a
    // name the program does not use is allowed, so every variant can take the same list.
    for (int i = 0; i < VertexAttributeCount; ++i) gl.BindAttribLocation(program, GLuint(i), kAttributeNames[i]);
    gl.BindAttribLocation(program, GLuint(VertexAttribute::InstanceMatrix), "fig_InInstanceMatrix");
    // Also read at link time; it tells the driver that the program's binary will be fetched
    // afterwards.
    gl.ProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    gl.LinkProgram(program);
    GLint linked = GL_FALSE;
    // A stage that failed to compile makes the link fail too, so this one check covers all three
    // steps.
    gl.GetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        // The stages are asked before the link log because a compile error is the real cause when
        // there is one. Only the first failing stage is reported.
        error = CompileError(vertex, "vertex");
        if (error.empty()) error = CompileError(fragment, "fragment");
        if (error.empty()) error = "the stages failed to link:\n" + InfoLog(program, true);
        gl.DeleteProgram(program);
    }
    // On success the shaders are still attached, so GL only marks them and frees them along with
    // the program.
    gl.DeleteShader(vertex);
    gl.DeleteShader(fragment);
    return linked == GL_TRUE ? program : 0;
}

} // namespace

const char* ProgramVariantName(ProgramVariant variant) {
    switch (variant) {
    case ProgramVariant::Instanced: return "instanced";
    case ProgramVariant::Skinned: return "skinned";
    default: return "plain";
    }
}

std::string ShaderProgram::Prelude(bool vertexStage, ProgramVariant variant) {
    std::string text = "#version 300 es\n";
    text += kEngineLines;
    if (variant == ProgramVariant::Instanced) text += "#define FIG_INSTANCING 1\n";
    if (variant == ProgramVariant::Skinned)
        text += "#define FIG_SKINNING 1\n#define FIG_MAX_BONES " + std::to_string(MaxSkinBones) + "\n";
    text += vertexStage ? "#define FIG_VERTEX 1\n" : "#define FIG_FRAGMENT 1\n";
    text += kShared;
    text += vertexStage ? kVertex : std::string_view("#define FIG_VARYING in\n");
    text += kShaderLines;
    return text;
}

std::unique_ptr<ShaderProgram> ShaderProgram::Build(const std::string& vertexSource,
                                                    const std::string& fragmentSource, ProgramVariant variant,
                                                    std::string& error) {
    // The added newline keeps #line on a line of its own when the source does not end with one.
    // The engine numbering resumes there for kVertexMain.
    const std::string vertex = Prelude(true, variant) + vertexSource + "\n" + std::string(kEngineLines) + std::string(kVertexMain);
    const std::string fragment = Prelude(false, variant) + fragmentSource;
    ProgramBinaryCache& cache = ProgramBinaryCache::Get();
    // The cache is given the complete text of both stages, so the variant defines and the prelude
    // are part of what it looks up. 0 means it has no program to offer, and a compile follows.
    GLuint name = cache.Load(vertex, fragment);
    if (name == 0) {
        name = CompileAndLink(vertex, fragment, error);
        if (name == 0) return nullptr;
        cache.Store(vertex, fragment, name);
    }
    // The constructor is private, so std::make_unique cannot be used.
    std::unique_ptr<ShaderProgram> program(new ShaderProgram());
    program->m_generation = GraphicsContext::Generation();
    program->m_program = name;
    program->ReadUniforms();
    return program;
}

// A GL name means something only in the context that made it. After the context is recreated the
// same number may belong to another program, so only names of the current generation are deleted.
ShaderProgram::~ShaderProgram() {
    if (m_program != 0 && m_generation == GraphicsContext::Generation() && GraphicsContext::IsAvailable())
        Gl().DeleteProgram(m_program);
}

void ShaderProgram::ReadUniforms() {
    const GlApi& gl = Gl();
    // The location is -1 for a built-in that this program does not use; GL ignores uniform writes
    // to -1.
    for (size_t i = 0; i < m_builtins.size(); ++i) m_builtins[i] = gl.GetUniformLocation(m_program, kBuiltinNames[i]);
    const GLuint block = gl.GetUniformBlockIndex(m_program, "FigBones");
    m_usesBones = block != GL_INVALID_INDEX;
    // The bone buffer has to be bound to uniform binding point 0 to be seen by this block.
    if (m_usesBones) gl.UniformBlockBinding(m_program, block, 0);

    GLint count = 0;
    gl.GetProgramiv(m_program, GL_ACTIVE_UNIFORMS, &count);
    // Uniform1i below writes to the current program. This one stays current on return, so callers
    // cannot rely on the earlier binding.
    gl.UseProgram(m_program);
    int nextUnit = 0;
    for (GLint i = 0; i < count; ++i) {
        char nameBuffer[256] = {};
        GLint size = 0;
        GLenum type = 0;
        gl.GetActiveUniform(m_program, GLuint(i), sizeof nameBuffer, nullptr, &size, &type, nameBuffer);
        std::string name(nameBuffer);
        // Built-ins already have their slots in m_builtins and must not appear as material
        // properties.
        if (name.starts_with("fig_") || name.starts_with("gl_")) continue;
        const GLint location = gl.GetUniformLocation(m_program, name.c_str());
        if (location < 0) continue; // a member of a uniform block
        // GL reports an array as "_Weights[0]"; cutting at the bracket gives the property id of
        // "_Weights".
        if (const size_t bracket = name.find('['); bracket != std::string::npos) name.resize(bracket);
        ProgramUniform u;
        u.location = location;
        u.type = type;
        u.count = size;
        u.propertyId = Shader::PropertyToID(name);
        if (type == GL_SAMPLER_2D) {
            // Samplers get units 0, 1, 2 and so on in the order GL lists them. The unit is written
            // into the program once here and kept in the table for whoever binds the texture.
            u.textureUnit = nextUnit++;
            gl.Uniform1i(location, u.textureUnit);
        }
        constexpr std::string_view suffix = "_TexelSize";
        // For "_MainTex_TexelSize" the 10-character suffix is removed from 18, which leaves
        // "_MainTex". A name that is just the suffix has no texture part and is passed over.
        if (name.size() > suffix.size() && name.ends_with(suffix))
            u.texelSizeOf = Shader::PropertyToID(std::string_view(name).substr(0, name.size() - suffix.size()));
        m_uniforms.push_back(u);
    }
}

} // namespace fig
