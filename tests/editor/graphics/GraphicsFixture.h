#pragma once
// Fixture of the editor graphics tests: the renderer tests' fixture (one offscreen GL context, a
// 64 x 64 screen, a fresh engine, the log captured) with the renderer and the UI drawn by every
// frame, a clean default service container that still creates editor roots on demand, and helpers
// for main cameras, quads, editor roots and counts of attached command buffers.
#include <memory>
#include <vector>

#include "editor/core/IOC.h"
#include "editor/core/KuvBase.h"
#include "tests/platform/render/RenderFixture.h"

namespace fig::editor::test {

using ::fig::test::Near;

class GraphicsTest : public ::fig::test::RenderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static void Frames(int count);
    // MakeCamera's camera, tagged as the main camera.
    static Camera* MakeMainCamera(const char* name);
    // A quad of the size, kept by the fixture.
    Mesh* Quad(float size);
    // An editor root made the way a scene makes it (configured inactive, then activated).
    static KuvBase* MakeEditor();
    // Live command buffers on every enabled camera.
    static int AttachedCommandBuffers();

private:
    std::vector<std::unique_ptr<Mesh>> m_meshes;
};

} // namespace fig::editor::test
