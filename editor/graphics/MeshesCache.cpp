/*
 * Turns registered mesh and transform pairs into a list of draw batches with current matrices.
 * Add, SetMaterial, Remove and the batch calls edit the source lists; their changes reach the draw
 * list that Batches returns when Refresh runs without batchesOnly. The per-frame Update merely
 * refreshes batches already in that list, so new content needs one full Refresh first. For change
 * detection, m_transforms and m_prs run in parallel, index by index.
 */
#include "editor/graphics/MeshesCache.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/core/Destroy.h"
#include "platform/core/Transform.h"

namespace fig::editor {

FIG_DEFINE_TYPE(MeshesCache, t) {
    t.Field("m_refreshMode", &MeshesCache::m_refreshMode);
}

namespace {
constexpr int kFrameBatchSize = 128;
} // namespace

// ---- Batches of transforms ---------------------------------------------------------------------

MeshesCache::RenderTransformedMeshesBatch::RenderTransformedMeshesBatch(Ref<fig::Mesh> mesh,
                                                                        Ref<fig::Material> material)
    : RenderMeshesBatch(mesh, material, {}) {}

void MeshesCache::RenderTransformedMeshesBatch::Refresh() {
    for (size_t i = Transforms.size(); i-- > 0;)
        if (!Transforms[i]) Transforms.erase(Transforms.begin() + std::ptrdiff_t(i));
    if (m_matrices.size() != Transforms.size()) m_matrices = std::vector<Matrix4x4>(Transforms.size());
    for (size_t i = 0; i < Transforms.size(); ++i) m_matrices[i] = Transforms[i]->LocalToWorldMatrix();
}

// ---- Mode and per-frame step -------------------------------------------------------------------

void MeshesCache::Awake() {
    SetEnabled(m_refreshMode != CacheRefreshMode::Manual);
}

void MeshesCache::SetRefreshMode(CacheRefreshMode mode) {
    m_refreshMode = mode;
    SetEnabled(mode != CacheRefreshMode::Manual);
}

void MeshesCache::Update() {
    if (m_refreshMode == CacheRefreshMode::Always) Refresh(true, kFrameBatchSize);
    else if (m_refreshMode == CacheRefreshMode::OnTransformChange && StoreFirstChangedPose())
        Refresh(true, kFrameBatchSize);
}

// Stops at the first difference and stores just that pose. If three transforms move in one frame,
// the first refresh already updates all batches, but the other two stored poses still differ and
// cause a refresh in each of the next two frames.
bool MeshesCache::StoreFirstChangedPose() {
    for (size_t i = 0; i < m_transforms.size(); ++i) {
        const Transform* transform = m_transforms[i].Get();
        if (!transform) continue;
        PRS& seen = m_prs[i];
        const Vector3 position = transform->Position();
        const Quaternion& rotation = transform->Rotation();
        const Vector3& scale = transform->LocalScale();
        if (seen.Position == position && seen.Rotation == rotation && seen.LocalScale == scale) continue;
        seen = {position, rotation, scale};
        return true;
    }
    return false;
}

// ---- Contents ----------------------------------------------------------------------------------

MeshesCache::MeshEntry* MeshesCache::FindEntry(const fig::Mesh* mesh) {
    for (MeshEntry& entry : m_meshToData)
        if (entry.mesh.Get() == mesh) return &entry;
    return nullptr;
}

void MeshesCache::Add(fig::Mesh* mesh, Transform* transform) {
    if (!mesh || !transform) return;
    MeshEntry* entry = FindEntry(mesh);
    // The material stays empty until SetMaterial, which may also come before the first Add.
    if (!entry) entry = &m_meshToData.emplace_back(MeshEntry{mesh, nullptr, {}});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    m_transforms.emplace_back(transform);
    // NaN compares equal to nothing, so the first check sees a change even for a transform at the
    // origin. The pose is pushed together with the transform to keep both indices equal.
    m_prs.push_back({Vector3(nan, nan, nan), Quaternion::Identity, Vector3::One});
    entry->transforms.emplace_back(transform);
}

void MeshesCache::SetMaterial(fig::Mesh* mesh, fig::Material* material) {
    if (!mesh) return;
    if (MeshEntry* entry = FindEntry(mesh)) entry->material = material;
    else m_meshToData.push_back(MeshEntry{mesh, material, {}});
}

// Takes out one occurrence per call, so a transform added twice for a mesh needs two calls. Losing
// the last transform drops the mesh's entry along with its material, and a later Add starts
// without one.
void MeshesCache::Remove(fig::Mesh* mesh, Transform* transform) {
    const Ref<Transform> link(transform);
    if (MeshEntry* entry = FindEntry(mesh)) {
        auto& list = entry->transforms;
        if (auto it = std::find(list.begin(), list.end(), link); it != list.end()) list.erase(it);
        if (list.empty()) std::erase_if(m_meshToData, [&](const MeshEntry& e) { return &e == entry; });
    }
    if (auto it = std::find(m_transforms.begin(), m_transforms.end(), link); it != m_transforms.end()) {
        // The pose goes first: erasing from m_transforms would invalidate the iterator that gives
        // the index.
        m_prs.erase(m_prs.begin() + (it - m_transforms.begin()));
        m_transforms.erase(it);
    }
}

// The check runs before any change, so a throw leaves the cache as it was. These batches are kept
// apart from the meshes of Add, and one mesh may appear in both.
void MeshesCache::AddBatch(fig::Mesh* mesh, fig::Material* material, std::vector<Matrix4x4> matrices) {
    for (const GivenBatch& given : m_meshToBatch)
        if (given.mesh.Get() == mesh)
            throw std::invalid_argument("MeshesCache.AddBatch: mesh \"" + (mesh ? mesh->Name() : std::string()) +
                                        "\" already has a batch");
    m_meshToBatch.push_back({mesh, std::make_shared<RenderMeshesBatch>(mesh, material, std::move(matrices))});
}

void MeshesCache::RemoveBatch(fig::Mesh* mesh) {
    std::erase_if(m_meshToBatch, [&](const GivenBatch& given) { return given.mesh.Get() == mesh; });
}

// ---- Refresh -----------------------------------------------------------------------------------

void MeshesCache::Refresh(bool batchesOnly, int maxBatchSize) {
    // The batch size matters only for a rebuild. It is raised to at least 1 because
    // RebuildDrawList splits by testing for equality, and a limit of 0 would never match a filled
    // batch.
    if (!batchesOnly) RebuildDrawList(std::max(1, maxBatchSize));
    for (const auto& batch : m_batches) batch->Refresh();
    m_refreshing();
}

void MeshesCache::RebuildDrawList(int maxBatchSize) {
    m_batches.clear();
    for (const MeshEntry& entry : m_meshToData) {
        if (!entry.mesh) continue;
        std::shared_ptr<RenderTransformedMeshesBatch> batch;
        for (const Ref<Transform>& transform : entry.transforms) {
            // With 300 transforms and a limit of 128 the batches hold 128, 128 and 44.
            if (!batch || int(batch->Transforms.size()) == maxBatchSize) {
                batch = std::make_shared<RenderTransformedMeshesBatch>(entry.mesh, entry.material);
                batch->Transforms.reserve(size_t(std::min<size_t>(entry.transforms.size(), size_t(maxBatchSize))));
                m_batches.push_back(batch);
            }
            batch->Transforms.push_back(transform);
        }
        // A mesh with no transforms still gets one empty batch, so IsEmpty returns false for it.
        if (!batch) m_batches.push_back(std::make_shared<RenderTransformedMeshesBatch>(entry.mesh, entry.material));
    }
    for (const GivenBatch& given : m_meshToBatch)
        if (given.mesh) m_batches.push_back(given.batch);
}

void MeshesCache::Clear() {
    m_meshToData.clear();
    m_batches.clear();
}

void MeshesCache::Destroy() {
    fig::Destroy(this);
}

} // namespace fig::editor
