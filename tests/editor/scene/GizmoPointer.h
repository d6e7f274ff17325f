#pragma once
// Where the pointer goes to touch a part of the scene gizmo: the screen image of its hit box's
// centre, through the gizmo camera and the widget's place in the window.
#include "editor/scene/SceneGizmo.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"

namespace fig::editor::test {

inline Vector3 GizmoBoxScreenPoint(const SceneGizmo& gizmo, SceneGizmo::HitBox box) {
    const BoxCollider* collider = gizmo.Collider(box);
    const Vector3 world = collider->GetTransform()->TransformPoint(collider->Center());
    const Vector3 view = gizmo.GizmoCamera()->WorldToScreenPoint(world);
    const Rect rect = gizmo.ViewRect();
    return Vector3(view.x + rect.x, view.y + rect.y, 0);
}

} // namespace fig::editor::test
