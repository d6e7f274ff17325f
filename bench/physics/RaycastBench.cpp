// Raycasts among 1,000 colliders (boxes, spheres and capsules scattered through a 100 x 20 x 100
// room), with rays from a camera-like spot at one end through random points of the room.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

namespace fig {
namespace {

// The distribution is built anew for each call, so no state is kept outside the generator: a
// sequence depends on the seed and on the order of the calls.
float Uniform(std::mt19937& random, float min, float max) {
    return std::uniform_real_distribution<float>(min, max)(random);
}

Vector3 InRoom(std::mt19937& random) {
    // A braced list is evaluated left to right, so x, y and z take their draws in that order.
    return {Uniform(random, -50, 50), Uniform(random, 0, 20), Uniform(random, -50, 50)};
}

// The shape follows i % 3, so 1,000 colliders give 334 boxes, 333 spheres and 333 capsules. Adding
// a random draw in the loop shifts every later value, the rays' included, and makes timings
// incomparable with earlier ones.
std::vector<Transform*> Scatter(int count, std::mt19937& random) {
    std::vector<Transform*> transforms;
    for (int i = 0; i < count; ++i) {
        SceneObject* object = SceneObject::Create("Collider");
        Transform* t = object->GetTransform();
        t->SetPosition(InRoom(random));
        t->SetRotation(Quaternion::Euler(Uniform(random, 0, 360), Uniform(random, 0, 360), 0));
        const float size = Uniform(random, 0.5f, 2.5f);
        switch (i % 3) {
        case 0: object->AddComponent<BoxCollider>()->SetSize({size, size, size * 0.5f}); break;
        case 1: object->AddComponent<SphereCollider>()->SetRadius(size * 0.5f); break;
        default: object->AddComponent<CapsuleCollider>()->SetHeight(size * 2); break;
        }
        transforms.push_back(t);
    }
    return transforms;
}

std::vector<Ray> Rays(int count, std::mt19937& random) {
    std::vector<Ray> rays;
    for (int i = 0; i < count; ++i) {
        const Vector3 eye(Uniform(random, -5, 5), 10, -70);
        // The eye stands 20 units outside the room's near side (z = -50) at half its height.
        // Subtracting it from a room point gives a direction that leads through that point.
        rays.emplace_back(eye, InRoom(random) - eye);
    }
    return rays;
}

// Members are initialised in the order of their declaration, not of this list: the generator must
// stay first, because the colliders and then the rays draw from it. The fixed seed repeats the
// same draws in each run.
struct Room {
    explicit Room(int colliders) : random(7), transforms(Scatter(colliders, random)), rays(Rays(512, random)) {}
    ~Room() { Engine::Reset(); }
    // Wraps round after the last ray (call 513 returns ray 0 again); the list must not be empty,
    // since its size is the divisor.
    const Ray& Next() { return rays[next++ % rays.size()]; }

    std::mt19937 random;
    std::vector<Transform*> transforms;
    std::vector<Ray> rays;
    size_t next = 0;
};

void BM_Raycast(benchmark::State& state) {
    Room room(int(state.range(0)));
    int64_t hits = 0;
    RaycastHit hit;
    for (auto _ : state) hits += Physics::Raycast(room.Next(), hit);
    state.counters["hit_rate"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_Raycast)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_RaycastAll(benchmark::State& state) {
    Room room(int(state.range(0)));
    int64_t hits = 0;
    for (auto _ : state) hits += int64_t(Physics::RaycastAll(room.Next()).size());
    // Sums every collider along the ray, so this mean can exceed 1, unlike a hit rate.
    state.counters["hits_per_ray"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_RaycastAll)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Every collider moved before each query: the cost of refitting them all.
void BM_RaycastAfterMovingAll(benchmark::State& state) {
    Room room(int(state.range(0)));
    RaycastHit hit;
    float step = 0.01f;
    for (auto _ : state) {
        for (Transform* t : room.transforms) t->Translate({step, 0, 0}, Space::World);
        // Turning the step round makes the colliders swing by 0.01 instead of drifting out of the
        // rays' way over many iterations.
        step = -step;
        benchmark::DoNotOptimize(Physics::Raycast(room.Next(), hit));
    }
}
BENCHMARK(BM_RaycastAfterMovingAll)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A 128 x 128 grid of quads bent into a bowl, as collision mesh data.
std::shared_ptr<CollisionMesh> Bowl() {
    const int n = 128;
    auto mesh = std::make_shared<CollisionMesh>();
    for (int z = 0; z <= n; ++z)
        for (int x = 0; x <= n; ++x) {
            // Maps the 129 grid points of a side to -1..1: x = 0 gives -1, 64 gives 0 and 128
            // gives 1.
            const float u = float(x) / n * 2 - 1, v = float(z) / n * 2 - 1;
            // The bowl spans 20 x 20 units, with height 0 in the middle, 3 at the middle of a side
            // and 6 at the corners.
            mesh->positions.push_back({u * 10, (u * u + v * v) * 3, v * 10});
        }
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            // A row holds n + 1 = 129 vertices, so the first quad has a = 0, b = 1, c = 129, d =
            // 130. Both triangles wind the same way round their shared edge b-c.
            const int32_t a = z * (n + 1) + x, b = a + 1, c = a + n + 1, d = c + 1;
            mesh->triangles.insert(mesh->triangles.end(), {a, c, b, b, c, d});
        }
    return mesh;
}

void RaycastTheBowl(benchmark::State& state) {
    std::mt19937 random(3);
    std::vector<Ray> rays;
    // Scaling by 0.2 shrinks the room to the bowl's footprint, with heights of 0 to 4. Some rays
    // can still miss: one through (0, 4, 10) clears the rim, which is 3 high there.
    for (int i = 0; i < 512; ++i) rays.emplace_back(Vector3(0, 30, -20), InRoom(random) * 0.2f - Vector3(0, 30, -20));
    RaycastHit hit;
    size_t next = 0;
    int64_t hits = 0;
    for (auto _ : state) hits += Physics::Raycast(rays[next++ % rays.size()], hit, Mathf::Infinity, Physics::AllLayers);
    state.counters["hit_rate"] = double(hits) / double(state.iterations());
    // Resets the engine for both callers, while the meshes they hold as locals are still alive.
    Engine::Reset();
}

// A ray against one non-convex mesh collider holding the bowl.
void BM_RaycastMesh(benchmark::State& state) {
    const std::shared_ptr<CollisionMesh> mesh = Bowl();
    SceneObject::Create("Bowl")->AddComponent<MeshCollider>()->SetMesh(mesh);
    state.counters["triangles"] = double(mesh->triangles.size() / 3);
    RaycastTheBowl(state);
}
BENCHMARK(BM_RaycastMesh)->Unit(benchmark::kMicrosecond);

// The same with the bowl as the render mesh of the object's MeshFilter, which every query checks
// for changes.
void BM_RaycastRenderMesh(benchmark::State& state) {
    const std::shared_ptr<CollisionMesh> bowl = Bowl();
    Mesh mesh("Bowl");
    mesh.SetIndexFormat(IndexFormat::UInt32);
    mesh.SetVertices(bowl->positions);
    mesh.SetTriangles(std::vector<int>(bowl->triangles.begin(), bowl->triangles.end()), 0);
    SceneObject* object = SceneObject::Create("Bowl");
    // The mesh is a local that the filter refers to, so it must outlive the reset at the end of
    // RaycastTheBowl.
    object->AddComponent<MeshFilter>()->SetSharedMesh(Ref<Mesh>(&mesh));
    object->AddComponent<MeshCollider>();
    RaycastTheBowl(state);
}
BENCHMARK(BM_RaycastRenderMesh)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace fig
