/*
 * Prepares the graphics tests on top of the render fixture and offers helpers for frames, cameras,
 * meshes and an editor root. SetUp clears old registrations before it initialises the editor base
 * and installs the rendering hooks.
 */
#include "tests/editor/graphics/GraphicsFixture.h"

#include "platform/core/Engine.h"
#include "platform/render/Graphics.h"
#include "platform/ui/UIRendering.h"

namespace fig::editor::test {

void GraphicsTest::SetUp() {
    RenderTest::SetUp();
    IOC::Clear();
    KuvBase::InitializeOnLoad();
    Graphics::Install();
    UIRendering::Install();
}

void GraphicsTest::TearDown() {
    RenderTest::TearDown();
    IOC::Clear();
}

void GraphicsTest::Frames(int count) {
    for (int i = 0; i < count; ++i) Engine::RunFrame();
}

Camera* GraphicsTest::MakeMainCamera(const char* name) {
    Camera* camera = MakeCamera(name);
    camera->GetSceneObject()->SetTag("MainCamera");
    return camera;
}

Mesh* GraphicsTest::Quad(float size) {
    // The fixture owns the mesh; the returned pointer stays valid when the list grows, because the
    // list moves the owning pointers and not the meshes.
    m_meshes.push_back(MakeQuad(size));
    return m_meshes.back().get();
}

KuvBase* GraphicsTest::MakeEditor() {
    // Created inactive, so the editor wakes when the finished object is activated.
    SceneObject* object = SceneObject::Create("Editor", false);
    auto* kuv = object->AddComponent<KuvBase>();
    object->SetActive(true);
    return kuv;
}

int GraphicsTest::AttachedCommandBuffers() {
    int count = 0;
    for (const Camera* camera : Camera::AllCameras()) count += camera->CommandBufferCount();
    return count;
}

} // namespace fig::editor::test
