// KuvCamera: what it records from its caches and in which order, when it records, where its buffer
// is attached, and what it destroys.
#include <gtest/gtest.h>

#include "editor/graphics/KuvCamera.h"
#include "editor/graphics/MeshesCache.h"
#include "editor/graphics/RenderersCache.h"
#include "platform/core/Destroy.h"
#include "platform/render/MeshRenderer.h"
#include "tests/editor/graphics/GraphicsFixture.h"

namespace fig::editor::test {
namespace {

// Tests reach the component through the pointer MakeKuvCamera() returns, and use `camera` to ask
// which buffers are attached to the camera underneath it.
class KuvCameraTest : public GraphicsTest {
protected:
    // A KuvCamera at the event with caches of its own, added to an inactive camera object as the
    // graphics service does.
    KuvCamera* MakeKuvCamera(CameraEvent event = CameraEvent::BeforeImageEffects) {
        // Each call replaces `camera`, so it refers to the latest one made.
        camera = MakeCamera();
        SceneObject* object = camera->GetSceneObject();
        // Inactive while it is being configured, so the event and both caches are in place before
        // the component first becomes active.
        object->SetActive(false);
        auto* kuvCamera = object->AddComponent<KuvCamera>();
        kuvCamera->SetEvent(event);
        kuvCamera->CreateMeshesCache();
        kuvCamera->CreateRenderersCache();
        object->SetActive(true);
        return kuvCamera;
    }

    // Two transforms of a one-sub-mesh quad, and a renderer with two materials.
    void Fill(KuvCamera& kuvCamera) {
        // The content comes to four draws: two transforms of one sub-mesh with a material that is
        // not instanced, plus one draw for each of the renderer's two materials. Filling the
        // caches records nothing by itself; the caller has to refresh one of them.
        Mesh* quad = Quad(1);
        IMeshesCache* meshes = kuvCamera.MeshesCache();
        meshes->Add(quad, SceneObject::Create("A")->GetTransform());
        meshes->Add(quad, SceneObject::Create("B")->GetTransform());
        meshes->SetMaterial(quad, ColorMaterial(Color::Green));
        auto* renderer = MakeRenderer("R", quad, nullptr, {})->GetComponent<MeshRenderer>();
        renderer->SetSharedMaterials({ColorMaterial(Color::Red), ColorMaterial(Color::Blue)});
        kuvCamera.RenderersCache()->Add(renderer, false, false);
    }

    Camera* camera = nullptr;
};

TEST_F(KuvCameraTest, RecordsCachedContentThenWhatTheHookAppendsOnEveryCacheRefresh) {
    struct Case {
        const char* name;
        CameraEvent event;
        size_t depthClears;
    };
    // The depth clear is itself a command in the buffer, so the expected counts start from 0 or 1
    // depending on the event.
    const Case cases[] = {
        {"before image effects: no clear", CameraEvent::BeforeImageEffects, 0},
        {"after image effects: depth cleared first", CameraEvent::AfterImageEffects, 1},
        {"after opaque image effects: depth cleared first", CameraEvent::AfterImageEffectsOpaque, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KuvCamera* kuvCamera = MakeKuvCamera(c.event);
        ASSERT_NE(kuvCamera->CommandBuffer(), nullptr);
        // Activation has already recorded once here: with empty caches, only the depth clear can
        // be in the buffer.
        EXPECT_EQ(kuvCamera->CommandBuffer()->CommandCount(), c.depthClears);
        int appended = 0;
        kuvCamera->CommandBufferRefresh().Add([&](IKuvCamera* refreshed) {
            ++appended;
            // Appends exactly one command, which makes the hook's share visible in the count.
            refreshed->CommandBuffer()->SetViewport(Rect(0, 0, 1, 1));
        });
        Fill(*kuvCamera);

        kuvCamera->MeshesCache()->Refresh();
        // Refreshing the mesh cache alone records the renderers as well. After image effects that
        // makes 1 clear + 2 mesh draws + 2 renderer draws + 1 from the hook = 6; before image
        // effects it makes 5.
        EXPECT_EQ(kuvCamera->CommandBuffer()->CommandCount(), c.depthClears + 2 + 2 + 1);
        kuvCamera->RenderersCache()->Refresh();
        EXPECT_EQ(kuvCamera->CommandBuffer()->CommandCount(), c.depthClears + 2 + 2 + 1); // re-recorded, not added to
        EXPECT_EQ(appended, 2);
        Frames(3);
        EXPECT_EQ(appended, 2); // nothing records per frame
        // The hook refers to this iteration's `appended`, so its camera goes before the variable
        // does, and the next case starts without it.
        DestroyImmediate(camera->GetSceneObject());
    }
}

TEST_F(KuvCameraTest, InstancedMaterialsGetOneDrawPerSubMeshAndBatch) {
    KuvCamera* kuvCamera = MakeKuvCamera();
    Mesh* mesh = Quad(1);
    mesh->SetSubMeshCount(2);
    const int indices[] = {0, 1, 2};
    // Gives the second sub-mesh a triangle of its own, so both sub-meshes have something to draw.
    mesh->SetTriangles(indices, 1);
    Material* instanced = ColorMaterial(Color::Green);
    instanced->SetEnableInstancing(true);
    // With at most 128 per batch, 130 transforms split into 128 and 2, which also covers a partly
    // filled last batch. Drawn one by one they would take 130 * 2 = 260 commands.
    for (int i = 0; i < 130; ++i) kuvCamera->MeshesCache()->Add(mesh, SceneObject::Create("T")->GetTransform());
    kuvCamera->MeshesCache()->SetMaterial(mesh, instanced);
    kuvCamera->MeshesCache()->Refresh(false, 128);
    EXPECT_EQ(kuvCamera->CommandBuffer()->CommandCount(), 2u * 2u); // two batches, two sub-meshes
}

TEST_F(KuvCameraTest, ExactlyOneBufferIsAttachedAndItFollowsEventOverrideAndEnabledFlag) {
    KuvCamera* kuvCamera = MakeKuvCamera(CameraEvent::BeforeImageEffects);
    fig::CommandBuffer* own = kuvCamera->CommandBuffer();
    EXPECT_EQ(camera->GetCommandBuffers(CameraEvent::BeforeImageEffects), std::vector<fig::CommandBuffer*>{own});

    kuvCamera->SetEvent(CameraEvent::AfterImageEffects);
    // The total over the whole camera shows that the buffer left its former event instead of being
    // attached at both.
    EXPECT_EQ(camera->CommandBufferCount(), 1);
    EXPECT_EQ(camera->GetCommandBuffers(CameraEvent::AfterImageEffects).size(), 1u);
    EXPECT_EQ(kuvCamera->CommandBuffer()->CommandCount(), 1u); // re-recorded for the new event

    fig::CommandBuffer callers("Caller's");
    // An override is handed out by CommandBuffer() but not attached to the camera, and the
    // component's own buffer is detached meanwhile. `callers` is local, so the override is cleared
    // before it goes out of scope.
    kuvCamera->SetCommandBufferOverride(&callers);
    EXPECT_EQ(kuvCamera->CommandBuffer(), &callers);
    EXPECT_EQ(camera->CommandBufferCount(), 0);
    // Null brings back the own buffer, at the event set last.
    kuvCamera->SetCommandBufferOverride(nullptr);
    EXPECT_EQ(camera->GetCommandBuffers(CameraEvent::AfterImageEffects).size(), 1u);

    kuvCamera->SetEnabled(false);
    EXPECT_EQ(camera->CommandBufferCount(), 0);
    kuvCamera->SetEnabled(true);
    EXPECT_EQ(camera->CommandBufferCount(), 1);
}

TEST_F(KuvCameraTest, DestroyEndsOwnCachesOnlyAndRaisesTheStaticEvents) {
    std::vector<IKuvCamera*> created, destroyed;
    // Subscribed before the camera is made, because the creation event is raised while
    // MakeKuvCamera() runs.
    const EventToken createdToken = KuvCamera::Created().Add([&](IKuvCamera* c) { created.push_back(c); });
    const EventToken destroyedToken = KuvCamera::Destroyed().Add([&](IKuvCamera* c) { destroyed.push_back(c); });
    KuvCamera* kuvCamera = MakeKuvCamera();
    EXPECT_EQ(created, std::vector<IKuvCamera*>{kuvCamera});
    // Refs test false once their object is destroyed, so the checks below need not touch a raw
    // pointer to a dead cache.
    const Ref<MeshesCache> ownMeshes(dynamic_cast<MeshesCache*>(kuvCamera->MeshesCache()));
    auto* outside = SceneObject::Create("Outside")->AddComponent<RenderersCache>();
    const Ref<RenderersCache> ownRenderers(dynamic_cast<RenderersCache*>(kuvCamera->RenderersCache()));
    // Replacing a cache the component created ends that cache; the check follows after a frame has
    // run.
    kuvCamera->SetRenderersCache(outside);
    Frames(1);
    EXPECT_FALSE(ownRenderers);

    kuvCamera->Destroy();
    Frames(1);
    EXPECT_FALSE(ownMeshes);
    // The outside cache was in use when the component was destroyed, yet it survives, unlike the
    // mesh cache the component had made itself.
    EXPECT_TRUE(Ref<RenderersCache>(outside));
    EXPECT_EQ(camera->CommandBufferCount(), 0);
    EXPECT_EQ(destroyed, created);
    outside->Refreshed()(); // no longer heard by the dead camera
    // The events are static and outlive this test, while the listeners write to its local vectors,
    // so both must be removed before returning.
    KuvCamera::Created().Remove(createdToken);
    KuvCamera::Destroyed().Remove(destroyedToken);
}

} // namespace
} // namespace fig::editor::test
