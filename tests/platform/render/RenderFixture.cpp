/*
 * Prepares the shared GL context for each test and gives the scene builders and pixel readers the
 * tests call. The context lives as long as the process, so SetUp and TearDown must bring engine,
 * screen, quality, shader and log state back to a known start, or one test would affect the next.
 * A typical test makes a camera and renderers, calls RenderFrame, then compares ScreenPixel
 * results using Near.
 */
#include "tests/platform/render/RenderFixture.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/core/Screen.h"
#include "platform/render/CommandBuffer.h"
#include "platform/render/Graphics.h"
#include "platform/render/GraphicsContext.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Shader.h"
#include "tests/support/graphics/OffscreenContext.h"

namespace fig::test {

void RenderTest::SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(EnsureOffscreenContext(Size, Size, error)) << error;
}

void RenderTest::SetUp() {
    // A failure here leaves SetUp before any drawing, and the test body is then skipped.
    ASSERT_TRUE(GraphicsContext::IsAvailable());
    Engine::Reset();
    Screen::SetSize(Size, Size);
    Log::SetEcho(false);
    // The callback holds this fixture's address, so TearDown must remove it before the fixture is
    // destroyed.
    m_logToken = Log::MessageReceived().Add([this](LogType type, const std::string& text) { m_log.push_back({type, text}); });
    CommandBuffer clear("Reset screen");
    // The target outlives a test, so without this clear a pixel nobody drew could still show the
    // previous test's picture.
    clear.ClearRenderTarget(true, true, Color(kUntouched));
    Graphics::ExecuteCommandBuffer(clear);
}

void RenderTest::TearDown() {
    // The scene goes first, while the materials it may point to still exist: m_materials is freed
    // with the fixture, after TearDown.
    Engine::Reset();
    Screen::Reset();
    QualitySettings::SetAntiAliasing(0);
    RenderSettings::Reset();
    Shader::Globals().Clear();
    RenderTexture::SetActive(nullptr);
    Log::MessageReceived().Remove(m_logToken);
    Log::SetEcho(true);
}

Camera* RenderTest::MakeCamera(const char* name, bool orthographic) {
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = object->AddComponent<Camera>();
    camera->SetOrthographic(orthographic);
    // Half-height 1 puts 2 units on 64 pixels, so x lands at pixel 32 + 32x: 0.5 is at 48.
    camera->SetOrthographicSize(1.0f);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::Black);
    return camera;
}

std::unique_ptr<Mesh> RenderTest::MakeQuad(float size) {
    auto mesh = std::make_unique<Mesh>("Quad");
    const float h = size * 0.5f;
    // Data given per corner, such as colours, relies on this order: lower left, upper left, upper
    // right, lower right.
    const Vector3 vertices[] = {{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}};
    const Vector2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    mesh->SetVertices(vertices);
    mesh->SetUVs(0, uvs);
    mesh->SetTriangles(indices, 0);
    mesh->RecalculateNormals();
    return mesh;
}

SceneObject* RenderTest::MakeRenderer(const char* name, Mesh* mesh, Material* material, const Vector3& position) {
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform()->SetPosition(position);
    // Callers keep ownership of the mesh and material and must hold them for as long as frames are
    // drawn with them.
    object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    return object;
}

SkinnedMeshRenderer* RenderTest::MakeSkinnedQuad(Mesh& mesh, const Vector3& position, Material* material) {
    std::vector<BoneWeight> weights(4);
    for (BoneWeight& w : weights) w.weight0 = 1;
    mesh.SetBoneWeights(weights);
    // An identity bind pose leaves only the bone's own transform, so a vertex at (0.5, 0.5, 0)
    // with the bone at (1, 0, 0) is drawn at (1.5, 0.5, 0).
    const Matrix4x4 bindPoses[] = {Matrix4x4::Identity};
    mesh.SetBindPoses(bindPoses);
    SceneObject* bone = SceneObject::Create("Bone");
    bone->GetTransform()->SetPosition(position);
    auto* skin = SceneObject::Create("Skin")->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(&mesh);
    skin->SetBones({bone->GetTransform()});
    skin->SetRootBone(bone->GetTransform());
    skin->SetSharedMaterial(material);
    return skin;
}

Material* RenderTest::ColorMaterial(const Color& color) {
    auto material = std::make_unique<Material>(Shader::Find("Unlit/Color"));
    material->SetColor(color);
    m_materials.push_back(std::move(material));
    // The returned pointer stays valid when the vector grows, since only the owning pointers move,
    // not the materials.
    return m_materials.back().get();
}

Color32 RenderTest::TexturePixel(RenderTexture& texture, int x, int y) {
    std::vector<Color32> pixels;
    int rx = 0, ry = 0, rw = 0, rh = 0;
    // A failed read gives an alpha of 4, far from the 255 of an opaque colour, so a comparison
    // with one fails instead of passing by chance.
    if (!texture.ReadPixels(x, y, 1, 1, pixels, rx, ry, rw, rh) || pixels.empty()) return Color32(1, 2, 3, 4);
    return pixels[0];
}

Color32 RenderTest::ScreenPixel(int x, int y) { return TexturePixel(*Graphics::ScreenTarget(), x, y); }

void RenderTest::RenderFrame() { Graphics::RenderAll(); }

bool RenderTest::Logged(LogType type, std::string_view fragment) const {
    // Both type and text must match in the same entry. An empty fragment matches every message of
    // the type.
    for (const auto& [t, text] : m_log)
        if (t == type && text.find(fragment) != std::string::npos) return true;
    return false;
}

size_t RenderTest::LogCountOf(LogType type) const {
    size_t count = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& entry : m_log) count += entry.first == type;
    return count;
}

::testing::AssertionResult Near(Color32 actual, Color32 expected, int tolerance) {
    // The limit is inclusive: with tolerance 2, 253 is near 255 and 252 is not. Alpha is held to
    // it like the colours.
    auto close = [&](uint8_t a, uint8_t e) { return std::abs(int(a) - int(e)) <= tolerance; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
        close(actual.a, expected.a))
        return ::testing::AssertionSuccess();
    // The channels are printed as int because a uint8_t would come out as a character.
    return ::testing::AssertionFailure() << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                                         << ", " << int(actual.a) << ") is not near (" << int(expected.r) << ", "
                                         << int(expected.g) << ", " << int(expected.b) << ", " << int(expected.a) << ")";
}

} // namespace fig::test
