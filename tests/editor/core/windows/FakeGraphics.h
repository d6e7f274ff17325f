/*
 * Lets window code run against the graphics interfaces without rendering anything. Apart from what
 * is recorded for a test to compare, queries give fixed answers and actions do nothing. The
 * cameras handed out are members of the fakes, so a fake must outlive the code that uses its
 * camera.
 */
#pragma once
// Stand-ins for the editor graphics service and a window's graphics layer. The service records the
// cameras registered and unregistered (as "Register:<name>" / "Unregister:<name>") and answers
// GetOrCreateCamera with its one camera, remembering the event asked for.
#include <string>
#include <vector>

#include "editor/core/IKuvCamera.h"
#include "editor/core/IKuvGraphics.h"
#include "editor/core/IKuvGraphicsLayer.h"
#include "platform/render/Camera.h"

namespace fig::editor::test {

class FakeKuvCamera : public IKuvCamera {
public:
    // Types are written with fig:: in this class because its methods named Event, Camera and
    // CommandBuffer hide the types of the same name.
    fig::Event<IKuvCamera*>& CommandBufferRefresh() override { return m_refresh; }
    fig::Camera* Camera() const override { return nullptr; }
    fig::CommandBuffer* CommandBuffer() const override { return nullptr; }
    fig::CommandBuffer* CommandBufferOverride() const override { return nullptr; }
    void SetCommandBufferOverride(fig::CommandBuffer*) override {}
    // Fixed: SetEvent does not change it.
    CameraEvent Event() const override { return CameraEvent::BeforeImageEffects; }
    void SetEvent(CameraEvent) override {}
    IRenderersCache* RenderersCache() const override { return nullptr; }
    IMeshesCache* MeshesCache() const override { return nullptr; }
    void RefreshCommandBuffer() override {}
    void Destroy() override {}

private:
    fig::Event<IKuvCamera*> m_refresh;
};

class FakeGraphics : public IKuvGraphics {
public:
    std::vector<std::string> calls;
    FakeKuvCamera camera;
    fig::Camera* askedCamera = nullptr;
    // Starts at AfterEverything, so another value after a call shows that a request arrived.
    CameraEvent askedEvent = CameraEvent::AfterEverything;

    // The camera must not be null, since its name is read.
    void RegisterCamera(Camera* c) override { calls.push_back("Register:" + c->Name()); }
    void UnregisterCamera(Camera* c) override { calls.push_back("Unregister:" + c->Name()); }
    // Keeps only the latest request, and different cameras get the same answer.
    IKuvCamera* GetOrCreateCamera(Camera* c, CameraEvent cameraEvent) override {
        askedCamera = c;
        askedEvent = cameraEvent;
        return &camera;
    }
    IKuvCamera* CreateCamera(Camera*, CameraEvent, bool, bool) override { return nullptr; }
    IMeshesCache* CreateSharedMeshesCache(CameraEvent) override { return nullptr; }
    IRenderersCache* CreateSharedRenderersCache(CameraEvent) override { return nullptr; }
    void DestroySharedMeshesCache(IMeshesCache*) override {}
    void DestroySharedRenderersCache(IRenderersCache*) override {}
};

class FakeGraphicsLayer : public IKuvGraphicsLayer {
public:
    FakeKuvCamera camera;

    // The interface wants a mutable camera from a const method, hence the cast.
    IKuvCamera* Camera() const override { return const_cast<FakeKuvCamera*>(&camera); }
};

} // namespace fig::editor::test
