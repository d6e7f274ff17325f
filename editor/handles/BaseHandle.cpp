/*
 * Keeps a transform handle on the objects it edits, finds the axis under the pointer, runs the
 * drag with its undo records and gets the handle drawn. Several targets, or a custom pivot, are
 * edited through a temporary pivot object with one child per real target: the drag moves the
 * pivot, and Update copies the children's poses back. Drawing takes one of two routes, a model
 * object that is posed and scaled, or a camera's command buffer that calls back into the handle.
 * Awake settles targets and model, Start finds the buffer's owner, and OnEnable and OnDisable pair
 * the subscriptions. Handles of one editor share their pivot pose through a static list.
 */
#include "editor/handles/BaseHandle.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "editor/core/IKuv.h"
#include "editor/core/IKuvCamera.h"
#include "editor/core/IKuvGraphics.h"
#include "editor/core/IKuvGraphicsLayer.h"
#include "editor/core/IOC.h"
#include "editor/core/RuntimeWindow.h"
#include "editor/graphics/HandleDragPlane.h"
#include "editor/graphics/KuvCamera.h"
#include "editor/graphics/RuntimeHandlesComponent.h"
#include "editor/handles/BaseHandleInput.h"
#include "editor/handles/RuntimeHandlesHitTester.h"
#include "editor/model/IRuntimeUndo.h"
#include "editor/model/LockAxes.h"
#include "editor/model/RecordGroup.h"
#include "editor/model/RuntimeTools.h"
#include "platform/core/Destroy.h"
#include "platform/core/Instantiate.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Matrix4x4.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace fig::editor {

// Model is registered as a property rather than a field because its setter must tell a model
// inside a template, which is only a source to copy, from one that can be used directly.
FIG_DEFINE_TYPE(BaseHandle, t) {
    t.Priority(-50)
        .Field("HightlightOnHover", &BaseHandle::HightlightOnHover)
        .Field("EnableUndo", &BaseHandle::EnableUndo)
        .Field("HitTester", &BaseHandle::HitTester)
        .Field("Appearance", &BaseHandle::Appearance)
        .Property("Model", &BaseHandle::ModelSetting, &BaseHandle::SetModelSetting)
        .Field("m_targets", &BaseHandle::m_targets);
}

namespace {

// The camera event after the opaque image effects.
constexpr CameraEvent kHandlesCameraEvent = CameraEvent(13);

// Objects flagged DontSave, such as the model copy made by CopyModelTemplate, are filtered out by
// Clean and so do not become real targets.
bool IsSaved(const Transform& t) {
    return !HasFlag(t.GetSceneObject()->GetHideFlags(), HideFlags::DontSave);
}

// The entries' addresses, sorted, for lookups that allocate nothing per entry.
std::vector<const Transform*> SortedAddresses(const TransformList& list) {
    std::vector<const Transform*> sorted;
    sorted.reserve(list.size());
    for (const Ref<Transform>& t : list) sorted.push_back(t.Get());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// Live, saved entries, each once, in their first order.
TransformList Clean(const TransformList& value) {
    // Entries by address, and by position among equal addresses, so the first of each run is kept.
    std::vector<std::pair<const Transform*, size_t>> byAddress;
    byAddress.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i)
        if (const Transform* t = value[i].Get(); t && IsSaved(*t)) byAddress.emplace_back(t, i);
    std::sort(byAddress.begin(), byAddress.end());
    // For [B, A, null, B] the pairs are (B, 0), (A, 1) and (B, 3). Whichever address sorts first,
    // the run of B starts with position 0, so the flags are true, true, false, false and the
    // result is [B, A].
    std::vector<bool> keep(value.size(), false);
    for (size_t i = 0; i < byAddress.size(); ++i)
        if (i == 0 || byAddress[i].first != byAddress[i - 1].first) keep[byAddress[i].second] = true;
    TransformList cleaned;
    cleaned.reserve(byAddress.size());
    for (size_t i = 0; i < value.size(); ++i)
        if (keep[i]) cleaned.push_back(value[i]);
    return cleaned;
}

// The entries none of whose ancestors is an entry, in order.
TransformList Topmost(const TransformList& cleaned) {
    // Moving a parent carries its descendants along, so a descendant that stayed in the list would
    // be moved twice: [A, child of A, C] becomes [A, C]. The entries are dereferenced without a
    // null check, so the list must have gone through Clean first.
    const std::vector<const Transform*> members = SortedAddresses(cleaned);
    auto hasTargetedAncestor = [&members](const Transform& t) {
        for (const Transform* p = t.Parent(); p; p = p->Parent())
            if (std::binary_search(members.begin(), members.end(), p)) return true;
        return false;
    };
    TransformList top;
    top.reserve(cleaned.size());
    for (const Ref<Transform>& t : cleaned)
        if (!hasTargetedAncestor(*t)) top.push_back(t);
    return top;
}

// A static object cannot be moved, turned or scaled; rect editing stays as it is.
void LockStatic(LockObject& lock) {
    LockObject::Flags& f = lock.OwnFlags();
    f.PositionX = f.PositionY = f.PositionZ = true;
    f.RotationX = f.RotationY = f.RotationZ = f.RotationFree = f.RotationScreen = true;
    f.ScaleX = f.ScaleY = f.ScaleZ = true;
}

constexpr std::string_view kChildPrefix = "ActiveTarget ";

std::string ChildName(std::string_view targetName) {
    std::string name(kChildPrefix);
    name += targetName;
    return name;
}

// Whether name is the prefix followed by targetName.
bool IsChildNameOf(std::string_view name, std::string_view targetName) {
    // The length test keeps prefix and target name from overlapping: without it the bare prefix
    // "ActiveTarget " would match a target named "Target ". Comparing in place also avoids
    // building the string that ChildName would allocate.
    return name.size() == kChildPrefix.size() + targetName.size() && name.starts_with(kChildPrefix) &&
           name.ends_with(targetName);
}

const Matrix4x4& ParentWorld(const Transform& t) {
    return t.Parent() ? t.Parent()->LocalToWorldMatrix() : Matrix4x4::Identity;
}

float RoundHalfEven(float value) {
    return std::nearbyint(value); // the default rounding mode sends halves to even
}

} // namespace

// ---- State -----------------------------------------------------------------------------------------

RuntimeTools* BaseHandle::Tools() const {
    IKuv* kuv = Editor();
    return kuv ? kuv->Tools() : nullptr;
}

// With local pivot rotation the first active real target alone gives the orientation, so a mixed
// selection is aligned to its first entry. No targets, a dead first target or global rotation all
// give identity.
Quaternion BaseHandle::Rotation() const {
    if (m_activeRealTargets.empty() || !m_activeRealTargets.front() ||
        PivotRotation() == RuntimePivotRotation::Global)
        return Quaternion::Identity;
    return m_activeRealTargets.front()->Rotation();
}

void BaseHandle::SetSelectedAxis(RuntimeHandleAxis axis) {
    // TrySelectAxis calls this on each update while the pointer hovers, so an unchanged axis has
    // to end here or the command buffer would be recorded again every frame.
    if (axis == m_selectedAxis) return;
    m_selectedAxis = axis;
    if (BaseHandleModel* model = Model.Get()) model->Select(axis);
    else RequestRedraw();
}

void BaseHandle::SetSharedLockObject(std::shared_ptr<LockObject> value) {
    // The lock as assigned is kept beside the one in force, which is derived from it for the
    // current view mode. SetCurrentMode passes the assigned one in again, so that the locks of the
    // previous view do not pile up.
    m_assignedLockObject = std::move(value);
    m_sharedLockObject = WithViewLock(m_assignedLockObject, m_currentMode);
    RuntimeTools* tools = Tools();
    if (m_sharedLockObject && tools && tools->LockAxes()) m_sharedLockObject->SetGlobalLock(tools->LockAxes());
    GiveModelLock();
}

std::shared_ptr<LockObject> BaseHandle::GetLockObject() const {
    // Callers receive a copy and not the handle's shared object; a changed copy takes effect once
    // it is given to SetLockObject, which copies it again.
    return m_sharedLockObject ? std::make_shared<LockObject>(*m_sharedLockObject) : nullptr;
}

void BaseHandle::SetLockObject(const LockObject* value) {
    SetSharedLockObject(value ? std::make_shared<LockObject>(*value) : nullptr);
}

// A pivot mode held by the lock object wins over the one in the tools. The answer can therefore
// change whenever a lock is assigned, which is why SetTargets asks UseCommonCenter only after the
// new targets' locks are in place.
RuntimePivotMode BaseHandle::PivotMode() const {
    if (m_sharedLockObject && m_sharedLockObject->PivotMode()) return *m_sharedLockObject->PivotMode();
    RuntimeTools* tools = Tools();
    return tools ? tools->PivotMode() : RuntimePivotMode::Center;
}

RuntimePivotRotation BaseHandle::PivotRotation() const {
    if (m_sharedLockObject && m_sharedLockObject->PivotRotation()) return *m_sharedLockObject->PivotRotation();
    RuntimeTools* tools = Tools();
    return tools ? tools->PivotRotation() : RuntimePivotRotation::Local;
}

Vector3 BaseHandle::CustomPivot() const {
    RuntimeTools* tools = Tools();
    return tools ? tools->CustomPivotPosition() : Vector3::Zero;
}

Vector3 BaseHandle::Position() const {
    return GetTransform()->Position();
}

void BaseHandle::SetPosition(const Vector3& position) {
    GetTransform()->SetPosition(position);
}

// ---- Targets ---------------------------------------------------------------------------------------

Transform* BaseHandle::Target() const {
    return m_targets.empty() ? nullptr : m_targets.front().Get();
}

void BaseHandle::SetTargets(const TransformList& value) {
    // A pivot that cannot be reused is destroyed before the list is cleaned, so entries of value
    // that point to it or to its children are dead by then and Clean drops them.
    if (!CanKeepCommonCenter(value)) DestroyCommonCenter(true);
    m_realTargets = Clean(value);
    m_activeRealTargets = Topmost(m_realTargets);
    AssignTargetsInternal(value, TransformList(m_activeRealTargets)); // value reduces as the real targets did
    if (!m_targets.empty() && UseCommonCenter()) BuildCommonCenter();
    else DestroyCommonCenter(true);
}

// Points the handle at other transforms without touching the real targets. BuildCommonCenter uses
// it to make the pivot the edited object while m_realTargets still names what the user selected.
void BaseHandle::SetTargetsInternal(const TransformList& value) {
    AssignTargetsInternal(value, Topmost(Clean(value)));
}

void BaseHandle::AssignTargetsInternal(const TransformList& value, TransformList activeTargets) {
    // m_targets keeps the list as given, possibly with dead or repeated entries, while
    // m_activeTargets is expected cleaned and reduced to topmost entries. Code that walks
    // m_targets must therefore check for null.
    m_targets = value;
    m_activeTargets = std::move(activeTargets);
    std::vector<LockAxes*> locks;
    bool anyStatic = false;
    for (const Ref<Transform>& t : m_activeTargets) {
        if (auto* lock = t->GetComponent<LockAxes>()) locks.push_back(lock);
        anyStatic = anyStatic || t->GetSceneObject()->IsStatic();
    }
    std::shared_ptr<LockObject> lock = LockAxes::Eval(locks);
    // One static object among the active targets locks the whole handle, since a drag moves all of
    // them together. Eval may return no lock, hence the test before its flags are written.
    if (anyStatic && lock) LockStatic(*lock);
    SetSharedLockObject(std::move(lock));
    if (!m_activeTargets.empty()) SetPosition(m_activeTargets.front()->Position());
    if (IsStarted() && Model) SyncModelTransform();
    // The hook runs last, when targets, lock and position already agree with each other.
    OnTargetsInternalChanged();
}

// The mesh bounds are in the object's local space, so their centre has to pass through
// TransformPoint to become a world position. A mesh filter is preferred to a skinned renderer;
// without a mesh the object's own position serves as centre.
Vector3 BaseHandle::GetCenterPosition(Transform& target) const {
    const Mesh* mesh = nullptr;
    if (auto* filter = target.GetComponent<MeshFilter>()) mesh = filter->SharedMesh().Get();
    if (!mesh)
        if (auto* skinned = target.GetComponent<SkinnedMeshRenderer>()) mesh = skinned->SharedMesh().Get();
    return mesh ? target.TransformPoint(mesh->GetBounds().center) : target.Position();
}

// Center mode needs at least two real targets, since a single one can be edited directly. Custom
// mode needs the pivot object even for one target, because the pivot may lie away from it.
bool BaseHandle::UseCommonCenter() const {
    const RuntimePivotMode mode = PivotMode();
    return (mode == RuntimePivotMode::Center && m_realTargets.size() > 1) ||
           (mode == RuntimePivotMode::Custom && !m_activeTargets.empty());
}

Vector3 BaseHandle::GetCommonCenterPosition() const {
    if (PivotMode() == RuntimePivotMode::Custom) return CustomPivot();
    // This is the plain average of the targets' centres, whatever their sizes: centres at x = 0
    // and x = 4 give 2. Dead entries count neither in the sum nor in the divisor.
    Vector3 sum;
    int count = 0;
    for (const Ref<Transform>& t : m_targets) {
        if (!t) continue;
        sum += GetCenterPosition(*t);
        ++count;
    }
    return count ? sum / float(count) : sum;
}

// A kept pivot is reposed and its children renamed and reposed, which leaves it as a fresh build
// would: rebuilding after every undo of a large selection would create and destroy one object per target.
void BaseHandle::BuildCommonCenter() {
    // The centre must be read first, because SetTargetsInternal below replaces m_targets, the list
    // it is averaged from, with the pivot itself.
    const Vector3 center = GetCommonCenterPosition();
    Transform* pivot = m_commonCenter ? m_commonCenter.Get() : CreateCommonCenter();
    pivot->SetLocalScale(m_commonCenterScale); // a scale drag leaves the kept pivot scaled
    pivot->SetPositionAndRotation(center, Rotation());
    // The children come after the pivot's pose and scale are set: they receive world poses, and a
    // later change of the pivot would carry them off their targets.
    FitCommonCenterChildren(*pivot);
    // SetTargetsInternal evaluates the lock components of the pivot instead of those of the real
    // targets and would leave the handle with that result, so the targets' lock is held here and
    // put back afterwards.
    const std::shared_ptr<LockObject> lock = m_sharedLockObject;
    SetTargetsInternal({m_commonCenter});
    SetSharedLockObject(lock);
}

Transform* BaseHandle::CreateCommonCenter() {
    Transform* pivot = SceneObject::Create("CommonCenter")->GetTransform();
    pivot->SetParent(GetTransform()->Parent(), true);
    m_commonCenter = pivot;
    // Scale and parent matrix are read after parenting and belong together: BuildCommonCenter
    // restores this scale on a kept pivot, and CanKeepCommonCenter refuses the pivot once the
    // parent matrix differs.
    m_commonCenterScale = pivot->LocalScale();
    m_commonCenterParentWorld = ParentWorld(*pivot);
    m_commonCenterTarget.clear();
    return pivot;
}

// One child per real target, in the same order, named after it and with its world pose and local scale.
void BaseHandle::FitCommonCenterChildren(Transform& pivot) {
    const size_t count = m_realTargets.size();
    // Surplus children are removed from the end so that the remaining ones keep their index, by
    // which child and real target are paired. Going from five targets to three destroys children 4
    // and 3 and reposes 0 to 2; going back to five creates two again.
    for (; m_commonCenterTarget.size() > count; m_commonCenterTarget.pop_back())
        DestroyImmediate(m_commonCenterTarget.back()->GetSceneObject());
    m_commonCenterTarget.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const Transform& target = *m_realTargets[i];
        const std::string& targetName = target.GetSceneObject()->Name();
        Transform* child = nullptr;
        if (i < m_commonCenterTarget.size()) {
            child = m_commonCenterTarget[i].Get();
            if (!IsChildNameOf(child->GetSceneObject()->Name(), targetName))
                child->GetSceneObject()->SetName(ChildName(targetName));
        } else {
            child = SceneObject::Create(ChildName(targetName))->GetTransform();
            child->SetParent(&pivot, true);
            m_commonCenterTarget.push_back(child);
        }
        child->SetPositionAndRotation(target.Position(), target.Rotation());
        child->SetLocalScale(target.LocalScale());
    }
}

// The pivot can be kept when it still is exactly what the handle built: alive, under the handle's
// unmoved parent, with only its own children in order, and not itself among the new targets.
bool BaseHandle::CanKeepCommonCenter(const TransformList& value) const {
    const Transform* pivot = m_commonCenter.Get();
    if (!pivot || pivot->GetSceneObject()->IsBeingDestroyed() || !pivot->GetSceneObject()->ActiveSelf()) return false;
    // The matrices are compared exactly, because m_commonCenterScale was taken under that parent
    // matrix and would no longer fit under a different one.
    if (pivot->Parent() != GetTransform()->Parent() || !(ParentWorld(*pivot) == m_commonCenterParentWorld))
        return false;
    // Equal counts make each index of the loop below valid in both lists. A foreign, missing or
    // reordered child would break the pairing with the real targets, so any of these forces a new
    // pivot.
    if (size_t(pivot->ChildCount()) != m_commonCenterTarget.size()) return false;
    for (int i = 0; i < pivot->ChildCount(); ++i)
        if (pivot->GetChild(i) != m_commonCenterTarget[size_t(i)].Get()) return false;
    return std::none_of(value.begin(), value.end(),
                        [pivot](const Ref<Transform>& t) { return t && t->IsChildOf(*pivot); });
}

void BaseHandle::DestroyCommonCenter(bool destroyImmediate) {
    if (Transform* pivot = m_commonCenter.Get()) {
        // Children die with their parent.
        if (destroyImmediate) DestroyImmediate(pivot->GetSceneObject());
        else Destroy(pivot->GetSceneObject());
    }
    // The references are cleared in both cases: after a deferred Destroy the object can exist a
    // little longer, and the handle must already behave as if it had no pivot.
    m_commonCenter = nullptr;
    m_commonCenterTarget.clear();
}

void BaseHandle::CopyCommonCenterToTargets() {
    if (!m_commonCenter) return;
    // The lists are paired by index but are not always changed together: OnPivotModeChanged may
    // clear the real targets alone, so the shorter length sets the limit.
    const size_t count = std::min(m_realTargets.size(), m_commonCenterTarget.size());
    for (size_t i = 0; i < count; ++i) {
        Transform* target = m_realTargets[i].Get();
        Transform* child = m_commonCenterTarget[i].Get();
        if (!target || !child) continue;
        target->SetPositionAndRotation(child->Position(), child->Rotation());
        // The world scale takes in the scale that a drag gave to the pivot: a child of local scale
        // 3 under a pivot scaled to 2, with an unscaled parent above and no rotation between them,
        // writes 6 to the target.
        target->SetLocalScale(child->LossyScale());
    }
}

void BaseHandle::ShareCommonCenter() {
    Transform* pivot = m_commonCenter.Get();
    if (!pivot) return;
    IKuv* kuv = Editor();
    // Other handles of the same editor may have built their own pivot for the selection. Giving
    // them this pose keeps them together, while handles without a pivot or in an inactive object
    // are passed over.
    for (const Ref<BaseHandle>& other : s_allHandles) {
        if (!other || other.Get() == this || other->Editor() != kuv) continue;
        Transform* otherPivot = other->m_commonCenter.Get();
        if (!otherPivot || !other->GetSceneObject()->ActiveInHierarchy()) continue;
        otherPivot->SetPositionAndRotation(pivot->Position(), pivot->Rotation());
        otherPivot->SetLocalScale(pivot->LocalScale());
    }
}

void BaseHandle::Refresh() {
    Transform* pivot = m_commonCenter.Get();
    if (!pivot || m_realTargets.empty()) return;
    // Once the pivot is built, m_targets holds just the pivot, so the new centre has to be
    // averaged from the real targets.
    Vector3 sum;
    int count = 0;
    for (const Ref<Transform>& t : m_realTargets) {
        if (!t) continue;
        sum += GetCenterPosition(*t);
        ++count;
    }
    if (count) pivot->SetPosition(sum / float(count));
    pivot->SetRotation(Rotation());
    ShareCommonCenter();
    SetPosition(pivot->Position());
    if (Model) SyncModelTransform();
}

// ---- Drag ------------------------------------------------------------------------------------------

void BaseHandle::BeginDrag() {
    RuntimeTools* tools = Tools();
    RuntimeWindow* window = Window();
    // A tool that is already active, even this handle itself, blocks a new drag, so two handles
    // under one pointer cannot both start.
    if (!tools || tools->IsViewing() || !IsWindowActive() || tools->ActiveTool()) return;
    if (window && window->Camera() && !window->IsPointerOver()) return;
    m_isDragging = OnBeginDrag();
    if (m_isDragging) {
        // A subscriber may destroy the handle, so the weak reference is checked before any member
        // is used again. The event comes before the tool is claimed and the undo records are
        // opened, so whatever a subscriber changes is already in place when recording begins.
        const Ref<BaseHandle> alive(this);
        BeforeDrag(this);
        if (!alive) return;
        tools->SetActiveTool(Ref<Object>(this));
        BeginRecordTransform();
    } else {
        ReleaseActiveTool();
    }
}

// The axis is picked again at the press, since hovering may be switched off. The result is true
// even when no axis was hit, so an override that needs one has to check the selected axis itself.
bool BaseHandle::OnBeginDrag() {
    if (!IsWindowActive() || !Target()) return false;
    SetSelectedAxis(HitTester ? HitTester->GetSelectedAxis(this) : RuntimeHandleAxis::None);
    return true;
}

void BaseHandle::EndDrag() {
    // Returning here lets the tool and window callbacks call this whether or not a drag is
    // running, and keeps Drop from being raised twice for one drag.
    if (!m_isDragging) return;
    OnDrop();
    EndRecordTransform();
    m_isDragging = false;
    RequestRedraw();
    // Drop comes last because a subscriber may destroy the handle; nothing may touch members after
    // it. The active tool is left to LateUpdate, which releases it once no drag is running.
    Drop(this);
}

// The base handle has nothing to hit. The infinite distance makes it lose against any handle that
// reports a finite one.
RuntimeHandleAxis BaseHandle::HitTest(float& distance) {
    distance = INFINITY;
    return RuntimeHandleAxis::None;
}

void BaseHandle::BeginRecordTransform() {
    // Begin and end walk the same list and differ just in the member function passed. The records
    // name the real objects rather than the temporary pivot, which may be gone by the time the
    // user undoes.
    RecordTargets(&IRuntimeUndo::BeginRecordTransform);
}

void BaseHandle::EndRecordTransform() {
    RecordTargets(&IRuntimeUndo::EndRecordTransform);
}

// One undo group holding one record per live active real target, opened and closed in this call.
void BaseHandle::RecordTargets(void (IRuntimeUndo::*record)(Transform*, TransformCallback)) {
    IKuv* kuv = Editor();
    IRuntimeUndo* undo = kuv ? kuv->Undo() : nullptr;
    if (!EnableUndo || !undo) return;
    RecordGroup group(*undo);
    for (const Ref<Transform>& t : m_activeRealTargets)
        if (t) (undo->*record)(t.Get(), {});
    group.End();
}

Plane BaseHandle::GetDragPlane(const Matrix4x4& matrix, const Vector3& axis) {
    // The transformed axis is normalised because the matrix may contain scale; the plane passes
    // through the matrix's origin. A matrix that only translates by (1, 2, 3) with the up axis
    // gives the plane y = 2.
    return Plane(matrix.MultiplyVector(axis).Normalized(), matrix.MultiplyPoint3x4(Vector3::Zero));
}

Plane BaseHandle::GetDragPlane(const Vector3& axis) const {
    RuntimeWindow* window = Window();
    const Camera* camera = window ? window->Camera() : nullptr;
    Plane plane;
    if (!camera) return plane;
    HandleDragPlane core{HandleCameraView::For(*camera), Position(), Rotation(), axis};
    core.Run(plane);
    return plane;
}

bool BaseHandle::GetPointOnDragPlane(const Ray& ray, Vector3& point) const {
    return GetPointOnDragPlane(m_dragPlane, ray, point);
}

bool BaseHandle::GetPointOnDragPlane(const Plane& plane, const Ray& ray, Vector3& point) {
    float enter = 0.0f;
    if (plane.Raycast(ray, enter)) {
        point = ray.GetPoint(enter);
        return true;
    }
    // The zero written on a miss is a valid position too, so callers must go by the return value
    // and not by the point.
    point = Vector3::Zero;
    return false;
}

Vector3 BaseHandle::GetGridOffset(float gridSize, const Vector3& position) {
    // The result is what must be added to reach the nearest grid line: with a grid of 0.5, 1.3 /
    // 0.5 = 2.6 rounds to 3, which is 1.5, so the offset is 0.2. Halves go to even: with a grid of
    // 1, 2.5 goes to 2 and 3.5 to 4. The grid size must not be zero, as it divides.
    auto offset = [gridSize](float c) { return RoundHalfEven(c / gridSize) * gridSize - c; };
    return Vector3(offset(position.x), offset(position.y), offset(position.z));
}

void BaseHandle::SetCurrentMode(Mode mode) {
    if (mode == m_currentMode) return;
    m_currentMode = mode;
    SetSharedLockObject(m_assignedLockObject);
}

void BaseHandle::UpdateCurrentMode() {
    RuntimeWindow* window = Window();
    const Camera* camera = window ? window->Camera() : nullptr;
    // The mode stays fixed during a drag, because a change would replace the lock in force while
    // the user is moving something.
    if (m_isDragging || !camera) return;
    const Transform* cam = camera->GetTransform();
    // An orthographic camera looks in the same direction everywhere, whereas in perspective the
    // direction depends on where the handle stands in the view.
    const Vector3 d = camera->Orthographic() ? cam->Forward() : (Position() - cam->Position()).Normalized();
    const Quaternion r = Rotation();
    // A dot product of 0.98 means the view is within about 11.5 degrees of the axis, and the
    // absolute value accepts both sides. At most one axis can pass, as the squares of the three
    // products add up to 1, so the order of the tests does not matter.
    if (Mathf::Abs(Vector3::Dot(d, r * Vector3::Forward)) >= 0.98f) SetCurrentMode(Mode::XY2D);
    else if (Mathf::Abs(Vector3::Dot(d, r * Vector3::Up)) >= 0.98f) SetCurrentMode(Mode::XZ2D);
    else if (Mathf::Abs(Vector3::Dot(d, r * Vector3::Right)) >= 0.98f) SetCurrentMode(Mode::YZ2D);
    else SetCurrentMode(Mode::XYZ3D);
}

// ---- Per frame -------------------------------------------------------------------------------------

void BaseHandle::Update() {
    m_drawnThisUpdate = false;
    if (BaseHandleModel* model = Model.Get(); model && Appearance) {
        model->SetModelScale(Appearance->HandleScale());
        model->SetSelectionMargin(Appearance->SelectionMargin());
    }
    if (m_isDragging) {
        RuntimeTools* tools = Tools();
        if (tools && tools->IsViewing()) {
            m_isDragging = false; // dropped silently: no events and no end records
        } else {
            m_effectiveGridUnitSize = m_unitSnapping ? CurrentGridUnitSize() : 0.0f;
            OnDrag();
        }
    }
    // The order carries the drag through: OnDrag acts first, UpdateOverride then shifts the active
    // targets after the handle, the pivot's children follow it, and their poses are copied to the
    // real targets before Drag is raised. Subscribers thus see the finished poses of this frame.
    UpdateOverride();
    if (m_isDragging) {
        CopyCommonCenterToTargets();
        const Ref<BaseHandle> alive(this);
        Drag(this);
        if (!alive) return;
        ShareCommonCenter();
    }
    if (!Window()) return;
    if (Model) SyncModelTransform();
    else TryRefreshCommandBuffer();
}

void BaseHandle::UpdateOverride() {
    Transform* self = GetTransform();
    if (Transform* target = Target()) {
        if (target->Position() != self->Position() || target->Rotation() != self->Rotation() ||
            self->LocalScale() != m_prevScale) {
            m_prevScale = self->LocalScale();
            // During a drag the handle leads and the targets follow; otherwise the handle follows
            // its target. With the handle at x = 5 and the first target at 3 the offset is 2, so
            // another active target at 10 moves to 12 and the spacing is kept.
            if (m_isDragging) {
                const Vector3 offset = self->Position() - target->Position();
                for (const Ref<Transform>& t : m_activeTargets)
                    if (t) t->SetPosition(t->Position() + offset);
            } else {
                self->SetPositionAndRotation(target->Position(), target->Rotation());
            }
            RequestRedraw();
        }
    }
    TrySelectAxis();
}

bool BaseHandle::TrySelectAxis() {
    const RuntimeHandleAxis before = m_selectedAxis;
    RuntimeTools* tools = Tools();
    RuntimeWindow* window = Window();
    // Viewing clears the highlight. During a drag, or with the pointer outside the window, the
    // axis is left as it was, so a drag keeps the axis it began with.
    if (tools && tools->IsViewing()) {
        SetSelectedAxis(RuntimeHandleAxis::None);
    } else if (IsWindowActive() && window && window->IsPointerOver() && HightlightOnHover && !m_isDragging) {
        SetSelectedAxis(HitTester ? HitTester->GetSelectedAxis(this) : RuntimeHandleAxis::None);
    }
    return before != m_selectedAxis;
}

void BaseHandle::LateUpdate() {
    // This also frees the tool after a drag that Update dropped for viewing, where EndDrag was not
    // called.
    if (!m_isDragging) ReleaseActiveTool();
    // The camera may have moved since this handle's Update, so the model's size on screen is
    // worked out again here.
    if (Window() && Model) return SyncScale();
    if (!Window() || !m_refreshOnCameraChanged || !CameraChanged()) return;
    RememberCamera();
    TryRefreshCommandBuffer();
}

// ---- Drawing ---------------------------------------------------------------------------------------

void BaseHandle::RequestRedraw() {
    if (Model) return; // the model shows every change itself
    if (IKuvCamera* owner = m_kuvCamera.Get()) owner->RefreshCommandBuffer();
}

// Records when what the handle draws from changed since it last drew; a drag also once a frame (the
// handles draw their drag state), unless this frame's step already recorded. Other changes ask for
// a redraw themselves.
void BaseHandle::TryRefreshCommandBuffer() {
    const bool changed = !m_hasDrawn || !(CurrentDrawnState() == m_drawnState);
    if (changed || (m_isDragging && !m_drawnThisUpdate)) RequestRedraw();
}

BaseHandle::DrawnState BaseHandle::CurrentDrawnState() const {
    DrawnState state{Position(), Rotation(), GetTransform()->LocalScale(), m_selectedAxis};
    if (const LockObject* lock = m_sharedLockObject.get()) {
        const bool flags[] = {lock->PositionX(), lock->PositionY(), lock->PositionZ(),   lock->RotationX(),
                              lock->RotationY(), lock->RotationZ(), lock->RotationFree(), lock->RotationScreen(),
                              lock->ScaleX(),    lock->ScaleY(),    lock->ScaleZ()};
        // The flags take bits 0 to 10 in array order: locking PositionY and ScaleX sets bits 1 and
        // 8, which is 258. Bit 31 then separates a lock object with nothing locked from having
        // none. Whatever else a handle draws from must be added to this state or request a redraw
        // itself.
        for (size_t i = 0; i < std::size(flags); ++i) state.locks |= uint32_t(flags[i]) << i;
        state.locks |= 1u << 31; // a lock object at all
    }
    if (const RuntimeHandlesComponent* appearance = Appearance.Get()) {
        state.handleScale = appearance->HandleScale();
        state.invertZ = appearance->InvertZAxis();
    }
    return state;
}

void BaseHandle::OnCommandBufferRefresh(IKuvCamera* camera) {
    if (Target()) RefreshCommandBuffer(camera);
    // The state is stored even when there was no target to draw; otherwise TryRefreshCommandBuffer
    // would find a difference and ask again on every update.
    m_drawnState = CurrentDrawnState();
    m_hasDrawn = m_drawnThisUpdate = true;
}

void BaseHandle::RefreshCommandBuffer(IKuvCamera*) {}

void BaseHandle::FindCommandBufferOwner() {
    RuntimeWindow* window = Window();
    if (!window) return;
    // The window's own graphics layer is preferred, then the shared graphics service, and as a
    // last resort a component added to the camera's object. Without a window or camera the owner
    // stays unset and SubscribeToOwner does nothing.
    if (auto* layer = window->Container().Resolve<IKuvGraphicsLayer>(); layer && layer->Camera()) {
        m_kuvCamera = layer->Camera();
        return;
    }
    Camera* camera = window->Camera();
    if (!camera) return;
    if (auto* graphics = IOC::Resolve<IKuvGraphics>()) {
        m_kuvCamera = graphics->GetOrCreateCamera(camera, kHandlesCameraEvent);
        return;
    }
    auto* owner = camera->GetSceneObject()->AddComponent<editor::KuvCamera>();
    owner->SetEvent(kHandlesCameraEvent);
    m_kuvCamera = owner;
}

void BaseHandle::SubscribeToOwner() {
    IKuvCamera* owner = m_kuvCamera.Get();
    // Start and OnEnable both call this. The token stops a second subscription, which would draw
    // the handle twice.
    if (!owner || m_ownerRefreshToken) return;
    m_ownerRefreshToken = owner->CommandBufferRefresh().Add(this, &BaseHandle::OnCommandBufferRefresh);
    owner->RefreshCommandBuffer();
}

void BaseHandle::UnsubscribeFromOwner() {
    IKuvCamera* owner = m_kuvCamera.Get();
    if (owner && m_ownerRefreshToken) {
        // The callback is removed before the refresh, so that the buffer recorded next no longer
        // contains this handle.
        owner->CommandBufferRefresh().Remove(m_ownerRefreshToken);
        owner->RefreshCommandBuffer(); // the handle is no longer drawn
    }
    m_ownerRefreshToken = {};
}

void BaseHandle::RememberCamera() {
    const Camera* camera = Window() ? Window()->Camera() : nullptr;
    if (!camera) return;
    m_prevCamPosition = camera->GetTransform()->Position();
    m_prevCamRotation = camera->GetTransform()->Rotation();
    m_prevCamOrthographic = camera->Orthographic();
    m_prevCamOrthographicsSize = camera->OrthographicSize();
    m_prevCamRect = camera->ViewportRect();
}

bool BaseHandle::CameraChanged() const {
    const Camera* camera = Window() ? Window()->Camera() : nullptr;
    if (!camera) return false;
    // Each value compared here must also be stored by RememberCamera, or the camera would count as
    // changed on every frame.
    return camera->GetTransform()->Position() != m_prevCamPosition ||
           camera->GetTransform()->Rotation() != m_prevCamRotation ||
           camera->Orthographic() != m_prevCamOrthographic ||
           camera->OrthographicSize() != m_prevCamOrthographicsSize || !(camera->ViewportRect() == m_prevCamRect);
}

// ---- Lifecycle -------------------------------------------------------------------------------------

void BaseHandle::AwakeOverride() {
    s_allHandles.push_back(Ref<BaseHandle>(this));
    // Appearance and hit tester are settled before the model, because SetModel passes the
    // appearance on.
    RuntimeHandlesComponent::InitializeIfRequired(Appearance);
    RuntimeHandlesHitTester::InitializeIfRequired(Window(), HitTester);
    if (!m_targets.empty()) {
        // A lock may have been assigned before Awake. SetTargets evaluates a new one from the
        // targets, so the earlier lock is held and put back.
        const std::shared_ptr<LockObject> lock = m_sharedLockObject;
        // When the first target is already the pivot, the targets were set before Awake; passing
        // the pivot in as an ordinary target would destroy it.
        const bool pivotHoldsFirst = m_commonCenter && m_targets.front() == m_commonCenter;
        if (!pivotHoldsFirst) SetTargets(TransformList(m_targets));
        SetSharedLockObject(lock);
    }
    if (m_targets.empty()) {
        const std::shared_ptr<LockObject> lock = m_sharedLockObject;
        // A handle without any target edits its own transform.
        SetTargets({Ref<Transform>(GetTransform())});
        SetSharedLockObject(lock);
    }
    if (const BaseHandleModel* source = m_modelTemplate.Get()) SetModel(CopyModelTemplate(*source));
    else if (BaseHandleModel* model = OwnModel()) SetModel(model);
}

void BaseHandle::Start() {
    KuvComponent::Start();
    auto* input = GetComponent<BaseHandleInput>();
    // An input that already serves another handle on the same object is not taken over; this
    // handle adds one of its own.
    if (!input || (input->Handle() && input->Handle() != this)) {
        input = GetSceneObject()->AddComponent<BaseHandleInput>();
        input->SetHandle(this);
    }
    m_input = input;
    FindCommandBufferOwner();
    if (m_kuvCamera.Get() && !Model) {
        m_prevScale = GetTransform()->LocalScale();
        RememberCamera();
        SubscribeToOwner();
    }
    OnStartOverride();
}

void BaseHandle::OnEnable() {
    SubscribeToEditor();
    OnEnableOverride();
    if (HitTester) HitTester->Add(this);
    if (m_input) m_input->SetEnabled(true);
    if (!Model) return SubscribeToOwner();
    // The model is posed before it is shown, so it does not appear at an outdated place.
    SyncModelTransform();
    ShowModel(true);
    GiveModelLock();
}

void BaseHandle::OnDisable() {
    UnsubscribeFromOwner();
    if (HitTester) HitTester->Remove(this);
    UnsubscribeFromEditor();
    DestroyCommonCenter(false);
    ShowModel(false);
    ReleaseActiveTool();
    if (m_input) m_input->SetEnabled(false);
    OnDisableOverride();
}

void BaseHandle::OnDestroyOverride() {
    // Dead entries left by other handles are swept out along with this one.
    std::erase_if(s_allHandles, [this](const Ref<BaseHandle>& h) { return !h || h.Get() == this; });
    if (BaseHandleInput* input = m_input.Get(); input && input->Handle() == this) Destroy(input);
    // If OnDisable ran before, this and the next two calls find their tokens and references
    // cleared and do nothing.
    UnsubscribeFromOwner();
    UnsubscribeFromEditor();
    DestroyCommonCenter(false);
    if (BaseHandleModel* model = OwnModel()) Destroy(model->GetSceneObject());
    ReleaseActiveTool();
}

void BaseHandle::OnTransformParentChanged() {
    BaseHandleModel* model = OwnModel();
    if (!model) return;
    // The model is a sibling of the handle and not its child, so it has to be moved to the new
    // parent explicitly.
    model->GetTransform()->SetParent(GetTransform()->Parent(), true);
    if (IsStarted()) SyncModelTransform();
}

// ---- Model -----------------------------------------------------------------------------------------

void BaseHandle::SetModel(BaseHandleModel* model) {
    if (!model) throw std::invalid_argument("BaseHandle::SetModel: the model is null");
    // Model and command buffer are exclusive; staying subscribed would draw the handle twice.
    UnsubscribeFromOwner(); // the command buffer no longer draws this handle
    model->SetAppearance(Appearance.Get());
    model->SetWindow(Window());
    if (Appearance) {
        model->SetModelScale(Appearance->HandleScale());
        model->SetSelectionMargin(Appearance->SelectionMargin());
    }
    Model = model;
    ShowModel(true);
    GiveModelLock();
    if (IsActiveAndEnabled()) SyncModelTransform();
}

void BaseHandle::ShowModel(bool active) {
    // A request to show is granted only while the handle is enabled in an active hierarchy, so
    // setting a model on a disabled handle leaves it hidden until OnEnable.
    if (BaseHandleModel* model = OwnModel())
        model->GetSceneObject()->SetActive(active && GetSceneObject()->ActiveInHierarchy() && Enabled());
}

void BaseHandle::GiveModelLock() {
    if (BaseHandleModel* model = OwnModel()) model->SetLock(m_sharedLockObject);
}

// Null for a model that belongs to a template: activating, locking, reparenting or destroying it
// would alter the template that other copies are made from.
BaseHandleModel* BaseHandle::OwnModel() const {
    BaseHandleModel* model = Model.Get();
    return model && !ObjectTemplate::Owning(*model) ? model : nullptr;
}

void BaseHandle::SetModelSetting(Ref<BaseHandleModel> value) {
    const bool fromTemplate = value && ObjectTemplate::Owning(*value);
    // A template model is put aside until AwakeOverride copies it, and a direct model clears any
    // template set earlier, so the latest setting wins.
    m_modelTemplate = fromTemplate ? value : nullptr;
    if (!fromTemplate) Model = value;
}

BaseHandleModel* BaseHandle::CopyModelTemplate(const BaseHandleModel& source) const {
    // The copy starts inactive and is switched on by SetModel, after it has its appearance, window
    // and scale.
    BaseHandleModel* copy = InstantiateInactive(&source, GetTransform()->Parent());
    SceneObject* object = copy->GetSceneObject();
    object->SetName(source.GetSceneObject()->Name());
    object->SetHideFlags(object->GetHideFlags() | HideFlags::DontSave);
    return copy;
}

void BaseHandle::SyncModelTransform() {
    BaseHandleModel* model = Model.Get();
    if (!model) return;
    model->GetTransform()->SetPositionAndRotation(Position(), Rotation());
    SyncScale();
}

void BaseHandle::SyncScale() {
    BaseHandleModel* model = Model.Get();
    const Camera* camera = Window() ? Window()->Camera() : nullptr;
    if (!model || !camera) return;
    float s = Appearance ? Appearance->HandleScreenScale(Position(), *camera)
                         : RuntimeHandlesComponent::GetScreenScale(Position(), *camera);
    // If no usable screen scale comes out, the model keeps its last scale. A negative result is
    // clamped to zero below.
    if (!std::isfinite(s)) return;
    s = std::max(0.0f, s);
    const bool invertZ = Appearance && Appearance->InvertZAxis();
    const Vector3 wanted = Vector3(s, s, invertZ ? -s : s);
    const Vector3 world = GetTransform()->LossyScale();
    // The wanted size is a world size, so the handle's own world scale is divided out: a size of 2
    // with world scale (4, 1, 1) gives (0.5, 2, 2). The lower bound prevents a division by zero.
    const Vector3 own(std::max(world.x, 0.00001f), std::max(world.y, 0.00001f), std::max(world.z, 0.00001f));
    Transform* transform = model->GetTransform();
    const Vector3 previous = transform->LocalScale();
    const Vector3 scale(wanted.x / own.x, wanted.y / own.y, wanted.z / own.z);
    if (scale == previous) return;
    transform->SetLocalScale(scale);
    if (previous.x == 0 && previous.y == 0 && previous.z == 0) model->UpdateModel();
}

void BaseHandle::OnWindowDeactivated() {
    EndDrag();
    // Released at once here instead of waiting for LateUpdate, so that another handle can start a
    // drag immediately.
    ReleaseActiveTool();
}

void BaseHandle::ReleaseActiveTool() {
    RuntimeTools* tools = Tools();
    // The tool is cleared just when this handle holds it, so a handle being disabled does not
    // interrupt another one's drag.
    if (tools && tools->ActiveTool().Get() == this) tools->SetActiveTool(nullptr);
}

// ---- Tool and undo events --------------------------------------------------------------------------

void BaseHandle::SubscribeToEditor() {
    IKuv* kuv = Editor();
    if (!kuv || m_subscribedEditor.Get()) return;
    // The editor is remembered because Editor() might give a different one, or none, by the time
    // the tokens have to be removed.
    m_subscribedEditor = kuv;
    if (RuntimeTools* tools = kuv->Tools()) {
        m_pivotRotationToken = tools->PivotRotationChanged().Add(this, &BaseHandle::OnPivotRotationChanged);
        m_pivotModeToken = tools->PivotModeChanged().Add(this, &BaseHandle::OnPivotModeChanged);
        m_toolChangedToken = tools->ToolChanged().Add(this, &BaseHandle::OnRuntimeToolChanged);
        m_lockAxesToken = tools->LockAxesChanged().Add(this, &BaseHandle::OnLockAxesChanged);
    }
    if (IRuntimeUndo* undo = kuv->Undo()) {
        m_undoCompletedToken = undo->UndoCompleted().Add(this, &BaseHandle::OnUndoOrRedoCompleted);
        m_redoCompletedToken = undo->RedoCompleted().Add(this, &BaseHandle::OnUndoOrRedoCompleted);
    }
}

void BaseHandle::UnsubscribeFromEditor() {
    if (IKuv* kuv = m_subscribedEditor.Get()) {
        if (RuntimeTools* tools = kuv->Tools()) {
            tools->PivotRotationChanged().Remove(m_pivotRotationToken);
            tools->PivotModeChanged().Remove(m_pivotModeToken);
            tools->ToolChanged().Remove(m_toolChangedToken);
            tools->LockAxesChanged().Remove(m_lockAxesToken);
        }
        if (IRuntimeUndo* undo = kuv->Undo()) {
            undo->UndoCompleted().Remove(m_undoCompletedToken);
            undo->RedoCompleted().Remove(m_redoCompletedToken);
        }
    }
    m_subscribedEditor = {};
}

void BaseHandle::OnRuntimeToolChanged() {
    EndDrag();
}

void BaseHandle::OnPivotModeChanged() {
    // A copy goes in because SetTargets overwrites the handle's own lists while it still reads its
    // argument. The call also decides anew whether the new mode needs a pivot object.
    if (!RealTargets().empty()) SetTargets(TransformList(RealTargets()));
    if (PivotMode() == RuntimePivotMode::Pivot) m_realTargets.clear();
    if (Transform* target = Target()) SetPosition(target->Position());
    RequestRedraw();
}

void BaseHandle::OnPivotRotationChanged() {
    RequestRedraw();
    // The pivot took its rotation when it was built, so it has to be set up again; a handle
    // without one reads Rotation() afresh.
    if (m_commonCenter) SetTargets(TransformList(RealTargets()));
}

void BaseHandle::OnLockAxesChanged() {
    // Assigning the lock again takes in the tools' present global lock and passes the result to
    // the model.
    SetSharedLockObject(m_sharedLockObject);
    RequestRedraw();
}

void BaseHandle::OnUndoOrRedoCompleted() {
    const RuntimePivotMode mode = PivotMode();
    // Undo moves the real targets and leaves the pivot behind, so it is built again around them.
    // In the remaining mode the handle follows its target directly in UpdateOverride.
    if (mode != RuntimePivotMode::Center && mode != RuntimePivotMode::Custom) return;
    const TransformList& real = RealTargets();
    // A handle that edits itself has no outside targets to gather again.
    if (real.size() == 1 && real.front().Get() == GetTransform()) return;
    SetTargets(TransformList(real));
}

} // namespace fig::editor
