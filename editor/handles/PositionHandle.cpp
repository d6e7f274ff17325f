/*
 * Moves a position handle with the pointer: by dragging on a plane, by snapping to mesh vertices
 * or box corners, and by resting its targets on the ground. A plane drag fixes its plane in
 * OnBeginDrag, and OnDrag passes the stored plane, point and positions through PositionDrag and
 * stores what comes back. While snapping is on, OnDrag does nothing and UpdateOverride moves the
 * handle through Snap. Before a snapping drag, Snap picks a point on the targets and keeps it as
 * an offset from the transform; during the drag it puts that point onto other objects. The
 * candidates are gathered once, by BeginSnap.
 */
#include "editor/handles/PositionHandle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "editor/core/CameraLayerSettings.h"
#include "editor/core/IKuv.h"
#include "editor/core/IKuvCamera.h"
#include "editor/core/Pointer.h"
#include "editor/core/RuntimeWindow.h"
#include "editor/graphics/HandleCameraView.h"
#include "editor/graphics/PositionHandleModel.h"
#include "editor/graphics/RuntimeHandlesComponent.h"
#include "editor/handles/PositionDrag.h"
#include "editor/handles/GroundSnap.h"
#include "editor/handles/NearestScreenPoint.h"
#include "editor/handles/PositionHandleInput.h"
#include "editor/handles/ViewAxisLock.h"
#include "editor/model/ExposeToEditor.h"
#include "editor/model/RuntimeTools.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraFrustum.h"
#include "platform/render/CommandBuffer.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace fig::editor {

FIG_DEFINE_TYPE(PositionHandle, t) {
    t.Priority(1).Field("GridSize", &PositionHandle::GridSize);
}

namespace {

// The layer snap targets are put on while the pointer ray looks for the object to snap onto.
constexpr int kSnapTargetLayer = 4;
// Half the side of the square round the snap point that grabs it, in pixels.
constexpr float kSnapHandleReach = 10.0f;

} // namespace

Vector3 PositionHandle::Position() const {
    return GetTransform()->Position() + m_handleOffset;
}

// Takes the place the handle shows, not the transform's own. With an offset of (1, 0, 0), a
// position of (5, 0, 0) puts the transform at (4, 0, 0), and Position() then gives (5, 0, 0)
// again.
void PositionHandle::SetPosition(const Vector3& position) {
    GetTransform()->SetPosition(position - m_handleOffset);
}

bool PositionHandle::IsSnapping() const {
    // Snapping has two sources, this handle's own mode and the flag shared through the tools;
    // either is enough.
    const RuntimeTools* tools = Tools();
    return m_isInVertexSnappingMode || (tools && tools->IsSnapping());
}

std::shared_ptr<LockObject> PositionHandle::WithViewLock(const std::shared_ptr<LockObject>& lock,
                                                         Mode mode) const {
    return WithViewAxisLock(lock, mode, &LockObject::Flags::PositionX, &LockObject::Flags::PositionY,
                            &LockObject::Flags::PositionZ);
}

void PositionHandle::SetIsInVertexSnappingMode(bool value) {
    m_isInVertexSnappingMode = value;
    if (value) {
        const LockObject* lock = SharedLockObject().get();
        RuntimeWindow* window = Window();
        Pointer* pointer = window ? window->GetPointer() : nullptr;
        // XY also records where the pointer is now, so UpdateOverride starts its first search only
        // after the pointer has moved from here.
        if ((!lock || !lock->IsPositionLocked()) && pointer && pointer->XY(Position(), m_prevMousePosition))
            BeginSnap();
    } else {
        SetSelectedAxis(RuntimeHandleAxis::None);
        // The offset is still in use while the tools keep snapping on, so it is dropped only when
        // both sources are off.
        if (const RuntimeTools* tools = Tools(); !tools || !tools->IsSnapping()) m_handleOffset = Vector3::Zero;
    }
    SetModelVertexSnapping(value);
    RequestRedraw(); // the snap point shows or hides
}

void PositionHandle::SetModelVertexSnapping(bool value) {
    // Without a model, or with one of another type, the cast gives null and nothing happens.
    if (auto* model = dynamic_cast<PositionHandleModel*>(Model.Get())) model->SetIsVertexSnapping(value);
}

void PositionHandle::UpdateMatrices() {
    const bool invertZ = Appearance && Appearance->InvertZAxis();
    // Built from Position(), offset included, so hit tests and drags work round the snap point
    // rather than the transform's origin.
    m_frame.Update(Position(), Rotation(), invertZ);
}

RuntimeHandleAxis PositionHandle::HitTest(float& distance) {
    RuntimeWindow* window = Window();
    const Camera* camera = window ? window->Camera() : nullptr;
    Pointer* pointer = window ? window->GetPointer() : nullptr;
    // Done before the early return below, so the frame is current whichever hit test answers.
    UpdateMatrices();
    if (!camera || !pointer || !Appearance) return BaseHandle::HitTest(distance);
    // An attached model is tested by its own geometry; the settings below serve only handles drawn
    // through the appearance.
    if (Model) return Model->HitTest(pointer->Ray(), distance);
    m_settings.Position = m_frame.Position();
    m_settings.Rotation = m_frame.Rotation();
    // A copy of the lock, so later changes to the shared one reach the settings only when they are
    // filled again.
    m_settings.LockObject = SharedLockObject() ? std::optional<LockObject>(*SharedLockObject()) : std::nullopt;
    return Appearance->HitTestPositionHandle(*camera, pointer->Ray(), m_settings, distance);
}

bool PositionHandle::OnBeginDrag() {
    if (!BaseHandle::OnBeginDrag()) return false;
    // Both start at the handle, so unit snapping begins with no movement pending.
    m_currentPosition = m_cursorPosition = Position();
    RuntimeWindow* window = Window();
    const Camera* camera = window ? window->Camera() : nullptr;
    Pointer* pointer = window ? window->GetPointer() : nullptr;
    if (!camera || !pointer) return false;
    // While snapping, a press starts a drag only when it lands near the snap point. No plane is
    // needed for it, because OnDrag returns early in this mode.
    if (IsSnapping() && SelectedAxis() != RuntimeHandleAxis::Snap) return HitSnapHandle();
    if (SelectedAxis() == RuntimeHandleAxis::None) return false;
    UpdateMatrices();
    const PositionDragStart start{HandleCameraView::For(*camera), pointer->Ray(), m_frame.Matrix(), Position(),
                                  Rotation(), SelectedAxis()};
    PositionDragStart::Result begun;
    if (!start.Run(begun)) {
        // Without a plane no drag can follow, so the part must not stay selected.
        SetSelectedAxis(RuntimeHandleAxis::None);
        return false;
    }
    m_dragPlane = begun.plane;
    m_prevPoint = begun.point;
    return true;
}

void PositionHandle::OnDrag() {
    // UpdateOverride does this through Snap; running both would move the handle twice in a frame.
    if (IsSnapping()) return; // the snapping step moves the handle
    RuntimeWindow* window = Window();
    const Camera* camera = window ? window->Camera() : nullptr;
    Pointer* pointer = window ? window->GetPointer() : nullptr;
    if (!camera || !pointer) return;
    const LockObject* lock = SharedLockObject().get();
    PositionDrag drag;
    drag.plane = m_dragPlane;
    drag.ray = pointer->Ray();
    // The frame can date from before the handle's last move. PositionDrag turns only directions
    // with the two matrices, so an old origin does no harm.
    drag.matrix = m_frame.Matrix();
    drag.inverse = m_frame.Inverse();
    drag.axis = SelectedAxis();
    drag.lockX = lock && lock->PositionX();
    drag.lockY = lock && lock->PositionY();
    drag.lockZ = lock && lock->PositionZ();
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
    // On a miss the stored point and cursor stay, so the next frame that hits the plane measures
    // the whole movement since the last good one.
    if (!drag.Run(out)) return;
    SetPosition(out.position);
    // The three values have to be stored together: the next run measures from prevPoint and adds
    // the result to the cursor, and a refused far move returns all of them unchanged.
    m_currentPosition = out.currentPosition;
    m_cursorPosition = out.cursorPosition;
    m_prevPoint = out.prevPoint;
}

void PositionHandle::OnDrop() {
    BaseHandle::OnDrop();
    // The grid comes first, so that the ground has the last word on where the targets rest; the
    // other way round, a grid step could lift them off it again.
    if (SnapToGrid()) SnapActiveTargetsToGrid();
    if (m_snapToGround) SnapToGroundAndFollow();
}

void PositionHandle::SnapToGroundAndFollow() {
    RuntimeWindow* window = Window();
    const Camera* camera = window ? window->Camera() : nullptr;
    if (!camera) return;
    SnapActiveTargetsToGround(ActiveTargets(), *camera, true);
    // The targets were moved directly, so the handle has to be brought after them; it goes to the
    // first one, and stays where it is when that link is empty.
    if (!ActiveTargets().empty() && ActiveTargets().front())
        GetTransform()->SetPosition(ActiveTargets().front()->Position());
}

void PositionHandle::SnapActiveTargetsToGround(const TransformList& targets, const Camera& camera, bool rotate) {
    FrustumPlanes planes;
    // Without frustum planes no ray start can be worked out, so no target is moved.
    if (!CalculateFrustumPlanes(camera, planes)) return;
    std::vector<GroundHit> ground;
    for (const Ref<Transform>& link : targets) {
        Transform* target = link.Get();
        if (!target) continue;
        Vector3 start;
        // A target for which no start point is found keeps its pose, and the others go on.
        if (!GroundRayStart{target->Position(), planes}.Run(start)) continue;
        // The vector is reused to save allocations; without the clear, hits under an earlier
        // target would count for this one.
        ground.clear();
        for (const RaycastHit& hit : Physics::RaycastAll(Ray(start, Vector3::Down))) {
            const Collider* collider = hit.collider.Get();
            // Hits on the target's own colliders are marked rather than dropped, which leaves it
            // to GroundHitChoice to weigh them.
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
    // Each target is moved by the offset for its own position, so targets that lay off the grid by
    // different amounts can change their spacing.
    for (const Ref<Transform>& t : ActiveTargets())
        if (t) t->SetPosition(t->Position() + GetGridOffset(SizeOfGrid(), t->Position()));
}

void PositionHandle::UpdateOverride() {
    BaseHandle::UpdateOverride();
    UpdateCurrentMode();
    // While the view is being navigated no part may stay selected, and neither ground following
    // nor snapping runs.
    if (RuntimeTools* tools = Tools(); tools && tools->IsViewing()) {
        SetSelectedAxis(RuntimeHandleAxis::None);
        return;
    }
    RuntimeWindow* window = Window();
    if (!IsWindowActive() || !window || !window->IsPointerOver()) return;
    // Pulling the targets down each frame would undo a drag along Y, so that one waits for OnDrop.
    if (IsDragging() && m_snapToGround && SelectedAxis() != RuntimeHandleAxis::Y) SnapToGroundAndFollow();
    if (!IsSnapping()) return;
    Pointer* pointer = window->GetPointer();
    Vector2 q;
    const Camera* camera = window->Camera();
    if (!pointer || !camera || !pointer->XY(Position(), q)) return;
    // A search can walk every vertex of a mesh, so it runs only when the pointer has moved.
    if (q != m_prevMousePosition) {
        m_prevMousePosition = q;
        Snap(*camera, q);
    }
}

// ---- Snapping -------------------------------------------------------------------------------------

void PositionHandle::SnapSearch::Consider(const Matrix4x4& placement, std::span<const Vector3> points) {
    // Carries the best point over several calls, one for each object. With best at 12 pixels, an
    // object whose nearest point is at 8 replaces it; a later one also at 8 does not, so the first
    // of equals wins.
    NearestScreenPoint::Result nearest;
    if (!NearestScreenPoint{view, pointer, placement, points}.Run(nearest) || !(nearest.distance < best)) return;
    best = nearest.distance;
    point = nearest.world;
    found = true;
}

void PositionHandle::Snap(const Camera& camera, Vector2 pointer) {
    const HandleCameraView view = HandleCameraView::For(camera);
    // Starting from the largest float lets the first finite distance win; found tells a real
    // result from the zero point.
    SnapSearch search{view, pointer, std::numeric_limits<float>::max(), Vector3::Zero};
    const RuntimeTools* tools = Tools();
    const bool vertex = !tools || tools->SnappingMode() == SnappingMode::Vertex;
    if (IsDragging()) {
        SetSelectedAxis(RuntimeHandleAxis::Snap);
        if (vertex) return SnapToVertexWhileDragging(view, pointer);
        for (const Ref<ExposeToEditor>& link : m_allExposedToEditor)
            if (const ExposeToEditor* exposed = link.Get())
                if (const SceneObject* boundsObject = exposed->BoundsObject.Get())
                    GetMinPoint(search, exposed->Bounds(), boundsObject->GetTransform()->LocalToWorldMatrix());
        // Moves the transform so that the grabbed point lands on the corner found: with an offset
        // of (0, 2, 0) and a corner at (5, 3, 0), the transform goes to (5, 1, 0).
        if (search.found) SetPosition(search.point);
        return;
    }
    // Before the drag, the candidates are the targets' own vertices or box corners, as this step
    // chooses which point to carry.
    SetSelectedAxis(RuntimeHandleAxis::None);
    if (vertex) {
        for (const Ref<Transform>& target : RealTargets())
            if (target) GetMinPoint(search, *target->GetSceneObject());
    } else {
        for (size_t i = 0; i < m_snapTargets.size(); ++i)
            if (const Transform* target = m_snapTargets[i].Get())
                GetMinPoint(search, m_snapTargetsBounds[i], target->LocalToWorldMatrix());
    }
    // Only the offset changes, so the handle jumps to the point while the transform stays. A
    // transform at (1, 0, 0) and a vertex at (1, 2, 0) give an offset of (0, 2, 0).
    if (search.found) m_handleOffset = search.point - GetTransform()->Position();
}

void PositionHandle::SnapToVertexWhileDragging(const HandleCameraView& view, Vector2 pointer) {
    RuntimeWindow* window = Window();
    Pointer* windowPointer = window ? window->GetPointer() : nullptr;
    const IKuv* kuv = Editor();
    if (!windowPointer || !kuv) return;
    for (size_t i = 0; i < m_snapTargets.size(); ++i)
        if (Transform* target = m_snapTargets[i].Get()) {
            // The targets lie under the pointer while they are dragged. Moving them to a layer
            // that the mask leaves out lets the ray reach what is behind them; their layers are
            // kept by index and put back at the end.
            m_targetLayers[i] = target->GetSceneObject()->Layer();
            target->GetSceneObject()->SetLayer(kSnapTargetLayer);
        }
    const uint32_t mask = kuv->GetCameraLayerSettings().RaycastMask() & ~(1u << kSnapTargetLayer);
    const SceneObject* candidate = nullptr;
    RaycastHit hit;
    if (Physics::Raycast(windowPointer->Ray(), hit, Mathf::Infinity, mask) && hit.collider)
        candidate = hit.collider->GetSceneObject();
    // When the ray hits no collider, the object whose box has the corner nearest the pointer is
    // taken instead.
    if (!candidate) {
        SnapSearch nearestBox{view, pointer, std::numeric_limits<float>::max(), Vector3::Zero};
        for (const Ref<ExposeToEditor>& link : m_allExposedToEditor) {
            const ExposeToEditor* exposed = link.Get();
            const SceneObject* boundsObject = exposed ? exposed->BoundsObject.Get() : nullptr;
            if (!boundsObject) continue;
            const float before = nearestBox.best;
            GetMinPoint(nearestBox, exposed->Bounds(), boundsObject->GetTransform()->LocalToWorldMatrix());
            // A smaller best means this object has just taken the lead, so the last one to lower
            // it is the nearest.
            if (nearestBox.best < before) candidate = exposed->GetSceneObject();
        }
    }
    SnapSearch search{view, pointer, std::numeric_limits<float>::max(), Vector3::Zero};
    // Only the candidate's vertices are searched, not those of the whole scene. If it has no
    // readable mesh, nothing is found and the handle stays.
    if (candidate) GetMinPoint(search, *candidate);
    if (search.found) SetPosition(search.point);
    // Has to be reached on each path once the layers were changed, so no return may be added
    // between the two loops.
    for (size_t i = 0; i < m_snapTargets.size(); ++i)
        if (Transform* target = m_snapTargets[i].Get()) target->GetSceneObject()->SetLayer(m_targetLayers[i]);
}

void PositionHandle::GetMinPoint(SnapSearch& search, const SceneObject& object) {
    const Transform* meshTransform = nullptr;
    const Mesh* mesh = GetMesh(object, meshTransform);
    // Vertices can be read only from a mesh that keeps its data readable; others offer no points.
    if (mesh && meshTransform && mesh->IsReadable())
        search.Consider(meshTransform->LocalToWorldMatrix(), mesh->Vertices());
}

void PositionHandle::GetMinPoint(SnapSearch& search, const Bounds& bounds, const Matrix4x4& placement) {
    // The search sees this local array through a span and keeps only the chosen point, so the
    // array need not outlive the call.
    const std::array<Vector3, 8> corners = NearestScreenPoint::Corners(bounds);
    search.Consider(placement, corners);
}

const Mesh* PositionHandle::GetMesh(const SceneObject& object, const Transform*& meshTransform) {
    meshTransform = nullptr;
    const Component* holder = nullptr;
    const Mesh* mesh = nullptr;
    // The first kind of component found decides, even if it holds no mesh: a MeshFilter without
    // one gives null and the later kinds are not tried.
    if (auto* filter = object.GetComponentInChildren<MeshFilter>()) holder = filter, mesh = filter->SharedMesh().Get();
    else if (auto* skinned = object.GetComponentInChildren<SkinnedMeshRenderer>())
        holder = skinned, mesh = skinned->SharedMesh().Get();
    else if (auto* collider = object.GetComponentInChildren<MeshCollider>())
        holder = collider, mesh = collider->SharedMesh().Get();
    // The component may sit on a child, so its own transform, not the object's, places the
    // vertices.
    if (holder) meshTransform = holder->GetTransform();
    return mesh;
}

bool PositionHandle::HitSnapHandle() const {
    RuntimeWindow* window = Window();
    Pointer* pointer = window ? window->GetPointer() : nullptr;
    Vector2 q, snapPoint;
    if (!pointer || !pointer->XY(Position(), q) || !pointer->WorldToScreenPoint(Position(), Position(), snapPoint))
        return false;
    // A square, edges included: with the snap point at (100, 100), a pointer at (110, 95) grabs it
    // and one at (111, 100) does not.
    return std::abs(q.x - snapPoint.x) <= kSnapHandleReach && std::abs(q.y - snapPoint.y) <= kSnapHandleReach;
}

void PositionHandle::BeginSnap() {
    RuntimeWindow* window = Window();
    const Camera* camera = window ? window->Camera() : nullptr;
    if (!camera) return;
    SetModelVertexSnapping(true);
    // Snapping can begin again without having ended, and the lists would otherwise grow by the
    // same entries.
    ForgetSnapData();
    if (Target()) {
        for (const Ref<Transform>& link : RealTargets()) {
            Transform* target = link.Get();
            if (!target) continue;
            const auto* exposed = target->GetComponent<ExposeToEditor>();
            const SceneObject* boundsObject = exposed ? exposed->BoundsObject.Get() : nullptr;
            if (boundsObject) {
                // Targets and bounds are filled in pairs, since Snap reads both with one index.
                // The bounds go with the bounds object's transform, not the target's.
                m_snapTargets.emplace_back(boundsObject->GetTransform());
                m_snapTargetsBounds.push_back(exposed->Bounds());
                continue;
            }
            const Mesh* mesh = nullptr;
            if (auto* filter = target->GetComponent<MeshFilter>()) mesh = filter->SharedMesh().Get();
            if (!mesh)
                if (auto* skinned = target->GetComponent<SkinnedMeshRenderer>()) mesh = skinned->SharedMesh().Get();
            m_snapTargets.emplace_back(target);
            // A target without a mesh still gets an empty box, which keeps the two lists the same
            // length.
            m_snapTargetsBounds.push_back(mesh ? mesh->GetBounds() : Bounds());
        }
        // Sized here because SnapToVertexWhileDragging writes the layers by index.
        m_targetLayers.assign(m_snapTargets.size(), 0);
    }
    FrustumPlanes planes;
    // The targets are already gathered at this point, so a point on them can still be chosen;
    // there is just nothing to snap to.
    if (!CalculateFrustumPlanes(*camera, planes)) return;
    for (ExposeToEditor* exposed : GetSceneObject()->GetScene()->FindObjectsOfType<ExposeToEditor>()) {
        const SceneObject* boundsObject = exposed->BoundsObject.Get();
        const Transform* placed = boundsObject ? boundsObject->GetTransform() : exposed->GetTransform();
        if (!exposed->CanSnap) continue;
        // The box has no size, so this tests the centre alone: an object that is partly in view
        // but has its centre outside is left out.
        if (!GeometryUtility::TestPlanesAABB(planes, Bounds(placed->TransformPoint(exposed->Bounds().center), Vector3::Zero)))
            continue;
        const bool isSnapTarget = std::any_of(m_snapTargets.begin(), m_snapTargets.end(),
                                              [&](const Ref<Transform>& t) { return t.Get() == exposed->GetTransform(); });
        if (!isSnapTarget) m_allExposedToEditor.emplace_back(exposed);
    }
}

void PositionHandle::OnSnappingChanged() {
    const RuntimeTools* tools = Tools();
    if (tools && tools->IsSnapping()) {
        BeginSnap();
    } else {
        // With no offset the handle shows at its transform again.
        m_handleOffset = Vector3::Zero;
        SetModelVertexSnapping(false);
    }
    RequestRedraw();
}

void PositionHandle::ForgetSnapData() {
    // Cleared together, because the first three are read with a shared index.
    m_snapTargets.clear();
    m_snapTargetsBounds.clear();
    m_targetLayers.clear();
    m_allExposedToEditor.clear();
}

void PositionHandle::SubscribeToSnapping() {
    IKuv* kuv = Editor();
    RuntimeTools* tools = kuv ? kuv->Tools() : nullptr;
    // The remembered editor also marks that a subscription exists, so a second call does not add
    // another.
    if (!tools || m_snappingEditor.Get()) return;
    m_snappingEditor = kuv;
    m_isSnappingToken = tools->IsSnappingChanged().Add(this, &PositionHandle::OnSnappingChanged);
}

void PositionHandle::UnsubscribeFromSnapping() {
    // Goes through the editor subscribed to, not the current one, as the token belongs to that
    // editor's tools.
    if (IKuv* kuv = m_snappingEditor.Get())
        if (RuntimeTools* tools = kuv->Tools()) tools->IsSnappingChanged().Remove(m_isSnappingToken);
    // Lets SubscribeToSnapping work again the next time the handle is enabled.
    m_snappingEditor = {};
}

void PositionHandle::RefreshCommandBuffer(IKuvCamera* camera) {
    const Camera* cam = camera ? camera->Camera() : nullptr;
    if (!cam || !camera->CommandBuffer() || !Appearance) return;
    // Read afresh rather than from m_frame, which is only as recent as the last hit test or drag
    // start.
    m_settings.Position = Position();
    m_settings.Rotation = Rotation();
    m_settings.SelectedAxis = SelectedAxis();
    m_settings.LockObject = SharedLockObject() ? std::optional<LockObject>(*SharedLockObject()) : std::nullopt;
    RuntimeTools* tools = Tools();
    Appearance->DoPositionHandle(*camera->CommandBuffer(), *cam, m_settings, m_isInVertexSnappingMode || (tools && tools->IsSnapping()));
}

void PositionHandle::OnEnableOverride() {
    auto* input = GetComponent<BaseHandleInput>();
    // An input that has no handle yet counts as good enough; a new one is added only when there is
    // none or it serves another handle.
    if (!input || (input->Handle() && input->Handle() != this))
        GetSceneObject()->AddComponent<PositionHandleInput>()->SetHandle(this);
    m_isInVertexSnappingMode = false;
    // Switched off before subscribing, so the change does not call back into this half-reset
    // handle; the direct call at the end then brings the model into line.
    if (RuntimeTools* tools = Tools()) tools->SetIsSnapping(false);
    m_handleOffset = Vector3::Zero;
    ForgetSnapData();
    SubscribeToSnapping();
    OnSnappingChanged();
}

void PositionHandle::OnDisableOverride() {
    // Done while still subscribed, so that the change can reach OnSnappingChanged and clear the
    // offset.
    if (Window() && Editor())
        if (RuntimeTools* tools = Tools()) tools->SetIsSnapping(false);
    UnsubscribeFromSnapping();
    ForgetSnapData();
}

} // namespace fig::editor
