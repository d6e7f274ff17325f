/*
 * Runs the scale tool's drag from pointer to targets. OnBeginDrag records each target's reference
 * scale, the drag plane and the first pointer point; OnDrag then updates the total factor through
 * DragUniform or DragAxis, and ApplyScale recomputes each target from its reference. OnDrop puts
 * the factor back to one for the next drag. m_scale holds the unsnapped factor, while
 * m_roundedScale holds the value that RefreshCommandBuffer draws.
 */
#include "editor/handles/ScaleHandle.h"

#include "editor/core/IKuvCamera.h"
#include "editor/core/Pointer.h"
#include "editor/core/RuntimeWindow.h"
#include "editor/graphics/RuntimeHandlesComponent.h"
#include "editor/graphics/ScaleHandleModel.h"
#include "editor/handles/ScaleDrag.h"
#include "editor/handles/ViewAxisLock.h"
#include "editor/model/RuntimeTools.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/CommandBuffer.h"
#include "platform/ui/RectTransform.h"

namespace fig::editor {

FIG_DEFINE_TYPE(ScaleHandle, t) {
    t.Priority(2);
    t.Field("AbsoluteGrid", &ScaleHandle::AbsoluteGrid);
    t.Field("GridSize", &ScaleHandle::GridSize);
    t.Field("MinScale", &ScaleHandle::MinScale);
}

namespace {

// The settings hold a lock by value, so a missing lock becomes an empty optional and a present one
// is copied.
std::optional<LockObject> LockCopy(const std::shared_ptr<LockObject>& lock) {
    return lock ? std::optional<LockObject>(*lock) : std::nullopt;
}

} // namespace

void ScaleHandle::AwakeOverride() {
    BaseHandle::AwakeOverride();
    m_scale = m_roundedScale = Vector3::One;
}

std::shared_ptr<LockObject> ScaleHandle::WithViewLock(const std::shared_ptr<LockObject>& lock,
                                                      Mode mode) const {
    return WithViewAxisLock(lock, mode, &LockObject::Flags::ScaleX, &LockObject::Flags::ScaleY,
                            &LockObject::Flags::ScaleZ);
}

// Without withScreenScale, or when the camera or Appearance is missing, m_screenScale keeps its
// previous value. The frame itself is refreshed on every call.
void ScaleHandle::UpdateMatrices(bool withScreenScale) {
    const bool invertZ = Appearance && Appearance->InvertZAxis();
    m_frame.Update(Position(), Rotation(), invertZ);
    if (!withScreenScale) return;
    RuntimeWindow* window = Window();
    const Camera* camera = window ? window->Camera() : nullptr;
    if (camera && Appearance)
        m_screenScale =
            RuntimeHandlesComponent::GetScreenScale(Position(), *camera) * Appearance->HandleScale();
}

RuntimeHandleAxis ScaleHandle::HitTest(float& distance) {
    RuntimeWindow* window = Window();
    const Camera* camera = window ? window->Camera() : nullptr;
    Pointer* pointer = window ? window->GetPointer() : nullptr;
    UpdateMatrices(IsDragging()); // only a drag reads the screen scale
    // The base class answers when there is nothing to cast a ray with or no Appearance; past this
    // point a Model takes precedence over the drawn handle.
    if (!camera || !pointer || !Appearance) return BaseHandle::HitTest(distance);
    if (Model) return Model->HitTest(pointer->Ray(), distance);
    m_settings.Position = m_frame.Position();
    m_settings.Rotation = m_frame.Rotation();
    m_settings.LockObject = LockCopy(SharedLockObject());
    return Appearance->HitTestScaleHandle(*camera, pointer->Ray(), m_settings, distance);
}

// In Global pivot rotation this carries a local scale into world axes, and ScaleApply undoes it.
// For a target turned 90° about Z with scale (1, 2, 1), the reference is (-2, 1, 1); an X factor
// of 1.5 makes it (-3, 1, 1), which turns back to (1, 3, 1), so a drag along world X stretches
// local Y.
Quaternion ScaleHandle::ReferenceRotation(const Transform& target) const {
    return PivotRotation() == RuntimePivotRotation::Global ? target.Rotation() : Quaternion::Identity;
}

bool ScaleHandle::OnBeginDrag() {
    if (!BaseHandle::OnBeginDrag()) return false;
    RuntimeWindow* window = Window();
    Pointer* pointer = window ? window->GetPointer() : nullptr;
    const RuntimeHandleAxis axis = SelectedAxis();
    if (!pointer || axis == RuntimeHandleAxis::None) return false;
    // DragAxis needs both the frame's inverse and the screen scale, and hit tests outside a drag
    // skip the latter.
    UpdateMatrices(true);
    m_refScales.clear();
    // An empty target still gets an entry, because ApplyScale pairs references with targets by
    // index.
    for (const Ref<Transform>& t : ActiveTargets())
        m_refScales.push_back(t ? ReferenceRotation(*t) * t->LocalScale() : Vector3::One);
    if (axis == RuntimeHandleAxis::Free) {
        m_dragPlane = GetDragPlane(Vector3::Zero);
        const Vector2 screen = pointer->ScreenPoint();
        // For the centre handle m_prevPoint holds a screen position in x and y, not a point on the
        // plane; DragUniform unpacks it the same way.
        m_prevPoint = Vector3(screen.x, screen.y, 0);
        return true;
    }
    const Vector3 direction = axis == RuntimeHandleAxis::X   ? Vector3::Right
                              : axis == RuntimeHandleAxis::Y ? Vector3::Up
                              : axis == RuntimeHandleAxis::Z ? Vector3::Forward
                                                             : Vector3::Zero;
    m_dragPlane = GetDragPlane(direction);
    // With no starting point on the plane there is nothing to measure movement from, so the axis
    // is deselected and the drag refused.
    if (!GetPointOnDragPlane(pointer->Ray(), m_prevPoint)) {
        SetSelectedAxis(RuntimeHandleAxis::None);
        return false;
    }
    return true;
}

// When a step fails, the factor and previous point both stay as they were, so the next successful
// step covers the whole movement since the last good one.
void ScaleHandle::OnDrag() {
    const bool changed = SelectedAxis() == RuntimeHandleAxis::Free ? DragUniform() : DragAxis();
    if (changed) ApplyScale();
}

bool ScaleHandle::DragUniform() {
    RuntimeWindow* window = Window();
    Pointer* pointer = window ? window->GetPointer() : nullptr;
    const RectTransform* viewRoot = window ? window->ViewRoot() : nullptr;
    if (!pointer || !viewRoot) return false;
    const LockObject* lock = SharedLockObject().get();
    ScaleUniformDrag drag;
    drag.pointer = pointer->ScreenPoint();
    drag.prevPoint = Vector2(m_prevPoint.x, m_prevPoint.y);
    drag.windowWidth = viewRoot->GetRect().width;
    drag.windowHeight = viewRoot->GetRect().height;
    // Locks are read again on each step, so a change during a drag takes effect at once.
    drag.lockX = lock && lock->ScaleX();
    drag.lockY = lock && lock->ScaleY();
    drag.lockZ = lock && lock->ScaleZ();
    drag.scale = m_scale;
    ScaleUniformDrag::Result out;
    if (!drag.Run(out)) return false;
    m_scale = out.scale;
    m_prevPoint = Vector3(out.prevPoint.x, out.prevPoint.y, 0);
    return true;
}

bool ScaleHandle::DragAxis() {
    RuntimeWindow* window = Window();
    Pointer* pointer = window ? window->GetPointer() : nullptr;
    if (!pointer) return false;
    const LockObject* lock = SharedLockObject().get();
    ScaleAxisDrag drag;
    drag.plane = m_dragPlane;
    drag.ray = pointer->Ray();
    drag.prevPoint = m_prevPoint;
    drag.inverse = m_frame.Inverse();
    drag.screenScale = m_screenScale;
    drag.axis = SelectedAxis();
    drag.uniform = m_isUniform;
    drag.lockX = lock && lock->ScaleX();
    drag.lockY = lock && lock->ScaleY();
    drag.lockZ = lock && lock->ScaleZ();
    drag.scale = m_scale;
    ScaleAxisDrag::Result out;
    if (!drag.Run(out)) return false;
    // Kept unsnapped so that small steps add up: on a 0.5 grid, ten steps of 0.03 reach 1.3 and
    // show as 1.5, whereas snapping each step would stay at 1 forever.
    m_scale = out.scale;
    m_prevPoint = out.prevPoint;
    return true;
}

void ScaleHandle::ApplyScale() {
    ScaleApply apply;
    apply.scale = m_scale;
    apply.gridUnitSize = EffectiveGridUnitSize();
    apply.absolute = AbsoluteGrid;
    ScaleApply::Result out;
    // Relative mode draws the snapped factor alone, which a unit, unbounded reference gives.
    if (!AbsoluteGrid && apply.Run(out)) m_roundedScale = out.rounded;
    // Set only now, so that the limit affects the targets and not the run above.
    apply.minScale = MinScale;
    const TransformList& targets = ActiveTargets();
    // Targets assigned after the drag began have no reference scale and are left alone.
    for (size_t i = 0; i < targets.size() && i < m_refScales.size(); ++i) {
        Transform* t = targets[i].Get();
        if (!t) continue;
        apply.refScale = m_refScales[i];
        apply.rotation = ReferenceRotation(*t);
        // A target whose values fail validation is skipped, and the others are still scaled.
        if (!apply.Run(out)) continue;
        t->SetLocalScale(out.localScale);
        // With several targets, the last one scaled successfully decides the drawn value.
        if (AbsoluteGrid) m_roundedScale = out.rounded;
    }
    // In absolute mode m_roundedScale is a target's scale rather than a factor, so the model
    // receives the unsnapped factor instead.
    SetModelScale(AbsoluteGrid ? m_scale : m_roundedScale);
}

void ScaleHandle::SetIsUniform(bool value) {
    if (value == m_isUniform) return;
    m_isUniform = value;
    TryUpdateModelProperties();
}

// A missing model, or one of another type, is left alone; DragAxis reads m_isUniform directly and
// doesn't depend on the model.
void ScaleHandle::TryUpdateModelProperties() {
    if (auto* model = dynamic_cast<ScaleHandleModel*>(Model.Get())) model->SetIsUniform(m_isUniform);
}

void ScaleHandle::SetModelScale(const Vector3& scale) {
    if (BaseHandleModel* model = Model.Get()) model->SetScale(scale);
}

void ScaleHandle::OnDrop() {
    BaseHandle::OnDrop();
    // The next drag takes fresh reference scales that already include this factor. Left at 2, it
    // would turn a target just scaled from 1 to 2 into 4.
    m_scale = m_roundedScale = Vector3::One;
    SetModelScale(Vector3::One);
}

void ScaleHandle::UpdateOverride() {
    BaseHandle::UpdateOverride();
    UpdateCurrentMode();
}

void ScaleHandle::RefreshCommandBuffer(IKuvCamera* camera) {
    const Camera* cam = camera ? camera->Camera() : nullptr;
    if (!cam || !camera->CommandBuffer() || !Appearance) return;
    // The drawing follows Target when there is one and falls back to the handle's own position.
    m_settings.Position = Target() ? Target()->Position() : Position();
    m_settings.Rotation = Rotation();
    m_settings.Scale = m_roundedScale;
    m_settings.SelectedAxis = SelectedAxis();
    m_settings.LockObject = LockCopy(SharedLockObject());
    Appearance->DoScaleHandle(*camera->CommandBuffer(), *cam, m_settings, m_isUniform);
}

} // namespace fig::editor
