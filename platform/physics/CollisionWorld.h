#pragma once
// CollisionWorld: the colliders taking part in queries, kept in a bounding-volume tree (Bullet's
// btDbvt) by their world boxes. Before each query it refits the colliders whose transform's world
// matrix differs from the one they were last fitted to, or whose settings or source changed. It
// never reads or clears Transform::HasChanged, which belongs to user code.
//
// Internal to the physics module; Physics is its public face.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Ray.h"
#include "platform/physics/ShapeRaycast.h"

struct btDbvtNode;

namespace fig {

class Collider;
class SceneObject;

struct RayQuery {
    Ray ray; // unit direction
    float maxDistance = 0.0f;
    uint32_t layerMask = 0;
    bool hitTriggers = true;
};

struct ColliderHit {
    Collider* collider = nullptr;
    ShapeHit shape;
};

class CollisionWorld {
public:
    static CollisionWorld& Instance();

    CollisionWorld();
    ~CollisionWorld();
    CollisionWorld(const CollisionWorld&) = delete;
    CollisionWorld& operator=(const CollisionWorld&) = delete;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // The collider is refitted before the next query.
    void Invalidate(Collider& collider);
    // Refits one collider now if it needs it; false when it has nothing to hit.
    bool Refresh(Collider& collider);

    bool Nearest(const RayQuery& query, ColliderHit& hit);
    // One hit per collider (its nearest), appended nearest first; equal distances by instance id.
    void All(const RayQuery& query, std::vector<ColliderHit>& hits);

private:
    struct Entry {
        Collider* collider;
        const SceneObject* object;     // the collider's; its transform is looked up each time, as a
                                       // RectTransform may replace it
        Matrix4x4 fittedTo;            // world matrix at the last fit
        btDbvtNode* leaf = nullptr;    // null while there is nothing to hit
        bool stale = true;             // settings changed since the last fit
        bool watchesSource = false;
    };

    void RefreshAll();
    bool NeedsFit(const Entry& entry) const;
    void Fit(Entry& entry);
    void PlaceLeaf(Entry& entry, const Bounds& box);
    // Calls visit(collider) for the colliders whose boxes the ray crosses within `reach`, nearer boxes
    // first. The visitor may shorten `reach` to skip what lies beyond.
    template <class Visit> void Traverse(const Ray& ray, float& reach, Visit&& visit);

    struct Tree; // Bullet's tree and a traversal stack

    std::vector<Entry> m_entries;
    std::unique_ptr<Tree> m_tree;
    // The scan for moved colliders is skipped while no transform moved, no collider was added or
    // changed, and no collider follows a source (a mesh) of its own.
    uint64_t m_fittedAtChange = 0;
    bool m_needsScan = true;
    size_t m_sourceWatchers = 0;
};

} // namespace fig
