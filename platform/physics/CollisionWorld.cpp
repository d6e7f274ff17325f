#include "platform/physics/CollisionWorld.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace fig {

namespace {

// A node waiting to be visited, with the distance at which the ray enters its box.
struct PendingNode {
    const btDbvtNode* node;
    float enter;
};

} // namespace

struct CollisionWorld::Tree {
    btDbvt tree;
    std::vector<PendingNode> stack;
};

namespace {

// How much larger than its collider's box a leaf is made, in parts of the box's largest half size.
constexpr float LeafMargin = 0.2f;

btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }

bool Finite(const Matrix4x4& m) {
    for (int i = 0; i < 16; ++i)
        if (!std::isfinite(m[i])) return false;
    return true;
}

bool Finite(const Bounds& b) {
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(b.center[i]) || !std::isfinite(b.extents[i])) return false;
    return true;
}

// Bitwise, so that a matrix holding NaN still equals itself.
bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b) { return std::memcmp(a.Data(), b.Data(), sizeof a.m) == 0; }

// Slab test with the direction's inverse worked out once per ray. A zero direction component gives
// an infinite inverse: that axis then either rules the box out or leaves the ray unconstrained.
class RayBoxTest {
public:
    explicit RayBoxTest(const Ray& ray) : m_origin(ray.origin) {
        for (int i = 0; i < 3; ++i) m_inverse[i] = 1.0f / ray.direction[i];
    }

    // Whether the ray enters the box within reach; `enter` is 0 when it starts inside.
    bool Enters(const btDbvtVolume& box, float reach, float& enter) const {
        float from = 0.0f, to = reach;
        for (int i = 0; i < 3; ++i) {
            float a = (box.Mins()[i] - m_origin[i]) * m_inverse[i], b = (box.Maxs()[i] - m_origin[i]) * m_inverse[i];
            if (a > b) std::swap(a, b);
            if (a > from) from = a; // NaN (origin in a face plane, ray along it) constrains nothing
            if (b < to) to = b;
        }
        enter = from;
        return from <= to;
    }

private:
    Vector3 m_origin;
    Vector3 m_inverse;
};

bool Accepts(const RayQuery& query, const Collider& collider) {
    return LayerMask{query.layerMask}.Contains(collider.GetSceneObject()->Layer()) &&
           (query.hitTriggers || !collider.IsTrigger());
}

// Deterministic order for hits at the same distance.
bool Nearer(const ColliderHit& a, const ColliderHit& b) {
    if (a.shape.distance != b.shape.distance) return a.shape.distance < b.shape.distance;
    return a.collider->InstanceId() < b.collider->InstanceId();
}

} // namespace

// Never freed: colliders may still be alive when statics are destroyed (as the default scene is).
CollisionWorld& CollisionWorld::Instance() {
    static CollisionWorld* world = new CollisionWorld();
    return *world;
}

CollisionWorld::CollisionWorld() : m_tree(std::make_unique<Tree>()) {}
CollisionWorld::~CollisionWorld() = default;

// ---------------------------------------------------------------------------------------------------
// Membership

void CollisionWorld::Add(Collider& collider) {
    if (collider.m_worldSlot >= 0) return;
    collider.m_worldSlot = int(m_entries.size());
    m_entries.push_back({&collider, collider.GetSceneObject(), {}, nullptr, true, collider.WatchesSource()});
    if (collider.WatchesSource()) ++m_sourceWatchers;
    m_needsScan = true;
}

void CollisionWorld::Remove(Collider& collider) {
    const int slot = collider.m_worldSlot;
    if (slot < 0) return;
    if (m_entries[size_t(slot)].leaf) m_tree->tree.remove(m_entries[size_t(slot)].leaf);
    if (m_entries[size_t(slot)].watchesSource) --m_sourceWatchers;
    if (size_t(slot) + 1 != m_entries.size()) {
        m_entries[size_t(slot)] = m_entries.back();
        m_entries[size_t(slot)].collider->m_worldSlot = slot;
    }
    m_entries.pop_back();
    collider.m_worldSlot = -1;
}

void CollisionWorld::Invalidate(Collider& collider) {
    if (collider.m_worldSlot < 0) return;
    m_entries[size_t(collider.m_worldSlot)].stale = true;
    m_needsScan = true;
}

// ---------------------------------------------------------------------------------------------------
// Keeping shapes in step with their transforms

inline bool CollisionWorld::NeedsFit(const Entry& entry) const {
    if (entry.stale || (entry.watchesSource && entry.collider->SourceChanged())) return true;
    return !SameMatrix(entry.object->GetTransform()->LocalToWorldMatrix(), entry.fittedTo);
}

void CollisionWorld::Fit(Entry& entry) {
    const Transform& transform = *entry.object->GetTransform();
    entry.fittedTo = transform.LocalToWorldMatrix();
    entry.stale = false;
    bool hittable = Finite(entry.fittedTo) && entry.collider->Fit(transform);
    const Bounds box = hittable ? entry.collider->FittedBounds() : Bounds();
    hittable = hittable && Finite(box);
    if (!hittable) {
        if (entry.leaf) m_tree->tree.remove(entry.leaf);
        entry.leaf = nullptr;
        return;
    }
    PlaceLeaf(entry, box);
}

// Leaves are kept a little larger than their colliders, so that small moves leave the tree as it is.
// A leaf is rebuilt when its collider pokes out of it, or when it has grown twice as loose as a new
// one would be.
void CollisionWorld::PlaceLeaf(Entry& entry, const Bounds& box) {
    const float largest = Mathf::Max(box.extents.x, Mathf::Max(box.extents.y, box.extents.z));
    const Vector3 margin = Vector3::One * (LeafMargin * largest + 1e-4f);
    const auto grown = [&](float times) {
        return btDbvtVolume::FromMM(ToBullet(box.Min() - margin * times), ToBullet(box.Max() + margin * times));
    };
    btDbvtVolume leaf = grown(1);
    if (!entry.leaf) entry.leaf = m_tree->tree.insert(leaf, entry.collider);
    else if (!entry.leaf->volume.Contain(grown(0)) || !grown(2).Contain(entry.leaf->volume))
        m_tree->tree.update(entry.leaf, leaf);
}

bool CollisionWorld::Refresh(Collider& collider) {
    if (collider.m_worldSlot < 0) return false;
    Entry& entry = m_entries[size_t(collider.m_worldSlot)];
    if (NeedsFit(entry)) Fit(entry);
    return entry.leaf != nullptr;
}

void CollisionWorld::RefreshAll() {
    const uint64_t changes = Transform::ChangeCount();
    if (!m_needsScan && m_sourceWatchers == 0 && changes == m_fittedAtChange) return;
    m_needsScan = false;
    m_fittedAtChange = changes;
    bool moved = false;
    for (Entry& entry : m_entries) {
        if (!NeedsFit(entry)) continue;
        Fit(entry);
        moved = true;
    }
    if (moved) m_tree->tree.optimizeIncremental(1);
}

// ---------------------------------------------------------------------------------------------------
// Queries

template <class Visit> void CollisionWorld::Traverse(const Ray& ray, float& reach, Visit&& visit) {
    const btDbvtNode* root = m_tree->tree.m_root;
    const RayBoxTest test(ray);
    float enter = 0.0f;
    if (!root || !test.Enters(root->volume, reach, enter)) return;
    std::vector<PendingNode>& stack = m_tree->stack;
    stack.assign(1, {root, enter});
    while (!stack.empty()) {
        const PendingNode pending = stack.back();
        stack.pop_back();
        if (pending.enter > reach) continue;
        if (pending.node->isleaf()) {
            visit(*static_cast<Collider*>(pending.node->data));
            continue;
        }
        PendingNode children[2];
        int count = 0;
        for (const btDbvtNode* child : pending.node->childs)
            if (test.Enters(child->volume, reach, enter)) children[count++] = {child, enter};
        if (count == 2 && children[0].enter < children[1].enter) std::swap(children[0], children[1]);
        for (int i = 0; i < count; ++i) stack.push_back(children[i]); // the nearer one is taken first
    }
}

bool CollisionWorld::Nearest(const RayQuery& query, ColliderHit& hit) {
    RefreshAll();
    bool found = false;
    float reach = query.maxDistance;
    Traverse(query.ray, reach, [&](Collider& collider) {
        if (!Accepts(query, collider)) return;
        ColliderHit candidate{&collider, {}};
        if (!collider.RaycastFitted(query.ray, reach, candidate.shape)) return;
        if (found && !Nearer(candidate, hit)) return;
        hit = candidate;
        reach = hit.shape.distance;
        found = true;
    });
    return found;
}

void CollisionWorld::All(const RayQuery& query, std::vector<ColliderHit>& hits) {
    RefreshAll();
    const size_t first = hits.size();
    float reach = query.maxDistance;
    Traverse(query.ray, reach, [&](Collider& collider) {
        if (!Accepts(query, collider)) return;
        ColliderHit candidate{&collider, {}};
        if (collider.RaycastFitted(query.ray, reach, candidate.shape)) hits.push_back(candidate);
    });
    std::sort(hits.begin() + std::ptrdiff_t(first), hits.end(), Nearer);
}

} // namespace fig
