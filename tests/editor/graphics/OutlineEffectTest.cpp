// The outline effect's command buffer: which renderers it draws with which id, what it leaves out,
// and the rim the real shader composites around an outlined object.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "editor/graphics/CustomOutlinePrepass.h"
#include "editor/graphics/OutlineEffect.h"
#include "platform/core/Destroy.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "tests/editor/graphics/GraphicsFixture.h"

namespace fig::editor::test {
namespace {

// A pass that copies _MainTex, opaque.
constexpr const char* kCopyPass = R"(
@pass
@vertex
FIG_VARYING vec2 v_uv;
void main() { v_uv = fig_UV0; gl_Position = FigObjectToClipPos(fig_Position); }
@fragment
uniform sampler2D _MainTex;
FIG_VARYING vec2 v_uv;
out vec4 fragColor;
void main() { fragColor = vec4(texture(_MainTex, v_uv).rgb, 1.0); }
)";

// A shader whose first pass writes `red` (an expression of _ObjectId) as its red channel.
std::string IdShader(const std::string& name, const std::string& red) {
    return "@shader \"" + name + R"("
@ztest Always
@zwrite Off
@cull Off
@pass
@vertex
void main() { gl_Position = FigObjectToClipPos(fig_Position); }
@fragment
uniform float _ObjectId;
out vec4 fragColor;
void main() { fragColor = vec4()" + red + R"(, 0.0, 0.0, 1.0); }
)";
}

// Shows each outlined renderer's "_ObjectId" unblurred as its red channel: pass 0 writes the id,
// pass 1 nothing, the blur, id and composite passes copy (the last over the whole camera image).
std::string IdProbeShader() {
    return IdShader("Test/OutlineIdProbe", "_ObjectId") + R"(
@pass
@colormask 0
@vertex
void main() { gl_Position = FigObjectToClipPos(fig_Position); }
@fragment
out vec4 fragColor;
void main() { fragColor = vec4(0.0); }
)" + kCopyPass + kCopyPass + kCopyPass;
}

// Screen x of the three quads at world x -0.6, 0 and 0.6 (one world unit is 32 pixels).
constexpr std::array<int, 3> kQuadX{13, 32, 51};

class OutlineEffectTest : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        camera = MakeMainCamera("Main Camera");
        effect = camera->GetSceneObject()->AddComponent<OutlineEffect>();
    }

    Renderer* MakeQuad(const char* name, float x, float size) {
        return MakeRenderer(name, Quad(size), ColorMaterial(Color::Blue), {x, 0, 0})->GetComponent<MeshRenderer>();
    }

    void UseIdProbe() {
        probe = Shader::FromSource(IdProbeShader(), "OutlineIdProbe.shader");
        effect->OutlineMaterial()->SetShader(Ref<Shader>(probe.get()));
    }

    // The red channel drawn at each quad's centre, as an id in quarters (0 = nothing drawn).
    std::array<int, 3> IdsDrawn() {
        Frames(1);
        std::array<int, 3> ids{};
        for (size_t i = 0; i < kQuadX.size(); ++i) ids[i] = (ScreenPixel(kQuadX[i], 32).r + 32) / 64;
        return ids;
    }

    Camera* camera = nullptr;
    OutlineEffect* effect = nullptr;
    std::unique_ptr<Shader> probe;
};

TEST_F(OutlineEffectTest, IdsRunFromAQuarterBackwardsThroughTheOrderOfAddition) {
    UseIdProbe();
    Renderer* a = MakeQuad("A", -0.6f, 0.4f);
    Renderer* b = MakeQuad("B", 0.0f, 0.4f);
    Renderer* c = MakeQuad("C", 0.6f, 0.4f);
    const std::array<Renderer*, 2> first{a, b};
    effect->AddRenderers(std::span<Renderer* const>(first));
    const std::array<Renderer*, 2> again{b, c}; // b is already outlined and keeps its place
    effect->AddRenderers(std::span<Renderer* const>(again));

    ASSERT_EQ(effect->ObjectRenderers().size(), 3u);
    EXPECT_EQ((IdsDrawn()), (std::array<int, 3>{3, 2, 1})) << "0.75, 0.5, 0.25 for a, b, c";
    EXPECT_TRUE(effect->ContainsRenderer(b));
    EXPECT_EQ(LogCountOf(LogType::Error), 0u);
}

TEST_F(OutlineEffectTest, RenderersTheCameraDoesNotDrawKeepTheirPlaceButGetNoIdAndDeadOnesAreDropped) {
    UseIdProbe();
    Renderer* a = MakeQuad("A", -0.6f, 0.4f);
    Renderer* b = MakeQuad("B", 0.0f, 0.4f);
    Renderer* c = MakeQuad("C", 0.6f, 0.4f);
    const std::array<Renderer*, 3> all{a, b, c};
    effect->AddRenderers(std::span<Renderer* const>(all));

    b->GetSceneObject()->SetLayer(5);
    camera->SetCullingMask(~(1u << 5));
    effect->RecreateCommandBuffer();
    EXPECT_EQ((IdsDrawn()), (std::array<int, 3>{2, 0, 1})) << "a layer the camera does not render";

    camera->SetCullingMask(~0u);
    c->SetEnabled(false);
    effect->RecreateCommandBuffer();
    EXPECT_EQ((IdsDrawn()), (std::array<int, 3>{2, 1, 0})) << "a disabled renderer";
    EXPECT_EQ(effect->ObjectRenderers().size(), 3u);

    c->SetEnabled(true);
    DestroyImmediate(a->GetSceneObject());
    effect->RecreateCommandBuffer();
    EXPECT_EQ(effect->ObjectRenderers().size(), 2u);
    EXPECT_EQ((IdsDrawn()), (std::array<int, 3>{0, 2, 1}));
}

TEST_F(OutlineEffectTest, CustomPrepassesDrawWithTheirOwnMaterialAndContinueTheIds) {
    UseIdProbe();
    Renderer* a = MakeQuad("A", -0.6f, 0.4f);
    Renderer* b = MakeQuad("B", 0.0f, 0.4f);
    Renderer* c = MakeQuad("C", 0.6f, 0.4f);
    // Its own material writes the id plus a quarter, so it shows one more than the outline's passes.
    const std::unique_ptr<Shader> ownShader =
        Shader::FromSource(IdShader("Test/PrepassIdPlusAQuarter", "_ObjectId + 0.25"), "PrepassIdPlusAQuarter.shader");
    Material own(Ref<Shader>(ownShader.get()));
    auto* prepass = c->GetSceneObject()->AddComponent<CustomOutlinePrepass>();
    prepass->Renderer = c;
    prepass->PrepassMaterial = &own;
    const std::array<Renderer*, 2> plain{a, b};
    effect->AddRenderers(std::span<Renderer* const>(plain));
    ICustomOutlinePrepass* custom = prepass;
    effect->AddRenderers(std::span<ICustomOutlinePrepass* const>(&custom, 1));
    EXPECT_EQ((IdsDrawn()), (std::array<int, 3>{2, 1, 4})) << "c: 0.75 after b and a, plus its quarter";

    effect->ClearOutlineData();
    EXPECT_EQ((IdsDrawn()), (std::array<int, 3>{0, 0, 2})) << "clearing keeps the custom prepasses";
    DestroyImmediate(prepass);
    effect->RecreateCommandBuffer();
    EXPECT_EQ(effect->GetCommandBuffer()->CommandCount(), 0u);
}

TEST_F(OutlineEffectTest, NothingOutlinedRecordsNothing) {
    EXPECT_EQ(effect->GetCommandBuffer()->Name(), OutlineEffect::CommandBufferName);
    EXPECT_EQ(camera->GetCommandBuffers(CameraEvent::BeforeImageEffects).size(), 1u);
    EXPECT_EQ(effect->GetCommandBuffer()->CommandCount(), 0u);

    Renderer* a = MakeQuad("A", 0.0f, 1.0f);
    effect->AddRenderers(std::span<Renderer* const>(&a, 1));
    EXPECT_GT(effect->GetCommandBuffer()->CommandCount(), 0u);
    effect->ClearOutlineData();
    EXPECT_EQ(effect->GetCommandBuffer()->CommandCount(), 0u);
    EXPECT_FALSE(effect->ContainsRenderer(a));

    DestroyImmediate(effect);
    EXPECT_EQ(camera->GetCommandBuffers(CameraEvent::BeforeImageEffects).size(), 0u);
}

TEST_F(OutlineEffectTest, TheRimLiesAlongTheSilhouetteAndNowhereElse) {
    // A blue quad over black covering pixels 16..47 both ways.
    Renderer* quad = MakeQuad("Selected", 0.0f, 1.0f);
    Frames(1);
    const Color32 plainEdge = ScreenPixel(15, 32);
    effect->AddRenderers(std::span<Renderer* const>(&quad, 1));
    Frames(1);

    const auto orange = [](Color32 c) { return c.r > 150 && c.g > 30 && c.g < c.r && c.b < 100; };
    EXPECT_TRUE(Near(plainEdge, Color32(0, 0, 0, 255)));
    for (auto [x, y] : {std::pair{15, 32}, {48, 32}, {32, 15}, {32, 48}})
        EXPECT_TRUE(orange(ScreenPixel(x, y))) << "just outside the edge at " << x << ", " << y;
    for (auto [x, y] : {std::pair{17, 32}, {46, 32}, {32, 17}, {32, 46}})
        EXPECT_GT(ScreenPixel(x, y).r, 100) << "just inside the edge at " << x << ", " << y;

    // Deep inside only the faint tint, far outside nothing.
    const Color32 inside = ScreenPixel(32, 32);
    EXPECT_LT(inside.r, 30);
    EXPECT_GT(inside.b, 220);
    EXPECT_TRUE(Near(ScreenPixel(2, 2), Color32(0, 0, 0, 255)));
    EXPECT_TRUE(Near(ScreenPixel(32, 3), Color32(0, 0, 0, 255)));
    EXPECT_EQ(LogCountOf(LogType::Error), 0u);
}

} // namespace
} // namespace fig::editor::test
