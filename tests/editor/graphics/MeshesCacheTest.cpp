// The meshes cache: batching of many transforms, batches given whole, dead meshes and transforms,
// and the three refresh modes.
#include <gtest/gtest.h>

#include <stdexcept>

#include "editor/graphics/MeshesCache.h"
#include "platform/core/Destroy.h"
#include "tests/editor/graphics/GraphicsFixture.h"

namespace fig::editor::test {
namespace {

// Feeds meshes and transforms to a cache, refreshes it by hand or by running frames, and reads
// back the batches. Added transforms turn into matrices only when a refresh runs, and batches
// given whole follow them. SetUp subscribes `refreshes` to the cache's event, so tests can tell
// how often it refreshed as well as what it produced. Tests that count from a known state reset
// the counter after the first refreshes.
class MeshesCacheTest : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        cache = SceneObject::Create("Cache")->AddComponent<MeshesCache>();
        cache->Refreshing().Add([this] { ++refreshes; });
    }

    static std::vector<size_t> BatchSizes(const IMeshesCache& meshes) {
        // Sizes keep the order of the batches, so one comparison checks both the split and the
        // order.
        std::vector<size_t> sizes;
        for (const auto& batch : meshes.Batches()) sizes.push_back(batch->Matrices().size());
        return sizes;
    }

    Transform* Placed(const Vector3& position) {
        Transform* transform = SceneObject::Create("Target")->GetTransform();
        transform->SetPosition(position);
        return transform;
    }

    MeshesCache* cache = nullptr;
    int refreshes = 0;
};

TEST_F(MeshesCacheTest, SplitsTransformsIntoBatchesOfAtMostTheBatchSizeThenAppendsGivenBatches) {
    Mesh* mesh = Quad(1);
    Mesh* given = Quad(2);
    Material* material = ColorMaterial(Color::Green);
    std::vector<Transform*> transforms;
    for (int i = 0; i < 300; ++i) {
        // Each transform gets its own x, so a matrix identifies the transform it came from.
        transforms.push_back(Placed({float(i), 0, 0}));
        cache->Add(mesh, transforms.back());
    }
    cache->SetMaterial(mesh, material);
    cache->AddBatch(given, material, {Matrix4x4::Identity});

    cache->Refresh(false, 128);
    // 300 transforms split into 128 + 128 + 44; the final 1 is the given batch with its single
    // matrix.
    EXPECT_EQ(BatchSizes(*cache), (std::vector<size_t>{128, 128, 44, 1}));
    EXPECT_EQ(refreshes, 1);
    const auto& last = cache->Batches()[2];
    EXPECT_EQ(last->Mesh(), mesh);
    EXPECT_EQ(last->Material(), material);
    // Entry 43 of the third batch is transform 128 + 128 + 43 = 299, the last one added.
    EXPECT_EQ(last->Matrices()[43], transforms[299]->LocalToWorldMatrix());
    EXPECT_EQ(cache->Batches()[3]->Mesh(), given);

    // Refused because this mesh already has a given batch, not because the matrices are empty: an
    // empty list is accepted for a new mesh in a later test.
    EXPECT_THROW(cache->AddBatch(given, material, {}), std::invalid_argument);
}

TEST_F(MeshesCacheTest, DeadTransformsAreDroppedAndDeadMeshesLeftOut) {
    Mesh* kept = Quad(1);
    // The test owns this mesh so that it can die while the cache still refers to it, both through
    // Add and through AddBatch.
    auto doomed = std::make_unique<Mesh>("Doomed");
    Transform* first = Placed({1, 0, 0});
    Transform* second = Placed({2, 0, 0});
    cache->Add(kept, first);
    cache->Add(kept, second);
    cache->Add(doomed.get(), first);
    cache->AddBatch(doomed.get(), nullptr, {Matrix4x4::Identity});
    doomed.reset();
    DestroyImmediate(first->GetSceneObject());

    cache->Refresh();
    // Only the kept mesh with its surviving transform remains; neither use of the dead mesh leaves
    // a batch, not even an empty one.
    ASSERT_EQ(BatchSizes(*cache), (std::vector<size_t>{1}));
    EXPECT_EQ(cache->Batches()[0]->Matrices()[0], second->LocalToWorldMatrix());
}

TEST_F(MeshesCacheTest, RemoveForgetsOneOccurrenceAndClearKeepsGivenBatches) {
    Mesh* mesh = Quad(1);
    Mesh* given = Quad(2);
    Transform* target = Placed({});
    cache->Add(mesh, target);
    cache->Add(mesh, target);
    cache->AddBatch(given, nullptr, {});
    cache->Remove(mesh, target);
    cache->Refresh();
    // The pair was added twice and removed once, which leaves 1; the given batch counts as 0
    // because it holds no matrices.
    EXPECT_EQ(BatchSizes(*cache), (std::vector<size_t>{1, 0}));

    cache->Remove(mesh, target);
    cache->Refresh();
    // A mesh whose last transform is removed produces no batch, so the remaining 0 is the given
    // one.
    EXPECT_EQ(BatchSizes(*cache), (std::vector<size_t>{0}));

    cache->Clear();
    // Being empty refers to added transforms only; given batches do not count.
    EXPECT_TRUE(cache->IsEmpty());
    cache->Refresh();
    EXPECT_EQ(cache->Batches().size(), 1u); // the given batch is still there
}

TEST_F(MeshesCacheTest, OnlyAutomaticModesRefreshByThemselves) {
    struct Case {
        const char* name;
        CacheRefreshMode mode;
        int afterThreeStillFrames;
    };
    const Case cases[] = {
        {"Manual never refreshes", CacheRefreshMode::Manual, 0},
        {"OnTransformChange refreshes once for the new transform", CacheRefreshMode::OnTransformChange, 1},
        {"Always refreshes every frame", CacheRefreshMode::Always, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* fresh = SceneObject::Create("Cache")->AddComponent<MeshesCache>();
        int heard = 0;
        fresh->Refreshing().Add([&heard] { ++heard; });
        fresh->SetRefreshMode(c.mode);
        // Manual mode disables the component, the automatic modes enable it.
        EXPECT_EQ(fresh->Enabled(), c.mode != CacheRefreshMode::Manual);
        fresh->Add(Quad(1), Placed({}));
        fresh->Refresh();
        // Drops the explicit refresh from the count. That refresh does not mark the new transform
        // as seen, so OnTransformChange still refreshes once in the frames that follow.
        heard = 0;
        Frames(3);
        EXPECT_EQ(heard, c.afterThreeStillFrames);
        // The subscriber refers to `heard`, which ends with this iteration, so the cache must be
        // gone before then.
        DestroyImmediate(fresh->GetSceneObject());
    }
}

TEST_F(MeshesCacheTest, OnTransformChangeRefreshesAtMostOncePerFrameUntilEveryPoseIsSeen) {
    Mesh* mesh = Quad(1);
    Transform* first = Placed({});
    Transform* second = Placed({});
    cache->Add(mesh, first);
    cache->Add(mesh, second);
    cache->SetRefreshMode(CacheRefreshMode::OnTransformChange);
    cache->Refresh();
    Frames(3); // both new transforms are seen, one per frame
    refreshes = 0;

    first->SetPosition({1, 0, 0});
    second->SetRotation(Quaternion::Euler(0, 90, 0));
    // The frame refreshes for the first changed transform and leaves the second for the next
    // frame, although its matrix is already up to date. Of the two frames after that, one
    // refreshes for the second and the other finds nothing, so the total is 2.
    Frames(1);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(cache->Batches()[0]->Matrices()[1], second->LocalToWorldMatrix()); // every matrix is recomputed
    Frames(2);
    EXPECT_EQ(refreshes, 2);

    // A change of scale alone counts as a change of pose too.
    second->SetLocalScale({2, 2, 2});
    Frames(1);
    EXPECT_EQ(refreshes, 3);
}

} // namespace
} // namespace fig::editor::test
