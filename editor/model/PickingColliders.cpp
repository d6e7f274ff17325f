/*
 * Builds colliders for picking from whatever gives an exposed object its bounds: a mesh, a skinned
 * mesh, a sprite or a custom box. AddPickingColliders checks whether a collider is wanted,
 * AddCollider chooses the source, and the result is stored in the object's Colliders list. That
 * list is also the record RemovePickingColliders works from, so only colliders listed there are
 * destroyed.
 */
#include "editor/model/PickingColliders.h"

#include <memory>

#include "editor/model/ExposeToEditor.h"
#include "platform/core/Destroy.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace fig::editor {
namespace {

// A closed box, front sides outwards.
std::shared_ptr<const CollisionMesh> BoxMesh(const Bounds& bounds) {
    auto result = std::make_shared<CollisionMesh>();
    result->name = "Box";
    const Vector3 mn = bounds.Min(), mx = bounds.Max();
    // The bits of i choose the corner: bit 0 is x, bit 1 is y, bit 2 is z, and a set bit takes the
    // maximum. Corner 5 (binary 101) is therefore (mx.x, mn.y, mx.z). The triangle indices below
    // depend on this numbering.
    for (int i = 0; i < 8; ++i)
        result->positions.push_back({(i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z});
    // Clockwise seen from outside, two triangles per face.
    result->triangles = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                         2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
    return result;
}

// Takes a ready-made collision mesh, as used for custom bounds. Returns null when the component
// could not be added, which the callers pass on.
Collider* AddMeshCollider(SceneObject& target, std::shared_ptr<const CollisionMesh> mesh) {
    auto* collider = target.AddComponent<MeshCollider>();
    if (!collider) return nullptr;
    // Non-convex, so that the collider follows the real surface and hollows in it are not filled.
    collider->SetConvex(false);
    collider->SetMesh(std::move(mesh));
    return collider;
}

// The collider reads the render mesh itself and follows its changes.
Collider* AddMeshCollider(SceneObject& target, Ref<Mesh> mesh) {
    auto* collider = target.AddComponent<MeshCollider>();
    if (!collider) return nullptr;
    collider->SetConvex(false);
    collider->SetSharedMesh(mesh);
    return collider;
}

// Returns null, and so adds no component, when the filter or its mesh is missing.
Collider* AddFromMeshFilter(ExposeToEditor& exposed, SceneObject& target) {
    const MeshFilter* filter = exposed.MeshFilter();
    if (!filter || !filter->SharedMesh()) return nullptr;
    return AddMeshCollider(target, filter->SharedMesh());
}

Collider* AddFromSkinnedMesh(ExposeToEditor& exposed, SceneObject& target) {
    const SkinnedMeshRenderer* renderer = exposed.SkinnedMeshRenderer();
    if (!renderer || !renderer->SharedMesh()) return nullptr;
    return AddMeshCollider(target, renderer->SharedMesh());
}

Collider* AddFromSprite(ExposeToEditor& exposed, SceneObject& target) {
    const SpriteRenderer* renderer = exposed.SpriteRenderer();
    if (!renderer || !renderer->GetSprite()) return nullptr;
    auto* collider = target.AddComponent<BoxCollider>();
    // Only the size is taken from the sprite's bounds; the collider's centre is not set here.
    if (collider) collider->SetSize(renderer->GetSprite()->GetBounds().Size());
    return collider;
}

Collider* AddCollider(ExposeToEditor& exposed, SceneObject& target) {
    switch (exposed.EffectiveBoundsType()) {
    case BoundsType::Any:
        // The first component present decides, even if it has no mesh: an object with an empty
        // mesh filter and a sprite gets no collider, because the sprite is not tried.
        if (exposed.MeshFilter()) return AddFromMeshFilter(exposed, target);
        if (exposed.SkinnedMeshRenderer()) return AddFromSkinnedMesh(exposed, target);
        return AddFromSprite(exposed, target);
    case BoundsType::Mesh:
        return AddFromMeshFilter(exposed, target);
    case BoundsType::SkinnedMesh:
        return AddFromSkinnedMesh(exposed, target);
    case BoundsType::Sprite:
        return AddFromSprite(exposed, target);
    case BoundsType::Custom:
        return AddMeshCollider(target, BoxMesh(exposed.CustomBounds));
    // Any other bounds type gives no collider, and the caller then leaves the list empty.
    default:
        return nullptr;
    }
}

} // namespace

void AddPickingColliders(ExposeToEditor& exposed) {
    // A filled list makes the call do nothing, so repeated calls cannot stack colliders. To
    // rebuild one after its source changed, call RemovePickingColliders first.
    if (!exposed.Colliders.empty()) return;
    SceneObject* target = exposed.BoundsObject.Get();
    if (!exposed.AddColliders || !target || target->GetComponentInParent<Rigidbody>(true)) return;
    // The collider sits on the bounds object, which may differ from the exposed object, yet it is
    // remembered on the exposed one.
    if (Collider* collider = AddCollider(exposed, *target)) exposed.Colliders.push_back(collider);
}

void RemovePickingColliders(ExposeToEditor& exposed) {
    // A reference may have gone dead, for example when the bounds object was destroyed first, so
    // each is tested. Clearing the list afterwards lets AddPickingColliders work again.
    for (const Ref<Collider>& collider : exposed.Colliders)
        if (collider) DestroyImmediate(collider.Get());
    exposed.Colliders.clear();
}

} // namespace fig::editor
