/*
 * Draws two line grids through the command buffer of a KuvCamera that Init adds to the window
 * camera's object. Rebuild makes the meshes and materials from the settings; Draw, reached through
 * the refresh handler, takes each grid's position, scale and alpha from SceneGridLevels. Line
 * spacing, colour and depth test are fixed at a rebuild, while the offset and the overall alpha
 * are read at each recording.
 */
#include "editor/scene/SceneGrid.h"

#include <algorithm>

#include "editor/core/RuntimeWindow.h"
#include "editor/graphics/KuvCamera.h"
#include "editor/graphics/RuntimeHandlesComponent.h"
#include "platform/core/Destroy.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/CommandBuffer.h"
#include "platform/render/Shader.h"

namespace fig::editor {

namespace {

constexpr const char* kShaderName = "Corvix/Tolvek/Grid";

const int kGridColorId = Shader::PropertyToID("_GridColor");
const int kZTestId = Shader::PropertyToID("_ZTest");
const int kFadeDistanceId = Shader::PropertyToID("_FadeDistance");
const int kCameraSizeId = Shader::PropertyToID("_CameraSize");

} // namespace

FIG_DEFINE_TYPE(SceneGrid, t) {
    t.Field("Appearance", &SceneGrid::m_appearance)
        .Field("m_gridOffset", &SceneGrid::m_gridOffset)
        .Field("m_gridSize", &SceneGrid::m_gridSize)
        .Field("m_zTest", &SceneGrid::m_zTest)
        .Field("m_alpha", &SceneGrid::m_alpha);
}

SceneGrid::SceneGrid() = default;
SceneGrid::~SceneGrid() = default;

RuntimeHandlesComponent* SceneGrid::Appearance() const { return m_appearance.Get(); }
void SceneGrid::SetAppearance(RuntimeHandlesComponent* appearance) { m_appearance = appearance; }

void SceneGrid::SetSizeOfGrid(float value) {
    if (value == m_gridSize) return;
    m_gridSize = value;
    Rebuild();
}

// The depth test is written to the materials only in Rebuild, so a change has to make them anew.
void SceneGrid::SetZTest(bool value) {
    if (value == m_zTest) return;
    m_zTest = value;
    Rebuild();
}

void SceneGrid::SetAlpha(float value) { m_alpha = std::clamp(value, 0.0f, 1.0f); }

void SceneGrid::AwakeOverride() { RuntimeHandlesComponent::InitializeIfRequired(m_appearance); }

void SceneGrid::Start() {
    KuvComponent::Start();
    Init();
}

// Before Start this does nothing and Start calls Init itself; later enables replace the KuvCamera
// that OnDisable destroyed.
void SceneGrid::OnEnable() {
    if (IsStarted()) Init();
}

void SceneGrid::OnDisable() { Cleanup(); }

void SceneGrid::Update() {
    if (KuvCamera* owner = m_kuvCamera.Get()) owner->RefreshCommandBuffer();
}

void SceneGrid::OnDestroyOverride() {
    Cleanup();
    m_grid0Mesh.reset();
    m_grid1Mesh.reset();
    m_grid0Material.reset();
    m_grid1Material.reset();
}

void SceneGrid::Init() {
    Camera* camera = Window() ? Window()->Camera() : nullptr;
    // A KuvCamera that is still held means Init has run without a Cleanup; a second one would draw
    // the grid twice.
    if (!camera || m_kuvCamera) return;
    auto* owner = camera->GetSceneObject()->AddComponent<KuvCamera>();
    owner->SetEvent(CameraEvent::AfterForwardAlpha);
    m_kuvCamera = owner;
    m_refreshToken = owner->CommandBufferRefresh().Add(this, &SceneGrid::OnCommandBufferRefresh);
    Rebuild();
    owner->RefreshCommandBuffer();
}

// Runs from both OnDisable and OnDestroyOverride; clearing m_kuvCamera makes the second call
// return early and lets a later Init add a new one.
void SceneGrid::Cleanup() {
    KuvCamera* owner = m_kuvCamera.Get();
    m_kuvCamera = {};
    if (!owner) return;
    owner->CommandBufferRefresh().Remove(m_refreshToken);
    m_refreshToken = {};
    owner->Destroy();
}

// The old objects go first, so without an appearance all four stay null and Draw records nothing.
// The grid colour is copied here, so a later change to the appearance shows only after another
// rebuild.
void SceneGrid::Rebuild() {
    m_grid0Mesh.reset();
    m_grid1Mesh.reset();
    m_grid0Material.reset();
    m_grid1Material.reset();
    const RuntimeHandlesComponent* appearance = m_appearance.Get();
    if (!appearance) return;
    const Color color = appearance->Colors().GridColor;
    const auto makeMaterial = [&] {
        auto material = std::make_unique<Material>(Shader::Find(kShaderName));
        material->SetColor(kGridColorId, color);
        material->SetFloat(kZTestId, float(m_zTest ? kZTestLessEqual : kZTestAlways));
        return material;
    };
    m_grid0Material = makeMaterial();
    m_grid1Material = makeMaterial();
    m_grid0Mesh = RuntimeHandlesComponent::CreateGridMesh(color, m_gridSize, kLinesCount);
    m_grid1Mesh = RuntimeHandlesComponent::CreateGridMesh(color, m_gridSize, kLinesCount);
}

void SceneGrid::OnCommandBufferRefresh(IKuvCamera* camera) {
    CommandBuffer* buffer = camera ? camera->CommandBuffer() : nullptr;
    const Camera* view = camera ? camera->Camera() : nullptr;
    if (buffer && view) Draw(*buffer, *view);
}

// Only the alpha of the colour is replaced, so the red, green and blue set by Rebuild survive
// repeated calls. A level alpha of 0.5 with a grid alpha of 0.5 gives 0.25.
void SceneGrid::ApplyLevel(Material& material, const SceneGridLevels::Level& level, const Camera& camera,
                           float alpha, float fadeDistance) {
    Color color = material.GetColor(kGridColorId);
    color.a = level.alpha * alpha;
    material.SetColor(kGridColorId, color);
    material.SetFloat(kFadeDistanceId, fadeDistance);
    if (camera.Orthographic()) material.SetFloat(kCameraSizeId, camera.OrthographicSize());
}

void SceneGrid::Draw(CommandBuffer& commandBuffer, const Camera& camera) {
    if (!m_grid0Mesh || !m_grid1Mesh || !m_grid0Material || !m_grid1Material) return;
    const Transform& grid = *GetTransform();
    SceneGridLevels levels;
    levels.orthographic = camera.Orthographic();
    levels.orthographicSize = camera.OrthographicSize();
    // Taken in the grid's own space, so height and whole steps are measured along its axes even
    // when its object is turned.
    levels.cameraLocal = grid.InverseTransformPoint(camera.GetTransform()->Position());
    levels.gridSize = m_gridSize;
    levels.offset = m_gridOffset;
    SceneGridLevels::Result result;
    if (!levels.Run(result)) return;

    const Matrix4x4& localToWorld = grid.LocalToWorldMatrix();
    const auto draw = [&](Mesh& mesh, Material& material, const SceneGridLevels::Level& level) {
        ApplyLevel(material, level, camera, m_alpha, result.fadeDistance);
        // Applied right to left: scale the mesh, move it by the level's position, then go to world
        // space. The position is thus not multiplied by the level's scale, which MakeLevel has
        // already counted in.
        const Matrix4x4 matrix = localToWorld * Matrix4x4::Translate(level.position) *
                                 Matrix4x4::Scale(Vector3(level.scale, level.scale, level.scale));
        commandBuffer.DrawMesh(&mesh, matrix, &material, 0, 0);
    };
    draw(*m_grid0Mesh, *m_grid0Material, result.fine);
    draw(*m_grid1Mesh, *m_grid1Material, result.coarse);
}

} // namespace fig::editor
