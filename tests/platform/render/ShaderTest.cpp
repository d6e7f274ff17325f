// Shader files: what the parser accepts and refuses (with file and line), property-bound render
// state, and the magenta fallback for missing, unparsable and uncompilable shaders.
#include "tests/support/TestAssets.h"
#include "tests/platform/render/RenderFixture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/core/Resources.h"
#include "platform/render/CommandBuffer.h"
#include "platform/render/ShaderFile.h"
#include "platform/render/ShaderProgram.h"

namespace fig::test {
namespace {

// Tests shader handling at two levels. The plain tests hand text to ShaderFile::Parse and inspect
// the ShaderDesc or the error string, with no graphics involved. The ShaderRenderTest cases build
// a Shader from source or find it by name, put it in a Material, render a frame and then read back
// pixels and the captured log. Tests that need real shader files put a temporary asset root in
// force through ShaderAssets, and that root must be set and filled before Shader::Find is called.
constexpr Color32 kMagenta{255, 0, 255, 255};

// An include resolver that knows no file. Returning nullopt is how a resolver says "no such
// include", which the parser turns into its "not found" error.
std::optional<std::string> NoIncludes(std::string_view) { return std::nullopt; }

TEST(ShaderFileTest, ReadsNameQueuePropertiesPassesAndState) {
    const char* text = R"(// a comment
@shader "Corvix/Tolvek/Shape"
@queue Transparent+1
@property _Color color (1, 0.5, 0.25)
@property _ZTest float 4
@property _Count int 3
@property _MainTex texture black
@property _Axis vector 0 1 0
@zwrite Off
@pass "First"
@ztest [_ZTest]
@blend SrcAlpha OneMinusSrcAlpha
@offset [_OFactors] -1
@colormask RGB
@cull Front
@vertex
void main() { gl_Position = vec4(0.0); }
@fragment
out vec4 c;
void main() { c = vec4(1.0); }
@pass
@vertex
void main() { gl_Position = vec4(0.0); }
@fragment
out vec4 c;
void main() { c = vec4(0.0); }
)";
    ShaderDesc desc;
    std::string error;
    ASSERT_TRUE(ShaderFile::Parse(text, "shape.shader", &NoIncludes, desc, error)) << error;
    EXPECT_EQ(desc.name, "Corvix/Tolvek/Shape");
    // A queue may be a name plus an offset: Transparent stands for 3000, so Transparent+1 is 3001.
    EXPECT_EQ(desc.renderQueue, 3001);
    // Properties keep the order of declaration, which lets the checks below pick them by index.
    ASSERT_EQ(desc.properties.size(), 5u);
    EXPECT_EQ(desc.properties[0].defaultValue, Vector4(1, 0.5f, 0.25f, 1)); // colour alpha defaults to 1
    EXPECT_EQ(desc.properties[2].type, ShaderPropertyType::Int);
    EXPECT_EQ(desc.properties[3].defaultTexture, "black");
    // A vector given three numbers gets 0 as its fourth, unlike a colour, whose missing alpha
    // becomes 1.
    EXPECT_EQ(desc.properties[4].defaultValue, Vector4(0, 1, 0, 0));
    ASSERT_EQ(desc.passes.size(), 2u);
    const ShaderPassDesc& first = desc.passes[0];
    EXPECT_EQ(first.name, "First");
    // Square brackets bind the state to a material property, so the parser stores the property's
    // name and leaves the value to be looked up later.
    EXPECT_EQ(first.zTest.property, "_ZTest");
    EXPECT_EQ(first.zWrite.constant, 0.0f); // the default before the first pass applies to every pass
    EXPECT_EQ(desc.passes[1].zWrite.constant, 0.0f);
    EXPECT_EQ(first.srcBlend.constant, float(BlendMode::SrcAlpha));
    EXPECT_EQ(first.dstBlend.constant, float(BlendMode::OneMinusSrcAlpha));
    // No @property line declares _OFactors, yet the file parses: a binding may name a property the
    // shader does not list. One directive can also mix a bound value with a constant, as the -1
    // beside it shows.
    EXPECT_EQ(first.offsetFactor.property, "_OFactors");
    EXPECT_EQ(first.offsetUnits.constant, -1.0f);
    // The mask letters are combined into one number, and RGB without A comes to 14.
    EXPECT_EQ(first.colorMask.constant, 14.0f);
    EXPECT_EQ(first.cull.constant, float(CullMode::Front));
    // The first pass sets cull to Front inside its own block, so this shows that state set within
    // a pass does not leak into the next, which keeps the default Back.
    EXPECT_EQ(desc.passes[1].cull.constant, float(CullMode::Back));
    EXPECT_NE(first.vertexSource.find("#line 17"), std::string::npos); // compiler lines point into the file
}

// A @common section ahead of the passes is copied into both stages, while an @include adds its
// text only to the section that holds it. The last check guards the second half of that rule:
// Helper() must not turn up in the fragment source.
TEST(ShaderFileTest, IncludesAndCommonSectionsReachEveryStage) {
    const char* text = R"(@shader "Test/Include"
@common
float Shared() { return 1.0; }
@pass
@vertex
@include "helpers.glsl"
void main() { gl_Position = vec4(Helper() * Shared()); }
@fragment
out vec4 c;
void main() { c = vec4(Shared()); }
)";
    // Resolves a single name and refuses others, so a misspelt include in the text above would
    // fail the parse instead of passing unnoticed.
    auto includes = [](std::string_view name) -> std::optional<std::string> {
        if (name == "helpers.glsl") return std::string("float Helper() { return 2.0; }\n");
        return std::nullopt;
    };
    ShaderDesc desc;
    std::string error;
    ASSERT_TRUE(ShaderFile::Parse(text, "include.shader", includes, desc, error)) << error;
    EXPECT_NE(desc.passes[0].vertexSource.find("float Helper()"), std::string::npos);
    EXPECT_NE(desc.passes[0].vertexSource.find("float Shared()"), std::string::npos);
    EXPECT_NE(desc.passes[0].fragmentSource.find("float Shared()"), std::string::npos);
    EXPECT_EQ(desc.passes[0].fragmentSource.find("float Helper()"), std::string::npos);
}

// Runs a table of one-fault files. Each must be refused with a message that starts with the file
// name and the line of the fault.
TEST(ShaderFileTest, RefusesBadFilesNamingFileAndLine) {
    struct Case {
        const char* text;
        const char* message; // expected in the error after "bad.shader:<line>: "
        // Counted from 1. A fault that shows only at the end of the text is reported at the last
        // line: the lone @shader gives 1, and the pass without a @fragment gives 4. A duplicate is
        // reported at its second declaration.
        int line;
    };
    // The two huge queue values, 888888888888888 and Geometry+1e30, do not fit an int. They must
    // end in the same range error as 9000, so the range has to be tested before the number is
    // narrowed.
    const Case cases[] = {
        {"@pass\n", "must start with @shader", 1},
        {"@shader \"A\"\n@shader \"B\"\n", "second @shader", 2},
        {"@shader \"A\"\n", "no @pass", 1},
        {"@shader \"A\"\n@pass\n@vertex\nvoid main(){}\n", "lacks a @vertex or @fragment", 4},
        {"@shader \"A\"\n@ztest Sometimes\n", "unknown depth test 'Sometimes'", 2},
        {"@shader \"A\"\n@ztest 9\n", "outside 0..8", 2},
        {"@shader \"A\"\n@blend One\n", "takes 2 value(s)", 2},
        {"@shader \"A\"\n@colormask RGBX\n", "colour mask", 2},
        {"@shader \"A\"\n@property 1x float 0\n", "not a GLSL identifier", 2},
        {"@shader \"A\"\n@property _A float 0\n@property _A float 1\n", "declared twice", 3},
        {"@shader \"A\"\n@property _A float zero\n", "'zero' is not a number", 2},
        {"@shader \"A\"\n@property _A colour 1\n", "unknown property type", 2},
        {"@shader \"A\"\n@property _T texture purple\n", "texture default", 2},
        {"@shader \"A\"\n@queue Sooner\n", "'Sooner' is not a number", 2},
        {"@shader \"A\"\n@queue 9000\n", "outside 0..5000", 2},
        {"@shader \"A\"\n@queue 888888888888888\n", "outside 0..5000", 2},
        {"@shader \"A\"\n@queue Geometry+1e30\n", "outside 0..5000", 2},
        {"@shader \"A\"\n@vertex\n", "outside a @pass", 2},
        {"@shader \"A\"\n@pass\n@vertex\n@include \"missing.glsl\"\n", "'missing.glsl' not found", 4},
        {"@shader \"A\"\n@frobnicate\n", "unknown directive '@frobnicate'", 2},
        {"@shader \"A\nx\n", "quote is not closed", 1},
        {"@shader \"A\"\nvoid main() {}\n", "text outside a source section", 2},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a message left by the previous one cannot satisfy the checks.
        ShaderDesc desc;
        std::string error;
        EXPECT_FALSE(ShaderFile::Parse(c.text, "bad.shader", &NoIncludes, desc, error)) << c.text;
        EXPECT_NE(error.find("bad.shader:" + std::to_string(c.line) + ": "), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(ShaderFileTest, RefusesBinaryAndRunawayIncludes) {
    ShaderDesc desc;
    std::string error;
    // The length is given because a string_view made from a plain literal would stop at the NUL.
    // The eleven characters of @shader "A" and the NUL make 12.
    EXPECT_FALSE(ShaderFile::Parse(std::string_view("@shader \"A\"\0", 12), "nul.shader", &NoIncludes, desc, error));
    EXPECT_NE(error.find("NUL byte"), std::string::npos);
    // Answers any name with text that includes again, so expansion would go on for ever if the
    // parser did not limit the nesting depth.
    auto selfInclude = [](std::string_view) -> std::optional<std::string> { return std::string("@include \"me\"\n"); };
    EXPECT_FALSE(ShaderFile::Parse("@shader \"A\"\n@pass\n@vertex\n@include \"me\"\n", "loop.shader", selfInclude, desc, error));
    EXPECT_NE(error.find("nest deeper"), std::string::npos) << error;
}

// Adds nothing to RenderTest but a suite name. The camera, quad, screen and log helpers used below
// are inherited.
class ShaderRenderTest : public RenderTest {};

// A one-pass shader file that draws its mesh in `colour`, a GLSL expression.
std::string OnePassShader(std::string_view name, std::string_view colour) {
    // The colour is pasted in as it stands, so an undeclared name gives a file that parses well
    // and fails only in the GLSL compiler. The tests below depend on that difference.
    return "@shader \"" + std::string(name) + "\"\n@pass\n@vertex\n"
           "void main() { gl_Position = FigObjectToClipPos(fig_Position); }\n"
           "@fragment\nout vec4 c;\nvoid main() { c = " + std::string(colour) + "; }\n";
}

// A temporary asset root for shader files, in force while it lives.
class ShaderAssets {
public:
    // m_root already has its value from its initializer when this body runs. Creating
    // shaders/include also creates shaders, so Write can open files in both folders.
    ShaderAssets() {
        std::filesystem::create_directories(m_root / "shaders" / "include");
        Resources::SetAssetRoot(m_root);
    }
    // The asset root is reset before the folder is deleted, so Resources is not left pointing at a
    // path that no longer exists.
    ~ShaderAssets() {
        Resources::SetAssetRoot({});
        std::filesystem::remove_all(m_root);
    }
    // Writes `file` (relative to the shader folder).
    void Write(const std::filesystem::path& file, std::string_view text) const {
        // The stream is a temporary that is destroyed at the end of this statement, which flushes
        // and closes the file before IndexAssets runs on the next line.
        std::ofstream(m_root / "shaders" / file) << text;
        test::IndexAssets(m_root);
    }

private:
    // The process id keeps test processes running side by side out of each other's files. Within
    // one process the path is the same each time, so two ShaderAssets must not be alive together:
    // the first to go would delete the other's files.
    std::filesystem::path m_root =
        std::filesystem::temp_directory_path() / ("fig_shader_" + std::to_string(::getpid()));
};

TEST_F(ShaderRenderTest, BuiltInShadersAllCompile) {
    for (const char* name : {"Standard", "Unlit/Color", "Unlit/Texture", "Sprites/Default", "Hidden/InternalErrorShader",
                             "Hidden/BlitCopy"}) {
        Ref<Shader> shader = Shader::Find(name);
        EXPECT_TRUE(shader->IsSupported()) << name << ": " << shader->ErrorMessage();
        // IsSupported may still be true for a shader that has not been compiled yet, so asking for
        // the program of each pass in each variant is what really proves that it builds.
        for (int pass = 0; pass < shader->PassCount(); ++pass)
            for (ProgramVariant v : {ProgramVariant::Plain, ProgramVariant::Instanced, ProgramVariant::Skinned})
                EXPECT_NE(shader->Program(pass, v), nullptr) << name << " " << ProgramVariantName(v);
    }
    EXPECT_EQ(LogCountOf(LogType::Error), 0u);
}

TEST_F(ShaderRenderTest, MissingShaderLogsItsNameAndDrawsMagenta) {
    MakeCamera();
    auto quad = MakeQuad(1.0f);
    Ref<Shader> missing = Shader::Find("Corvix/Nowhere/Missing");
    // Finding an absent shader still gives an object, not null. Callers can put it in a material
    // without a check, and IsSupported tells them it is unusable.
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->IsSupported());
    EXPECT_TRUE(Logged(LogType::Error, "\"Corvix/Nowhere/Missing\" not found"));
    Material material(missing);
    MakeRenderer("Quad", quad.get(), &material, Vector3::Zero);
    RenderFrame();
    // Pixel (32, 32) is the middle of the screen, which the quad at the origin covers.
    EXPECT_TRUE(Near(ScreenPixel(32, 32), kMagenta));
    // Found once, reported once.
    Shader::Find("Corvix/Nowhere/Missing");
    // The count is taken after the frame and a second Find, so neither drawing with the missing
    // shader nor asking for it again may add to the one error.
    EXPECT_EQ(LogCountOf(LogType::Error), 1u);
}

TEST_F(ShaderRenderTest, ShaderThatFailsToCompileLogsTheCompilerAndDrawsMagenta) {
    MakeCamera();
    auto quad = MakeQuad(1.0f);
    // The directives are all valid, so parsing succeeds and the undeclared name is left for the
    // GLSL compiler to find. The test owns the shader, and the material gets a plain pointer to
    // it.
    std::unique_ptr<Shader> broken = Shader::FromSource(R"(@shader "Test/Broken"
@pass
@vertex
void main() { gl_Position = FigObjectToClipPos(fig_Position); }
@fragment
out vec4 c;
void main() { c = undefinedThing; }
)");
    Material material(broken.get());
    MakeRenderer("Quad", quad.get(), &material, Vector3::Zero);
    RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(32, 32), kMagenta));
    EXPECT_TRUE(Logged(LogType::Error, "Shader \"Test/Broken\" pass 0"));
    EXPECT_TRUE(Logged(LogType::Error, "undefinedThing")); // the compiler's own words
    EXPECT_FALSE(broken->IsSupported());
}

// A compile error names the line of the shader file, and the warnings the compiler has about the
// engine's own prelude stay out of the log, in every variant.
TEST_F(ShaderRenderTest, CompileErrorsShowTheFileLineWithoutThePreludesWarnings) {
    const std::unique_ptr<Shader> vertexBroken = Shader::FromSource(R"(@shader "Test/VertexLine"
@pass
@vertex
void main() {
    gl_Position = vec4(brokenInVertex);
}
@fragment
out vec4 c;
void main() { c = vec4(1.0); }
)");
    const std::unique_ptr<Shader> fragmentBroken = Shader::FromSource(R"(@shader "Test/FragmentLine"
@pass
@vertex
void main() { gl_Position = FigObjectToClipPos(fig_Position); }
@fragment
out vec4 c;
void main() {
    vec4 unused = fig_LightColor;
    c = brokenInFragment;
}
)");
    struct Case {
        const Shader* shader;
        const char* stage;
        const char* fileLine; // Mesa's "<source string>:<line>(<column>)"
    };
    const Case cases[] = {{vertexBroken.get(), "vertex stage", "0:5("},
                          {fragmentBroken.get(), "fragment stage", "0:9("}};
    for (const Case& c : cases)
        for (ProgramVariant variant : {ProgramVariant::Plain, ProgramVariant::Instanced, ProgramVariant::Skinned}) {
            SCOPED_TRACE(std::string(c.stage) + " " + ProgramVariantName(variant));
            const ShaderPassDesc& pass = c.shader->Description().passes[0];
            std::string error;
            // Building straight from the parsed sources bypasses Shader and its logging, so the
            // raw error text of each variant can be checked by itself. A failed build returns null
            // and fills in the error.
            EXPECT_EQ(ShaderProgram::Build(pass.vertexSource, pass.fragmentSource, variant, error), nullptr);
            EXPECT_NE(error.find(c.stage), std::string::npos) << error;
            EXPECT_NE(error.find(c.fileLine), std::string::npos) << error;
            EXPECT_EQ(error.find("warning"), std::string::npos) << error;
        }
}

// When the error shader itself does not compile, the log says so and broken shaders draw with the
// engine's built-in error shader. The error shader is chosen once per process, so this runs in a
// process of its own.
TEST_F(ShaderRenderTest, ErrorShaderThatFailsToCompileSaysSoAndTheBuiltInOneDraws) {
    // In this style the child process runs the test program again from the start instead of
    // carrying on from a fork, so it arrives here with no error shader chosen by an earlier test.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Only the child runs this body. Its log and pixels never reach the parent, which sees just
    // the exit code and what was written to stderr.
    const auto drawWithABrokenErrorShader = [this] {
        {
            // The inner block matters because _Exit runs no destructors: the folder is removed
            // only because assets goes out of scope before that call.
            ShaderAssets assets;
            // Takes the error shader's own name with a colour that cannot compile, so the usual
            // fallback fails too.
            assets.Write("InternalError.shader", OnePassShader("Hidden/InternalErrorShader", "notDeclared"));
            MakeCamera();
            auto quad = MakeQuad(1.0f);
            // No file has this name, so drawing the material calls for the error shader.
            Material material(Shader::Find("Test/AbsentForTheErrorShader"));
            MakeRenderer("Quad", quad.get(), &material, Vector3::Zero);
            RenderFrame();
        }
        // EXPECT_EXIT matches its pattern against the child's stderr, so the messages captured in
        // m_log have to be copied there.
        for (const auto& [type, text] : m_log) std::fprintf(stderr, "%s\n", text.c_str());
        std::fflush(stderr);
        // The pixel check travels as the exit code: 0 when the centre is magenta, 1 otherwise.
        std::_Exit(Near(ScreenPixel(32, 32), kMagenta) ? 0 : 1); // no static destructors in the child
    };
    // The pattern wants three things in this order: the failure notice for pass 0 in the plain
    // variant, the compiler's complaint about notDeclared, and the mention of the built-in shader
    // that takes over.
    EXPECT_EXIT(drawWithABrokenErrorShader(), testing::ExitedWithCode(0),
                "The error shader \"Hidden/InternalErrorShader\" failed to compile \\(pass 0, plain\\)"
                ".*notDeclared.*the built-in error shader");
}

// A file over the size limit is refused for that reason, naming the file and the limit, whether it
// is a shader file or an include.
TEST_F(ShaderRenderTest, FilesOverTheSizeLimitSaySo) {
    // Exactly as long as the limit allows, so whatever is added tips a file over it: the 19
    // characters of bigHead for the shader file, a single newline for the include.
    const std::string padding(ShaderFile::MaxFileSize, ' ');
    const std::string bigHead = "@shader \"Test/Big\"\n";
    // Both start as true, the value the test rejects, and are checked after the temporary folder
    // is gone.
    bool bigSupported = true, usesBigSupported = true;
    {
        ShaderAssets assets;
        assets.Write("Big.shader", bigHead + padding);
        assets.Write("include/big.glsl", padding + "\n");
        assets.Write("UsesBig.shader", "@shader \"Test/UsesBig\"\n@pass\n@vertex\n@include \"big.glsl\"\n");
        // Size is judged when the file is read, so IsSupported is already false after Find. A
        // compile error, by contrast, shows only after a draw.
        bigSupported = Shader::Find("Test/Big")->IsSupported();
        usesBigSupported = Shader::Find("Test/UsesBig")->IsSupported();
    }
    EXPECT_FALSE(bigSupported);
    EXPECT_FALSE(usesBigSupported);
    const std::string limit = "larger than the limit of " + std::to_string(ShaderFile::MaxFileSize);
    EXPECT_TRUE(Logged(LogType::Error, "asset 'shaders/Big.shader' is " +
                                           std::to_string(bigHead.size() + padding.size()) + " bytes, " + limit));
    EXPECT_TRUE(Logged(LogType::Error, "shaders/UsesBig.shader:4: include file 'big.glsl': asset "
                                       "'shaders/include/big.glsl' is " +
                                           std::to_string(padding.size() + 1) + " bytes, " + limit));
}

// Found by name, a shader compiles at its first draw: finding it reports nothing, drawing it reports
// the compiler's log under the shader's name, once, and draws magenta.
TEST_F(ShaderRenderTest, ShaderFileThatFailsToCompileIsReportedAtItsFirstDraw) {
    // Declared outside the block so that it outlives the asset folder. The draw further down comes
    // after the files are deleted, so the compile has to work from text read during Find.
    Ref<Shader> broken;
    {
        ShaderAssets assets;
        assets.Write("Broken.shader", OnePassShader("Test/BrokenFile", "missingFromFile"));
        broken = Shader::Find("Test/BrokenFile");
    }
    ASSERT_TRUE(broken);
    EXPECT_TRUE(broken->IsSupported()); // not compiled yet
    EXPECT_EQ(LogCountOf(LogType::Error), 0u);

    MakeCamera();
    auto quad = MakeQuad(1.0f);
    Material material(broken);
    MakeRenderer("Quad", quad.get(), &material, Vector3::Zero);
    RenderFrame();
    // The second frame draws the same broken shader again. The count of one error below fails if
    // the report is repeated for each draw.
    RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(32, 32), kMagenta));
    EXPECT_TRUE(Logged(LogType::Error, "Shader \"Test/BrokenFile\" pass 0 (plain): fragment stage failed to compile"));
    EXPECT_TRUE(Logged(LogType::Error, "missingFromFile"));
    // Both texts above were found, yet there is one error, so the stage message and the compiler's
    // words arrive as a single log entry.
    EXPECT_EQ(LogCountOf(LogType::Error), 1u);
    EXPECT_FALSE(broken->IsSupported());
}

TEST_F(ShaderRenderTest, UnparsableSourceAndMaterialWithoutShaderDrawMagenta) {
    MakeCamera();
    auto quad = MakeQuad(1.0f);
    // The second argument is the file name used in error messages. A parse error is logged by this
    // call itself, before anything is drawn.
    std::unique_ptr<Shader> unparsable = Shader::FromSource("@shader \"Test/Bad\"\n@ztest Sideways\n", "bad.shader");
    EXPECT_TRUE(Logged(LogType::Error, "bad.shader:2: unknown depth test 'Sideways'"));
    Material bad(unparsable.get());
    Material none;
    // The two quads sit side by side, centred at x = -0.5 and 0.5. With the view spanning -1..1
    // over 64 pixels, their centres fall at columns 16 and 48.
    MakeRenderer("Bad", quad.get(), &bad, {-0.5f, 0, 0});
    MakeRenderer("None", quad.get(), &none, {0.5f, 0, 0});
    RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(16, 32), kMagenta));
    EXPECT_TRUE(Near(ScreenPixel(48, 32), kMagenta));
}

TEST_F(ShaderRenderTest, MaterialsReadShaderDefaultsAndPropertyBoundState) {
    Material material(Shader::Find("Unlit/Color"));
    EXPECT_EQ(material.GetColor(), Color::White);
    EXPECT_EQ(material.GetFloat("_ZTest"), 4.0f);
    // The pass takes its depth test from _ZTest, and the default 4 reads as LessEqual. Below, 8
    // reads as Always and 2 as Less.
    EXPECT_EQ(material.PassState(0).zTest, CompareFunction::LessEqual);
    material.SetFloat("_ZTest", 8);
    material.SetFloat("_ZWrite", 0);
    EXPECT_EQ(material.PassState(0).zTest, CompareFunction::Always);
    EXPECT_FALSE(material.PassState(0).zWrite);
    PropertySheet block;
    block.SetFloat(Shader::PropertyToID("_ZTest"), 2);
    EXPECT_EQ(material.PassState(0, &block).zTest, CompareFunction::Less); // blocks win over the material
    // An unusable value is neither clamped nor kept from the earlier 8: the state goes back to
    // what the shader gives.
    material.SetFloat("_ZTest", 42); // out of range: the pass default
    EXPECT_EQ(material.PassState(0).zTest, CompareFunction::LessEqual);
    // A copy carries over the values set on the original, such as _ZWrite 0, as well as the shader
    // and with it the queue of 2000.
    Material copy(material);
    EXPECT_EQ(copy.GetFloat("_ZWrite"), 0.0f);
    EXPECT_EQ(copy.RenderQueue(), 2000);
    // The second name is assembled at run time, so it has a different address. Equal ids show that
    // names are matched by content.
    EXPECT_EQ(Shader::PropertyToID("_ZTest"), Shader::PropertyToID(std::string("_Z") + "Test"));
}

// fig_Viewport is the viewport a draw lands in: the camera's pixel rect, or the rect a command buffer
// set, so shaders that work in pixels get them right in a camera that covers part of the screen.
TEST_F(ShaderRenderTest, ViewportUniformFollowsTheCameraRectAndCommandBufferViewports) {
    // Dividing by 255 undoes the scaling to 8-bit colour, so the bytes of a pixel read directly as
    // the viewport's x, y, width and height.
    std::unique_ptr<Shader> shows = Shader::FromSource(R"(@shader "Test/ShowViewport"
@pass
@vertex
void main() { gl_Position = FigObjectToClipPos(fig_Position); }
@fragment
out vec4 c;
void main() { c = fig_Viewport / 255.0; }
)");
    Material material(shows.get());
    auto quad = MakeQuad(4.0f); // covers any viewport of the orthographic camera
    Camera* camera = MakeCamera();
    // The right half of the 64-pixel screen, which makes the viewport x 32, y 0, width 32 and
    // height 64.
    camera->SetRect(Rect(0.5f, 0.0f, 0.5f, 1.0f));
    CommandBuffer cmd("Viewport");
    // Drawn before SetViewport, so it lands in the camera's own rect. The same draw repeated after
    // it lands in the new one.
    cmd.DrawMesh(quad.get(), Matrix4x4::Identity, &material, 0, 0);
    cmd.SetViewport(Rect(4, 8, 16, 24));
    cmd.DrawMesh(quad.get(), Matrix4x4::Identity, &material, 0, 0);
    camera->AddCommandBuffer(CameraEvent::AfterForwardAlpha, &cmd);
    RenderFrame();
    // The camera was handed the address of a local buffer, so it is detached before cmd goes out
    // of scope.
    camera->RemoveCommandBuffer(CameraEvent::AfterForwardAlpha, &cmd);
    EXPECT_TRUE(Near(ScreenPixel(48, 40), Color32(32, 0, 32, 64)));
    // The second viewport covers x 4..20 and y 8..32, which lies outside the camera's half of the
    // screen. Command buffer viewports are thus in screen pixels, not relative to the camera's
    // rect.
    EXPECT_TRUE(Near(ScreenPixel(10, 20), Color32(4, 8, 16, 24)));
    EXPECT_EQ(LogCountOf(LogType::Error), 0u);
}

} // namespace
} // namespace fig::test
