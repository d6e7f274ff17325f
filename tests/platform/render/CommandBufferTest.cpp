// Command buffers at camera events: event order against the scene, replay until cleared, removal,
// temporary targets with blits, global values, property blocks, instancing and renderer draws.
#include "tests/platform/render/RenderFixture.h"

#include "platform/render/CommandBuffer.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"

namespace fig::test {
namespace {

// Records draws into command buffers, attaches them to a camera at chosen events, renders, and
// judges order and content by the colour of a few screen pixels. The camera sees 2 units across 64
// pixels, so a world position p from -1 to 1 lands on pixel (p + 1) * 32, and a quad of side 2
// covers the view. A recording is replayed by each render for as long as it stays attached and
// filled. Where order is the question, the materials ignore depth, so the last draw to touch a
// pixel sets its colour.
constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

// Records a draw into a buffer from OnPreRender, as editor overlays re-record before a render.
class PreRenderProbe : public Behaviour {
    FIG_OBJECT(PreRenderProbe, Behaviour)
public:
    void OnPreRender() override {
        ++calls;
        // Without this the recording would grow by one draw with each render.
        buffer->Clear();
        buffer->DrawMesh(mesh, Matrix4x4::Identity, material, 0, 0);
    }
    int calls = 0;
    CommandBuffer* buffer = nullptr;
    Mesh* mesh = nullptr;
    Material* material = nullptr;
};
FIG_DEFINE_TYPE(PreRenderProbe, t) {}

class CommandBufferTest : public RenderTest {
protected:
    // A material that ignores depth, so the draw order alone decides the colour.
    Material* OnTop(const Color& color) {
        Material* m = ColorMaterial(color);
        m->SetFloat("_ZTest", 8);
        m->SetFloat("_ZWrite", 0);
        return m;
    }
};

TEST_F(CommandBufferTest, BuffersRunAtTheirEventsInEventOrder) {
    Camera* camera = MakeCamera();
    auto quad = MakeQuad(2.0f); // fills the view
    // An opaque scene quad, and a transparent-queue one: events between them must see the opaque one only.
    MakeRenderer("Opaque", quad.get(), OnTop(Color::Red), Vector3::Zero);
    // The queue of 3000 moves this quad behind the opaque pass, which leaves room for events
    // between the two quads.
    Material* glass = OnTop(Color::Green);
    glass->SetRenderQueue(3000);
    SceneObject* transparent = MakeRenderer("Transparent", quad.get(), glass, {0, 0, 0});

    struct Case {
        CameraEvent event;
        Color32 expected; // the colour after a full-screen blue draw at that event
    };
    // The green quad is the last thing the scene draws over the centre, so blue survives just at
    // events that come after the transparent pass.
    const Case cases[] = {
        {CameraEvent::BeforeForwardOpaque, kGreen},   // opaque and transparent quads draw over it
        {CameraEvent::AfterForwardOpaque, kGreen},    // the transparent quad still draws over it
        {CameraEvent::AfterSkybox, kGreen},
        {CameraEvent::BeforeForwardAlpha, kGreen},
        {CameraEvent::AfterForwardAlpha, kBlue},
        {CameraEvent::BeforeImageEffects, kBlue},
        {CameraEvent::AfterEverything, kBlue},
        {CameraEvent::BeforeGBuffer, kGreen},         // deferred-path events never run
    };
    CommandBuffer cmd("Probe");
    cmd.DrawMesh(quad.get(), Matrix4x4::Identity, OnTop(Color::Blue), 0, 0);
    for (const Case& c : cases) {
        // Detaches the buffer from the event of the case before. Otherwise a blue draw left at a
        // late event would still show, and the last case, which expects green, would fail.
        camera->RemoveAllCommandBuffers();
        camera->AddCommandBuffer(c.event, &cmd);
        RenderFrame();
        EXPECT_TRUE(Near(ScreenPixel(32, 32), c.expected)) << "event " << int(c.event);
    }
    // Without the transparent quad, a draw after the opaque queue shows.
    transparent->SetActive(false);
    camera->RemoveAllCommandBuffers();
    camera->AddCommandBuffer(CameraEvent::AfterForwardOpaque, &cmd);
    RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(32, 32), kBlue));
}

TEST_F(CommandBufferTest, EventsRunInEngineOrderWhateverTheOrderOfAdding) {
    Camera* camera = MakeCamera();
    auto quad = MakeQuad(2.0f);
    CommandBuffer late("Late"), early("Early");
    late.DrawMesh(quad.get(), Matrix4x4::Identity, OnTop(Color::Green), 0, 0);
    early.DrawMesh(quad.get(), Matrix4x4::Identity, OnTop(Color::Red), 0, 0);
    // The later event is filled first on purpose: if the order of adding counted, red would be
    // drawn last and win.
    camera->AddCommandBuffer(CameraEvent::AfterImageEffects, &late);
    camera->AddCommandBuffer(CameraEvent::BeforeImageEffects, &early);
    RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(32, 32), kGreen));
    // Two buffers at one event run in the order added.
    CommandBuffer second("Second");
    second.DrawMesh(quad.get(), Matrix4x4::Identity, OnTop(Color::Blue), 0, 0);
    // Now green and blue share an event, and blue wins because its buffer was added after the
    // green one.
    camera->AddCommandBuffer(CameraEvent::AfterImageEffects, &second);
    RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(32, 32), kBlue));
    EXPECT_EQ(camera->GetCommandBuffers(CameraEvent::AfterImageEffects), (std::vector<CommandBuffer*>{&late, &second}));
}

TEST_F(CommandBufferTest, RecordedCommandsReplayEveryFrameUntilClearedOrRemoved) {
    Camera* camera = MakeCamera();
    auto quad = MakeQuad(1.0f);
    CommandBuffer cmd("Replay");
    cmd.DrawMesh(quad.get(), Matrix4x4::Identity, ColorMaterial(Color::Red), 0, 0);
    camera->AddCommandBuffer(CameraEvent::AfterForwardAlpha, &cmd);
    // Nothing is recorded between the frames, so the red in the second and third comes from
    // replaying the same command.
    for (int frame = 0; frame < 3; ++frame) {
        RenderFrame();
        EXPECT_TRUE(Near(ScreenPixel(32, 32), kRed)) << "frame " << frame;
    }
    // Clearing empties the recording but leaves the buffer attached to the camera.
    cmd.Clear();
    RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(32, 32), kBlack));
    // The buffer is filled again before it is removed, so the black that follows is due to the
    // removal and not to an empty recording.
    cmd.DrawMesh(quad.get(), Matrix4x4::Identity, ColorMaterial(Color::Red), 0, 0);
    camera->RemoveCommandBuffer(CameraEvent::AfterForwardAlpha, &cmd);
    RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(32, 32), kBlack));
    EXPECT_EQ(camera->CommandBufferCount(), 0);
}

TEST_F(CommandBufferTest, DestroyedBufferIsDroppedFromTheCamera) {
    Camera* camera = MakeCamera();
    auto quad = MakeQuad(1.0f);
    auto cmd = std::make_unique<CommandBuffer>("Gone");
    cmd->DrawMesh(quad.get(), Matrix4x4::Identity, ColorMaterial(Color::Red), 0, 0);
    camera->AddCommandBuffer(CameraEvent::AfterForwardAlpha, cmd.get());
    // Destroys the buffer while the camera still lists it. The next render must not touch it, and
    // the list must not keep an entry for it.
    cmd.reset();
    RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(32, 32), kBlack));
    EXPECT_TRUE(camera->GetCommandBuffers(CameraEvent::AfterForwardAlpha).empty());
}

TEST_F(CommandBufferTest, PropertyBlocksAreCopiedPerDraw) {
    Camera* camera = MakeCamera();
    auto quad = MakeQuad(1.0f);
    Material* white = ColorMaterial(Color::White);
    CommandBuffer cmd("Blocks");
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::Red);
    cmd.DrawMesh(quad.get(), Matrix4x4::Translate({-0.5f, 0, 0}), white, 0, 0, &block);
    // If the buffer kept a reference to the block instead of its values, both quads would come out
    // green.
    block.SetColor("_Color", Color::Green); // refilled for the next draw, as handles do
    cmd.DrawMesh(quad.get(), Matrix4x4::Translate({0.5f, 0, 0}), white, 0, 0, &block);
    camera->AddCommandBuffer(CameraEvent::BeforeImageEffects, &cmd);
    RenderFrame();
    // The quads have side 1 and centres at -0.5 and 0.5, so they fill the left and right halves;
    // their centres are pixels 16 and 48.
    EXPECT_TRUE(Near(ScreenPixel(16, 32), kRed));
    EXPECT_TRUE(Near(ScreenPixel(48, 32), kGreen));
}

TEST_F(CommandBufferTest, InstancedDrawPlacesEveryMatrix) {
    Camera* camera = MakeCamera();
    auto quad = MakeQuad(0.5f);
    Material* material = ColorMaterial(Color::Green);
    material->SetEnableInstancing(true);
    // Centres at -0.75 and 0.75 give pixels 8 and 56. With a side of 0.5 the quads stay in
    // opposite corners, and the middle keeps the background.
    const Matrix4x4 matrices[] = {Matrix4x4::Translate({-0.75f, -0.75f, 0}), Matrix4x4::Translate({0.75f, 0.75f, 0})};
    CommandBuffer cmd("Instanced");
    cmd.DrawMeshInstanced(quad.get(), 0, material, 0, matrices, 2);
    camera->AddCommandBuffer(CameraEvent::AfterForwardAlpha, &cmd);
    RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(8, 8), kGreen));
    EXPECT_TRUE(Near(ScreenPixel(56, 56), kGreen));
    EXPECT_TRUE(Near(ScreenPixel(32, 32), kBlack));
}

TEST_F(CommandBufferTest, DrawRendererDrawsADisabledRendererWithAnOverride) {
    Camera* camera = MakeCamera();
    auto quad = MakeQuad(1.0f);
    auto* renderer = MakeRenderer("Cached", quad.get(), ColorMaterial(Color::Red), Vector3::Zero)->GetComponent<MeshRenderer>();
    renderer->SetEnabled(false); // as a renderer cache does: only the buffer draws it
    CommandBuffer cmd("Cache");
    // Green tells the override apart from the renderer's own red, which would show if the disabled
    // renderer were still drawn with the scene.
    cmd.DrawRenderer(renderer, ColorMaterial(Color::Green), 0, -1);
    camera->AddCommandBuffer(CameraEvent::BeforeImageEffects, &cmd);
    RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(32, 32), kGreen));
    // The recorded command outlives the renderer it names; replaying it must draw nothing.
    DestroyImmediate(renderer->GetSceneObject());
    RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(32, 32), kBlack));
}

TEST_F(CommandBufferTest, TemporaryTargetsBlitsAndGlobalsCompose) {
    Camera* camera = MakeCamera();
    camera->SetBackgroundColor(Color(0, 0, 1, 1));
    auto quad = MakeQuad(1.0f);
    const int tempId = Shader::PropertyToID("_TestRT");
    const int tintId = Shader::PropertyToID("_Color");
    CommandBuffer cmd("Offscreen");
    // The temporary has to be made before it is a target, and released after the blit that reads
    // it.
    cmd.GetTemporaryRT(tempId, 32, 32, 0, FilterMode::Point);
    cmd.SetRenderTarget(tempId);
    // Clears to zero alpha, so that outside the quad the blended copy adds nothing to the camera's
    // picture.
    cmd.ClearRenderTarget(false, true, Color::Clear);
    cmd.SetGlobalColor(tintId, Color::Red); // the material has no "_Color" of its own value
    auto material = std::make_unique<Material>(Shader::Find("Unlit/Color"));
    cmd.DrawMesh(quad.get(), Matrix4x4::Identity, material.get(), 0, 0);
    auto overlay = std::make_unique<Material>(Shader::Find("Sprites/Default")); // alpha blended copy
    // Stretches the 32 by 32 temporary over the 64 by 64 view. The quad covers the middle half,
    // pixels 16 to 48, so the centre is red and pixel 4 lies outside it.
    cmd.Blit(tempId, BuiltinRenderTextureType::CameraTarget, overlay.get(), 0);
    cmd.ReleaseTemporaryRT(tempId);
    camera->AddCommandBuffer(CameraEvent::AfterImageEffects, &cmd);
    RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(32, 32), kRed));
    EXPECT_TRUE(Near(ScreenPixel(4, 4), kBlue)); // transparent parts of the temporary keep the camera image
}

TEST_F(CommandBufferTest, UsingATemporaryBeforeMakingItIsReportedOnce) {
    Camera* camera = MakeCamera();
    CommandBuffer cmd("Broken");
    cmd.SetRenderTarget(Shader::PropertyToID("_NeverMade"));
    camera->AddCommandBuffer(CameraEvent::AfterImageEffects, &cmd);
    RenderFrame();
    // The second frame replays the same faulty command, and the error must not be logged again.
    RenderFrame();
    size_t errors = 0;
    // Each matching entry adds one. The sum has to be exactly 1: 0 would mean silence, 2 a message
    // per frame.
    for (const auto& [type, text] : m_log) errors += type == LogType::Error && text.find("_NeverMade") != std::string::npos;
    EXPECT_EQ(errors, 1u);
}

TEST_F(CommandBufferTest, ViewProjectionOverrideLastsUntilTheBufferEnds) {
    Camera* camera = MakeCamera();
    auto quad = MakeQuad(1.0f);
    CommandBuffer cmd("Screen space");
    // Identity view and a 0..1 orthographic projection: the quad's upper right quarter fills the view's
    // lower left quarter.
    cmd.SetViewProjectionMatrices(Matrix4x4::Identity, Matrix4x4::Ortho(0, 1, 0, 1, -1, 1));
    cmd.DrawMesh(quad.get(), Matrix4x4::Identity, ColorMaterial(Color::Green), 0, 0);
    CommandBuffer after("Camera space");
    after.DrawMesh(quad.get(), Matrix4x4::Translate({0.75f, 0.75f, 0}), ColorMaterial(Color::Red), 0, 0);
    camera->AddCommandBuffer(CameraEvent::AfterImageEffects, &cmd);
    camera->AddCommandBuffer(CameraEvent::AfterImageEffects, &after);
    RenderFrame();
    // Under the override the visible part of the quad, 0 to 0.5, covers pixels 0 to 32. Under the
    // camera's own matrices it would cover 16 to 48 and miss pixel 10.
    EXPECT_TRUE(Near(ScreenPixel(10, 10), kGreen));
    // The red quad starts at 0.25, which is pixel 40 in camera space. If the override leaked into
    // the second buffer it would start at pixel 16 and cover this one.
    EXPECT_TRUE(Near(ScreenPixel(36, 36), kBlack));
    EXPECT_TRUE(Near(ScreenPixel(60, 60), kRed)); // the next buffer is back in the camera's matrices
}

TEST_F(CommandBufferTest, PreRenderRunsOnTheCameraObjectBeforeItsBuffers) {
    Camera* camera = MakeCamera();
    auto quad = MakeQuad(2.0f);
    auto* hook = camera->GetSceneObject()->AddComponent<PreRenderProbe>();
    CommandBuffer cmd("Probe");
    hook->buffer = &cmd;
    hook->mesh = quad.get();
    hook->material = ColorMaterial(Color::Green);
    // The buffer is still empty when it is attached; its content comes from the hook during the
    // render.
    camera->AddCommandBuffer(CameraEvent::AfterEverything, &cmd);
    RenderFrame();
    EXPECT_EQ(hook->calls, 1);
    EXPECT_TRUE(Near(ScreenPixel(32, 32), kGreen)); // recorded in OnPreRender, replayed in the same render
    // A direct render of the camera calls the hook as well, not just a whole frame.
    camera->Render();
    EXPECT_EQ(hook->calls, 2);
}

TEST_F(CommandBufferTest, MainCameraIsTheFirstEnabledTaggedOne) {
    Camera* first = MakeCamera("First");
    Camera* second = MakeCamera("Second");
    EXPECT_EQ(Camera::Main(), nullptr);
    // The second camera is tagged first, yet the first one made is expected: the order of the
    // cameras decides, not the order of tagging.
    second->GetSceneObject()->SetTag("MainCamera");
    first->GetSceneObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    EXPECT_EQ(Camera::AllCamerasCount(), 1);
    // An inactive object rules its camera out just as disabling the camera does.
    second->GetSceneObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

} // namespace
} // namespace fig::test
