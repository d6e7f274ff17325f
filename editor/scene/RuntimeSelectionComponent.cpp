// Sections:
//   ---- Pivot and camera
//   ---- Handles
//   ---- Grid
//   ---- Selection
//   ---- Click selection
//   ---- Select all and snap to grid
//   ---- Lifecycle
//   ---- Handle activation

#include "editor/scene/RuntimeSelectionComponent.h"

#include <algorithm>
#include <array>
#include <limits>

#include "editor/core/IKuv.h"
#include "editor/core/Pointer.h"
#include "editor/core/RuntimeWindow.h"
#include "editor/handles/GridOffset.h"
#include "editor/handles/PositionHandle.h"
#include "editor/handles/RotationHandle.h"
#include "editor/handles/ScaleHandle.h"
#include "editor/model/ExposeToEditor.h"
#include "editor/model/IRuntimeObjects.h"
#include "editor/model/IRuntimeUndo.h"
#include "editor/model/RecordGroup.h"
#include "editor/model/RuntimeSelectionUtil.h"
#include "editor/model/RuntimeTools.h"
#include "editor/scene/SelectionPicker.h"
#include "platform/core/Destroy.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace fig::editor {

FIG_DEFINE_TYPE(RuntimeSelectionComponent, t) {
    t.Priority(-55)
        .Field("m_positionHandle", &RuntimeSelectionComponent::m_positionHandle)
        .Field("m_rotationHandle", &RuntimeSelectionComponent::m_rotationHandle)
        .Field("m_scaleHandle", &RuntimeSelectionComponent::m_scaleHandle)
        .Field("m_pivot", &RuntimeSelectionComponent::m_pivot)
        .Field("m_secondaryPivot", &RuntimeSelectionComponent::m_secondaryPivot)
        .Field("m_isPositionHandleEnabled", &RuntimeSelectionComponent::m_isPositionHandleEnabled)
        .Field("m_isRotationHandleEnabled", &RuntimeSelectionComponent::m_isRotationHandleEnabled)
        .Field("m_isScaleHandleEnabled", &RuntimeSelectionComponent::m_isScaleHandleEnabled)
        .Field("m_isSelectionVisible", &RuntimeSelectionComponent::m_isSelectionVisible)
        .Field("m_canSelect", &RuntimeSelectionComponent::m_canSelect)
        .Field("m_canSelectAll", &RuntimeSelectionComponent::m_canSelectAll)
        .Field("m_canSelectExposedOnly", &RuntimeSelectionComponent::m_canSelectExposedOnly)
        .Field("m_selectionMode", &RuntimeSelectionComponent::m_selectionMode)
        .Field("m_isGridVisible", &RuntimeSelectionComponent::m_isGridVisible)
        .Field("m_isGridEnabled", &RuntimeSelectionComponent::m_isGridEnabled)
        .Field("m_gridZTest", &RuntimeSelectionComponent::m_gridZTest);
}

namespace {

// The grid size read while the window has no grid.
constexpr float kNoGridSize = 0.5f;
// Snapping onto a finer grid than this is refused as meaningless.
constexpr float kMinSnapSize = 0.01f;

// Counts the parents above a transform: a root or null gives 0, a grandchild of a root gives 2.
int HierarchyDepth(const Transform* transform) {
    int depth = 0;
    for (const Transform* t = transform ? transform->Parent() : nullptr; t; t = t->Parent()) ++depth;
    return depth;
}

// Stable: entries at the same depth keep their order.
template <class T, class TransformOf> void SortByHierarchyDepth(std::vector<T>& entries, TransformOf transformOf) {
    // Shallow entries come first, so a parent is offered for selection before its own children.
    std::stable_sort(entries.begin(), entries.end(), [&](const T& a, const T& b) {
        return HierarchyDepth(transformOf(a)) < HierarchyDepth(transformOf(b));
    });
}

// A hit without a collider gives null, which the selection code has to expect from this and from
// RendererObject.
SceneObject* HitObject(const RaycastHit& hit) { return hit.collider ? hit.collider->GetSceneObject() : nullptr; }
SceneObject* RendererObject(const Ref<Renderer>& renderer) {
    return renderer ? renderer->GetSceneObject() : nullptr;
}

// The search goes through the parents, so a part nested inside an exposed object counts as
// exposed.
ExposeToEditor* ExposedOf(const SceneObject* object) {
    return object ? object->GetComponentInParent<ExposeToEditor>(true) : nullptr;
}

// The exposed object's scene object that a picked object belongs to, or the object itself.
SceneObject* SelectableOf(SceneObject* object) {
    // Picking a wheel without its own ExposeToEditor under an exposed car yields the car; with
    // nothing exposed above it, the wheel itself.
    ExposeToEditor* exposed = ExposedOf(object);
    return exposed ? exposed->GetSceneObject() : object;
}

// An object of an object template: it lives in a scene that never runs.
bool IsTemplateAsset(const SceneObject& object) { return !object.GetScene() || !object.GetScene()->IsLive(); }

// Both parts count: a camera that moved sideways keeps the direction but changes the origin, which
// makes it a new pointing.
bool SameRay(const Ray& a, const Ray& b) { return a.origin == b.origin && a.direction == b.direction; }

void SetObjectActive(Component* component, bool active) {
    // Accepting null lets callers pass handles that were never assigned.
    if (component) component->GetSceneObject()->SetActive(active);
}

} // namespace

// ---- Pivot and camera ------------------------------------------------------------------------------

Camera* RuntimeSelectionComponent::WindowCamera() const {
    // Null without a window or a camera. The camera getters below then return false or zero, and
    // the setters do nothing.
    RuntimeWindow* window = Window();
    return window ? window->Camera() : nullptr;
}

RuntimeTools* RuntimeSelectionComponent::Tools() const {
    IKuv* editor = Editor();
    return editor ? editor->Tools() : nullptr;
}

bool RuntimeSelectionComponent::IsOrthographic() const {
    Camera* camera = WindowCamera();
    return camera && camera->Orthographic();
}

void RuntimeSelectionComponent::SetIsOrthographic(bool value) {
    if (Camera* camera = WindowCamera()) camera->SetOrthographic(value);
}

float RuntimeSelectionComponent::OrthographicSize() const {
    Camera* camera = WindowCamera();
    return camera ? camera->OrthographicSize() : 0.0f;
}

void RuntimeSelectionComponent::SetOrthographicSize(float value) {
    if (Camera* camera = WindowCamera()) camera->SetOrthographicSize(value);
}

Vector3 RuntimeSelectionComponent::CameraPosition() const {
    Camera* camera = WindowCamera();
    return camera ? camera->GetTransform()->Position() : Vector3::Zero;
}

void RuntimeSelectionComponent::SetCameraPosition(const Vector3& value) {
    Camera* camera = WindowCamera();
    if (!camera) return;
    camera->GetTransform()->SetPosition(value);
    // Turning comes after the move, since the direction to the pivot depends on the new position.
    camera->GetTransform()->LookAt(Pivot());
}

Vector3 RuntimeSelectionComponent::Pivot() const { return m_pivot ? m_pivot->Position() : Vector3::Zero; }

// Moving the pivot turns the camera towards it but leaves the camera where it stands.
void RuntimeSelectionComponent::SetPivot(const Vector3& value) {
    if (m_pivot) m_pivot->SetPosition(value);
    if (Camera* camera = WindowCamera()) camera->GetTransform()->LookAt(value);
}

Vector3 RuntimeSelectionComponent::SecondaryPivot() const {
    return m_secondaryPivot ? m_secondaryPivot->Position() : Vector3::Zero;
}

void RuntimeSelectionComponent::SetSecondaryPivot(const Vector3& value) {
    // Unlike the main pivot, this one does not turn the camera.
    if (m_secondaryPivot) m_secondaryPivot->SetPosition(value);
}

// Sets both at once, so the camera turns a single time, straight to the new pivot.
// SetCameraPosition followed by SetPivot would first aim it at the old one.
void RuntimeSelectionComponent::SetCameraPositionAndPivot(const Vector3& position, const Vector3& pivot) {
    if (Camera* camera = WindowCamera()) {
        camera->GetTransform()->SetPosition(position);
        camera->GetTransform()->LookAt(pivot);
    }
    if (m_pivot) m_pivot->SetPosition(pivot);
}

// ---- Handles ---------------------------------------------------------------------------------------

editor::PositionHandle* RuntimeSelectionComponent::PositionHandle() const { return m_positionHandle.Get(); }
editor::RotationHandle* RuntimeSelectionComponent::RotationHandle() const { return m_rotationHandle.Get(); }
editor::ScaleHandle* RuntimeSelectionComponent::ScaleHandle() const { return m_scaleHandle.Get(); }
BaseHandle* RuntimeSelectionComponent::CustomHandle() const { return m_customHandle.Get(); }

bool RuntimeSelectionComponent::IsPositionHandleEnabled() const {
    // The flag alone is not enough; the setter stores it even while no handle is assigned, and
    // this reads false until there is one.
    return m_isPositionHandleEnabled && m_positionHandle;
}

void RuntimeSelectionComponent::SetIsPositionHandleEnabled(bool value) {
    m_isPositionHandleEnabled = value;
    RefreshHandle(m_positionHandle.Get(), value);
}

bool RuntimeSelectionComponent::IsRotationHandleEnabled() const {
    return m_isRotationHandleEnabled && m_rotationHandle;
}

void RuntimeSelectionComponent::SetIsRotationHandleEnabled(bool value) {
    m_isRotationHandleEnabled = value;
    RefreshHandle(m_rotationHandle.Get(), value);
}

bool RuntimeSelectionComponent::IsScaleHandleEnabled() const { return m_isScaleHandleEnabled && m_scaleHandle; }

void RuntimeSelectionComponent::SetIsScaleHandleEnabled(bool value) {
    m_isScaleHandleEnabled = value;
    RefreshHandle(m_scaleHandle.Get(), value);
}

// Shows the handle exactly when it is enabled, its tool is the current one and it has a target.
void RuntimeSelectionComponent::RefreshHandle(BaseHandle* handle, bool enabled) {
    if (!handle) return;
    RuntimeTools* tools = Tools();
    const bool isCurrent = tools && tools->Current() == handle->Tool();
    // Targets are set before Target() is read on the next line, so the handle is judged by the
    // present selection and not by an earlier one.
    if (enabled && isCurrent) handle->SetTargets(GetHandleTargets());
    SetObjectActive(handle, enabled && isCurrent && handle->Target());
}

void RuntimeSelectionComponent::SetCustomHandle(BaseHandle* handle) {
    if (handle == m_customHandle.Get()) return;
    // Must happen before m_customHandle is replaced; otherwise drags of the old handle would keep
    // switching unit snapping.
    StopListeningToHandle(m_customHandle.Get());
    m_customHandle = handle;
    if (!handle) return;
    // The window is assigned only to a handle that has not started yet.
    if (!handle->IsStarted()) handle->SetWindow(Window());
    // Hidden first, then shown again at the end only if the Custom tool is current and something
    // can be transformed.
    SetObjectActive(handle, false);
    ListenToHandle(handle);
    RuntimeTools* tools = Tools();
    if (!tools || tools->Current() != RuntimeTool::Custom) return;
    const std::vector<Ref<Transform>> targets = GetHandleTargets();
    if (targets.empty()) return;
    handle->SetTargets(targets);
    SetObjectActive(handle, true);
}

void RuntimeSelectionComponent::ListenToHandle(BaseHandle* handle) {
    if (!handle) return;
    // StopListeningToHandle removes exactly these two pairs, so a listener added here needs its
    // removal there.
    handle->BeforeDrag.Add(this, &RuntimeSelectionComponent::OnBeforeDrag);
    handle->Drop.Add(this, &RuntimeSelectionComponent::OnDrop);
}

void RuntimeSelectionComponent::StopListeningToHandle(BaseHandle* handle) {
    if (!handle) return;
    handle->BeforeDrag.Remove(this, &RuntimeSelectionComponent::OnBeforeDrag);
    handle->Drop.Remove(this, &RuntimeSelectionComponent::OnDrop);
}

// Unit snapping follows the grid while a handle drags, and comes back as it was on the drop.
void RuntimeSelectionComponent::OnBeforeDrag(BaseHandle*) {
    RuntimeTools* tools = Tools();
    if (!m_isGridEnabled || !tools) return;
    // Saved before it is overwritten. With the grid on and unit snapping off, a drag stores false
    // and sets true, and OnDrop puts false back.
    m_wasUnitSnappingEnabled = tools->UnitSnapping();
    tools->SetUnitSnapping(true);
}

void RuntimeSelectionComponent::OnDrop(BaseHandle*) {
    RuntimeTools* tools = Tools();
    if (m_isGridEnabled && tools) tools->SetUnitSnapping(m_wasUnitSnappingEnabled);
}

std::array<BaseHandle*, 3> RuntimeSelectionComponent::ToolHandles() const {
    // Entries may be null. The custom handle is left out because SetCustomHandle does its window,
    // visibility and listeners itself.
    return {m_positionHandle.Get(), m_rotationHandle.Get(), m_scaleHandle.Get()};
}

// The handles that snap to the grid: rotation does not.
std::array<BaseHandle*, 3> RuntimeSelectionComponent::GridHandles() const {
    // Entries may be null here too, so the loops over them test each one.
    return {m_positionHandle.Get(), m_scaleHandle.Get(), m_customHandle.Get()};
}

// ---- Grid ------------------------------------------------------------------------------------------

float RuntimeSelectionComponent::SizeOfGrid() const { return kNoGridSize; }

// Ignored until the window has a grid, whose size it would set.
void RuntimeSelectionComponent::SetSizeOfGrid(float) {}

void RuntimeSelectionComponent::SetIsGridVisible(bool value) { m_isGridVisible = value; }

void RuntimeSelectionComponent::SetIsGridEnabled(bool value) {
    // An unchanged value sends nothing to the handles; AwakeOverride calls ApplyIsGridEnabled
    // itself for the initial state.
    if (value == m_isGridEnabled) return;
    m_isGridEnabled = value;
    ApplyIsGridEnabled();
}

void RuntimeSelectionComponent::SetGridZTest(bool value) { m_gridZTest = value; }

void RuntimeSelectionComponent::ApplySizeOfGrid() {
    // Read once, so the position, scale and custom handles receive the same size.
    const float size = SizeOfGrid();
    for (BaseHandle* handle : GridHandles())
        if (handle) handle->SetSizeOfGrid(size);
}

void RuntimeSelectionComponent::ApplyIsGridEnabled() {
    for (BaseHandle* handle : GridHandles())
        if (handle) handle->SetSnapToGrid(m_isGridEnabled);
}

// ---- Selection -------------------------------------------------------------------------------------

IRuntimeSelection* RuntimeSelectionComponent::Selection() const {
    // The override wins while it is set and alive; otherwise the selection of the editor is used,
    // and null is returned when there is no editor.
    if (IRuntimeSelection* selection = m_selectionOverride.Get()) return selection;
    IKuv* editor = Editor();
    return editor ? editor->Selection() : nullptr;
}

// Replaces the selection this component works on. Passing null, or the editor's own selection,
// goes back to following the editor.
void RuntimeSelectionComponent::SetSelection(IRuntimeSelection* selection) {
    IRuntimeSelection* current = m_selectionOverride.Get();
    if (selection == current) return;
    // The old override is unsubscribed while it is still at hand, and the token is reset so that
    // it cannot be used against the new one.
    if (current) current->SelectionChanged().Remove(m_overrideSelectionToken);
    m_overrideSelectionToken = {};
    IKuv* editor = Editor();
    IRuntimeSelection* editorSelection = editor ? editor->Selection() : nullptr;
    // The editor's own selection is stored as null. AwakeOverride already listens to it, and a
    // second subscription would handle its changes twice.
    m_selectionOverride = selection == editorSelection ? nullptr : selection;
    IRuntimeSelection* override = m_selectionOverride.Get();
    if (!override) {
        // Back on the editor's selection: the handles leave the objects of the old one.
        UpdateHandlesState();
        return;
    }
    // The editor's objects are passed as the unselected ones, so their exposed components hear
    // that they left before those of the override hear that they are selected.
    HandleRuntimeSelectionChange(*override, editorSelection ? editorSelection->objects() : ObjectArray());
    UpdateHandlesState();
    m_overrideSelectionToken =
        override->SelectionChanged().Add(this, &RuntimeSelectionComponent::OnRuntimeSelectionChanged);
}

// Gives the transforms of the selected objects that may be transformed, or an empty list without a
// selection.
std::vector<Ref<Transform>> RuntimeSelectionComponent::GetHandleTargets() const {
    std::vector<Ref<Transform>> targets;
    IRuntimeSelection* selection = Selection();
    if (!selection) return targets;
    for (SceneObject* object : selection->sceneObjects())
        if (CanTransformObject(object)) targets.emplace_back(object->GetTransform());
    Transform* active = selection->activeTransform();
    // Puts the active transform first and keeps the others in order: A, B, C with C active becomes
    // C, A, B. If the active object may not be transformed it is not in the list, and the order
    // stays.
    std::stable_partition(targets.begin(), targets.end(), [active](const Ref<Transform>& t) { return t.Get() == active; });
    return targets;
}

bool RuntimeSelectionComponent::CanSelectObject(const SceneObject* object) const {
    // With the flag off everything passes, even null, so callers that go on to use the object test
    // it for null themselves.
    return !m_canSelectExposedOnly || ExposedOf(object);
}

bool RuntimeSelectionComponent::CanTransformObject(const SceneObject* object) const {
    if (!object) return false;
    ExposeToEditor* exposed = ExposedOf(object);
    // An object with nothing exposed above it may be transformed; for the others the CanTransform
    // flag decides.
    return !exposed || exposed->CanTransform;
}

void RuntimeSelectionComponent::OnEditorSelectionChanged(const ObjectArray& unselected) {
    IKuv* editor = Editor();
    IRuntimeSelection* editorSelection = editor ? editor->Selection() : nullptr;
    if (!editorSelection) return;
    HandleRuntimeSelectionChange(*editorSelection, unselected);
    // While an override is set, exposed objects still hear about changes in the editor's
    // selection, but the handles stay with the override.
    if (Selection() == editorSelection) UpdateHandlesState();
}

void RuntimeSelectionComponent::OnRuntimeSelectionChanged(const ObjectArray& unselected) {
    IRuntimeSelection* override = m_selectionOverride.Get();
    // Nothing is left to read once the override has been dropped.
    if (!override) return;
    HandleRuntimeSelectionChange(*override, unselected);
    UpdateHandlesState();
}

// Tells the exposed objects that they left the selection, then those in it that they are selected.
void RuntimeSelectionComponent::HandleRuntimeSelectionChange(IRuntimeSelection& selection,
                                                             const ObjectArray& unselected) {
    // A selection that is not visible raises neither Unselected nor Selected on the exposed
    // objects.
    if (!m_isSelectionVisible) return;
    if (unselected) {
        for (const Ref<Object>& entry : *unselected) {
            // The list may hold objects that are not scene objects; the cast skips them, and null
            // entries as well.
            auto* object = dynamic_cast<SceneObject*>(entry.Get());
            if (ExposeToEditor* exposed = object ? object->GetComponent<ExposeToEditor>() : nullptr)
                exposed->Unselected(exposed);
        }
    }
    for (SceneObject* object : selection.sceneObjects()) {
        ExposeToEditor* exposed = object->GetComponent<ExposeToEditor>();
        // Template objects and static objects stay in the selection but get no Selected call.
        if (exposed && !IsTemplateAsset(*object) && !object->IsStatic()) exposed->Selected(exposed);
    }
}

// ---- Click selection -------------------------------------------------------------------------------

void RuntimeSelectionComponent::SelectGO(bool multiselect, bool allowUnselect) {
    if (!m_canSelect) return;
    // UseColliders goes straight to the ray cast. UseRenderers relies on the picked renderers even
    // when there are none. Any other mode tries the renderers first and falls back to colliders if
    // nothing was picked.
    if (m_selectionMode != SelectionMode::UseColliders) {
        std::vector<Ref<Renderer>> renderers = PickRenderers();
        if (m_selectionMode == SelectionMode::UseRenderers || !renderers.empty()) {
            SelectAmong(renderers, RendererObject, multiselect, allowUnselect);
            return;
        }
    }
    std::vector<RaycastHit> hits = Raycast3DObjects();
    if (!hits.empty()) hits = FilterHits(std::move(hits));
    SelectAmong(hits, HitObject, multiselect, allowUnselect);
}

std::vector<RaycastHit> RuntimeSelectionComponent::Raycast3DObjects() {
    Pointer* pointer = Window() ? Window()->GetPointer() : nullptr;
    if (!pointer) return {};
    // The cast has no practical length limit, so distance alone does not rule out an object.
    std::vector<RaycastHit> hits =
        Physics::RaycastAll(pointer->Ray(), std::numeric_limits<float>::max(), Physics::DefaultRaycastLayers);
    std::erase_if(hits, [this](const RaycastHit& hit) { return !CanSelectObject(HitObject(hit)); });
    // The order by depth survives in FilterHits for hits at equal distance, because the sort there
    // is stable.
    SortByHierarchyDepth(hits, [](const RaycastHit& hit) { return hit.GetTransform(); });
    return hits;
}

std::vector<Ref<Renderer>> RuntimeSelectionComponent::PickRenderers() {
    std::vector<Ref<Renderer>> renderers;
    // The picker is made in AwakeOverride and released in OnDestroyOverride; outside that span
    // nothing is picked.
    if (!m_selectionPicker) return renderers;
    m_selectionPicker->PickAtPointer(renderers);
    // Null renderers are removed before the sort, which calls GetTransform on what remains.
    std::erase_if(renderers, [this](const Ref<Renderer>& r) { return !r || !CanSelectObject(r->GetSceneObject()); });
    SortByHierarchyDepth(renderers, [](const Ref<Renderer>& r) { return r->GetTransform(); });
    return renderers;
}

void RuntimeSelectionComponent::OnSelectionFiltering(FilteringArgs& args) const {
    const SceneObject* object = args.Object();
    // An entry without an object is cancelled in either case; the ExposeToEditor component is
    // demanded only when m_canSelectExposedOnly is set.
    if (!object || (m_canSelectExposedOnly && !object->GetComponent<ExposeToEditor>())) args.SetCancel(true);
}

// Nearest first, through the Filtering listeners, then only the hits on the closest hit's branch
// (its transform, its ancestors and its descendants).
std::vector<RaycastHit> RuntimeSelectionComponent::FilterHits(std::vector<RaycastHit> hits) {
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    // The hits are moved into the arguments and taken back afterwards, so whatever the listeners
    // left there is what counts. Without listeners the detour is skipped.
    if (!m_filtering.Empty()) {
        RuntimeSelectionFilteringArgs args(std::move(hits));
        m_filtering(this, args);
        hits = std::move(args.Hits());
    }
    // Listeners may have removed everything, and front() on the next line needs at least one hit.
    if (hits.empty()) return hits;
    // Read after the listeners ran, so removing the nearest hit makes the next one decide the
    // branch.
    Transform* closest = hits.front().GetTransform();
    std::erase_if(hits, [closest](const RaycastHit& hit) {
        Transform* t = hit.GetTransform();
        // With hits on a car, its wheel and a wall behind, the car being closest, the wheel stays
        // as a child and the wall goes. If the closest hit has no transform, the whole list is
        // emptied.
        return !closest || !t || !(t->IsChildOf(*closest) || closest->IsChildOf(*t));
    });
    return hits;
}

// Chooses one candidate and selects the object it belongs to. When there is none, or it may not be
// selected, the click counts as one on empty space.
template <class T, class ObjectOf>
void RuntimeSelectionComponent::SelectAmong(const std::vector<T>& candidates, ObjectOf objectOf, bool multiselect,
                                            bool allowUnselect) {
    // NextCandidate divides by the number of candidates, so it must not be called with an empty
    // list.
    if (!candidates.empty()) {
        SceneObject* candidate = SelectableOf(objectOf(candidates[NextCandidate(candidates, objectOf)]));
        if (candidate && CanSelectObject(candidate)) {
            SelectCandidate(candidate, multiselect, allowUnselect);
            return;
        }
    }
    // A click on nothing clears the selection, except in multiselect, where a miss would throw
    // away what was gathered so far.
    if (!multiselect) TryToClearSelection();
}

// With the pointer unmoved since the last click, the entry after the last selected one (wrapping);
// otherwise the first.
template <class T, class ObjectOf>
int RuntimeSelectionComponent::NextCandidate(const std::vector<T>& candidates, ObjectOf objectOf) {
    Pointer* pointer = Window() ? Window()->GetPointer() : nullptr;
    const Ray ray = pointer ? pointer->Ray() : Ray();
    IRuntimeSelection* selection = Selection();
    int last = -1;
    // Stepping on needs an unmoved ray and an active object; after clearing the selection, the
    // same spot starts again at the first candidate.
    if (SameRay(ray, m_prevPointer) && selection && selection->activeSceneObject()) {
        // The loop does not stop at the first match, so with several candidates selected the last
        // of them decides.
        for (int i = 0; i < int(candidates.size()); ++i) {
            SceneObject* object = objectOf(candidates[i]);
            if (object && selection->IsSelected(Ref<Object>(object))) last = i;
        }
    }
    // Stored after the comparison; stored earlier, the ray would match itself and each click would
    // count as unmoved.
    m_prevPointer = ray;
    // With three candidates, last = 1 gives 2, last = 2 gives 3 % 3 = 0, and no selected candidate
    // gives (-1 + 1) % 3 = 0.
    return (last + 1) % int(candidates.size());
}

// Builds the new list of objects, lets the listeners change it, then applies it. The existing
// selection is not touched before the listeners agree.
void RuntimeSelectionComponent::SelectCandidate(SceneObject* candidate, bool multiselect, bool allowUnselect) {
    IRuntimeSelection* selection = Selection();
    if (!selection) return;
    const Ref<Object> picked(candidate);
    std::vector<Ref<Object>> selected;
    if (!multiselect) {
        selected.push_back(picked);
    } else {
        if (selection->objects()) selected = *selection->objects();
        const auto found = std::find(selected.begin(), selected.end(), picked);
        // Noted before the erase, which invalidates the iterator.
        const bool wasSelected = found != selected.end();
        if (wasSelected) selected.erase(found);
        // From A, B: picking C gives C, A, B. Picking B gives A when unselecting is allowed, and
        // B, A when it is not.
        if (!wasSelected || !allowUnselect) selected.insert(selected.begin(), picked);
    }
    // An empty list stops here as well, so toggling off the last selected object leaves the
    // selection as it was unless a listener adds something.
    if (!RaiseSelectionChanging(selected) || selected.empty()) return;
    if (!multiselect) {
        selection->SetObjects(selected);
    } else {
        // Root reduction or a listener may have reordered the list. This brings the picked object
        // back to the front if it is still there, since the front entry is passed on as the active
        // one.
        std::stable_partition(selected.begin(), selected.end(), [&](const Ref<Object>& o) { return o == picked; });
        IRuntimeUndo* undo = Editor() ? Editor()->Undo() : nullptr;
        // Goes through the undo service when it is enabled, and straight to the selection
        // otherwise; the two calls take the active object and the list in opposite order.
        if (undo && undo->Enabled()) undo->Select(*selection, selected, selected.front());
        else selection->Select(selected.front(), selected);
    }
    m_selectionChanged();
}

// Reduces to roots in Root selection mode, then lets the SelectionChanging listeners edit the
// objects. Returns false when a listener cancelled.
bool RuntimeSelectionComponent::RaiseSelectionChanging(std::vector<Ref<Object>>& selected) {
    RuntimeTools* tools = Tools();
    // The editor:: prefix is needed because inside this class SelectionMode means the enumeration
    // with UseColliders and UseRenderers.
    if (tools && tools->SelectionMode() == editor::SelectionMode::Root) {
        ObjectArray roots = RuntimeSelectionUtil::GetRoots(selected);
        // No roots at all becomes an empty list, so the callers deal with one kind of empty.
        selected = roots ? std::move(*roots) : std::vector<Ref<Object>>();
    }
    if (m_selectionChanging.Empty()) return true;
    RuntimeSelectionChangingArgs args(std::move(selected));
    m_selectionChanging(this, args);
    // Taken back even on a cancel; the callers drop the list when the result is false.
    selected = std::move(args.Selected());
    return !args.Cancel();
}

void RuntimeSelectionComponent::TryToClearSelection() {
    IRuntimeSelection* selection = Selection();
    if (!selection) return;
    std::vector<Ref<Object>> selected;
    // Listeners are given an empty list. They may cancel, which keeps the old selection, or fill
    // the list, which then becomes the selection instead of clearing it.
    if (!RaiseSelectionChanging(selected)) return;
    if (selected.empty()) selection->SetActiveObject(nullptr);
    else selection->SetObjects(selected);
    m_selectionChanged();
}

// ---- Select all and snap to grid -------------------------------------------------------------------

void RuntimeSelectionComponent::SelectAll() {
    if (!m_canSelect || !m_canSelectAll) return;
    IKuv* editor = Editor();
    IRuntimeSelection* selection = Selection();
    // The objects come from the editor's registry but go into the selection in use, which may be
    // the override.
    if (!editor || !editor->Object() || !selection) return;
    std::vector<Ref<Object>> selected;
    for (ExposeToEditor* exposed : editor->Object()->Get(false, true)) selected.emplace_back(exposed->GetSceneObject());
    if (!RaiseSelectionChanging(selected)) return;
    // An empty result is passed as an absent array rather than as an array with no entries.
    selection->SetObjects(selected.empty() ? ObjectArray() : ObjectArray(std::move(selected)));
    m_selectionChanged();
}

// Moves the selected objects by one common offset, worked out from the first of them, so their
// spacing is kept.
void RuntimeSelectionComponent::SnapToGrid() {
    IRuntimeSelection* selection = Selection();
    const std::vector<SceneObject*> objects = selection ? selection->sceneObjects() : std::vector<SceneObject*>();
    // The offset below is taken from the first object, so an empty selection has to leave here.
    if (objects.empty()) return;
    if (SizeOfGrid() < kMinSnapSize) SetSizeOfGrid(kMinSnapSize);
    // SetSizeOfGrid ignores its argument for now, so this maximum is what holds the size at 0.01
    // or more. At present it gives 0.5.
    const float size = std::max(SizeOfGrid(), kMinSnapSize);
    Vector3 offset;
    // When Run returns false there is no offset to apply and nothing moves.
    if (!GridOffset{size, objects.front()->GetTransform()->Position()}.Run(offset)) return;
    IRuntimeUndo* undo = Editor() ? Editor()->Undo() : nullptr;
    // Without the undo service the objects stay where they are; no move is made that could not be
    // recorded.
    if (!undo) return;
    // The whole loop runs inside one group, so a snap of several objects is recorded together
    // rather than object by object.
    RecordAsOne(*undo, [&] {
        for (SceneObject* object : objects) {
            Transform* transform = object->GetTransform();
            // Recording begins before the position changes and ends after it, so both states are
            // caught.
            undo->BeginRecordTransform(transform);
            transform->SetPosition(transform->Position() + offset);
            undo->EndRecordTransform(transform);
        }
    });
}

// ---- Lifecycle -------------------------------------------------------------------------------------

void RuntimeSelectionComponent::AwakeOverride() {
    // The window must be set before this step, since its container is used directly. Both
    // registrations are undone in OnDestroyOverride.
    RuntimeWindow* window = Window();
    window->Container().RegisterFallback<IScenePivot>(this);
    window->Container().RegisterFallback<IRuntimeSelectionComponent>(this);
    if (!m_selectionPicker)
        m_selectionPicker =
            std::make_unique<SelectionPicker>(window, [this](FilteringArgs& args) { OnSelectionFiltering(args); });
    // Runs before the loop, so handles found among the children are prepared like the assigned
    // ones.
    FindMissingHandles();
    for (BaseHandle* handle : ToolHandles())
        PrepareHandle(handle);
    if (IKuv* editor = Editor()) {
        // Remembered so that OnDestroyOverride unsubscribes from this editor and not from
        // whichever one is current by then.
        m_subscribedEditor = editor;
        if (IRuntimeSelection* selection = editor->Selection())
            m_editorSelectionToken =
                selection->SelectionChanged().Add(this, &RuntimeSelectionComponent::OnEditorSelectionChanged);
        if (RuntimeTools* tools = editor->Tools())
            m_toolChangedToken = tools->ToolChanged().Add(this, &RuntimeSelectionComponent::OnRuntimeToolChanged);
    }
    // Pivots that were assigned beforehand are kept; only missing ones are created.
    if (!m_pivot) m_pivot = CreatePivot("Pivot");
    if (!m_secondaryPivot) m_secondaryPivot = CreatePivot("SecondaryPivot");
    ApplySizeOfGrid();
    ApplyIsGridEnabled();
    // Nothing has been unselected yet, hence the absent array. This picks up a selection that
    // existed before the component did, and it comes last because it needs the handles, grid
    // settings and subscriptions in place.
    OnEditorSelectionChanged(std::nullopt);
}

void RuntimeSelectionComponent::FindMissingHandles() {
    SceneObject* self = GetSceneObject();
    // The editor:: prefix is needed because inside the class PositionHandle, RotationHandle and
    // ScaleHandle name the getters. Handles that are already assigned are kept.
    if (!m_positionHandle) m_positionHandle = self->GetComponentInChildren<editor::PositionHandle>(true);
    if (!m_rotationHandle) m_rotationHandle = self->GetComponentInChildren<editor::RotationHandle>(true);
    if (!m_scaleHandle) m_scaleHandle = self->GetComponentInChildren<editor::ScaleHandle>(true);
}

// The handle runs its own creation step but stays hidden until the selection and tool ask for it.
void RuntimeSelectionComponent::PrepareHandle(BaseHandle* handle) {
    if (!handle) return;
    // The window is set before the handle wakes, and a handle that already has one keeps it.
    if (!handle->Window()) handle->SetWindow(Window());
    WakeHidden(handle);
    ListenToHandle(handle);
}

void RuntimeSelectionComponent::WakeHidden(BaseHandle* handle) {
    // Switching on lets the handle run its creation step, and switching off at once keeps it out
    // of sight. It ends hidden even if it was shown before.
    SetObjectActive(handle, true);
    SetObjectActive(handle, false);
}

Transform* RuntimeSelectionComponent::CreatePivot(const char* name) {
    SceneObject* pivot = SceneObject::Create(name);
    pivot->GetTransform()->SetParent(GetTransform(), true);
    // Placed after the parenting, so the pivot ends at the origin wherever this component stands.
    pivot->GetTransform()->SetPosition(Vector3::Zero);
    // Only pivots listed here are destroyed in OnDestroyOverride; assigned ones belong to someone
    // else.
    m_createdPivots.emplace_back(pivot);
    return pivot->GetTransform();
}

void RuntimeSelectionComponent::Start() {
    KuvComponent::Start();
    // A handle that is already shown, for example after the update at the end of AwakeOverride, is
    // left out because WakeHidden would hide it.
    for (BaseHandle* handle : ToolHandles())
        if (handle && !handle->GetSceneObject()->ActiveSelf()) WakeHidden(handle);
}

void RuntimeSelectionComponent::OnDestroyOverride() {
    // The window may already be gone at this point, unlike in AwakeOverride.
    if (RuntimeWindow* window = Window()) {
        window->Container().UnregisterFallback<IScenePivot>(this);
        window->Container().UnregisterFallback<IRuntimeSelectionComponent>(this);
    }
    if (IKuv* editor = m_subscribedEditor.Get()) {
        // Tools and selection are looked up again and may be null by now; the tokens identify the
        // listeners to remove.
        if (RuntimeTools* tools = editor->Tools()) tools->ToolChanged().Remove(m_toolChangedToken);
        if (IRuntimeSelection* selection = editor->Selection())
            selection->SelectionChanged().Remove(m_editorSelectionToken);
    }
    for (BaseHandle* handle : ToolHandles()) StopListeningToHandle(handle);
    StopListeningToHandle(m_customHandle.Get());
    // Unsubscribed before the link is cleared, since afterwards the override could not be reached.
    if (IRuntimeSelection* override = m_selectionOverride.Get())
        override->SelectionChanged().Remove(m_overrideSelectionToken);
    m_selectionOverride = nullptr;
    // The picker holds a callback into this component, so it goes no later than the component
    // does.
    m_selectionPicker.reset();
    // Pivots are children of this object and may already be on their way out, so those are not
    // destroyed a second time.
    for (const Ref<SceneObject>& pivot : m_createdPivots)
        if (pivot && !pivot->IsBeingDestroyed()) Destroy(pivot.Get());
}

// ---- Handle activation -----------------------------------------------------------------------------

void RuntimeSelectionComponent::OnRuntimeToolChanged() { ApplyToolToHandles(); }

void RuntimeSelectionComponent::UpdateHandlesState() {
    // Hiding everything first covers the cases below where nothing is shown: no active object, or
    // one that belongs to a template.
    SetHandlesActive(false);
    IRuntimeSelection* selection = Selection();
    SceneObject* active = selection ? selection->activeSceneObject() : nullptr;
    if (active && !IsTemplateAsset(*active)) ApplyToolToHandles();
}

void RuntimeSelectionComponent::ApplyToolToHandles() {
    IRuntimeSelection* selection = Selection();
    // The active transform is the anchor; when it is null, the four calls below hide their
    // handles.
    Transform* anchor = selection ? selection->activeTransform() : nullptr;
    ApplyToolToHandle(m_rotationHandle.Get(), RuntimeTool::Rotate, IsRotationHandleEnabled(), anchor);
    ApplyToolToHandle(m_positionHandle.Get(), RuntimeTool::Move, IsPositionHandleEnabled(), anchor);
    ApplyToolToHandle(m_scaleHandle.Get(), RuntimeTool::Scale, IsScaleHandleEnabled(), anchor);
    // There is no enabled flag for the custom handle, so being set and having its tool current is
    // what counts.
    ApplyToolToHandle(m_customHandle.Get(), RuntimeTool::Custom, true, anchor);
}

// The handle of the current tool moves onto the anchor and shows while it has targets; any other
// handle hides.
void RuntimeSelectionComponent::ApplyToolToHandle(BaseHandle* handle, RuntimeTool tool, bool enabled,
                                                  Transform* anchor) {
    if (!handle) return;
    RuntimeTools* tools = Tools();
    if (!anchor || !enabled || !tools || tools->Current() != tool) {
        SetObjectActive(handle, false);
        return;
    }
    // The handle is moved before it gets its targets and becomes visible, so it does not appear at
    // its old place.
    handle->GetTransform()->SetPosition(anchor->Position());
    const std::vector<Ref<Transform>> targets = GetHandleTargets();
    handle->SetTargets(targets);
    // The anchor can exist while no selected object may be transformed; the list is then empty and
    // the handle stays hidden.
    SetObjectActive(handle, !targets.empty());
}

void RuntimeSelectionComponent::SetHandlesActive(bool isActive) {
    // Covers the custom handle too, which ToolHandles leaves out; handles that are not assigned
    // are skipped by SetObjectActive.
    SetObjectActive(m_rotationHandle.Get(), isActive);
    SetObjectActive(m_positionHandle.Get(), isActive);
    SetObjectActive(m_scaleHandle.Get(), isActive);
    SetObjectActive(m_customHandle.Get(), isActive);
}

} // namespace fig::editor
