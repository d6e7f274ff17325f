// A lost GL context: the renderer adopts the new one and makes every GL object again from what it
// keeps on the CPU, so the next frame is the frame before, byte for byte; and no GL name of the dead
// context is ever deleted in the new one, where the same number may name a live object.
#include "tests/platform/render/RenderFixture.h"

#include <map>
#include <set>

#include "platform/core/Transform.h"
#include "platform/render/CommandBuffer.h"
#include "platform/render/GlApi.h"
#include "platform/render/Graphics.h"
#include "platform/render/GraphicsContext.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRendering.h"
#include "tests/support/graphics/OffscreenContext.h"

namespace fig::test {
namespace {

// Each test draws with live objects, drops the GL context through LoseContext, has GraphicsContext
// adopt or restore one, then draws again with the same C++ objects and compares pixels. Tests must
// keep that order, since a reference frame has to be read before the loss. The fixture's helpers
// build the materials, texture and text, and Frame runs the engine once and reads the screen back.
// The last test also puts DeletionWatch between the renderer and the driver, so that it can judge
// GL calls as well as pixels.
constexpr int kHiddenLayer = 9; // what the render-texture camera sees
// Yellow has green 235 and blue 4 because it is compared with what Color::Yellow draws, not with
// pure red plus green.
constexpr Color32 kCyan{0, 255, 255, 255}, kMagenta{255, 0, 255, 255}, kYellow{255, 235, 4, 255};
constexpr Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kTransparent{0, 0, 0, 0};

class DeviceResetTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Graphics::Install();
        UIRendering::Install(); // canvases draw after the cameras
    }

    // With true, a replacement context is already current on return and AdoptCurrentContext can
    // take it. With false nothing is current, so adoption fails and Restore is needed. A failed
    // ASSERT in here leaves only this helper, and the calling test runs on.
    static void LoseContext(bool platformMakesNew) {
        std::string error;
        ASSERT_TRUE(LoseOffscreenContext(platformMakesNew, error)) << error;
    }

    // Runs a whole engine frame rather than the cameras alone, so canvases and command buffers are
    // in the pixels too. The result is a flat array, row after row from the bottom, that At
    // indexes.
    static std::vector<Color32> Frame() {
        Engine::RunFrame();
        return Graphics::ScreenTarget()->ReadPixels();
    }

    // The material is owned by m_materials. Growth of that container moves the owning pointers and
    // not the materials, so pointers handed out earlier stay valid. The texture is passed as a raw
    // pointer and stays the caller's to keep alive while anything draws with it.
    Material* TextureMaterial(Texture* texture) {
        auto material = std::make_unique<Material>(Shader::Find("Unlit/Texture"));
        material->SetMainTexture(texture);
        m_materials.push_back(std::move(material));
        return m_materials.back().get();
    }

    // A 2x2 point-filtered texture with a colour in each corner.
    static std::unique_ptr<Texture2D> CornerTexture() {
        auto texture = std::make_unique<Texture2D>(2, 2);
        // Texels run along the bottom row first: red lower left, green lower right, then blue and
        // white above. On a quad 16 pixels wide, point filtering makes each a flat block of 8 by
        // 8, which is why a single pixel can be tested for pure red.
        const Color32 pixels[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
        texture->SetPixels32(pixels);
        texture->SetFilterMode(FilterMode::Point);
        texture->Apply();
        return texture;
    }

    static Text* AddText(const Rect& area) {
        auto* canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
        SceneObject* object = SceneObject::Create("Label");
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetParent(canvas->GetTransform(), false);
        // With both anchors and the pivot at zero, position and size count from the canvas's lower
        // left corner. The area passed in is therefore the same rectangle of pixels that
        // AnyBrightPixel searches.
        rect->SetAnchorMin(Vector2::Zero);
        rect->SetAnchorMax(Vector2::Zero);
        rect->SetPivot(Vector2::Zero);
        rect->SetSizeDelta(area.Size());
        rect->SetAnchoredPosition(area.Position());
        Text* text = object->AddComponent<Text>();
        text->SetFontSize(12);
        text->SetText("Hi");
        return text;
    }

    // Asks for red and blue together, so yellow, cyan, pure red and pure blue do not pass as text.
    // Magenta would pass, so the area searched must stay clear of it. The bounds are half open: an
    // area at x 20 of width 24 covers columns 20 to 43.
    static bool AnyBrightPixel(const std::vector<Color32>& frame, const Rect& area) {
        for (int y = int(area.y); y < int(area.y + area.height); ++y)
            for (int x = int(area.x); x < int(area.x + area.width); ++x)
                if (frame[size_t(y) * Size + size_t(x)].r > 128 && frame[size_t(y) * Size + size_t(x)].b > 128)
                    return true;
        return false;
    }

    static Color32 At(const std::vector<Color32>& frame, int x, int y) { return frame[size_t(y) * Size + size_t(x)]; }
};

TEST_F(DeviceResetTest, NextFrameAfterALostContextIsTheFrameBefore) {
    Camera* camera = MakeCamera();
    // Clears bit 9 alone, so the main camera sees every other layer. Without this the cyan quad at
    // the origin would also appear in the middle of the screen.
    camera->SetCullingMask(~(1u << kHiddenLayer));
    // Upper left: a texture from CPU pixels.
    std::unique_ptr<Texture2D> corners = CornerTexture();
    auto quad = MakeQuad(0.5f);
    MakeRenderer("Textured", quad.get(), TextureMaterial(corners.get()), {-0.5f, 0.5f, 0});
    // Upper right: a mesh whose CPU copy was dropped after upload.
    auto sealed = MakeQuad(0.5f);
    // Yellow must still come back after the loss, so this covers restoring a mesh whose data
    // callers can no longer read.
    sealed->UploadMeshData(true);
    MakeRenderer("Sealed", sealed.get(), ColorMaterial(Color::Yellow), {0.5f, 0.5f, 0});
    // Lower left: a multisampled render texture, drawn by a camera of its own, shown on a quad.
    RenderTexture shown(32, 32, 24);
    shown.SetAntiAliasing(4);
    Camera* textureCamera = MakeCamera("Texture camera");
    // The lower depth puts this camera ahead of the main one, so the texture is filled before the
    // quad samples it in the same frame. After a loss that order matters more, as the texture made
    // again starts out blank.
    textureCamera->SetDepth(-1);
    textureCamera->SetCullingMask(1u << kHiddenLayer);
    textureCamera->SetBackgroundColor(Color::Magenta);
    textureCamera->SetTargetTexture(&shown);
    auto big = MakeQuad(1.0f);
    // A quad of side 1 fills the middle half of a view 2 units wide, which leaves a magenta
    // border. Shown on screen pixels 8 to 24, cyan takes 12 to 20, so (16, 16) reads cyan and (9,
    // 9) magenta.
    MakeRenderer("Seen by the texture camera", big.get(), ColorMaterial(Color::Cyan), Vector3::Zero)->SetLayer(kHiddenLayer);
    MakeRenderer("Showing the texture", quad.get(), TextureMaterial(&shown), {-0.5f, -0.5f, 0});
    // Lower right: a skinned mesh.
    Mesh skinned("Skinned");
    skinned.SetVertices(quad->Vertices());
    skinned.SetTriangles(quad->GetIndices(0), 0);
    MakeSkinnedQuad(skinned, {0.5f, -0.5f, 0}, ColorMaterial(Color::Red));
    // Top middle: a command buffer's draw. Centre: UI text.
    auto small = MakeQuad(0.25f);
    CommandBuffer overlay("Overlay");
    // The view spans -1 to 1 over 64 pixels, so a coordinate c lands on pixel (c + 1) * 32. Height
    // 0.75 gives row 56 and x 0 gives column 32, the point tested below.
    overlay.DrawMesh(small.get(), Matrix4x4::Translate({0, 0.75f, 0}), ColorMaterial(Color::Blue), 0, 0);
    camera->AddCommandBuffer(CameraEvent::AfterForwardOpaque, &overlay);
    const Rect textArea(20, 24, 24, 16);
    AddText(textArea);

    // The checks on this first frame prove that every kind of object was really drawn. Without
    // them two equally empty frames would compare equal and the test would pass for nothing.
    const std::vector<Color32> before = Frame();
    EXPECT_TRUE(Near(At(before, 12, 44), kRed)) << "texture, its first texel at the lower left";
    EXPECT_TRUE(Near(At(before, 48, 48), kYellow)) << "sealed mesh";
    EXPECT_TRUE(Near(At(before, 16, 16), kCyan)) << "render texture centre";
    EXPECT_TRUE(Near(At(before, 9, 9), kMagenta)) << "render texture border";
    EXPECT_TRUE(Near(At(before, 48, 16), kRed)) << "skinned mesh";
    EXPECT_TRUE(Near(At(before, 32, 56), kBlue)) << "command buffer";
    EXPECT_TRUE(AnyBrightPixel(before, textArea)) << "text";

    // Read before the loss, so that the comparison below spans both the loss and the adoption.
    const uint32_t generation = GraphicsContext::Generation();
    LoseContext(true);
    ASSERT_TRUE(GraphicsContext::Current()->AdoptCurrentContext());
    EXPECT_NE(GraphicsContext::Generation(), generation);
    EXPECT_TRUE(Logged(LogType::Log, "GL context was lost"));
    const std::vector<Color32> after = Frame();
    ASSERT_EQ(after.size(), before.size());
    // Exact equality over all pixels, with none of the tolerance that Near allows above. Anything
    // restored slightly differently, such as a filter mode or a sample count, can show up here.
    EXPECT_TRUE(after == before) << "the frame after the reset differs from the frame before";
    EXPECT_EQ(LogCountOf(LogType::Error), 0u);
}

TEST_F(DeviceResetTest, RestoreMakesANewContextWhenTheOldOneCannotBeMadeCurrent) {
    MakeCamera();
    auto quad = MakeQuad(1.0f);
    MakeRenderer("Quad", quad.get(), ColorMaterial(Color::Red), Vector3::Zero);
    const std::vector<Color32> before = Frame();
    ASSERT_TRUE(Near(At(before, 32, 32), kRed));

    // Covers the case in which nothing was lost: Restore has to succeed without a loss before it.
    // The real loss comes only after this.
    ASSERT_TRUE(GraphicsContext::Current()->Restore()) << "a live context is simply made current again";
    LoseContext(false); // nothing current now, as when coming back from the background
    EXPECT_FALSE(GraphicsContext::Current()->AdoptCurrentContext());
    EXPECT_TRUE(Logged(LogType::Error, "no context is current"));
    // Taken after the failed adoption, so the change seen below can only come from Restore.
    const uint32_t generation = GraphicsContext::Generation();
    ASSERT_TRUE(GraphicsContext::Current()->Restore());
    EXPECT_NE(GraphicsContext::Generation(), generation);
    EXPECT_TRUE(Frame() == before);
}

TEST_F(DeviceResetTest, RenderTextureMadeAgainStartsClearedAndSaysItNeedsDrawing) {
    RenderTexture once(8, 8, 0);
    CommandBuffer fill("Fill");
    fill.ClearRenderTarget(true, true, Color::Green);
    // The command buffer sets no target of its own, so its clear goes to the active render
    // texture. Setting the active texture back to null afterwards keeps later drawing out of it.
    RenderTexture::SetActive(&once);
    Graphics::ExecuteCommandBuffer(fill);
    RenderTexture::SetActive(nullptr);
    EXPECT_FALSE(once.ContentsLost());

    LoseContext(true);
    ASSERT_TRUE(GraphicsContext::Current()->AdoptCurrentContext());
    // What was drawn into a render texture lived only on the GPU, so the green cannot return by
    // itself. The pixel is read before the flag is tested, which also shows that reading does not
    // count as drawing: ContentsLost stays true until the buffer is executed again.
    EXPECT_TRUE(Near(TexturePixel(once, 4, 4), kTransparent, 0));
    EXPECT_TRUE(once.ContentsLost());
    RenderTexture::SetActive(&once);
    Graphics::ExecuteCommandBuffer(fill);
    RenderTexture::SetActive(nullptr);
    EXPECT_FALSE(once.ContentsLost());
    EXPECT_TRUE(Near(TexturePixel(once, 4, 4), {0, 255, 0, 255}, 0));
}

// Red from one texture, green from another (both 1x1).
constexpr const char* kTwoTextures = R"(@shader "Test/TwoTextures"
@property _Red texture white
@property _Green texture white
@pass
@vertex
void main() { gl_Position = FigObjectToClipPos(fig_Position); }
@fragment
uniform sampler2D _Red;
uniform sampler2D _Green;
out vec4 fragColor;
void main() { fragColor = vec4(texture(_Red, vec2(0.5)).r, texture(_Green, vec2(0.5)).g, 0.0, 1.0); }
)";

// After a loss every texture of a draw is uploaded as the draw binds them: each must stay on its own
// unit.
TEST_F(DeviceResetTest, TexturesUploadedDuringOneDrawKeepTheirUnits) {
    MakeCamera();
    std::unique_ptr<Shader> shader = Shader::FromSource(kTwoTextures);
    Material material(Ref<Shader>(shader.get()));
    Texture2D red(1, 1), green(1, 1);
    red.SetPixel(0, 0, Color::Red);
    green.SetPixel(0, 0, Color::Green);
    material.SetTexture("_Red", &red);
    material.SetTexture("_Green", &green);
    auto quad = MakeQuad(1.0f);
    MakeRenderer("Quad", quad.get(), &material, Vector3::Zero);
    // The first pass covers the first upload and the second the upload after a loss. Yellow needs
    // both textures on their own units: if uploading green replaced red on its unit, both samples
    // would read green and the pixel would be (0, 255, 0).
    for (const bool lose : {false, true}) {
        SCOPED_TRACE(lose ? "after a loss" : "first upload");
        if (lose) {
            LoseContext(true);
            ASSERT_TRUE(GraphicsContext::Current()->AdoptCurrentContext());
        }
        EXPECT_TRUE(Near(At(Frame(), 32, 32), {255, 255, 0, 255}));
    }
}

// ---------------------------------------------------------------------------------------------------
// Deletions

// Wraps the driver's entry points: remembers every name made since the reset, per kind, and notes
// every deletion of a name not among them.
struct DeletionWatch {
    // The state is static because GL entry points are plain function pointers, with no place for
    // an object. It outlives a test, so whoever installs the table must clear it first.
    static inline std::map<std::string, std::set<GLuint>> made;
    static inline std::vector<std::string> stale;
    static inline size_t deleted = 0;

    static void Made(const char* kind, GLsizei n, const GLuint* names) {
        for (GLsizei i = 0; i < n; ++i) made[kind].insert(names[i]);
    }
    static void Deleted(const char* kind, GLsizei n, const GLuint* names) {
        for (GLsizei i = 0; i < n; ++i) {
            // GL ignores the deletion of name 0, so it is neither counted nor called stale.
            if (names[i] == 0) continue;
            ++deleted;
            // Erasing makes each name good for one deletion. Say the driver hands out texture 5
            // again: a dead texture 5 deleted first would use up the entry, and the live one's own
            // deletion would then be reported as "texture 5".
            if (made[kind].erase(names[i]) == 0) stale.push_back(std::string(kind) + " " + std::to_string(names[i]));
        }
    }

// Names are recorded after the driver has written them, and deletions are judged before they are
// passed on. Both call DriverGl() rather than the installed table, which would lead back into
// these same functions.
#define FIG_WATCH_PAIR(Kind, Gen, Delete)                                                                 \
    static void Gen(GLsizei n, GLuint* names) {                                                           \
        DriverGl().Gen(n, names);                                                                         \
        Made(Kind, n, names);                                                                             \
    }                                                                                                     \
    static void Delete(GLsizei n, const GLuint* names) {                                                  \
        Deleted(Kind, n, names);                                                                          \
        DriverGl().Delete(n, names);                                                                      \
    }
    FIG_WATCH_PAIR("buffer", GenBuffers, DeleteBuffers)
    FIG_WATCH_PAIR("texture", GenTextures, DeleteTextures)
    FIG_WATCH_PAIR("framebuffer", GenFramebuffers, DeleteFramebuffers)
    FIG_WATCH_PAIR("renderbuffer", GenRenderbuffers, DeleteRenderbuffers)
    FIG_WATCH_PAIR("vertex array", GenVertexArrays, DeleteVertexArrays)
#undef FIG_WATCH_PAIR
    static GLuint CreateProgram() {
        const GLuint name = DriverGl().CreateProgram();
        // A program is made singly, so its name is passed as an array of one. A failed creation
        // returns 0, which Deleted skips.
        Made("program", 1, &name);
        return name;
    }
    static void DeleteProgram(GLuint name) {
        Deleted("program", 1, &name);
        DriverGl().DeleteProgram(name);
    }

    static GlApi Table() {
        // Starts from a full copy of the driver's table, so entry points not replaced below still
        // reach the driver directly.
        GlApi table = DriverGl();
        table.GenBuffers = &GenBuffers, table.DeleteBuffers = &DeleteBuffers;
        table.GenTextures = &GenTextures, table.DeleteTextures = &DeleteTextures;
        table.GenFramebuffers = &GenFramebuffers, table.DeleteFramebuffers = &DeleteFramebuffers;
        table.GenRenderbuffers = &GenRenderbuffers, table.DeleteRenderbuffers = &DeleteRenderbuffers;
        table.GenVertexArrays = &GenVertexArrays, table.DeleteVertexArrays = &DeleteVertexArrays;
        table.CreateProgram = &CreateProgram, table.DeleteProgram = &DeleteProgram;
        return table;
    }
};

TEST_F(DeviceResetTest, NamesOfTheLostContextAreNeverDeletedInTheNewOne) {
    // Everything made and drawn before the loss, then dropped after it in every way there is.
    MakeCamera();
    std::unique_ptr<Shader> shader = Shader::FromSource(kTwoTextures); // its programs die with it
    Material own(Ref<Shader>(shader.get()));
    auto quad = MakeQuad(1.0f);
    auto sealed = MakeQuad(0.5f);
    sealed->UploadMeshData(true);
    std::unique_ptr<Texture2D> texture = CornerTexture();
    auto target = std::make_unique<RenderTexture>(16, 16, 24);
    auto depth = std::make_unique<RenderTexture>(16, 16, 24);
    auto resized = std::make_unique<RenderTexture>(16, 16, 0);
    resized->SetAntiAliasing(4);
    CommandBuffer commands("Before");
    commands.SetRenderTarget(target.get(), depth.get()); // a framebuffer of two textures' attachments
    commands.ClearRenderTarget(true, true, Color::Blue);
    commands.SetRenderTarget(resized.get());
    commands.DrawMesh(sealed.get(), Matrix4x4::Identity, TextureMaterial(texture.get()), 0, 0);
    commands.DrawMesh(quad.get(), Matrix4x4::Identity, &own, 0, 0);
    const int temporary = Shader::PropertyToID("_Temporary");
    // Never released by the commands, so the temporary is still held when the context goes and has
    // to be dropped by age later on.
    commands.GetTemporaryRT(temporary, 8, 8);
    commands.Blit(target.get(), temporary);
    Graphics::ExecuteCommandBuffer(commands);
    MakeRenderer("Quad", quad.get(), &own, Vector3::Zero);
    Frame();

    LoseContext(true);
    ASSERT_TRUE(GraphicsContext::Current()->AdoptCurrentContext());
    // Recording starts only after the adoption. A name made inside AdoptCurrentContext would
    // therefore be reported if it were deleted later.
    DeletionWatch::made.clear();
    DeletionWatch::stale.clear();
    DeletionWatch::deleted = 0;
    // InterceptGl is given the address of this table, so it must live until the call with nullptr.
    const GlApi watch = DeletionWatch::Table();
    InterceptGl(&watch);
    // New objects first, so that they likely take the numbers the dead ones had.
    auto fresh = MakeQuad(0.5f);
    std::unique_ptr<Texture2D> freshTexture = CornerTexture();
    RenderTexture freshTarget(16, 16, 24);
    CommandBuffer after("After");
    // Pairs a new colour texture with a depth texture from before the loss, so one framebuffer
    // needs both a fresh object and one made again.
    after.SetRenderTarget(&freshTarget, depth.get());
    after.DrawMesh(fresh.get(), Matrix4x4::Identity, TextureMaterial(freshTexture.get()), 0, 0);
    Graphics::ExecuteCommandBuffer(after);
    Frame();
    // Then every old object goes, changing shape first where it can, and the new ones go as well.
    resized->SetSize(32, 32);
    texture->Reinitialize(8, 8);
    sealed.reset();
    texture.reset();
    target.reset();
    resized.reset();
    for (int i = 0; i < 6; ++i) Frame(); // the temporary, unused for more than four frames, goes
    depth.reset();
    // The scene's renderer still uses the quad and the material with this shader, so the scene
    // goes before the shader does.
    Engine::Reset();
    shader.reset();
    freshTexture.reset();
    fresh.reset();
    // The driver's own table is back before the locals still in scope, such as quad and
    // freshTarget, are destroyed.
    InterceptGl(nullptr);

    EXPECT_GT(DeletionWatch::deleted, 0u) << "nothing was deleted: the watch saw nothing";
    EXPECT_TRUE(DeletionWatch::stale.empty()) << "deleted in the new context, made in the old one: "
                                              << ::testing::PrintToString(DeletionWatch::stale);
}

} // namespace
} // namespace fig::test
