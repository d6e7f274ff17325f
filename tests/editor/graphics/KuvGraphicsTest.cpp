// The graphics service: cameras per registered camera and event, shared caches that follow
// registrations both ways, and what it leaves behind when it dies.
#include <gtest/gtest.h>

#include "editor/graphics/KuvGraphics.h"
#include "platform/core/Destroy.h"
#include "tests/editor/graphics/GraphicsFixture.h"

namespace fig::editor::test {
namespace {

// Drives the graphics service through registration, creation and teardown, and judges it by what
// is left on the camera's own object. SetUp gives each test a new service in `graphics`; tests
// then register cameras, ask for drawing cameras by event or create shared caches, and count
// components and command buffers. Counts taken after an unregister or a destroy follow one
// Frames(1), so they do not depend on components vanishing at once.
class KuvGraphicsTest : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        graphics = SceneObject::Create("Graphics")->AddComponent<KuvGraphics>();
    }

    static size_t KuvCamerasOn(const Camera* camera) {
        // Counts what sits on the camera's object whoever made it, so cameras made by the service
        // and by callers are both included.
        return camera->GetSceneObject()->GetComponents<KuvCamera>().size();
    }

    KuvGraphics* graphics = nullptr;
};

TEST_F(KuvGraphicsTest, GivesOneCameraPerRegisteredCameraAndEvent) {
    EXPECT_EQ(IOC::Resolve<IKuvGraphics>(), graphics);
    Camera* camera = MakeCamera();
    // An unregistered camera yields null instead of being registered on demand; the last check
    // expects the same after unregistering.
    EXPECT_EQ(graphics->GetOrCreateCamera(camera, CameraEvent::AfterImageEffectsOpaque), nullptr);

    graphics->RegisterCamera(camera);
    IKuvCamera* first = graphics->GetOrCreateCamera(camera, CameraEvent::AfterImageEffectsOpaque);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(graphics->GetOrCreateCamera(camera, CameraEvent::AfterImageEffectsOpaque), first);
    EXPECT_EQ(first->Event(), CameraEvent::AfterImageEffectsOpaque);
    EXPECT_NE(first->MeshesCache(), nullptr);
    EXPECT_NE(first->RenderersCache(), nullptr);
    IKuvCamera* other = graphics->GetOrCreateCamera(camera, CameraEvent::AfterForwardAlpha);
    EXPECT_NE(other, first);
    EXPECT_TRUE(camera->GetSceneObject()->ActiveSelf());

    graphics->UnregisterCamera(camera);
    Frames(1);
    // Two events were asked for, so two components and their command buffers have to go.
    EXPECT_EQ(KuvCamerasOn(camera), 0u);
    EXPECT_EQ(camera->CommandBufferCount(), 0);
    EXPECT_EQ(graphics->GetOrCreateCamera(camera, CameraEvent::AfterImageEffectsOpaque), nullptr);
}

TEST_F(KuvGraphicsTest, SharedCachesReachCamerasRegisteredBeforeAndAfterAndLeaveWithThem) {
    Camera* early = MakeCamera("Early");
    graphics->RegisterCamera(early);
    // The caches are created between the two registrations: `early` must receive them on creation,
    // `late` on registration.
    IMeshesCache* meshes = graphics->CreateSharedMeshesCache(CameraEvent::BeforeImageEffects);
    IRenderersCache* renderers = graphics->CreateSharedRenderersCache(CameraEvent::AfterForwardAlpha);
    Camera* late = MakeCamera("Late");
    graphics->RegisterCamera(late);
    for (const Camera* camera : {early, late}) {
        SCOPED_TRACE(camera->Name());
        // One camera per shared cache, in order of cache creation: index 0 draws the meshes, index
        // 1 the renderers.
        ASSERT_EQ(KuvCamerasOn(camera), 2u);
        const auto cameras = camera->GetSceneObject()->GetComponents<KuvCamera>();
        EXPECT_EQ(cameras[0]->MeshesCache(), meshes);
        EXPECT_EQ(cameras[0]->Event(), CameraEvent::BeforeImageEffects);
        EXPECT_EQ(cameras[1]->RenderersCache(), renderers);
        EXPECT_EQ(camera->GetCommandBuffers(CameraEvent::AfterForwardAlpha).size(), 1u);
    }
    // With manual refresh, whoever adds to the shared cache must also call Refresh.
    EXPECT_EQ(meshes->RefreshMode(), CacheRefreshMode::Manual);

    graphics->UnregisterCamera(early);
    Frames(1);
    EXPECT_EQ(KuvCamerasOn(early), 0u);
    EXPECT_EQ(KuvCamerasOn(late), 2u);

    // A cache the service did not create must be ignored, so `late` goes from two cameras to one,
    // not to none.
    graphics->DestroySharedMeshesCache(SceneObject::Create("Unknown")->AddComponent<MeshesCache>());
    graphics->DestroySharedMeshesCache(meshes);
    Frames(1);
    EXPECT_EQ(KuvCamerasOn(late), 1u);
    EXPECT_EQ(graphics->GetSceneObject()->GetComponents<MeshesCache>().size(), 0u);
}

TEST_F(KuvGraphicsTest, CallersOwnTheCamerasTheyCreate) {
    Camera* camera = MakeCamera();
    // The two flags ask for a meshes cache and a renderers cache, in that order.
    IKuvCamera* made = graphics->CreateCamera(camera, CameraEvent::AfterForwardAlpha, false, true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->MeshesCache(), nullptr);
    EXPECT_NE(made->RenderersCache(), nullptr);
    EXPECT_EQ(camera->GetCommandBuffers(CameraEvent::AfterForwardAlpha).size(), 1u);
    graphics->RegisterCamera(camera);
    // Unregistering takes away only what the service made for the camera; the caller's own camera
    // survives the round trip.
    graphics->UnregisterCamera(camera);
    Frames(1);
    EXPECT_EQ(KuvCamerasOn(camera), 1u);
}

TEST_F(KuvGraphicsTest, DyingServiceTakesItsCamerasAndCachesWithIt) {
    Camera* camera = MakeCamera();
    graphics->RegisterCamera(camera);
    graphics->CreateSharedMeshesCache(CameraEvent::BeforeImageEffects);
    graphics->GetOrCreateCamera(camera, CameraEvent::AfterImageEffectsOpaque);
    // One buffer comes from the shared cache's event and one from the event asked for directly.
    EXPECT_EQ(camera->CommandBufferCount(), 2);

    DestroyImmediate(graphics->GetSceneObject());
    Frames(1);
    EXPECT_EQ(KuvCamerasOn(camera), 0u);
    EXPECT_EQ(camera->GetSceneObject()->ComponentCount(), 2u); // transform and camera
    EXPECT_EQ(camera->CommandBufferCount(), 0);
    EXPECT_EQ(IOC::Resolve<IKuvGraphics>(), nullptr);
}

} // namespace
} // namespace fig::editor::test
