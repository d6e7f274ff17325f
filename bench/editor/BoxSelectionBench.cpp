// Box selection and picking on a 1080 x 1920 portrait scene window with a 60° camera.
//   BoundsCentre   a finished box over 10,000 exposed unit cubes in a square grid (a box over the
//                  middle quarter of the view): frustum test, centre test, filter step.
//   Vertices       a box over the middle of 100 meshes of 1,000 vertices each, rings whose bounds
//                  reach into the box and whose vertices stay outside: every mesh is scanned whole.
//   PickRead       one click read of a 1080 x 1920 id image already read back (1,000 candidates),
//                  the pointer cycling over 512 positions; reports the hit rate.
//   RenderReadBack the id render of 1,000 cubes and its read-back, on the offscreen GL context.
// Each selection benchmark reports the number of objects selected, so a change that selects
// nothing cannot pass as a speed-up.
#include "editor/core/IOC.h"
#include "editor/model/ExposeToEditor.h"
#include "editor/scene/BoxSelection.h"
#include "editor/scene/SelectionIdImage.h"
#include "editor/scene/SelectionPicker.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/host/HostWindow.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/Shader.h"
#include "tests/editor/model/FakeKuv.h"
#include "tests/support/editor/SceneCameraWindow.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <vector>

namespace fig::editor {
namespace {

constexpr float kWidth = 1080, kHeight = 1920;

// A fresh engine with the editor, a camera at (0, 0, -distance) and a scene window showing it.
struct BoxScene {
    test::FakeKuv kuv;
    Camera* camera = nullptr;
    RuntimeCameraWindow* window = nullptr;
    BoxSelection* box = nullptr;

    explicit BoxScene(float distance) {
        Engine::Reset();
        IOC::Clear();
        Log::SetEcho(false);
        Screen::SetSize(int(kWidth), int(kHeight));
        IOC::Register<IKuv>(&kuv);
        camera = SceneObject::Create("SceneCamera")->AddComponent<Camera>();
        camera->SetFarClipPlane(1000);
        camera->GetTransform()->SetPosition(Vector3(0, 0, -distance));
        window = test::MakeSceneCameraWindow(*camera, Vector2(kWidth, kHeight));
        kuv.SetActiveWindow(window);
        window->SetIsPointerOver(true);
    }
    ~BoxScene() {
        IOC::Clear();
        Engine::Reset();
        Screen::Reset();
    }

    void AddBoxSelection(BoxSelectionMethod method) {
        SceneObject* object = SceneObject::Create("Box", false);
        object->GetTransform()->SetParent(window->GetTransform(), false);
        box = object->AddComponent<BoxSelection>();
        box->SetWindow(window);
        box->SetMethod(method);
        object->SetActive(true);
    }

    SceneObject* AddRenderer(Mesh* mesh, const Vector3& position, Material* material = nullptr) {
        SceneObject* object = SceneObject::Create("Object");
        object->GetTransform()->SetPosition(position);
        object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        object->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
        object->AddComponent<ExposeToEditor>();
        return object;
    }

    // The middle of the view: half its width and height.
    static Bounds MiddleQuarter() {
        return Bounds(Vector3(kWidth / 2, kHeight / 2, 0), Vector3(kWidth / 2, kHeight / 2, 0));
    }
};

// Cubes at unit spacing in a square grid; the camera sees the whole grid.
void PlaceGrid(BoxScene& scene, Mesh* mesh, int count, Material* material = nullptr) {
    const int side = int(std::ceil(std::sqrt(float(count))));
    for (int i = 0; i < count; ++i)
        scene.AddRenderer(mesh, Vector3(float(i % side - side / 2), float(i / side - side / 2), 0), material);
}

float GridDistance(int count) {
    return std::ceil(std::sqrt(float(count))) * 1.9f + 2;
}

void BM_BoxSelectBoundsCentre(benchmark::State& state) {
    const int count = 10000;
    BoxScene scene(GridDistance(count));
    std::unique_ptr<Mesh> cube = PrimitiveMesh::Build(PrimitiveShape::Cube);
    PlaceGrid(scene, cube.get(), count);
    scene.AddBoxSelection(BoxSelectionMethod::BoundsCenter);
    size_t selected = 0;
    for (auto _ : state) {
        std::vector<Ref<SceneObject>> inside = scene.box->ObjectsInside(BoxScene::MiddleQuarter());
        selected = inside.size();
        benchmark::DoNotOptimize(inside.data());
    }
    state.counters["selected"] = double(selected);
}
BENCHMARK(BM_BoxSelectBoundsCentre)->Unit(benchmark::kMillisecond);

// A ring of `count` vertices of radius `radius` round the origin; with `withCentre` its last vertex
// sits in the middle instead.
std::unique_ptr<Mesh> RingMesh(int count, float radius, bool withCentre) {
    std::vector<Vector3> vertices;
    for (int i = 0; i < count; ++i) {
        const float a = float(i) * 2.0f * Mathf::PI / float(count);
        vertices.emplace_back(radius * std::cos(a), radius * std::sin(a), 0.0f);
    }
    if (withCentre) vertices.back() = Vector3::Zero;
    auto mesh = std::make_unique<Mesh>();
    mesh->SetVertices(vertices);
    return mesh;
}

// The worst case of the vertex test: 100 rings one behind the other round the view's axis, each as
// large on screen (half the view's height), and a box of a fifth of the view in the middle. Every
// ring's bounds overlap the box and no ring vertex lies inside it, so every mesh is scanned whole;
// every fourth ring has its last vertex in the middle and is selected after that scan.
void BM_BoxSelectVertices(benchmark::State& state) {
    constexpr int kMeshes = 100, kVertices = 1000;
    constexpr float kEyeDistance = 10;
    BoxScene scene(kEyeDistance);
    std::vector<std::unique_ptr<Mesh>> meshes;
    const float halfHeightPerDepth = std::tan(30.0f * Mathf::Deg2Rad);
    for (int i = 0; i < kMeshes; ++i) {
        const float z = float(i);
        meshes.push_back(RingMesh(kVertices, 0.5f * (z + kEyeDistance) * halfHeightPerDepth, i % 4 == 0));
        scene.AddRenderer(meshes.back().get(), Vector3(0, 0, z));
    }
    scene.AddBoxSelection(BoxSelectionMethod::Vertex);
    const Bounds box(Vector3(kWidth / 2, kHeight / 2, 0), Vector3(kWidth / 5, kHeight / 5, 0));
    size_t selected = 0;
    for (auto _ : state) {
        std::vector<Ref<SceneObject>> inside = scene.box->ObjectsInside(box);
        selected = inside.size();
        benchmark::DoNotOptimize(inside.data());
    }
    state.counters["selected"] = double(selected);
}
BENCHMARK(BM_BoxSelectVertices)->Unit(benchmark::kMillisecond);

// An id image in which candidate i covers the i-th cell of a 40 x 25 grid of cells.
SelectionPicker::IdImage GridIdImage(int candidates) {
    SelectionPicker::IdImage image{std::vector<Color32>(size_t(kWidth * kHeight)), int(kWidth), int(kHeight)};
    const int columns = 40, rows = (candidates + columns - 1) / columns;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const int cell = (y * rows / image.height) * columns + x * columns / image.width;
            image.pixels[size_t(y) * size_t(image.width) + size_t(x)] =
                cell < candidates ? EncodeSelectionId(uint32_t(cell) + 1) : Color32(255, 255, 255, 255);
        }
    return image;
}

void BM_PickReadOfIdImage(benchmark::State& state) {
    constexpr int kCandidates = 1000;
    BoxScene scene(10);
    std::unique_ptr<Mesh> cube = PrimitiveMesh::Build(PrimitiveShape::Cube);
    std::vector<Ref<Renderer>> candidates;
    for (int i = 0; i < kCandidates; ++i)
        candidates.emplace_back(
            scene.AddRenderer(cube.get(), Vector3(0, 0, float(i)))->GetComponent<MeshRenderer>());
    const SelectionPicker::IdImage image = GridIdImage(kCandidates);
    SelectionPicker picker(scene.window, nullptr);
    std::vector<Vector3> pointers;
    for (int i = 0; i < 512; ++i)
        pointers.emplace_back(float((i * 7919) % int(kWidth)), float((i * 104729) % int(kHeight)), 0.0f);
    int64_t hits = 0, reads = 0;
    size_t next = 0;
    for (auto _ : state) {
        scene.kuv.TheInput().pointer = pointers[next++ % pointers.size()];
        const std::vector<Ref<Renderer>> found = picker.EndPick(image, candidates);
        hits += found.empty() ? 0 : 1;
        ++reads;
    }
    state.counters["hit_rate"] = reads ? double(hits) / double(reads) : 0.0;
}
BENCHMARK(BM_PickReadOfIdImage)->Unit(benchmark::kMicrosecond);

// One offscreen window for the process, made on first use.
HostWindow* GlWindow(std::string& error) {
    static HostWindow* window =
        HostWindow::Open(true, int(kWidth), int(kHeight), error).release(); // never freed
    return window;
}

void BM_IdRenderAndReadBack(benchmark::State& state) {
    std::string error;
    if (!GlWindow(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    constexpr int kCubes = 1000;
    BoxScene scene(GridDistance(kCubes));
    std::unique_ptr<Mesh> cube = PrimitiveMesh::Build(PrimitiveShape::Cube);
    auto material = std::make_unique<Material>(Shader::Find("Unlit/Color"));
    PlaceGrid(scene, cube.get(), kCubes, material.get());
    SelectionPicker picker(scene.window, nullptr);
    size_t found = 0;
    for (auto _ : state) {
        const SelectionPicker::IdImage image = picker.BeginPick({});
        found = picker.EndPick(image, {}, BoxScene::MiddleQuarter()).size();
        benchmark::DoNotOptimize(image.pixels.data());
    }
    state.counters["found"] = double(found);
}
BENCHMARK(BM_IdRenderAndReadBack)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fig::editor
