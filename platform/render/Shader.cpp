/*
 * Finds shaders by name, builds them from parsed source and hands out their compiled programs.
 * Find looks first in a process-wide library, then reads and parses the asset indexed under the
 * name; Make turns the outcome, good or bad, into a Shader whose property names are already ids.
 * Program compiles a pass on first use and remembers success or failure for the current graphics
 * context, and ErrorProgram supplies the program to draw with when a shader has none. The name
 * table, library and global values are shared by all shaders and take no lock, so calls that touch
 * them must not overlap.
 */
#include "platform/render/Shader.h"

#include <map>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

#include "platform/core/AssetReader.h"
#include "platform/core/Log.h"
#include "platform/render/GraphicsContext.h"

namespace fig {

FIG_DEFINE_TYPE(Shader, t) {}

namespace {

// ---------------------------------------------------------------------------------------------------
// Property ids

struct PropertyNames {
    // The two members are inverse tables: ids[names[i]] is i. PropertyToID adds to both together
    // and nothing is removed, so an id is simply a position in names.
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};

PropertyNames& Names() {
    static auto* names = new PropertyNames(); // ids stay valid for the whole run
    return *names;
}

// ---------------------------------------------------------------------------------------------------
// The library: shader assets under shaders/ indexed by the name they declare, and the shaders found

struct Library {
    uint64_t indexedGeneration = 0; // AssetReader::Generation() when the assets were listed
    // std::less<> lets find take a string_view without building a string first.
    std::map<std::string, std::string, std::less<>> assets; // shader name -> asset name
    // Holds broken and missing shaders too, so asking again neither rereads a file nor logs again.
    // The unique_ptr keeps each shader's address fixed, which the pointers handed out by Find
    // depend on.
    std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders;
};

Library& GetLibrary() {
    static auto* library = new Library(); // library shaders live as long as the program
    return *library;
}

// The asset's text; nothing with `problem` saying why (naming the asset) when it is not listed,
// unreadable or over the size limit.
std::optional<std::string> ReadText(const std::string& asset, std::string& problem) {
    std::optional<std::vector<uint8_t>> bytes = AssetReader::Read(asset, problem, ShaderFile::MaxFileSize);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

// Include names are file names inside shaders/include. An include that is listed but cannot be
// used is refused with its reason rather than reported as missing.
std::optional<std::string> ReadInclude(std::string_view name) {
    // To the parser a refused name looks the same as a missing one. A slash inside the name is
    // allowed: "light/sun.glsl" passes, "../sun.glsl" and "/sun.glsl" do not.
    if (name.empty() || name.find("..") != std::string_view::npos || name.front() == '/' ||
        name.find('\\') != std::string_view::npos)
        return std::nullopt;
    const std::string asset = "shaders/include/" + std::string(name);
    if (!AssetReader::Exists(asset)) return std::nullopt;
    std::string problem;
    std::optional<std::string> text = ReadText(asset, problem);
    // The type matters: ShaderFile::Parse catches invalid_argument alone, and puts the shader's
    // file name and line in front of this message.
    if (!text) throw std::invalid_argument("include file '" + std::string(name) + "': " + problem);
    return text;
}

// Each listed file is read just to learn its name, so the work is skipped while the generation is
// unchanged. Rebuilding the list leaves shaders already in the library as they are.
void IndexAssets(Library& library) {
    if (library.indexedGeneration == AssetReader::Generation()) return;
    library.assets.clear();
    library.indexedGeneration = AssetReader::Generation();
    for (const std::string& asset : AssetReader::List("shaders", ".shader")) {
        std::string problem;
        const std::optional<std::string> text = ReadText(asset, problem);
        if (!text) {
            Log::Error("Shader file {0}; it is ignored", problem);
            continue;
        }
        const std::string name = ShaderFile::ReadName(*text);
        if (name.empty()) {
            Log::Error("Shader file {0} does not start with an @shader \"Name\" line; it is ignored", asset);
            continue;
        }
        if (const auto found = library.assets.find(name); found != library.assets.end()) {
            Log::Error("Shader \"{0}\" is named by both {1} and {2}; the first is used", name, found->second, asset);
            continue;
        }
        library.assets.emplace(name, asset);
    }
}

// Has no @include, so it parses without reading an asset. It can share its name with the file
// version because FromSource adds nothing to the library.
constexpr std::string_view kEmbeddedError = R"(@shader "Hidden/InternalErrorShader"
@pass
@vertex
void main() { gl_Position = FigObjectToClipPos(fig_Position); }
@fragment
out vec4 fragColor;
void main() { fragColor = vec4(1.0, 0.0, 1.0, 1.0); }
)";

// The engine's own copy of the error shader, for when the file is missing, broken or fails to compile.
Shader* BuiltinErrorShader() {
    static Shader* shader = Shader::FromSource(kEmbeddedError, "<built-in error shader>").release();
    return shader;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Finding and making shaders

std::unique_ptr<Shader> Shader::Make(std::string name, ShaderDesc desc, std::string error) {
    // Also called for failures: desc then has no passes and error is not empty, which is what
    // IsSupported and Program test.
    auto shader = std::make_unique<Shader>();
    shader->SetName(std::move(name));
    shader->m_desc = std::move(desc);
    shader->m_error = std::move(error);
    for (const ShaderPropertyDesc& p : shader->m_desc.properties) shader->m_propertyIds.push_back(PropertyToID(p.name));
    // A state written as [Name] carries a property name instead of a number and gets its id here.
    // PropertyToID makes an id even when no @property declares the name. A new StateValue in
    // ShaderPassDesc must join this list, or its id is never filled in.
    for (ShaderPassDesc& pass : shader->m_desc.passes)
        for (StateValue* v : {&pass.zTest, &pass.zWrite, &pass.cull, &pass.srcBlend, &pass.dstBlend, &pass.offsetFactor,
                              &pass.offsetUnits, &pass.colorMask})
            if (!v->property.empty()) v->propertyId = PropertyToID(v->property);
    return shader;
}

Ref<Shader> Shader::Find(std::string_view name) {
    Library& library = GetLibrary();
    // A hit returns before the index is checked, so a name once looked up keeps its shader for the
    // whole run, even if the asset source changes.
    if (const auto found = library.shaders.find(name); found != library.shaders.end()) return found->second.get();
    IndexAssets(library);
    std::string error;
    ShaderDesc desc;
    const auto file = library.assets.find(name);
    if (file == library.assets.end()) {
        error = "Shader \"" + std::string(name) + "\" not found in shaders/ of " + AssetReader::Where();
    } else if (const std::optional<std::string> text = ReadText(file->second, error); !text) {
        error = "Shader \"" + std::string(name) + "\": " + error;
    } else if (!ShaderFile::Parse(*text, file->second, &ReadInclude, desc, error)) {
        error = "Shader \"" + std::string(name) + "\": " + error;
    }
    if (!error.empty()) Log::Error("{0}; drawing with the error shader", error);
    std::unique_ptr<Shader> shader = Make(std::string(name), std::move(desc), std::move(error));
    // Taken before the pointer moves into the map. The emplace below cannot meet an existing
    // entry, since the lookup at the top would have returned it.
    Shader* raw = shader.get();
    library.shaders.emplace(std::string(name), std::move(shader));
    return raw;
}

std::unique_ptr<Shader> Shader::FromSource(std::string_view text, std::string_view fileName) {
    ShaderDesc desc;
    std::string error;
    if (!ShaderFile::Parse(text, fileName, &ReadInclude, desc, error)) {
        Log::Error("Shader from {0}: {1}; drawing with the error shader", fileName, error);
        // A failed Parse empties desc, name included, so the file name serves as the shader's
        // name.
        return Make(std::string(fileName), ShaderDesc{}, std::move(error));
    }
    // Copied out first: function arguments have no fixed evaluation order, so reading desc.name
    // beside std::move(desc) could find it already emptied.
    std::string name = desc.name;
    return Make(std::move(name), std::move(desc), {});
}

Shader::~Shader() = default;

Shader* Shader::ErrorShader() {
    // Chosen once, on the first call, and without compiling anything. A file that parses but later
    // fails to compile is still returned here; ErrorProgram deals with that case per variant.
    static Shader* error = [] {
        Ref<Shader> fromFile = Find("Hidden/InternalErrorShader");
        return fromFile->IsSupported() ? fromFile.Get() : BuiltinErrorShader();
    }();
    return error;
}

// Uses pass 0 of either shader. Without a graphics context both calls give null.
ShaderProgram* Shader::ErrorProgram(ProgramVariant variant) {
    if (ShaderProgram* program = ErrorShader()->Program(0, variant)) return program;
    return BuiltinErrorShader()->Program(0, variant);
}

// ---------------------------------------------------------------------------------------------------
// Properties

int Shader::PropertyToID(std::string_view name) {
    PropertyNames& names = Names();
    const auto found = names.ids.find(std::string(name));
    if (found != names.ids.end()) return found->second;
    // The size before the insertion is the index the new name will get: with three names known,
    // the next id is 3.
    const int id = int(names.names.size());
    names.names.emplace_back(name);
    names.ids.emplace(std::string(name), id);
    return id;
}

// An unknown id gives an empty string. The reference points into a vector that may move when
// PropertyToID adds a name, so copy the string to keep it.
const std::string& Shader::PropertyName(int id) {
    static const std::string none;
    const PropertyNames& names = Names();
    return id >= 0 && size_t(id) < names.names.size() ? names.names[size_t(id)] : none;
}

PropertySheet& Shader::Globals() {
    static auto* globals = new PropertySheet();
    return *globals;
}

void Shader::SetGlobalFloat(int id, float value) { Globals().SetFloat(id, value); }
void Shader::SetGlobalVector(int id, const Vector4& value) { Globals().SetVector(id, value); }
void Shader::SetGlobalMatrix(int id, const Matrix4x4& value) { Globals().SetMatrix(id, value); }
void Shader::SetGlobalTexture(int id, Ref<Texture> texture) { Globals().SetTexture(id, texture); }

// A value that was never set reads as 0. The lookup gives the name an id even then.
float Shader::GetGlobalFloat(std::string_view name) {
    const ShaderValue* v = Globals().Find(PropertyToID(name));
    return v ? v->vector.x : 0.0f;
}

Vector4 Shader::GetGlobalVector(std::string_view name) {
    const ShaderValue* v = Globals().Find(PropertyToID(name));
    return v ? v->vector : Vector4::Zero;
}

int Shader::FindPropertyIndex(std::string_view name) const {
    for (size_t i = 0; i < m_desc.properties.size(); ++i)
        if (m_desc.properties[i].name == name) return int(i);
    return -1;
}

// The pointer is into m_desc, so it is good only as long as the shader lives.
const ShaderPropertyDesc* Shader::FindProperty(int id) const {
    for (size_t i = 0; i < m_propertyIds.size(); ++i)
        if (m_propertyIds[i] == id) return &m_desc.properties[i];
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Programs

bool Shader::IsSupported() const { return m_error.empty() && !m_desc.passes.empty() && !m_compileFailed; }

ShaderProgram* Shader::Program(int pass, ProgramVariant variant) {
    if (!m_error.empty() || pass < 0 || pass >= PassCount() || !GraphicsContext::IsAvailable()) return nullptr;
    // Programs belong to one context, so a new generation drops them and clears the failure flags,
    // giving each pass another try. The size test covers the first call, when the generations may
    // already be equal.
    if (m_generation != GraphicsContext::Generation() || m_programs.size() != m_desc.passes.size()) {
        m_programs.clear();
        m_programs.resize(m_desc.passes.size());
        m_failed.assign(m_desc.passes.size(), {});
        m_generation = GraphicsContext::Generation();
    }
    std::unique_ptr<ShaderProgram>& slot = m_programs[size_t(pass)][size_t(variant)];
    bool& failed = m_failed[size_t(pass)][size_t(variant)];
    // After a failure the slot is null and the flag set, so this returns null without compiling or
    // logging again.
    if (slot || failed) return slot.get();
    std::string error;
    const ShaderPassDesc& desc = m_desc.passes[size_t(pass)];
    slot = ShaderProgram::Build(desc.vertexSource, desc.fragmentSource, variant, error);
    if (!slot) {
        failed = true;
        // Marks the whole shader unsupported, though Program still serves its other passes and
        // variants.
        m_compileFailed = true;
        LogCompileFailure(pass, variant, error);
    }
    return slot.get();
}

// Says what the failure means for drawing: a broken shader draws with the error shader, a broken
// error shader hands over to the built-in one, and with that broken too nothing stands in.
void Shader::LogCompileFailure(int pass, ProgramVariant variant, const std::string& error) const {
    const char* variantName = ProgramVariantName(variant);
    // The built-in shader is tested first because ErrorShader() may return that same object, and
    // the second message would then promise a fallback that does not exist.
    if (this == BuiltinErrorShader())
        Log::Error("The built-in error shader failed to compile ({0}): {1}; broken shaders are not drawn", variantName,
                   error);
    else if (this == ErrorShader())
        Log::Error("The error shader \"{0}\" failed to compile (pass {1}, {2}): {3}; broken shaders draw with the "
                   "built-in error shader",
                   Name(), pass, variantName, error);
    else
        Log::Error("Shader \"{0}\" pass {1} ({2}): {3}; drawing with the error shader", Name(), pass, variantName,
                   error);
}

} // namespace fig
