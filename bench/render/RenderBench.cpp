// Engine-side CPU time of rendering, measured on the null GL device: every GL entry point returns at
// once, so the times are the renderer's own work (sorting, state and uniform resolution, command
// replay) without the driver's. A 1080x1920 screen target, as on the phone.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/CommandBuffer.h"
#include "platform/render/GlApi.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace fig {
namespace {

// Each of the six squares has four vertices of its own, 24 in all with 36 indices, so no normal is
// shared between faces.
std::unique_ptr<Mesh> MakeBox() {
    auto mesh = std::make_unique<Mesh>("Box");
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    for (int face = 0; face < 6; ++face)
        for (int corner = 0; corner < 4; ++corner) {
            // Bit 0 of the corner gives x and bit 1 gives y, so corner 2 is (0, 1); the face
            // number is the depth.
            vertices.push_back({float(corner & 1), float((corner >> 1) & 1), float(face)});
        }
    for (int face = 0; face < 6; ++face)
        for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(face * 4 + i);
    mesh->SetVertices(vertices);
    mesh->SetTriangles(indices, 0);
    mesh->RecalculateNormals();
    return mesh;
}

// A camera, a light, 60 lit boxes, a skinned strip with 20 bones and a handle-like command buffer.
struct SmallScene {
    // The scene owns the meshes, materials and overlay, while renderers and camera are handed
    // plain pointers to them. These initialisers run before the constructor's body.
    std::unique_ptr<Mesh> box = MakeBox();
    std::unique_ptr<Mesh> strip = std::make_unique<Mesh>("Strip");
    std::unique_ptr<Material> lit = std::make_unique<Material>(Shader::Find("Standard"));
    std::unique_ptr<Material> flat = std::make_unique<Material>(Shader::Find("Unlit/Color"));
    CommandBuffer overlay{"Handles"};
    Camera* camera = nullptr;

    SmallScene() {
        // Comes first in the body so that the setup below already runs on the null device; the
        // destructor switches it off last.
        UseNullGl(true);
        Engine::Reset();
        Screen::SetSize(1080, 1920);
        Graphics::RegisterTypes();
        SceneObject* cameraObject = SceneObject::Create("Camera");
        cameraObject->GetTransform()->SetPosition({0, 1, -10});
        camera = cameraObject->AddComponent<Camera>();
        SceneObject::Create("Sun")->AddComponent<Light>();
        for (int i = 0; i < 60; ++i) {
            SceneObject* o = SceneObject::Create("Box");
            // Fills rows of eight: box 59 lands at (3, 7, 4). All the boxes share one mesh and one
            // material.
            o->GetTransform()->SetPosition({float(i % 8), float(i / 8), float(i % 5)});
            o->AddComponent<MeshFilter>()->SetSharedMesh(box.get());
            o->AddComponent<MeshRenderer>()->SetSharedMaterial(lit.get());
        }
        AddSkinnedStrip();
        MaterialPropertyBlock block;
        for (int i = 0; i < 30; ++i) {
            block.SetColor("_Color", Color(float(i) / 30.0f, 1, 0, 1));
            overlay.DrawMesh(box.get(), Matrix4x4::Translate({0, float(i), 0}), flat.get(), 0, 0, &block);
        }
        // The camera is given the address of a member, so a SmallScene must stay where it was
        // built.
        camera->AddCommandBuffer(CameraEvent::BeforeImageEffects, &overlay);
    }

    // Builds a ladder of 20 rows, one per bone: 40 vertices and 19 quads (38 triangles). The bones
    // form a chain in which each is the parent of the next.
    void AddSkinnedStrip() {
        constexpr int bones = 20;
        std::vector<Vector3> vertices;
        std::vector<BoneWeight> weights;
        std::vector<int> indices;
        std::vector<Matrix4x4> bindPoses;
        std::vector<Ref<Transform>> boneList;
        Transform* parent = nullptr;
        for (int b = 0; b < bones; ++b) {
            for (float x : {-0.1f, 0.1f}) {
                vertices.push_back({x, float(b), 0});
                BoneWeight w;
                // Each vertex follows a single bone at full weight; the index refers to the
                // position in both the bind poses and the bone list, so the three must keep the
                // same order.
                w.boneIndex0 = b;
                w.weight0 = 1;
                weights.push_back(w);
            }
            // Joins row b to the row below, whose vertices are 2b - 2 and 2b - 1. For b = 1 the
            // triangles are 0, 2, 3 and 0, 3, 1. Row 0 has none below it and would give negative
            // indices.
            if (b > 0) indices.insert(indices.end(), {2 * b - 2, 2 * b, 2 * b + 1, 2 * b - 2, 2 * b + 1, 2 * b - 1});
            // The inverse of the bone's rest position: row 3 at y = 3 is moved to 0, and bone 3,
            // resting at y = 3, carries it back.
            bindPoses.push_back(Matrix4x4::Translate({0, -float(b), 0}));
            SceneObject* bone = SceneObject::Create("Bone");
            bone->GetTransform()->SetParent(parent, false);
            // One unit above the parent puts bone b at height b, which the bind pose relies on.
            // The first bone has no parent and stays at the origin.
            bone->GetTransform()->SetLocalPosition({0, b == 0 ? 0.0f : 1.0f, 0});
            parent = bone->GetTransform();
            boneList.emplace_back(parent);
        }
        strip->SetVertices(vertices);
        strip->SetBoneWeights(weights);
        strip->SetTriangles(indices, 0);
        strip->SetBindPoses(bindPoses);
        auto* skin = SceneObject::Create("Skin")->AddComponent<SkinnedMeshRenderer>();
        skin->SetSharedMesh(strip.get());
        skin->SetBones(boneList);
        skin->SetSharedMaterial(lit.get());
    }

    ~SmallScene() {
        // Must run before the members are destroyed, as the engine's objects were given pointers
        // to them.
        Engine::Reset();
        Screen::Reset();
        UseNullGl(false);
    }
};

void BM_FrameSmallScene(benchmark::State& state) {
    SmallScene scene;
    for (auto _ : state) Graphics::RenderAll();
    state.SetLabel("60 boxes, 1 skinned mesh, 30 overlay draws");
}
BENCHMARK(BM_FrameSmallScene)->Unit(benchmark::kMicrosecond);

// 1,000 recorded mesh draws, each with its own property block, replayed in one camera render.
void BM_Replay1000RecordedDraws(benchmark::State& state) {
    SmallScene scene;
    // Takes off the 30 handle draws, which would otherwise be replayed and timed along with the
    // thousand.
    scene.camera->RemoveAllCommandBuffers();
    scene.camera->SetCullingMask(0); // the buffer only
    CommandBuffer thousand("Thousand");
    MaterialPropertyBlock block;
    for (int i = 0; i < 1000; ++i) {
        block.SetColor("_Color", Color(float(i % 10) / 10.0f, 0, 1, 1));
        // Lays the draws out in rows of 32, so draw 999 lands at (7, 31).
        thousand.DrawMesh(scene.box.get(), Matrix4x4::Translate({float(i % 32), float(i / 32), 0}), scene.flat.get(), 0, 0,
                          &block);
    }
    scene.camera->AddCommandBuffer(CameraEvent::AfterForwardAlpha, &thousand);
    for (auto _ : state) scene.camera->Render();
    // Counts draws instead of renders, so the reported rate is draws per second and compares
    // directly with the recording benchmark's.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Replay1000RecordedDraws)->Unit(benchmark::kMicrosecond);

// Recording the same 1,000 draws (what a handle refresh costs).
void BM_Record1000Draws(benchmark::State& state) {
    SmallScene scene;
    CommandBuffer buffer("Record");
    MaterialPropertyBlock block;
    // Set once outside the loop, so filling the block is not timed. The buffer is never given to a
    // camera, so no replay is measured either.
    block.SetColor("_Color", Color::Red);
    for (auto _ : state) {
        // Without this the buffer would grow by 1,000 commands each iteration; the clearing is
        // part of the measured time.
        buffer.Clear();
        for (int i = 0; i < 1000; ++i)
            buffer.DrawMesh(scene.box.get(), Matrix4x4::Translate({float(i), 0, 0}), scene.flat.get(), 0, 0, &block);
        benchmark::DoNotOptimize(buffer.CommandCount());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Record1000Draws)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace fig
