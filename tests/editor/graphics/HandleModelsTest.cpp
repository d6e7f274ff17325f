// The handle models: their colliders answer like the drawn handles' hit tests for the same pose,
// they colour locked parts grey, they reshape when their sizes change, and they are drawn only
// through the window's renderer cache.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <type_traits>
#include <memory>
#include <string>
#include <vector>

#include "editor/core/IKuvCamera.h"
#include "editor/core/RuntimeCameraWindow.h"
#include "editor/graphics/IRenderersCache.h"
#include "editor/graphics/PositionHandleModel.h"
#include "editor/graphics/RotationHandleModel.h"
#include "editor/graphics/RuntimeHandlesComponent.h"
#include "editor/graphics/ScaleHandleModel.h"
#include "platform/core/Destroy.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "tests/editor/graphics/GraphicsFixture.h"

namespace fig::editor::test {
namespace {

constexpr float kHandleScale = 0.5f;

std::shared_ptr<LockObject> Locks(bool x, bool y, bool z) {
    auto lock = std::make_shared<LockObject>();
    lock->SetPositionX(x);
    lock->SetPositionY(y);
    lock->SetPositionZ(z);
    lock->SetScaleX(x);
    lock->SetScaleY(y);
    lock->SetScaleZ(z);
    return lock;
}

struct Pose {
    const char* name;
    Vector3 position;
    Vector3 euler;
};

// Off centre and turned, so that the rays meet the parts at slants.
const Pose kPoses[] = {
    {"facing the camera", {-1.5f, -1.0f, 0}, {0, 0, 0}},
    {"yawed and pitched", {-1.0f, -1.5f, 2}, {20, 30, 0}},
    {"yawed the other way and rolled", {-2.0f, -1.0f, 1}, {-10, -40, 15}},
};

// Points in the model's frame (handle units at screen scale): `planes` are multiplied by the octant
// signs of the variant the model shows, since the squares open towards the camera.
struct Probe {
    const char* name;
    Vector3 local;
    bool planes;
    bool x, y, z; // locks
    RuntimeHandleAxis expected;
};

class HandleModelTest : public GraphicsTest {
protected:
    // A perspective main camera at (0, 0, -10) looking along +z; the editor root it brings makes the
    // scene window with its graphics layer, which is made the active window.
    void SetUp() override {
        GraphicsTest::SetUp();
        camera = MakeMainCamera("Main Camera");
        camera->SetOrthographic(false);
        camera->SetFieldOfView(60);
        kuv = dynamic_cast<KuvBase*>(IOC::Resolve<IKuv>());
        ASSERT_NE(kuv, nullptr);
        window = dynamic_cast<RuntimeCameraWindow*>(kuv->GetWindow(RuntimeWindowType::Scene));
        ASSERT_NE(window, nullptr);
        kuv->ActivateWindow(window);
        RuntimeHandlesComponent::InitializeIfRequired(appearance);
        appearance->SetHandleScale(kHandleScale);
        Frames(2);
    }

    // A model of the window at a pose, sized on screen the way its handle keeps it.
    template <class Model> Model* MakeModel(const Vector3& position, const Quaternion& rotation) {
        SceneObject* object = SceneObject::Create("Model", false);
        auto* model = object->AddComponent<Model>();
        model->SetWindow(window);
        model->SetAppearance(appearance.Get());
        model->SetModelScale(appearance->HandleScale());
        model->SetSelectionMargin(appearance->SelectionMargin());
        object->GetTransform()->SetPositionAndRotation(position, rotation);
        object->GetTransform()->SetLocalScale(Vector3::One * RuntimeHandlesComponent::GetScreenScale(position, *camera));
        object->SetActive(true);
        Frames(1);
        return model;
    }

    // The ray through the screen image of a point given in the model's frame.
    Ray RayAt(const BaseHandleModel& model, const Vector3& local) const {
        const Vector3 screen = camera->WorldToScreenPoint(model.GetTransform()->TransformPoint(local));
        return camera->ScreenPointToRay(Vector3(screen.x, screen.y, 0));
    }

    static UlmDrawingSettings Settings(const BaseHandleModel& model, const std::shared_ptr<LockObject>& lock) {
        UlmDrawingSettings settings;
        settings.Position = model.GetTransform()->Position();
        settings.Rotation = model.GetTransform()->Rotation();
        if (lock) settings.LockObject = *lock;
        return settings;
    }

    static std::vector<Renderer*> CachedRenderers(IKuvCamera& target) {
        std::vector<Renderer*> out;
        for (const Ref<Renderer>& renderer : target.RenderersCache()->Renderers())
            if (renderer) out.push_back(renderer.Get());
        return out;
    }

    // For every pose and probe: the model's hit and the drawn handle's hit (`drawn` with the
    // appearance, camera, ray and the pose's settings) are the same part, and the expected one.
    template <class Model, class Probes, class Drawn> void ExpectAgreement(const Probes& probes, Drawn drawn);

    Camera* camera = nullptr;
    KuvBase* kuv = nullptr;
    RuntimeCameraWindow* window = nullptr;
    Ref<RuntimeHandlesComponent> appearance;
};

template <class Model, class Probes, class Drawn>
void HandleModelTest::ExpectAgreement(const Probes& probes, Drawn drawn) {
    for (const Pose& pose : kPoses) {
        auto* model = MakeModel<Model>(pose.position, Quaternion::Euler(pose.euler));
        for (const Probe& probe : probes) {
            SCOPED_TRACE(std::string(pose.name) + ", " + probe.name);
            const std::shared_ptr<LockObject> lock = Locks(probe.x, probe.y, probe.z);
            model->SetLock(lock);
            Vector3 local = probe.local;
            if constexpr (std::is_same_v<Model, PositionHandleModel>)
                if (probe.planes) local = Vector3::Scale(local, PositionHandleModel::VariantSigns(model->Variant()));
            const Ray ray = RayAt(*model, local);
            float modelDistance = 0, drawnDistance = 0;
            const RuntimeHandleAxis fromModel = model->HitTest(ray, modelDistance);
            EXPECT_EQ(fromModel, drawn(*appearance, *camera, ray, Settings(*model, lock), drawnDistance));
            EXPECT_EQ(fromModel, probe.expected);
        }
        Destroy(model->GetSceneObject());
    }
}

TEST_F(HandleModelTest, PositionModelHitsAgreeWithTheDrawnHandle) {
    const float m = kHandleScale;
    const Probe probes[] = {
        {"X shaft", {0.6f * m, 0, 0}, false, false, false, false, RuntimeHandleAxis::X},
        {"Y shaft", {0, 0.6f * m, 0}, false, false, false, false, RuntimeHandleAxis::Y},
        {"XY square", {0.08f * m, 0.08f * m, 0}, true, false, false, false, RuntimeHandleAxis::XY},
        {"between the X and Y shafts, past the square", {0.5f * m, 0.4f * m, 0}, false, false, false, false,
         RuntimeHandleAxis::None},
        {"X shaft with X locked", {0.6f * m, 0, 0}, false, true, false, false, RuntimeHandleAxis::None},
        {"near the Y shaft on the XY square with X locked", {0.02f * m, 0.3f * m, 0}, true, true, false, false,
         RuntimeHandleAxis::Y},
        {"far outside", {3 * m, 3 * m, 0}, false, false, false, false, RuntimeHandleAxis::None},
    };
    ExpectAgreement<PositionHandleModel>(probes, std::mem_fn(&RuntimeHandlesComponent::HitTestPositionHandle));
}

TEST_F(HandleModelTest, ScaleModelHitsAgreeWithTheDrawnHandle) {
    const float m = kHandleScale;
    const Probe probes[] = {
        {"centre", {0, 0, 0}, false, false, false, false, RuntimeHandleAxis::Free},
        {"X shaft", {0.6f * m, 0, 0}, false, false, false, false, RuntimeHandleAxis::X},
        {"Y shaft", {0, 0.7f * m, 0}, false, false, false, false, RuntimeHandleAxis::Y},
        {"between the shafts", {0.5f * m, 0.5f * m, 0}, false, false, false, false, RuntimeHandleAxis::None},
    };
    ExpectAgreement<ScaleHandleModel>(probes, std::mem_fn(&RuntimeHandlesComponent::HitTestScaleHandle));
}

TEST_F(HandleModelTest, RotationModelHitsAgreeWithTheDrawnHandle) {
    // The rings are unit circles at screen scale: a point on the Z ring, a point of the free disc
    // away from the rings' images, and the screen ring beyond them on a diagonal, where the X and
    // Y rings, seen nearly edge-on, do not reach.
    const float m = kHandleScale;
    const Probe probes[] = {
        {"Z ring", {0.7071f * m, -0.7071f * m, 0}, false, false, false, false, RuntimeHandleAxis::Z},
        {"free disc", {0.3f * m, 0.45f * m, 0}, false, false, false, false, RuntimeHandleAxis::Free},
        {"screen ring", {0.82f * m, 0.82f * m, 0}, false, false, false, false, RuntimeHandleAxis::Screen},
    };
    auto* model = MakeModel<RotationHandleModel>({-0.5f, 0, 0}, Quaternion::Identity);
    for (const Probe& probe : probes) {
        SCOPED_TRACE(probe.name);
        // The screen ring and the disc face the camera: place their probes in the camera's plane.
        const Vector3 world = model->GetTransform()->Position() +
                              model->GetTransform()->LossyScale().x * probe.local;
        const Vector3 screen = camera->WorldToScreenPoint(world);
        const Ray ray = camera->ScreenPointToRay(Vector3(screen.x, screen.y, 0));
        float modelDistance = 0, drawnDistance = 0;
        const RuntimeHandleAxis fromModel = model->HitTest(ray, modelDistance);
        const RuntimeHandleAxis drawn =
            appearance->HitTestRotationHandle(*camera, ray, Settings(*model, nullptr), drawnDistance);
        EXPECT_EQ(fromModel, drawn);
        EXPECT_EQ(fromModel, probe.expected);
    }
}

TEST_F(HandleModelTest, LockedAxesAreGreyAndStayGreyWhenSelected) {
    const UlmColors colors;
    const Color disabled = Color(colors.DisabledColor), x = Color(colors.XColor);
    const Color selection = Color(colors.SelectionColor);

    auto* position = MakeModel<PositionHandleModel>({-1, -1, 0}, Quaternion::Identity);
    position->SetLock(Locks(false, true, false));
    position->Select(RuntimeHandleAxis::Y);
    EXPECT_EQ(position->GetMaterial(PositionHandleModel::m_yMatIndex).GetColor(), disabled);
    EXPECT_EQ(position->GetMaterial(PositionHandleModel::m_yArrowMatIndex).GetColor(), disabled);
    EXPECT_EQ(position->GetMaterial(PositionHandleModel::m_xMatIndex).GetColor(), x);
    // The squares spanning Y (XY, named after its normal Z, and YZ) are grey; XZ keeps its colour.
    EXPECT_EQ(position->GetMaterial(PositionHandleModel::m_zQMatIndex).GetColor(), disabled);
    EXPECT_EQ(position->GetMaterial(PositionHandleModel::m_xQMatIndex).GetColor(), disabled);
    EXPECT_EQ(position->GetMaterial(PositionHandleModel::m_yQMatIndex).GetColor(), Color(colors.YColor));
    EXPECT_FALSE(position->AxisCollider(RuntimeHandleAxis::Y)->Enabled());
    EXPECT_FALSE(position->AxisCollider(RuntimeHandleAxis::XY)->Enabled());
    EXPECT_TRUE(position->AxisCollider(RuntimeHandleAxis::XZ)->Enabled());
    position->Select(RuntimeHandleAxis::XZ);
    EXPECT_EQ(position->GetMaterial(PositionHandleModel::m_xMatIndex).GetColor(), selection);
    EXPECT_EQ(position->GetMaterial(PositionHandleModel::m_zArrowMatIndex).GetColor(), selection);
    EXPECT_EQ(position->GetMaterial(PositionHandleModel::m_yMatIndex).GetColor(), disabled);
    // A locked axis pins the squares to the first octant.
    EXPECT_EQ(position->Variant(), 0);

    auto* scale = MakeModel<ScaleHandleModel>({1, 1, 0}, Quaternion::Identity);
    scale->SetLock(Locks(true, true, true));
    scale->Select(RuntimeHandleAxis::Free);
    for (int slot = 0; slot < ScaleHandleModel::kMaterialCount; ++slot)
        EXPECT_EQ(scale->GetMaterial(slot).GetColor(), disabled) << "slot " << slot;
    float distance = 0;
    EXPECT_EQ(scale->HitTest(RayAt(*scale, Vector3::Zero), distance), RuntimeHandleAxis::None);
    scale->SetLock(Locks(false, false, true));
    EXPECT_EQ(scale->GetMaterial(ScaleHandleModel::m_xyzMatIndex).GetColor(), selection);
    EXPECT_EQ(scale->GetMaterial(ScaleHandleModel::m_zMatIndex).GetColor(), disabled);
    EXPECT_EQ(scale->GetMaterial(ScaleHandleModel::m_zArrowMatIndex).GetColor(), disabled);
}

TEST_F(HandleModelTest, SizeChangesReshapeOnTheNextFrameAndRebuildsDoNotDrift) {
    const float m = kHandleScale;
    auto* position = MakeModel<PositionHandleModel>({-1, -1, 0}, Quaternion::Identity);
    BoxCollider* xBox = position->AxisCollider(RuntimeHandleAxis::X);
    const auto tipOf = [](const BoxCollider& box) { return box.Center().x + box.Size().x / 2; };
    EXPECT_FLOAT_EQ(tipOf(*xBox), m * 1);
    position->SetLength(2);
    EXPECT_FLOAT_EQ(tipOf(*xBox), m * 1) << "picked up by the per-frame check";
    Frames(1);
    EXPECT_FLOAT_EQ(tipOf(*xBox), m * 2);
    appearance->SetPositionHandleArrowOnly(true);
    Frames(1);
    EXPECT_EQ(position->AxisCollider(RuntimeHandleAxis::XY)->Size(), Vector3(0, 0, 2 * position->Radius() * m));
    EXPECT_EQ(position->SnappingCollider()->Radius(), 0.0f);
    appearance->SetPositionHandleArrowOnly(false);

    auto* scale = MakeModel<ScaleHandleModel>({1, 1, 0}, Quaternion::Identity);
    scale->SetScale(Vector3(2, 1, 1));
    EXPECT_FLOAT_EQ(scale->EndCubePosition(0).x, 2 * m);
    EXPECT_FLOAT_EQ(scale->EndCubePosition(1).y, m);
    EXPECT_FLOAT_EQ(scale->EndCubePosition(2).z, m);

    auto* rotation = MakeModel<RotationHandleModel>({0, 0, 0}, Quaternion::Identity);
    const std::vector<Vector3> original = rotation->RingsMesh().Vertices();
    const auto ringRadius = [&] {
        const Vector3 v = rotation->RingsMesh().Vertices()[0];
        return std::sqrt(v.SqrMagnitude()) * m * rotation->MajorRadius();
    };
    rotation->SetMajorRadius(2);
    rotation->SetMinorRadius(0.05f);
    Frames(1);
    EXPECT_NEAR(ringRadius(), 2 * m, 0.05f * m * 1.01f);
    rotation->SetMajorRadius(RotationHandleModel::DefaultMajorRadius);
    rotation->SetMinorRadius(RotationHandleModel::DefaultMinorRadius);
    Frames(1);
    EXPECT_EQ(rotation->RingsMesh().Vertices(), original);
}

TEST_F(HandleModelTest, ModelIsDrawnOnlyThroughTheWindowsRendererCache) {
    IKuvCamera* target = window->GetGraphicsCamera();
    ASSERT_NE(target, nullptr);
    ASSERT_NE(target->RenderersCache(), nullptr);
    auto* model = MakeModel<PositionHandleModel>({0, 0, 0}, Quaternion::Identity);
    const std::vector<Renderer*> renderers = model->GetRenderers();
    ASSERT_FALSE(renderers.empty());
    const std::vector<Renderer*> cached = CachedRenderers(*target);
    for (Renderer* renderer : renderers) {
        SCOPED_TRACE(renderer->Name());
        EXPECT_FALSE(renderer->Enabled()) << "the scene's cameras draw enabled renderers";
        const bool inCache = std::find(cached.begin(), cached.end(), renderer) != cached.end();
        EXPECT_EQ(inCache, !renderer->ForceRenderingOff());
        EXPECT_EQ(renderer->GetSceneObject()->Layer(),
                  kuv->GetCameraLayerSettings().RuntimeGraphicsLayer + window->Index());
    }
    EXPECT_EQ(std::count(cached.begin(), cached.end(), nullptr), 0);

    // The X shaft shows through the overlay; with the model disabled nothing of it is drawn at all.
    const Vector3 shaft = camera->WorldToScreenPoint(model->GetTransform()->TransformPoint({0.5f * kHandleScale, 0, 0}));
    Frames(1);
    EXPECT_TRUE(Near(ScreenPixel(int(shaft.x), int(shaft.y)), Color32(187, 70, 45, 255), 12));
    model->SetEnabled(false);
    EXPECT_TRUE(CachedRenderers(*target).empty());
    Frames(1);
    EXPECT_TRUE(Near(ScreenPixel(int(shaft.x), int(shaft.y)), Color32(0, 0, 0, 255)));
    for (Renderer* renderer : renderers) EXPECT_FALSE(renderer->Enabled());
}

} // namespace
} // namespace fig::editor::test
