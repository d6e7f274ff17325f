#include "editor/handles/PositionHandle.h"

#include <vector>

#include "editor/core/IKuvCamera.h"
#include "editor/core/Pointer.h"
#include "editor/core/RuntimeWindow.h"
#include "editor/graphics/HandleCameraView.h"
#include "editor/graphics/PositionHandleModel.h"
#include "editor/graphics/RuntimeHandlesComponent.h"
#include "editor/handles/PositionDrag.h"
#include "editor/handles/GroundSnap.h"
#include "editor/handles/PositionHandleInput.h"
#include "editor/handles/ViewAxisLock.h"
#include "editor/model/RuntimeTools.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraFrustum.h"
#include "platform/render/CommandBuffer.h"

namespace fig::editor {

FIG_DEFINE_TYPE(PositionHandle, t) {
    t.Priority(1).Field("GridSize", &PositionHandle::GridSize);
}

std::shared_ptr<LockObject> PositionHandle::WithViewLock(const std::shared_ptr<LockObject>& lock,
                                                         Mode mode) const {
    return WithViewAxisLock(lock, mode, &LockObject::Flags::PositionX, &LockObject::Flags::PositionY,
                            &LockObject::Flags::PositionZ);
}

void PositionHandle::SetIsInVertexSnappingMode(bool value) {
    m_isInVertexSnappingMode = value;
    if (auto* model = dynamic_cast<PositionHandleModel*>(Model.Get())) model->SetIsVertexSnapping(value);
    if (!value) SetSelectedAxis(RuntimeHandleAxis::None);
    RequestRedraw(); // the snap point shows or hides
}

void PositionHandle::UpdateMatrices() {
    const bool invertZ = Appearance && Appearance->InvertZAxis();
    m_matrix = Matrix4x4::TRS(Position(), Rotation(), Vector3(1, 1, invertZ ? -1.0f : 1.0f));
    m_inverse = m_matrix.Inverse();
}

RuntimeHandleAxis PositionHandle::HitTest(float& distance) {
    RuntimeWindow* window = Window();
    const Camera* camera = window ? window->Camera() : nullptr;
    Pointer* pointer = window ? window->GetPointer() : nullptr;
    UpdateMatrices();
    if (!camera || !pointer || !Appearance) return BaseHandle::HitTest(distance);
    if (Model) return Model->HitTest(pointer->Ray(), distance);
    m_settings.Position = Position();
    m_settings.Rotation = Rotation();
    m_settings.LockObject = SharedLockObject() ? std::optional<LockObject>(*SharedLockObject()) : std::nullopt;
    return Appearance->HitTestPositionHandle(*camera, pointer->Ray(), m_settings, distance);
}

bool PositionHandle::OnBeginDrag() {
    if (!BaseHandle::OnBeginDrag()) return false;
    m_currentPosition = m_cursorPosition = Position();
    RuntimeWindow* window = Window();
    const Camera* camera = window ? window->Camera() : nullptr;
    Pointer* pointer = window ? window->GetPointer() : nullptr;
    if (!camera || !pointer || SelectedAxis() == RuntimeHandleAxis::None) return false;
    UpdateMatrices();
    const PositionDragStart start{HandleCameraView::For(*camera), pointer->Ray(), m_matrix, Position(), Rotation(),
                                  SelectedAxis()};
    PositionDragStart::Result begun;
    if (!start.Run(begun)) {
        SetSelectedAxis(RuntimeHandleAxis::None);
        return false;
    }
    m_dragPlane = begun.plane;
    m_prevPoint = begun.point;
    return true;
}

void PositionHandle::OnDrag() {
    RuntimeWindow* window = Window();
    const Camera* camera = window ? window->Camera() : nullptr;
    Pointer* pointer = window ? window->GetPointer() : nullptr;
    if (!camera || !pointer) return;
    const LockObject* lock = SharedLockObject().get();
    PositionDrag drag;
    drag.plane = m_dragPlane;
    drag.ray = pointer->Ray();
    drag.matrix = m_matrix;
    drag.inverse = m_inverse;
    drag.axis = SelectedAxis();
    drag.lockX = lock && lock->PositionX();
    drag.lockY = lock && lock->PositionY();
    drag.lockZ = lock && lock->PositionZ();
    drag.keepGrabOffset = Appearance && Appearance->KeepsGrabOffset();
    drag.position = Position();
    drag.currentPosition = m_currentPosition;
    drag.cursorPosition = m_cursorPosition;
    drag.prevPoint = m_prevPoint;
    drag.gridUnitSize = EffectiveGridUnitSize();
    drag.snapToGrid = SnapToGrid();
    drag.gridSize = SizeOfGrid();
    drag.cameraPosition = camera->GetTransform()->Position();
    drag.farClip = camera->FarClipPlane();
    PositionDrag::Result out;
    if (!drag.Run(out)) return;
    SetPosition(out.position);
    m_currentPosition = out.currentPosition;
    m_cursorPosition = out.cursorPosition;
    m_prevPoint = out.prevPoint;
}

void PositionHandle::OnDrop() {
    BaseHandle::OnDrop();
    if (SnapToGrid()) SnapActiveTargetsToGrid();
    if (m_snapToGround) SnapToGroundAndFollow();
}

void PositionHandle::SnapToGroundAndFollow() {
    RuntimeWindow* window = Window();
    const Camera* camera = window ? window->Camera() : nullptr;
    if (!camera) return;
    SnapActiveTargetsToGround(ActiveTargets(), *camera, true);
    if (!ActiveTargets().empty() && ActiveTargets().front())
        GetTransform()->SetPosition(ActiveTargets().front()->Position());
}

void PositionHandle::SnapActiveTargetsToGround(const TransformList& targets, const Camera& camera, bool rotate) {
    FrustumPlanes planes;
    if (!CalculateFrustumPlanes(camera, planes)) return;
    std::vector<GroundHit> ground;
    for (const Ref<Transform>& link : targets) {
        Transform* target = link.Get();
        if (!target) continue;
        Vector3 start;
        if (!GroundRayStart{target->Position(), planes}.Run(start)) continue;
        ground.clear();
        for (const RaycastHit& hit : Physics::RaycastAll(Ray(start, Vector3::Down))) {
            const Collider* collider = hit.collider.Get();
            const bool onTarget = collider && collider->GetTransform()->IsChildOf(*target);
            ground.push_back({hit.point, hit.normal, onTarget});
        }
        GroundHitChoice::Result chosen;
        if (!GroundHitChoice{target->Position(), target->Rotation(), rotate, ground}.Run(chosen)) continue;
        target->SetPositionAndRotation(chosen.position, chosen.rotation);
    }
}

void PositionHandle::SnapActiveTargetsToGrid() {
    if (Mathf::Approximately(SizeOfGrid(), 0.0f)) return;
    for (const Ref<Transform>& t : ActiveTargets())
        if (t) t->SetPosition(t->Position() + GetGridOffset(SizeOfGrid(), t->Position()));
}

void PositionHandle::UpdateOverride() {
    BaseHandle::UpdateOverride();
    UpdateCurrentMode();
    if (RuntimeTools* tools = Tools(); tools && tools->IsViewing()) {
        SetSelectedAxis(RuntimeHandleAxis::None);
        return;
    }
    RuntimeWindow* window = Window();
    if (!IsWindowActive() || !window || !window->IsPointerOver()) return;
    if (IsDragging() && m_snapToGround && SelectedAxis() != RuntimeHandleAxis::Y) SnapToGroundAndFollow();
}

void PositionHandle::RefreshCommandBuffer(IKuvCamera* camera) {
    const Camera* cam = camera ? camera->Camera() : nullptr;
    if (!cam || !camera->CommandBuffer() || !Appearance) return;
    m_settings.Position = Position();
    m_settings.Rotation = Rotation();
    m_settings.SelectedAxis = SelectedAxis();
    m_settings.LockObject = SharedLockObject() ? std::optional<LockObject>(*SharedLockObject()) : std::nullopt;
    RuntimeTools* tools = Tools();
    Appearance->DoPositionHandle(*camera->CommandBuffer(), *cam, m_settings, m_isInVertexSnappingMode || (tools && tools->IsSnapping()));
}

void PositionHandle::OnEnableOverride() {
    auto* input = GetComponent<BaseHandleInput>();
    if (!input || (input->Handle() && input->Handle() != this))
        GetSceneObject()->AddComponent<PositionHandleInput>()->SetHandle(this);
    m_isInVertexSnappingMode = false;
    if (RuntimeTools* tools = Tools()) tools->SetIsSnapping(false);
}

} // namespace fig::editor
