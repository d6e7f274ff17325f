#pragma once
// SpriteGizmo: the icon of one component that has no geometry of its own (a light, a camera, ...),
// on that component's object. It keeps a small sphere collider there so that click picking can hit
// the icon, and reports once, from its per-frame step, when the component it stands for is gone.
//
// Lifecycle:
//   OnEnable   takes over a sphere collider already on the object or adds one (none at all when the
//              object's ExposeToEditor has AddColliders off), hides it from the inspector and sizes it.
//   Update     raises ComponentDestroyed once the component is gone and switches itself off.
//   OnDisable  destroys the collider.
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Mesh.h"

namespace fig::editor {

class SpriteGizmo : public Behaviour {
    FIG_OBJECT(SpriteGizmo, Behaviour)
public:
    SpriteGizmo() = default;

    // Collider radius at scale 1.
    static constexpr float k_ColliderRadius = 0.25f;

    // The quad this gizmo was last drawn with.
    Ref<fig::Mesh> Mesh;
    Event<SpriteGizmo*> ComponentDestroyed;
    // The component this gizmo stands for.
    Ref<fig::Component> Component;

    float Scale() const { return m_scale; }
    // A new value resizes the collider.
    void SetScale(float value);
    fig::SphereCollider* Collider() const { return m_collider.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void UpdateCollider();

    Ref<SphereCollider> m_collider;
    // Its destruction may still be pending, so it is not taken over again.
    Ref<SphereCollider> m_destroyedCollider;
    float m_scale = 1.0f;
};

} // namespace fig::editor
