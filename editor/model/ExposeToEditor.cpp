/*
 * Turns the engine callbacks of a scene object into static editor events and answers queries about
 * its bounds, relatives and local transform. Awake fills in the bounds source and caches its
 * renderers, and the bounds queries then read that cache. Deletion has two stages: marking
 * switches the object off and flags its exposed subtree as not saved, while real destruction
 * raises the destroy events. Names, activity and components should be changed through these
 * methods, because they raise the matching notifications.
 */
#include "editor/model/ExposeToEditor.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/Destroy.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace fig::editor {

FIG_DEFINE_TYPE(ExposeToEditor, t) {
    t.Field("BoundsObject", &ExposeToEditor::BoundsObject)
        .Field("BoundsType", &ExposeToEditor::BoundsType)
        .Field("CustomBounds", &ExposeToEditor::CustomBounds)
        .Field("CanTransform", &ExposeToEditor::CanTransform)
        .Field("CanInspect", &ExposeToEditor::CanInspect)
        .Field("CanDuplicate", &ExposeToEditor::CanDuplicate)
        .Field("CanDelete", &ExposeToEditor::CanDelete)
        .Field("CanRename", &ExposeToEditor::CanRename)
        .Field("CanCreateTemplate", &ExposeToEditor::CanCreateTemplate)
        .Field("ShowSelectionGizmo", &ExposeToEditor::ShowSelectionGizmo)
        .Field("CanSelect", &ExposeToEditor::CanSelect)
        .Field("CanSnap", &ExposeToEditor::CanSnap)
        .Field("AddColliders", &ExposeToEditor::AddColliders);
}

namespace {
constexpr HideFlags kNotSaved =
    HideFlags::DontSaveInEditor | HideFlags::DontSaveInBuild | HideFlags::DontUnloadUnusedAsset;
// Objects made by the toolkit itself keep their do-not-save flags when restored.
constexpr HideFlags kToolkitOwned =
    kNotSaved | HideFlags::HideInHierarchy | HideFlags::HideInInspector | HideFlags::NotEditable;

void SetNotSaved(Object& object, bool notSaved) {
    const HideFlags flags = object.GetHideFlags();
    object.SetHideFlags(notSaved ? flags | kNotSaved : flags & ~kNotSaved);
}

ExposeToEditor* ExposedOn(const Transform* transform) {
    return transform ? transform->GetSceneObject()->GetComponent<ExposeToEditor>() : nullptr;
}
} // namespace

void ExposeToEditor::Init() {
    if (m_initialized) return;
    m_initialized = true;
    // An assigned BoundsObject is kept; the guard lets Init be called before Awake and again by
    // it.
    if (!BoundsObject) BoundsObject = GetSceneObject();
}

fig::MeshFilter* ExposeToEditor::MeshFilter() const {
    return m_meshFilter.Get();
}
fig::SkinnedMeshRenderer* ExposeToEditor::SkinnedMeshRenderer() const {
    return m_skinnedMeshRenderer.Get();
}
fig::SpriteRenderer* ExposeToEditor::SpriteRenderer() const {
    return m_spriteRenderer.Get();
}

// ---- Lifecycle -------------------------------------------------------------------------------------

void ExposeToEditor::Awake() {
    // Init must come first, since FindBoundsSources reads BoundsObject and finds nothing when it
    // is null.
    Init();
    m_isAwaked = true;
    // Copied once: assigning BoundsType after Awake does not change what Bounds returns.
    m_effectiveBoundsType = BoundsType;
    FindBoundsSources();
    if (IsHidden()) return;
    // Only _Awaked is withheld here; the later start and enable events check just the hidden flag.
    if (HasUnexposedParent()) {
        Log::Warning("{0} parent is not exposed to the editor", GetSceneObject()->Name());
        return;
    }
    _Awaked(this);
}

void ExposeToEditor::FindBoundsSources() {
    SceneObject* source = BoundsObject.Get();
    if (!source) return;
    m_meshFilter = source->GetComponent<fig::MeshFilter>();
    m_skinnedMeshRenderer = source->GetComponent<fig::SkinnedMeshRenderer>();
    // Looked up only when both mesh components are absent, so a MeshFilter without a mesh still
    // rules the sprite out and type Any falls through to CustomBounds.
    if (!m_meshFilter && !m_skinnedMeshRenderer)
        m_spriteRenderer = source->GetComponent<fig::SpriteRenderer>();
}

bool ExposeToEditor::HasUnexposedParent() const {
    const Transform* parent = GetTransform()->Parent();
    // A root has no parent and passes, as does a child directly under an object tagged as
    // hierarchy root. Only the direct parent is examined.
    return parent && !ExposedOn(parent) && !parent->GetSceneObject()->CompareTag(HierarchyRootTag);
}

bool ExposeToEditor::IsHidden() const {
    return HasFlag(GetSceneObject()->GetHideFlags(), HideFlags::HideInHierarchy);
}

void ExposeToEditor::RaiseUnlessHidden(const ExposeToEditorEvent<>& event) {
    if (!IsHidden()) event(this);
}

void ExposeToEditor::Start() {
    RaiseUnlessHidden(_Started);
}
void ExposeToEditor::OnEnable() {
    RaiseUnlessHidden(_Enabled);
}
void ExposeToEditor::OnDisable() {
    RaiseUnlessHidden(_Disabled);
}

void ExposeToEditor::OnDestroy() {
    // The pause flag also covers quitting and lost focus, so teardown does not reach listeners as
    // deletions.
    if (m_isPaused || Application::IsQuitting() || IsHidden()) return;
    _Destroying(this);
    _Destroyed(this);
}

void ExposeToEditor::OnApplicationQuit() {
    m_isPaused = true;
}
void ExposeToEditor::OnApplicationFocus(bool focused) {
    if (!Application::IsAuthoringTool()) m_isPaused = !focused;
}
void ExposeToEditor::OnApplicationPause(bool paused) {
    m_isPaused = paused;
}

void ExposeToEditor::Update() {
    // With no listeners the changed flag stays set, so a move made earlier is reported on the
    // first update after someone subscribes.
    if (_TransformChanged.Empty()) return;
    Transform* transform = GetTransform();
    if (!transform->HasChanged()) return;
    // Cleared before raising, so a move made by a handler sets it anew and is reported on the next
    // update.
    transform->SetHasChanged(false);
    RaiseUnlessHidden(_TransformChanged);
}

void ExposeToEditor::OnBeforeTransformParentChanged() {
    // The old parent must be noted before the move, as afterwards the transform only knows the new
    // one. Marked parents count in both lookups.
    m_oldParent = GetParent(true);
}

void ExposeToEditor::OnTransformParentChanged() {
    ExposeToEditor* oldParent = m_oldParent.Get();
    ExposeToEditor* newParent = GetParent(true);
    m_oldParent = nullptr;
    // Both are null when moving between unexposed parents, which raises nothing.
    if (oldParent != newParent) _ParentChanged(this, oldParent, newParent);
}

// ---- Marked as destroyed ---------------------------------------------------------------------------

void ExposeToEditor::SetMarkAsDestroyed(bool value) {
    if (m_markAsDestroyed == value) return;
    // The mark changes before either event, while the active state changes between them: on
    // marking, _MarkAsDestroyedChanging handlers still see the object switched on, unless it was
    // already off.
    m_markAsDestroyed = value;
    ApplySaveFlags(value);
    _MarkAsDestroyedChanging(this);
    GetSceneObject()->SetActive(!value);
    _MarkAsDestroyedChanged(this);
}

void ExposeToEditor::ApplySaveFlags(bool marked) {
    SceneObject* object = GetSceneObject();
    // Marking always sets the flags. On restore, an object whose flags equal kToolkitOwned exactly
    // keeps them, while one holding just kNotSaved ends with none.
    if (marked || object->GetHideFlags() != kToolkitOwned) SetNotSaved(*object, marked);
    SetNotSaved(*this, marked);
    // Recursion follows exposed children, marked ones included, and stops at a child without the
    // component. Their own destroyed mark is not changed.
    for (ExposeToEditor* child : GetChildren(true))
        child->ApplySaveFlags(marked);
}

// ---- Parent and children ---------------------------------------------------------------------------

ExposeToEditor* ExposeToEditor::GetParent(bool includeDestroyed) const {
    // Null for a direct parent without the component too, even when an ancestor further up has
    // one.
    ExposeToEditor* parent = ExposedOn(GetTransform()->Parent());
    if (parent && parent->MarkAsDestroyed() && !includeDestroyed) return nullptr;
    return parent;
}

std::vector<ExposeToEditor*> ExposeToEditor::GetChildren(bool includeDestroyed) const {
    std::vector<ExposeToEditor*> children;
    for (Transform* child : GetTransform()->Children()) {
        ExposeToEditor* exposed = ExposedOn(child);
        if (exposed && (includeDestroyed || !exposed->MarkAsDestroyed())) children.push_back(exposed);
    }
    return children;
}

bool ExposeToEditor::HasChildren(bool includeDestroyed) const {
    return !GetChildren(includeDestroyed).empty();
}

ExposeToEditor* ExposeToEditor::NextSibling(const std::vector<SceneObject*>& rootObjects) const {
    std::vector<Transform*> siblings;
    if (Transform* parent = GetTransform()->Parent())
        siblings = parent->Children();
    else
        for (SceneObject* root : rootObjects)
            siblings.push_back(root->GetTransform());
    // Works on list order: with siblings A, B, C and B marked, A yields C and C yields null. A
    // root missing from rootObjects also yields null.
    auto it = std::find(siblings.begin(), siblings.end(), GetTransform());
    if (it == siblings.end()) return nullptr;
    for (++it; it != siblings.end(); ++it) {
        ExposeToEditor* exposed = ExposedOn(*it);
        if (exposed && !exposed->MarkAsDestroyed()) return exposed;
    }
    return nullptr;
}

// ---- Bounds ----------------------------------------------------------------------------------------

fig::Bounds ExposeToEditor::Bounds() const {
    return BoundsOf(m_effectiveBoundsType);
}

fig::Bounds ExposeToEditor::BoundsOf(editor::BoundsType type) const {
    const fig::MeshFilter* filter = m_meshFilter.Get();
    const fig::SkinnedMeshRenderer* skinned = m_skinnedMeshRenderer.Get();
    const fig::SpriteRenderer* sprite = m_spriteRenderer.Get();
    const bool hasMesh = filter && filter->SharedMesh();
    const bool hasSkinnedMesh = skinned && skinned->SharedMesh();
    const bool hasSprite = sprite && sprite->GetSprite();
    switch (type) {
    // The first source with actual content wins: with a MeshFilter lacking a mesh and a skinned
    // renderer that has one, the skinned bounds are returned.
    case editor::BoundsType::Any:
        if (hasMesh) return BoundsOf(editor::BoundsType::Mesh);
        if (hasSkinnedMesh) return BoundsOf(editor::BoundsType::SkinnedMesh);
        if (hasSprite) return BoundsOf(editor::BoundsType::Sprite);
        return CustomBounds;
    case editor::BoundsType::Mesh:
        return hasMesh ? filter->SharedMesh()->GetBounds() : EmptyBounds;
    case editor::BoundsType::SkinnedMesh:
        return hasSkinnedMesh ? skinned->SharedMesh()->GetBounds() : EmptyBounds;
    case editor::BoundsType::Sprite:
        return hasSprite ? sprite->GetSprite()->GetBounds() : EmptyBounds;
    case editor::BoundsType::Custom:
        return CustomBounds;
    default:
        return EmptyBounds;
    }
}

fig::Bounds ExposeToEditor::CalculateBounds(float minBoundsSize) const {
    Transform* transform = GetTransform();
    const Vector3 scale = transform->LocalScale();
    // Scale is neutralised for the measurement and must be put back before returning: under
    // unscaled parents, a 1-unit box at local scale 2 measures 1, not 2.
    transform->SetLocalScale(Vector3(1, 1, 1));
    const std::vector<Renderer*> renderers = GetSceneObject()->GetComponentsInChildren<Renderer>();
    fig::Bounds result(transform->Position(), Vector3(minBoundsSize, minBoundsSize, 0));
    if (!renderers.empty()) {
        // Starting from a real box keeps the fallback square, placed at the object's position, out
        // of the union.
        result = renderers.front()->WorldBounds();
        for (const Renderer* renderer : renderers)
            result.Encapsulate(renderer->WorldBounds());
    }
    transform->SetLocalScale(scale);
    return result;
}

// ---- Transform values ------------------------------------------------------------------------------

Vector3 ExposeToEditor::LocalPosition() const {
    return GetTransform()->LocalPosition();
}
void ExposeToEditor::SetLocalPosition(const Vector3& value) {
    GetTransform()->SetLocalPosition(value);
}
Vector3 ExposeToEditor::LocalScale() const {
    return GetTransform()->LocalScale();
}
void ExposeToEditor::SetLocalScale(const Vector3& value) {
    GetTransform()->SetLocalScale(value);
}

Vector3 ExposeToEditor::GetLocalEulerAngles(bool syncWithTransform) {
    const Quaternion rotation = GetTransform()->LocalRotation();
    // Angles are not unique: 370 and 10 degrees about one axis give the same rotation. As long as
    // the remembered value still matches, it is returned, so an entered 370 is not rewritten as
    // 10.
    if (syncWithTransform && Quaternion::Angle(Quaternion::Euler(m_localEulerAngles), rotation) != 0.0f)
        m_localEulerAngles = GetTransform()->LocalEulerAngles();
    return m_localEulerAngles;
}

void ExposeToEditor::SetLocalEulerAngles(const Vector3& value, bool updateLocalRotation) {
    const bool differed = m_localEulerAngles != value;
    m_localEulerAngles = value;
    if (differed && updateLocalRotation) GetTransform()->SetLocalRotation(Quaternion::Euler(value));
}

// ---- Names and activity ----------------------------------------------------------------------------

const std::string& ExposeToEditor::Name() const {
    return GetSceneObject()->Name();
}

void ExposeToEditor::SetName(std::string name, bool ignoreHideFlags) {
    if (GetSceneObject()->Name() == name) return;
    GetSceneObject()->SetName(std::move(name));
    // A hidden object is renamed all the same, but announced only when ignoreHideFlags is true.
    if (!ignoreHideFlags && IsHidden()) return;
    _NameChanged(this);
    PropertyChanged("Name");
}

bool ExposeToEditor::ActiveInHierarchy() const {
    return GetSceneObject()->ActiveInHierarchy();
}
bool ExposeToEditor::ActiveSelf() const {
    return GetSceneObject()->ActiveSelf();
}

void ExposeToEditor::SetActiveSelf(bool value) {
    if (ActiveSelf() == value) return;
    GetSceneObject()->SetActive(value);
    PropertyChanged("ActiveSelf");
    PropertyChanged("ActiveInHierarchy");
}

// ---- Components ------------------------------------------------------------------------------------

Component* ExposeToEditor::AddComponent(const TypeInfo& type) {
    Component* component = GetSceneObject()->AddComponent(type);
    if (component) _ComponentAdded(this, component);
    return component;
}

void ExposeToEditor::DestroyComponent(Component* component) {
    if (!component) return;
    Destroy(component);
    // Destroy is deferred, unlike DestroyImmediate, so handlers still receive a live component.
    _ComponentDestroyed(this, component);
}

void ExposeToEditor::ReloadComponentEditor(Component* component, bool force) {
    // Does not reload anything itself; the request goes to the event's listeners.
    _ReloadComponentEditor(this, component, force);
}

} // namespace fig::editor
