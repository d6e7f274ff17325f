/*
 * Ties a sphere collider to the enabled state of the gizmo: OnEnable and SetScale both size it
 * through UpdateCollider, and Update ends by disabling the gizmo so that the lost component is
 * reported once.
 */
#include "editor/graphics/SpriteGizmo.h"

#include "editor/model/ExposeToEditor.h"
#include "platform/core/Destroy.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/SphereCollider.h"

namespace fig::editor {

FIG_DEFINE_TYPE(SpriteGizmo, t) {
    (void)t;
}

void SpriteGizmo::SetScale(float value) {
    if (value == m_scale) return;
    m_scale = value;
    UpdateCollider();
}

void SpriteGizmo::OnEnable() {
    SceneObject* object = GetSceneObject();
    m_collider = object->GetComponent<SphereCollider>();
    const auto* exposed = object->GetComponent<ExposeToEditor>();
    if (exposed && !exposed->AddColliders) return;
    if (!m_collider || m_collider == m_destroyedCollider) m_collider = object->AddComponent<SphereCollider>();
    SphereCollider* collider = m_collider.Get();
    if (!collider) return;
    // Flags already set on a collider that was taken over are kept.
    if (collider->GetHideFlags() == HideFlags::None) collider->SetHideFlags(HideFlags::HideInInspector);
    UpdateCollider();
}

void SpriteGizmo::OnDisable() {
    if (SphereCollider* collider = m_collider.Get()) {
        Destroy(collider);
        m_destroyedCollider = m_collider;
        m_collider = {};
    }
}

void SpriteGizmo::Update() {
    if (Component) return;
    ComponentDestroyed.Invoke(this);
    SetEnabled(false);
}

void SpriteGizmo::UpdateCollider() {
    // At scale 2 the radius is 0.5; with no collider the scale is only stored until OnEnable
    // applies it.
    if (SphereCollider* collider = m_collider.Get()) collider->SetRadius(m_scale * k_ColliderRadius);
}

} // namespace fig::editor
