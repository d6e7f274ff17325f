// The renderers cache switches renderers off while it holds them and gives back exactly what it
// saved; renderers forced off stay out; Clear gives back nothing.
#include <gtest/gtest.h>

#include "editor/graphics/RenderersCache.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "tests/editor/graphics/GraphicsFixture.h"

namespace fig::editor::test {
namespace {

class RenderersCacheTest : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        cache = SceneObject::Create("Cache")->AddComponent<RenderersCache>();
    }

    static MeshRenderer* Renderer(bool enabled) {
        auto* renderer = SceneObject::Create("Renderer")->AddComponent<MeshRenderer>();
        renderer->SetEnabled(enabled);
        return renderer;
    }

    RenderersCache* cache = nullptr;
};

TEST_F(RenderersCacheTest, HeldRenderersAreOffUntilRemovedWhichRestoresTheSavedFlag) {
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enabled before" : "disabled before");
        MeshRenderer* renderer = Renderer(enabled);
        cache->Add(renderer, false, false);
        ASSERT_EQ(cache->Renderers().size(), 1u);
        EXPECT_FALSE(renderer->Enabled());
        renderer->SetEnabled(true); // someone else's change is overwritten by the saved flag
        cache->Remove(renderer);
        EXPECT_EQ(renderer->Enabled(), enabled);
        EXPECT_TRUE(cache->IsEmpty());
    }
}

TEST_F(RenderersCacheTest, ForcedRenderersStayOnAndForcedOffOnesAreNotAdded) {
    MeshRenderer* forced = Renderer(true);
    MeshRenderer* off = Renderer(true);
    off->SetForceRenderingOff(true);
    const std::vector<fig::Renderer*> both{forced, off};
    cache->Add(std::span<fig::Renderer* const>(both), false, false);
    EXPECT_EQ(cache->Renderers().size(), 1u); // only the first, switched off
    EXPECT_FALSE(forced->Enabled());
    EXPECT_TRUE(off->Enabled());
    cache->Clear();

    MeshRenderer* drawnAnyway = Renderer(true);
    drawnAnyway->SetForceRenderingOff(true);
    cache->Add(drawnAnyway, true, false);
    EXPECT_EQ(cache->Renderers().size(), 1u);
    EXPECT_TRUE(drawnAnyway->Enabled());
    drawnAnyway->SetEnabled(false);
    cache->Remove(drawnAnyway); // nothing saved, nothing restored
    EXPECT_FALSE(drawnAnyway->Enabled());
}

TEST_F(RenderersCacheTest, ClearRestoresNothing) {
    MeshRenderer* renderer = Renderer(true);
    cache->Add(renderer, false, false);
    cache->Clear();
    cache->Remove(renderer);
    EXPECT_FALSE(renderer->Enabled());
    EXPECT_TRUE(cache->IsEmpty());
}

TEST_F(RenderersCacheTest, SkinnedRenderersGetTheirMatrixFlagBack) {
    auto* skinned = SceneObject::Create("Skinned")->AddComponent<SkinnedMeshRenderer>();
    cache->Add(skinned, false, true);
    EXPECT_TRUE(skinned->ForceMatrixRecalculationPerRender());
    cache->Remove(skinned);
    EXPECT_FALSE(skinned->ForceMatrixRecalculationPerRender());
    EXPECT_TRUE(skinned->Enabled());
}

} // namespace
} // namespace fig::editor::test
