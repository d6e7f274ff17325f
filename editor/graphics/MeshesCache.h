#pragma once
// MeshesCache: the meshes a KuvCamera draws at the poses of transforms. Each mesh keeps a material
// and a list of transforms (a transform may be listed twice); Refresh turns them into batches of at
// most maxBatchSize transforms, in the order meshes were first added, followed by the batches given
// whole through AddBatch. Dead meshes are left out of the draw list and dead transforms are dropped
// from their batch when it refreshes.
//
// Lifecycle: Awake enables the component exactly when the refresh mode is automatic, so only
// OnTransformChange and Always get the per-frame step. In Always mode Update recomputes every
// batch's matrices; in OnTransformChange mode it compares each added transform with the pose it last
// stored (a new one stores NaN, so it counts as changed at the first check) and, at the first
// difference, stores that one pose and recomputes everything: at most one refresh per frame.
#include <memory>
#include <vector>

#include "editor/graphics/IMeshesCache.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace fig::editor {

class MeshesCache : public Behaviour, public IMeshesCache {
    FIG_OBJECT(MeshesCache, Behaviour)
public:
    // A batch whose matrices are its transforms' local-to-world matrices.
    class RenderTransformedMeshesBatch : public RenderMeshesBatch {
    public:
        RenderTransformedMeshesBatch(Ref<fig::Mesh> mesh, Ref<fig::Material> material);

        std::vector<Ref<Transform>> Transforms;

        // Drops dead transforms and fills one matrix per live one.
        void Refresh() override;
    };

    // The last seen pose of one transform.
    struct PRS {
        Vector3 Position;
        Quaternion Rotation;
        Vector3 LocalScale;
    };

    MeshesCache() = default;

    fig::Event<>& Refreshing() override { return m_refreshing; }
    CacheRefreshMode RefreshMode() const override { return m_refreshMode; }
    void SetRefreshMode(CacheRefreshMode mode) override;
    bool IsEmpty() const override { return m_batches.empty(); }
    const std::vector<std::shared_ptr<RenderMeshesBatch>>& Batches() const override { return m_batches; }

    void AddBatch(fig::Mesh* mesh, fig::Material* material, std::vector<Matrix4x4> matrices) override;
    void RemoveBatch(fig::Mesh* mesh) override;
    void Add(fig::Mesh* mesh, Transform* transform) override;
    void SetMaterial(fig::Mesh* mesh, fig::Material* material) override;
    void Remove(fig::Mesh* mesh, Transform* transform) override;
    void Refresh(bool batchesOnly = false, int maxBatchSize = 128) override;
    void Clear() override;
    void Destroy() override;

    void Awake() override;
    void Update() override;

private:
    struct MeshEntry {
        Ref<fig::Mesh> mesh;
        Ref<fig::Material> material;
        std::vector<Ref<Transform>> transforms;
    };
    struct GivenBatch {
        Ref<fig::Mesh> mesh;
        std::shared_ptr<RenderMeshesBatch> batch;
    };

    MeshEntry* FindEntry(const fig::Mesh* mesh);
    void RebuildDrawList(int maxBatchSize);
    // Stores the first changed transform's pose; false when none changed.
    bool StoreFirstChangedPose();

    fig::Event<> m_refreshing;
    CacheRefreshMode m_refreshMode = CacheRefreshMode::Manual;
    std::vector<std::shared_ptr<RenderMeshesBatch>> m_batches;
    std::vector<PRS> m_prs;
    std::vector<Ref<Transform>> m_transforms;
    std::vector<MeshEntry> m_meshToData;
    std::vector<GivenBatch> m_meshToBatch;
};

} // namespace fig::editor
