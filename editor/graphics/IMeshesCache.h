#pragma once
// IMeshesCache: meshes that a KuvCamera draws, each at the poses of the transforms added for it or
// at the matrices of a batch given whole. Refresh rebuilds the draw list and raises Refreshing,
// which makes the KuvCameras bound to the cache record again.
#include <memory>
#include <vector>

#include "editor/graphics/CacheRefreshMode.h"
#include "editor/graphics/RenderMeshesBatch.h"
#include "platform/core/Event.h"

namespace fig {
class Transform;
}

namespace fig::editor {

class IMeshesCache {
public:
    virtual ~IMeshesCache() = default;

    virtual fig::Event<>& Refreshing() = 0;
    virtual CacheRefreshMode RefreshMode() const = 0;
    virtual void SetRefreshMode(CacheRefreshMode mode) = 0;
    // The draw list is empty.
    virtual bool IsEmpty() const = 0;
    virtual const std::vector<std::shared_ptr<RenderMeshesBatch>>& Batches() const = 0;
    // A batch drawn at the given matrices; std::invalid_argument when the mesh already has one.
    virtual void AddBatch(fig::Mesh* mesh, fig::Material* material, std::vector<Matrix4x4> matrices) = 0;
    virtual void RemoveBatch(fig::Mesh* mesh) = 0;
    virtual void Add(fig::Mesh* mesh, Transform* transform) = 0;
    virtual void SetMaterial(fig::Mesh* mesh, fig::Material* material) = 0;
    virtual void Remove(fig::Mesh* mesh, Transform* transform) = 0;
    // Rebuilds the draw list (unless batchesOnly) in batches of at most maxBatchSize transforms,
    // recomputes every batch's matrices and raises Refreshing.
    virtual void Refresh(bool batchesOnly = false, int maxBatchSize = 128) = 0;
    // Forgets the meshes' entries and the draw list (batches given whole stay for the next Refresh).
    virtual void Clear() = 0;
    virtual void Destroy() = 0;
};

} // namespace fig::editor
