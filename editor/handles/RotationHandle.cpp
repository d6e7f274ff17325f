/*
 * Turns the targets by dragging a ring, and carries the change over to the Euler angles of those
 * that expose them. While idle it stores the rotation the rings were last aligned to, which is
 * what keeps them on the world axes in Global pivot rotation. OnBeginDrag fixes the drag's frame
 * through RotationDragStart, OnDrag feeds it with the pointer to RotationDrag and applies the
 * step, and OnDrop writes the final angles and re-aligns the rings. The alignment must stay
 * unchanged between the first and last of these.
 */
#include "editor/handles/RotationHandle.h"

#include "editor/core/IKuv.h"
#include "editor/core/IKuvCamera.h"
#include "editor/core/Pointer.h"
#include "editor/core/RuntimeWindow.h"
#include "editor/graphics/HandleCameraView.h"
#include "editor/graphics/RuntimeHandlesComponent.h"
#include "editor/handles/ContinuousEuler.h"
#include "editor/handles/RotationDrag.h"
#include "editor/model/ExposeToEditor.h"
#include "editor/model/RuntimeTools.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/CommandBuffer.h"

namespace fig::editor {

FIG_DEFINE_TYPE(RotationHandle, t) {
    t.Priority(3)
        .Field("GridSize", &RotationHandle::GridSize)
        .Field("XSpeed", &RotationHandle::XSpeed)
        .Field("YSpeed", &RotationHandle::YSpeed);
}

namespace {

// A copy of the lock (or a new one) in which only the ring facing the viewer stays free.
std::shared_ptr<LockObject> WithViewRotationLock(const std::shared_ptr<LockObject>& lock, BaseHandle::Mode mode) {
    // The 3D mode returns the caller's own object, which may be null; the 2D modes edit a copy. A
    // true flag means locked: XY2D sets X and Y and clears Z.
    if (mode == BaseHandle::Mode::XYZ3D) return lock;
    auto copy = lock ? std::make_shared<LockObject>(*lock) : std::make_shared<LockObject>();
    LockObject::Flags& f = copy->OwnFlags();
    f.RotationX = mode != BaseHandle::Mode::YZ2D;
    f.RotationY = mode != BaseHandle::Mode::XZ2D;
    f.RotationZ = mode != BaseHandle::Mode::XY2D;
    f.RotationFree = f.RotationScreen = true;
    return copy;
}

} // namespace

std::shared_ptr<LockObject> RotationHandle::WithViewLock(const std::shared_ptr<LockObject>& lock,
                                                         Mode mode) const {
    return WithViewRotationLock(lock, mode);
}

Quaternion RotationHandle::StartingRotation() const {
    // In Local the identity makes the rings follow the target's own axes.
    return PivotRotation() == RuntimePivotRotation::Global ? m_startingRotation : Quaternion::Identity;
}

Quaternion RotationHandle::StartingRotationInv() const {
    return PivotRotation() == RuntimePivotRotation::Global ? m_startinRotationInv : Quaternion::Identity;
}

Quaternion RotationHandle::TargetRotation() const {
    if (PivotRotation() == RuntimePivotRotation::Global) {
        const Transform* target = Target();
        return target ? target->Rotation() : Quaternion::Identity;
    }
    // Local follows the first real target, since with several targets Target() can be a common
    // centre instead of one of them.
    const TransformList& real = ActiveRealTargets();
    return !real.empty() && real.front() ? real.front()->Rotation() : Quaternion::Identity;
}

Quaternion RotationHandle::DisplayRotation() const {
    const Transform* target = Target();
    // In Global, a target aligned at 30 degrees shows its rings at 0, on the world axes. Dragged
    // to 50 about the same axis, it shows them at 20 until the drop aligns them again.
    return (target ? target->Rotation() : Quaternion::Identity) * StartingRotationInv();
}

void RotationHandle::UpdateMatricesAndRotations(bool forceUpdate) {
    const Transform* target = Target();
    if (!target) return;
    const Quaternion targetRotation = TargetRotation();
    if (HightlightOnHover)
        m_targetInverseMatrix =
            Matrix4x4::TRS(target->Position(), targetRotation * StartingRotationInv(), Vector3::One).Inverse();
    // An unforced call costs little while nothing turns, and re-aligns the rings once something
    // other than a drag has rotated the target.
    if (!forceUpdate && targetRotation == m_targetRotation) return;
    m_startingRotation = targetRotation;
    m_startinRotationInv = Quaternion::Inverse(targetRotation);
    m_targetRotation = targetRotation;
}

void RotationHandle::OnPivotRotationChanged() {
    UpdateMatricesAndRotations(true);
}

// ---- Hit test and drawing --------------------------------------------------------------------------

void RotationHandle::FillSettings() {
    const Transform* target = Target();
    m_settings.Position = target ? target->Position() : Position();
    m_settings.Rotation = DisplayRotation();
    m_settings.SelectedAxis = SelectedAxis();
    // The lock is copied by value, so later changes to the shared lock show only after the next
    // FillSettings.
    m_settings.LockObject = SharedLockObject() ? std::optional<LockObject>(*SharedLockObject()) : std::nullopt;
}

RuntimeHandleAxis RotationHandle::HitTest(float& distance) {
    RuntimeWindow* window = Window();
    const Camera* camera = window ? window->Camera() : nullptr;
    Pointer* pointer = window ? window->GetPointer() : nullptr;
    if (!camera || !pointer || !Appearance || !Target()) return BaseHandle::HitTest(distance);
    // A model replaces the drawn rings for picking, so its own hit test decides.
    if (Model) return Model->HitTest(pointer->Ray(), distance);
    // Filled by the same method as for drawing, so the hit test and the picture agree on position,
    // rotation and locks.
    FillSettings();
    return Appearance->HitTestRotationHandle(*camera, pointer->Ray(), m_settings, distance);
}

void RotationHandle::SyncModelTransform() {
    BaseHandle::SyncModelTransform();
    // Set after the base call so that this rotation is the one that stays; it matches
    // DisplayRotation.
    if (Model && Target()) Model->GetTransform()->SetRotation(Target()->Rotation() * StartingRotationInv());
}

void RotationHandle::RefreshCommandBuffer(IKuvCamera* camera) {
    const Camera* cam = camera ? camera->Camera() : nullptr;
    if (!cam || !camera->CommandBuffer() || !Appearance) return;
    FillSettings();
    const IKuv* kuv = Editor();
    Appearance->DoRotationHandle(*camera->CommandBuffer(), *cam, m_settings, kuv && kuv->IsVR());
}

// ---- Drag ------------------------------------------------------------------------------------------

void RotationHandle::CollectExposedTargets() {
    const TransformList& real = ActiveRealTargets();
    // The four lists are parallel, one entry per real target. A target without ExposeToEditor
    // keeps an empty entry, so the indices still match, and the Euler bookkeeping skips it.
    m_exposedTargets.clear();
    for (const Ref<Transform>& t : real)
        m_exposedTargets.emplace_back(t ? t->GetComponent<ExposeToEditor>() : nullptr);
    m_accumulatedEuler.assign(m_exposedTargets.size(), Vector3::Zero);
    m_startingEuler.assign(m_exposedTargets.size(), Vector3::Zero);
    m_localRotationsBuffer.assign(m_exposedTargets.size(), Quaternion::Identity);
    for (size_t i = 0; i < m_exposedTargets.size(); ++i) {
        if (ExposeToEditor* exposed = m_exposedTargets[i].Get()) {
            m_startingEuler[i] = exposed->LocalEuler();
            m_localRotationsBuffer[i] = exposed->GetTransform()->LocalRotation();
        }
    }
}

bool RotationHandle::OnBeginDrag() {
    Transform* target = Target();
    if (!target) return false;
    m_targetRotation = target->Rotation();
    m_targetInverseMatrix =
        Matrix4x4::TRS(target->Position(), target->Rotation() * StartingRotationInv(), Vector3::One).Inverse();
    if (!BaseHandle::OnBeginDrag()) return false;

    RuntimeWindow* window = Window();
    const Camera* camera = window ? window->Camera() : nullptr;
    Pointer* pointer = window ? window->GetPointer() : nullptr;
    Vector2 p;
    if (!camera || !pointer || !pointer->XY(target->Position(), p)) {
        // Clearing the axis leaves no ring selected for a drag that has been refused.
        SetSelectedAxis(RuntimeHandleAxis::None);
        return false;
    }
    m_prevPointer = p;
    // Movement left over from an earlier snapped drag must not count towards this one's first step.
    m_deltaX = m_deltaY = 0;
    const RotationDragStart start{HandleCameraView::For(*camera), SelectedAxis(), p, target->Position(),
                                  target->Rotation(), StartingRotation()};
    RotationDragStart::Result begun;
    // This also fails when a screen drag's centre lies behind the camera. The drag's members are
    // written only after success.
    if (!start.Run(begun)) {
        SetSelectedAxis(RuntimeHandleAxis::None);
        return false;
    }
    m_forceScreenRotationMode = begun.forceScreen;
    m_targetInverse = begun.targetInverse;
    m_targetInverseMatrix = begun.targetInverseMatrix;
    m_startingRotationAxis = begun.startingRotationAxis;
    CollectExposedTargets();
    return true;
}

void RotationHandle::OnDrag() {
    Transform* target = Target();
    RuntimeWindow* window = Window();
    const Camera* camera = window ? window->Camera() : nullptr;
    Pointer* pointer = window ? window->GetPointer() : nullptr;
    if (!target || !camera || !pointer) return;
    RotationDrag drag;
    // Returning before m_prevPointer changes means that the next successful frame still counts the
    // movement made in between.
    if (!pointer->XY(target->Position(), drag.pointer) ||
        !pointer->ToWorldMatrix(target->Position(), drag.pointerToWorld))
        return;
    const LockObject* lock = SharedLockObject().get();
    drag.axis = SelectedAxis();
    drag.forceScreen = m_forceScreenRotationMode;
    drag.prevPointer = m_prevPointer;
    drag.deltaX = m_deltaX;
    drag.deltaY = m_deltaY;
    drag.xSpeed = XSpeed;
    drag.ySpeed = YSpeed;
    drag.targetRotation = target->Rotation();
    // Stays fixed during the drag because UpdateOverride does not re-align then, while the
    // target's rotation above is read afresh.
    drag.startingRotation = StartingRotation();
    drag.targetInverse = m_targetInverse;
    drag.targetInverseMatrix = m_targetInverseMatrix;
    drag.startingRotationAxis = m_startingRotationAxis;
    drag.cameraForward = camera->GetTransform()->Forward();
    drag.gridUnitSize = EffectiveGridUnitSize();
    drag.lockX = lock && lock->RotationX();
    drag.lockY = lock && lock->RotationY();
    drag.lockZ = lock && lock->RotationZ();
    drag.lockFree = lock && lock->RotationFree();
    drag.lockScreen = lock && lock->RotationScreen();
    RotationDrag::Result out;
    if (!drag.Run(out)) return;
    // With snapping on, the deltas carry small movements from frame to frame until they reach a
    // grid step.
    m_deltaX = out.deltaX;
    m_deltaY = out.deltaY;
    m_prevPointer = out.prevPointer;

    // Targets about a common centre take their turn only after this step, from the centre's
    // children: that turn is gathered here on the next frame, or on the drop.
    AccumulateEuler();
    // Multiplying on the right applies the step in the target's own frame, so several targets turn
    // about their own axes rather than one shared world axis.
    for (const Ref<Transform>& t : ActiveTargets())
        if (t) t->SetRotation(t->Rotation() * out.step);
    // This second pass picks up the turns just made to targets that are rotated directly.
    AccumulateEuler();
}

void RotationHandle::AccumulateEuler() {
    for (size_t i = 0; i < m_exposedTargets.size(); ++i) {
        ExposeToEditor* exposed = m_exposedTargets[i].Get();
        if (!exposed) continue;
        const Quaternion current = exposed->GetTransform()->LocalRotation();
        // Compares with the rotation seen last time, so calling this twice with no turn between
        // adds nothing new.
        const ContinuousEuler change{m_localRotationsBuffer[i], current, m_accumulatedEuler[i]};
        // On failure the stored rotation is kept, so the change is measured from there next time.
        if (!change.Run(m_accumulatedEuler[i])) continue;
        m_localRotationsBuffer[i] = current;
        // The sum is not wrapped here: a start of 350 with 20 gathered gives 370, not 10.
        exposed->SetLocalEulerAngles(m_startingEuler[i] + m_accumulatedEuler[i], false);
    }
}

void RotationHandle::OnDrop() {
    BaseHandle::OnDrop();
    if (const Transform* target = Target()) m_targetRotation = target->Rotation();
    // Gathers the last turn of a common centre's children before the final angles are written
    // below.
    AccumulateEuler();
    for (size_t i = 0; i < m_exposedTargets.size(); ++i) {
        if (ExposeToEditor* exposed = m_exposedTargets[i].Get())
            exposed->SetLocalEuler(m_startingEuler[i] + m_accumulatedEuler[i]);
        // Cleared for empty entries too, so no total outlives the drag.
        m_accumulatedEuler[i] = Vector3::Zero;
    }
    // Re-aligns a common centre (and with it the rings in Global pivot rotation) after the turn.
    if (CommonCenter()) SetTargets(TransformList(RealTargets()));
    // Must be forced: m_targetRotation already holds the dropped rotation, so the comparison could
    // find no change and leave the rings unaligned.
    UpdateMatricesAndRotations(true);
}

// ---- Per frame and lifecycle -----------------------------------------------------------------------

void RotationHandle::UpdateOverride() {
    BaseHandle::UpdateOverride();
    if (RuntimeTools* tools = Tools(); tools && tools->IsViewing()) {
        // While the view is being navigated no ring stays selected, and the alignment is left
        // alone.
        SetSelectedAxis(RuntimeHandleAxis::None);
        return;
    }
    RuntimeWindow* window = Window();
    // Re-aligning during a drag would change StartingRotation under the running drag and make the
    // rings jump back to the world axes.
    if (!IsWindowActive() || !window || !window->IsPointerOver() || IsDragging()) return;
    UpdateMatricesAndRotations(false);
}

void RotationHandle::OnStartOverride() {
    UpdateMatricesAndRotations(true);
}

void RotationHandle::OnEnableOverride() {
    UpdateMatricesAndRotations(true);
    IKuv* kuv = Editor();
    RuntimeTools* tools = kuv ? kuv->Tools() : nullptr;
    // An editor already held means the handler is already registered; adding it again would lose
    // the first token.
    if (!tools || m_pivotEditor.Get()) return;
    // Remembers which editor was subscribed to, so that OnDisableOverride removes the handler from
    // that same one.
    m_pivotEditor = kuv;
    m_pivotRotationToken = tools->PivotRotationChanged().Add(this, &RotationHandle::OnPivotRotationChanged);
}

void RotationHandle::OnDisableOverride() {
    if (IKuv* kuv = m_pivotEditor.Get(); kuv && kuv->Tools())
        kuv->Tools()->PivotRotationChanged().Remove(m_pivotRotationToken);
    // Without this reset the next OnEnableOverride would take the handler for registered and never
    // hear of pivot changes.
    m_pivotEditor = {};
    m_pivotRotationToken = {};
}

} // namespace fig::editor
