// A camera's frustum planes and the plane/box test over 1,000 boxes, as a frustum cull runs them: the
// camera turns a little every iteration, so the planes are worked out anew each time. The share of
// boxes found visible is reported, so a change that culls everything cannot pass as a speed-up.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraFrustum.h"

namespace fig {
namespace {

std::vector<Bounds> ScatteredBoxes() {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> position(-50.0f, 50.0f), size(0.2f, 4.0f);
    std::vector<Bounds> boxes;
    for (int i = 0; i < 1000; ++i)
        boxes.emplace_back(Vector3{position(random), position(random), position(random)},
                           Vector3{size(random), size(random), size(random)});
    return boxes;
}

void BM_FrustumPlanesAndTestPlanesAABB(benchmark::State& state) {
    Engine::Reset();
    Screen::SetSize(1080, 1920);
    Camera* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->SetOrthographic(state.range(0) != 0);
    camera->SetOrthographicSize(20);
    camera->SetFarClipPlane(60);
    Transform* pose = camera->GetTransform();
    const std::vector<Bounds> boxes = ScatteredBoxes();
    float yaw = 0.0f;
    int64_t visible = 0, tested = 0;
    for (auto _ : state) {
        yaw += 0.5f;
        pose->SetEulerAngles({10.0f, yaw, 0.0f});
        FrustumPlanes planes;
        if (!CalculateFrustumPlanes(*camera, planes)) {
            state.SkipWithError("the camera gave no frustum");
            break;
        }
        for (const Bounds& box : boxes) visible += GeometryUtility::TestPlanesAABB(planes, box);
        tested += int64_t(boxes.size());
    }
    state.counters["visible"] = tested ? double(visible) / double(tested) : 0.0;
    Engine::Reset();
    Screen::Reset();
}
BENCHMARK(BM_FrustumPlanesAndTestPlanesAABB)->ArgName("orthographic")->Arg(0)->Arg(1);

} // namespace
} // namespace fig
