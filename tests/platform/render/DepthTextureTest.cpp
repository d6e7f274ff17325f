// The camera depth texture: what "_CameraDepthTexture" holds for plain and skinned opaque renderers,
// its use as a depth target, the events around its pass, and the texture's size and life.
#include "tests/platform/render/RenderFixture.h"

#include "platform/core/Destroy.h"
#include "platform/core/Transform.h"
#include "platform/render/CommandBuffer.h"
#include "platform/render/GpuDevice.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Texture2D.h"

namespace fig::test {
namespace {

// Renders scenes with a depth texture switched on and reads the result back as pixels, either from
// the screen or from a separate target that command buffers fill. The camera stands at z = -10, so
// an object at z is z + 10 in front of it, and stored depth is (distance - near) / (far - near).
// World positions from -1 to 1 map to pixels 0 to 64. The depth mode decides whether the depth
// pass and its two events run, and it also governs how long the texture lives.
constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

// Shows the depth texture as grey: 0 at the near plane, 255 at the far plane.
constexpr std::string_view kDepthView = R"(@shader "Test/DepthView"
@pass
@ztest Always
@zwrite Off
@cull Off
@vertex
FIG_VARYING vec2 v_uv;
void main() {
    v_uv = fig_UV0;
    gl_Position = FigObjectToClipPos(fig_Position);
}
@fragment
uniform sampler2D _CameraDepthTexture;
FIG_VARYING vec2 v_uv;
out vec4 fragColor;
void main() { fragColor = vec4(vec3(texture(_CameraDepthTexture, v_uv).r), 1.0); }
)";

class DepthTextureTest : public RenderTest {
protected:
    // An orthographic camera at z = -10 whose depth runs linearly from 1 to 20 in front of it.
    Camera* DepthCamera() {
        Camera* camera = MakeCamera();
        camera->SetNearClipPlane(1.0f);
        camera->SetFarClipPlane(20.0f);
        camera->SetDepthTextureMode(DepthTextureMode::Depth);
        return camera;
    }

    // A material that ignores depth, so the draw order alone decides the colour.
    Material* OnTop(const Color& color) {
        Material* m = ColorMaterial(color);
        m->SetFloat("_ZTest", 8);
        m->SetFloat("_ZWrite", 0);
        return m;
    }
};

TEST_F(DepthTextureTest, BuffersSampleNearDarkerThanFarAndTheBackgroundAtTheFarPlane) {
    Camera* camera = DepthCamera();
    auto quad = MakeQuad(0.8f);
    Mesh skinned("Skinned quad");
    // The same vertices and triangles as the plain quads, so a difference in depth can only come
    // from the skinned path or the placement.
    skinned.SetVertices(quad->Vertices());
    skinned.SetTriangles(quad->GetTriangles(0), 0);
    MakeSkinnedQuad(skinned, {-0.5f, -0.5f, 0}, ColorMaterial(Color::White));
    // The four quads have side 0.8 and sit at 0.5 from the axes, one in each quarter. This leaves
    // a gap of 0.2 between them, where the centre pixel sees the background.
    MakeRenderer("Near", quad.get(), ColorMaterial(Color::White), {-0.5f, 0.5f, -5});
    MakeRenderer("Far", quad.get(), ColorMaterial(Color::White), {0.5f, 0.5f, 5});
    Material* glass = ColorMaterial(Color::White);
    // The later queue keeps this quad out of the depth pass. At 5 in front it would otherwise read
    // 54 like the near quad.
    glass->SetRenderQueue(3000);
    MakeRenderer("Transparent", quad.get(), glass, {0.5f, -0.5f, -5});

    std::unique_ptr<Shader> shader = Shader::FromSource(kDepthView);
    Material view(shader.get());
    RenderTexture shown(Size, Size, 0);
    CommandBuffer cmd("Depth view");
    // The white source is a filler: the shader reads the global depth texture and does not sample
    // what it is given.
    cmd.Blit(Texture2D::White(), &shown, &view, 0);

    struct Case {
        const char* what;
        int x, y;
        uint8_t grey; // 255 * (distance - near) / (far - near)
    };
    // With near 1 and far 20: 255 * 4 / 19 = 54 at distance 5, 255 * 9 / 19 = 121 at 10, and 255 *
    // 14 / 19 = 188 at 15.
    const Case cases[] = {
        {"near quad, 5 in front", 16, 48, 54},
        {"far quad, 15 in front", 48, 48, 188},
        {"skinned quad, 10 in front", 16, 16, 121},
        {"transparent quad, left out", 48, 16, 255},
        {"background", 32, 32, 255},
    };
    // The texture has to be readable straight after its pass and still hold the same depths once
    // the opaque objects are drawn.
    for (CameraEvent event : {CameraEvent::AfterDepthTexture, CameraEvent::AfterForwardOpaque}) {
        camera->RemoveAllCommandBuffers();
        camera->AddCommandBuffer(event, &cmd);
        RenderFrame();
        for (const Case& c : cases)
            EXPECT_TRUE(Near(TexturePixel(shown, c.x, c.y), {c.grey, c.grey, c.grey, 255}))
                << c.what << " at event " << int(event);
    }
}

TEST_F(DepthTextureTest, BuffersCanDepthTestAgainstItAsTheirDepthTarget) {
    Camera* camera = DepthCamera();
    auto quad = MakeQuad(1.0f), full = MakeQuad(2.0f);
    MakeRenderer("Near", quad.get(), ColorMaterial(Color::White), {-0.5f, 0, -5}); // the left middle
    RenderTexture shown(Size, Size, 0);
    CommandBuffer cmd("Behind the scene");
    ASSERT_NE(camera->DepthTexture(), nullptr); // named before the first render, as effects record once
    cmd.SetRenderTarget(&shown, camera->DepthTexture());
    // Clears the colour but keeps the depth. Clearing both would wipe out the near quad, and red
    // would pass everywhere.
    cmd.ClearRenderTarget(false, true, Color::Black);
    Material* behind = ColorMaterial(Color::Red);
    // The depth test stays on; without depth writes the draw leaves the scene's depths unchanged.
    behind->SetFloat("_ZWrite", 0);
    cmd.DrawMesh(full.get(), Matrix4x4::Identity, behind, 0, 0); // 10 in front, behind the near quad
    camera->AddCommandBuffer(CameraEvent::AfterForwardOpaque, &cmd);
    RenderFrame();
    // The near quad covers pixels 0 to 32 across and 16 to 48 up. Inside it the draw at distance
    // 10 fails against the stored 5; the other two points lie to its right and above it.
    EXPECT_TRUE(Near(TexturePixel(shown, 16, 32), kBlack));
    EXPECT_TRUE(Near(TexturePixel(shown, 48, 32), kRed));
    EXPECT_TRUE(Near(TexturePixel(shown, 16, 56), kRed));
}

TEST_F(DepthTextureTest, DepthEventsRunFirstAndOnlyWhenTheModeIncludesDepth) {
    EXPECT_EQ(int(CameraEvent::BeforeDepthTexture), 0);
    EXPECT_EQ(int(CameraEvent::AfterDepthTexture), 1);
    Camera* camera = MakeCamera();
    auto full = MakeQuad(2.0f), half = MakeQuad(1.0f);
    MakeRenderer("Opaque", half.get(), OnTop(Color::Green), {0, 0.5f, 0}); // the top middle
    CommandBuffer before("Before"), after("After");
    before.DrawMesh(full.get(), Matrix4x4::Identity, OnTop(Color::Red), 0, 0);
    after.DrawMesh(half.get(), Matrix4x4::Translate({-0.5f, -0.5f, 0}), OnTop(Color::Blue), 0, 0); // bottom left
    // Added in reverse, so the blue on top of the red shows that the events decide the order.
    camera->AddCommandBuffer(CameraEvent::AfterDepthTexture, &after);
    camera->AddCommandBuffer(CameraEvent::BeforeDepthTexture, &before);

    struct Case {
        DepthTextureMode mode;
        Color32 bottomLeft, bottomRight;
        uint64_t draws; // the scene quad, plus both buffers and the depth pass when they run
    };
    // Four draws are the scene quad, the two buffers and the scene quad again in the depth pass.
    // Without depth in the mode just the first is left, and the buffers stay attached without
    // running.
    const Case cases[] = {
        {DepthTextureMode::None, kBlack, kBlack, 1},
        {DepthTextureMode::DepthNormals, kBlack, kBlack, 1},
        {DepthTextureMode::Depth, kBlue, kRed, 4},
        {DepthTextureMode(3), kBlue, kRed, 4}, // Depth | DepthNormals
    };
    for (const Case& c : cases) {
        camera->SetDepthTextureMode(c.mode);
        // The device's count keeps running from render to render, so the difference is what one
        // render adds.
        const uint64_t drawsBefore = GpuDevice::Get().DrawCount();
        camera->Render();
        EXPECT_EQ(GpuDevice::Get().DrawCount() - drawsBefore, c.draws) << "mode " << int(c.mode);
        EXPECT_EQ(camera->DepthTexture() != nullptr, IncludesDepth(c.mode)) << "mode " << int(c.mode);
        EXPECT_TRUE(Near(ScreenPixel(16, 16), c.bottomLeft)) << "mode " << int(c.mode);
        // The red is drawn before the depth pass and still shows after the scene, so the camera's
        // colour is not cleared in between.
        EXPECT_TRUE(Near(ScreenPixel(48, 16), c.bottomRight)) << "mode " << int(c.mode);
        EXPECT_TRUE(Near(ScreenPixel(32, 48), kGreen)) << "mode " << int(c.mode);
    }
}

TEST_F(DepthTextureTest, TextureFollowsThePixelRectAndLivesAsLongAsTheModeAndTheCamera) {
    Camera* camera = DepthCamera();
    // Half of 64 by a quarter of 64 gives the 32 by 16 expected of the texture.
    camera->SetRect({0, 0, 0.5f, 0.25f});
    camera->Render();
    RenderTexture* depth = camera->DepthTexture();
    ASSERT_NE(depth, nullptr);
    EXPECT_EQ(depth->Format(), RenderTextureFormat::Depth);
    EXPECT_EQ(depth->Width(), 32);
    EXPECT_EQ(depth->Height(), 16);
    // The render publishes the texture as a shader global; it has to be the camera's own texture,
    // not a copy.
    const ShaderValue* global = Shader::Globals().Find(Shader::PropertyToID("_CameraDepthTexture"));
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(global->texture.Get(), depth);

    const unsigned name = depth->GpuTexture();
    camera->Render();
    EXPECT_EQ(camera->DepthTexture(), depth);
    EXPECT_EQ(depth->GpuTexture(), name); // the same GL texture, frame after frame

    camera->SetRect({0, 0, 1, 1});
    camera->Render();
    // Read through the pointer taken before the change: the texture object is resized in place and
    // not replaced.
    EXPECT_EQ(depth->Width(), Size);
    EXPECT_EQ(depth->Height(), Size);

    // The reference turns false once its texture is destroyed, so the end of its life can be
    // checked without touching a dead pointer.
    const Ref<RenderTexture> switchedOff(depth);
    // The texture goes at once when the mode drops depth, with no render in between.
    camera->SetDepthTextureMode(DepthTextureMode::None);
    EXPECT_FALSE(switchedOff);
    EXPECT_EQ(camera->DepthTexture(), nullptr);

    camera->SetDepthTextureMode(DepthTextureMode::Depth);
    camera->Render();
    // Taken while the camera still exists, because the camera cannot be asked for its texture
    // after it is destroyed.
    const Ref<RenderTexture> destroyed(camera->DepthTexture());
    ASSERT_TRUE(destroyed);
    DestroyImmediate(camera->GetSceneObject());
    EXPECT_FALSE(destroyed);
}

} // namespace
} // namespace fig::test
