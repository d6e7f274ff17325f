/*
 * Keeps the renderers under the pointer in a shared cache for a hover highlight. Scene and
 * selection events only raise a flag, which a later Update spends, so several changes in one frame
 * lead to one refresh. Both pick modes finish through SetHighlight or ForgetPickAndClear, which
 * change the cache before they raise the event. m_pickedRenderers holds the raw pick and Expand
 * widens it to what is shown, so comparing raw picks avoids needless rebuilding. Update runs only
 * while m_selectionComponent is set, which happens for scene windows alone.
 */
#include "editor/scene/RuntimeHighlightComponent.h"

#include "editor/core/CameraLayerSettings.h"
#include "editor/core/IInput.h"
#include "editor/core/IKuv.h"
#include "editor/core/IOC.h"
#include "editor/core/RuntimeWindow.h"
#include "editor/graphics/RenderersCache.h"
#include "editor/handles/PositionHandle.h"
#include "editor/handles/RotationHandle.h"
#include "editor/handles/ScaleHandle.h"
#include "editor/model/ExposeToEditor.h"
#include "editor/model/IRuntimeObjects.h"
#include "editor/model/RuntimeSelectionUtil.h"
#include "editor/model/RuntimeTools.h"
#include "editor/scene/IBoxSelection.h"
#include "editor/scene/IRuntimeSelectionComponent.h"
#include "platform/core/Destroy.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace fig::editor {

FIG_DEFINE_TYPE(RuntimeHighlightComponent, t) {
    t.Field("m_useColliders", &RuntimeHighlightComponent::m_useColliders);
}

namespace {
// Maps any other kind of window to null, so callers handle "no window" and "not a scene window" in
// one test.
RuntimeWindow* IfSceneWindow(RuntimeWindow* window) {
    return window && window->WindowType() == RuntimeWindowType::Scene ? window : nullptr;
}
} // namespace

// ---- Movement trackers -------------------------------------------------------------------------

RuntimeWindow* RuntimeHighlightComponent::CameraMovementTracker::ActiveWindow() const { return m_activeWindow.Get(); }

void RuntimeHighlightComponent::CameraMovementTracker::SetActiveWindow(RuntimeWindow* window) { m_activeWindow = window; }

// Without a camera the last answer stands.
void RuntimeHighlightComponent::CameraMovementTracker::Update() {
    const RuntimeWindow* window = m_activeWindow.Get();
    const fig::Camera* camera = window ? window->Camera() : nullptr;
    if (!camera) return;
    const Transform* transform = camera->GetTransform();
    const Vector3 origin = transform->Position(), direction = transform->Forward();
    const IKuv* editor = m_editor.Get();
    const RuntimeTools* tools = editor ? editor->Tools() : nullptr;
    const bool viewing = tools && tools->IsViewing();
    if (origin == m_prevOrigin && direction == m_prevDirection && !viewing && window->IsPointerOver()) {
        // A still frame ends the movement only after the cooldown. If the camera last moved at 3.0
        // s, m_cooldownTime is 3.2 and the first still frame later than that clears the flag. This
        // keeps short pauses in a drag from triggering picks.
        if (Time::Time() > m_cooldownTime) m_isMoving = false;
        return;
    }
    m_isMoving = true;
    m_prevOrigin = origin;
    m_prevDirection = direction;
    m_cooldownTime = Time::Time() + CooldownSeconds;
}

void RuntimeHighlightComponent::PointerMovementTracker::Update() {
    const IKuv* editor = m_editor.Get();
    const IInput* input = editor ? editor->Input() : nullptr;
    if (!input) return;
    const Vector3 pointer = input->GetPointerXY(0);
    const Vector2 position(pointer.x, pointer.y);
    // There is no cooldown here, unlike the camera tracker: the first frame with an unchanged
    // position already counts as still.
    m_isMoving = position != m_prevPointer;
    m_prevPointer = position;
}

// ---- Lifecycle ---------------------------------------------------------------------------------

void RuntimeHighlightComponent::Awake() {
    IOC::RegisterFallback<IRuntimeHighlightComponent>(this);
}

void RuntimeHighlightComponent::Start() {
    RenderersCache* cache = GetSceneObject()->AddComponent<RenderersCache>();
    m_cache = cache;
    IOC::Register<IRenderersCache>(RenderersCacheName, cache);
    IKuv* editor = IOC::Resolve<IKuv>();
    m_editor = editor;
    m_cameraTracker.SetEditor(editor);
    m_pointerMovementTracker.SetEditor(editor);
    // Collider mode reads slot 0 directly, so the slot must exist; null in it means that no
    // renderer is picked.
    if (m_useColliders) m_pickedRenderers.assign(1, Ref<Renderer>());
    // Without an editor the cache still exists and is registered, but m_subscribedEditor stays
    // empty, which tells Unsubscribe that there are no tokens to remove.
    if (!editor) return;
    m_raycastMask = editor->GetCameraLayerSettings().RaycastMask();
    m_cameraTracker.SetActiveWindow(editor->ActiveWindow());
    // With another kind of window active the component stays empty, and Update idle, until
    // OnActiveWindowChanged meets a scene window.
    if (RuntimeWindow* window = IfSceneWindow(editor->ActiveWindow()))
        m_selectionComponent = window->Container().Resolve<IRuntimeSelectionComponent>();
    m_subscribedEditor = editor;
    if (IRuntimeObjects* objects = editor->Object()) {
        m_enabledToken = objects->Enabled().Add(this, &RuntimeHighlightComponent::OnSceneChanged);
        m_disabledToken = objects->Disabled().Add(this, &RuntimeHighlightComponent::OnSceneChanged);
        m_componentAddedToken = objects->ComponentAdded().Add(this, &RuntimeHighlightComponent::OnComponentAdded);
    }
    if (IRuntimeSelection* selection = editor->Selection())
        m_selectionToken = selection->SelectionChanged().Add(this, &RuntimeHighlightComponent::OnSelectionChanged);
    m_activeWindowToken = editor->ActiveWindowChanged().Add(this, &RuntimeHighlightComponent::OnActiveWindowChanged);
}

void RuntimeHighlightComponent::OnDestroy() {
    IOC::UnregisterFallback<IRuntimeHighlightComponent>(this);
    Unsubscribe();
    if (RenderersCache* cache = m_cache.Get()) {
        // Unregistered before it is destroyed, so the name never resolves to a cache that is going
        // away.
        IOC::Unregister<IRenderersCache>(RenderersCacheName, cache);
        cache->Destroy();
    }
}

void RuntimeHighlightComponent::Unsubscribe() {
    IKuv* editor = m_subscribedEditor.Get();
    // Emptied before the tokens are removed, so a second call returns early.
    m_subscribedEditor = {};
    if (!editor) return;
    if (IRuntimeObjects* objects = editor->Object()) {
        objects->Enabled().Remove(m_enabledToken);
        objects->Disabled().Remove(m_disabledToken);
        objects->ComponentAdded().Remove(m_componentAddedToken);
    }
    if (IRuntimeSelection* selection = editor->Selection()) selection->SelectionChanged().Remove(m_selectionToken);
    editor->ActiveWindowChanged().Remove(m_activeWindowToken);
}

// The argument is ignored and the new active window is read from the editor. A scene window
// requests a refresh; any other window drops the selection component, which makes Update return at
// once.
void RuntimeHighlightComponent::OnActiveWindowChanged(RuntimeWindow*) {
    const IKuv* editor = m_editor.Get();
    if (RuntimeWindow* window = IfSceneWindow(editor ? editor->ActiveWindow() : nullptr)) {
        m_updateRenderers = true;
        m_cameraTracker.SetActiveWindow(window);
        m_selectionComponent = window->Container().Resolve<IRuntimeSelectionComponent>();
        return;
    }
    m_cameraTracker.SetActiveWindow(nullptr);
    m_selectionComponent = {};
    m_allRenderers.clear();
}

// ---- Highlight ---------------------------------------------------------------------------------

std::span<const Ref<Renderer>> RuntimeHighlightComponent::Rendererers() const {
    const RenderersCache* cache = m_cache.Get();
    if (!cache) return {};
    return cache->Renderers();
}

// A null object just empties the cache, and listeners are still told. The raw pick is not touched,
// so this highlight stays until a different pick or a clear replaces it.
void RuntimeHighlightComponent::Highlight(SceneObject* object) {
    RenderersCache* cache = m_cache.Get();
    if (!cache) return;
    cache->Clear();
    if (object) {
        const std::vector<Renderer*> renderers = object->GetComponentsInChildren<Renderer>(true);
        cache->Add(std::span<Renderer* const>(renderers), true, true);
    }
    m_highlightChanged(this);
}

// Raises the event even when nothing was shown.
void RuntimeHighlightComponent::ClearHighlight() {
    if (RenderersCache* cache = m_cache.Get()) cache->Clear();
    m_highlightChanged(this);
}

void RuntimeHighlightComponent::SetHighlight(std::span<Renderer* const> renderers) {
    RenderersCache* cache = m_cache.Get();
    if (!cache) return;
    cache->Clear();
    cache->Add(renderers, true, true);
    // Raised last, so that listeners calling Rendererers() see the new set. An empty span is a
    // valid input and amounts to a clear.
    m_highlightChanged(this);
}

// Forgets the pick and empties the highlight; with onlyWhenShown, an empty one raises nothing.
void RuntimeHighlightComponent::ForgetPickAndClear(bool onlyWhenShown) {
    // Collider mode keeps its slot and only nulls it, while the GPU list is emptied. Forgetting
    // the pick even when nothing is shown makes the next hit on the same renderer count as new, so
    // its highlight returns after a camera move.
    for (Ref<Renderer>& picked : m_pickedRenderers) picked = {};
    if (!m_useColliders) m_pickedRenderers.clear();
    RenderersCache* cache = m_cache.Get();
    if (!cache || (onlyWhenShown && cache->IsEmpty())) return;
    cache->Clear();
    m_highlightChanged(this);
}

std::vector<Renderer*> RuntimeHighlightComponent::Expand(std::span<const Ref<Renderer>> picked) const {
    std::vector<Renderer*> out;
    const IKuv* editor = m_editor.Get();
    const RuntimeTools* tools = editor ? editor->Tools() : nullptr;
    const bool roots = tools && tools->SelectionMode() == editor::SelectionMode::Root;
    for (const Ref<Renderer>& renderer : picked) {
        // Null is an ordinary entry: an exposed collider without a renderer stores one. The result
        // is then empty and SetHighlight clears what was shown.
        if (!renderer) continue;
        if (!roots) {
            out.push_back(renderer.Get());
            continue;
        }
        // In root selection, hovering one wheel of a car yields the renderers of the whole car. A
        // root that is not a SceneObject adds nothing.
        const auto* root = dynamic_cast<const SceneObject*>(RuntimeSelectionUtil::GetRoot(Ref<Object>(renderer->GetSceneObject())).Get());
        if (!root) continue;
        for (Renderer* r : root->GetComponentsInChildren<Renderer>(true)) out.push_back(r);
    }
    return out;
}

// ---- Per frame ---------------------------------------------------------------------------------

void RuntimeHighlightComponent::Update() {
    if (!m_selectionComponent.Get()) return;
    if (m_useColliders) UpdateCollidersMode();
    else UpdateGpuMode();
}

RuntimeWindow* RuntimeHighlightComponent::SceneWindow() const {
    const IRuntimeSelectionComponent* component = m_selectionComponent.Get();
    return component ? component->Window() : nullptr;
}

// The current tool's handle has an axis under the pointer.
bool RuntimeHighlightComponent::IsPointerOverHandle() const {
    const IRuntimeSelectionComponent* component = m_selectionComponent.Get();
    const IKuv* editor = m_editor.Get();
    const RuntimeTools* tools = editor ? editor->Tools() : nullptr;
    if (!component || !tools) return false;
    // Stays null for tools without a case below, which counts as not hovered.
    const BaseHandle* handle = nullptr;
    switch (tools->Current()) {
    case RuntimeTool::Move: handle = component->PositionHandle(); break;
    case RuntimeTool::Rotate: handle = component->RotationHandle(); break;
    case RuntimeTool::Scale: handle = component->ScaleHandle(); break;
    case RuntimeTool::Custom: handle = component->CustomHandle(); break;
    default: break;
    }
    return handle && handle->SelectedAxis() != RuntimeHandleAxis::None;
}

bool RuntimeHighlightComponent::IsBoxSelectionActive() const {
    RuntimeWindow* window = SceneWindow();
    const IKuv* editor = m_editor.Get();
    const RuntimeTools* tools = editor ? editor->Tools() : nullptr;
    if (!window || !tools || !tools->ActiveTool()) return false;
    // Both sides must be Object pointers for the identity test, since an interface pointer can
    // hold a different address within the same object.
    const auto* box = dynamic_cast<const Object*>(window->Container().Resolve<IBoxSelection>());
    return box && box == tools->ActiveTool().Get();
}

void RuntimeHighlightComponent::UpdateCollidersMode() {
    m_pickedRenderers.resize(1); // one slot, also after a switch from the GPU mode
    m_cameraTracker.Update();
    m_pointerMovementTracker.Update();
    // Accumulates instead of assigning, so a request raised by an event is not lost in a frame
    // without movement.
    m_updateRenderers |= m_cameraTracker.IsMoving() || m_pointerMovementTracker.IsMoving();
    if (!m_cameraTracker.IsMoving() && !IsPointerOverHandle() && !IsBoxSelectionActive()) {
        if (!m_updateRenderers) return;
        // Spent only when a pick can run, so a request made while picking is blocked survives.
        // During the camera's cooldown the flag is set each frame; the first frame at rest casts
        // one ray, and later still frames return above.
        m_updateRenderers = false;
        const RuntimeWindow* window = SceneWindow();
        const Pointer* pointer = window ? window->GetPointer() : nullptr;
        RaycastHit hit;
        if (pointer && Physics::Raycast(pointer->Ray(), hit, Mathf::Infinity, m_raycastMask)) {
            const Collider* collider = hit.collider.Get();
            if (collider && collider->GetComponent<ExposeToEditor>()) {
                Renderer* renderer = collider->GetComponent<Renderer>();
                // Moving the pointer across one object ends here, without a rebuild or an event.
                if (renderer == m_pickedRenderers[0].Get()) return;
                m_pickedRenderers[0] = renderer;
                const std::vector<Renderer*> renderers = Expand(m_pickedRenderers);
                SetHighlight(renderers);
                return;
            }
        }
    }
    // Reached when picking is blocked, the ray misses, or the collider hit has no ExposeToEditor.
    // Passing true keeps the repeated frames of a camera move from raising the event again and
    // again.
    ForgetPickAndClear(true);
}

void RuntimeHighlightComponent::UpdateGpuMode() {
    // Read before the tracker updates: true here and false afterwards marks the frame in which the
    // camera came to rest.
    const bool wasMoving = m_cameraTracker.IsMoving();
    m_cameraTracker.Update();
    m_pointerMovementTracker.Update();
    // Remembers pointer movement seen while the camera moves, so that the pick can follow once it
    // rests.
    m_allowPickRenderers |= m_pointerMovementTracker.IsMoving();
    if (m_cameraTracker.IsMoving()) {
        ForgetPickAndClear(false);
        return;
    }
    // Collecting renderers and preparing the picker happen only when the view has settled or the
    // scene was flagged; pointer movement alone reuses the prepared pick.
    if (wasMoving || m_updateRenderers) {
        m_updateRenderers = false;
        CollectAllRenderers();
        if (m_picker) m_picker->BeginPick(m_allRenderers);
        m_pickedRenderers.clear();
    }
    // This return leaves m_allowPickRenderers set, so the pick is made up for once the handle or
    // the box selection lets go.
    if (IsPointerOverHandle() || IsBoxSelectionActive()) {
        ForgetPickAndClear(false);
        return;
    }
    if (!m_allowPickRenderers) return;
    // Each pick uses up the permission, so a still pointer does not pick again.
    m_allowPickRenderers = false;
    m_nextPick.clear();
    if (m_picker) m_picker->PickAtPointer(m_nextPick);
    // Compares count and order too: the same renderers in another order count as a new pick.
    if (m_nextPick == m_pickedRenderers) return;
    // Copied, not swapped or moved, so m_nextPick keeps its buffer for the next pick.
    m_pickedRenderers = m_nextPick;
    const std::vector<Renderer*> renderers = Expand(m_pickedRenderers);
    SetHighlight(renderers);
}

// The renderers on the active exposed objects.
void RuntimeHighlightComponent::CollectAllRenderers() {
    m_allRenderers.clear();
    IKuv* editor = m_editor.Get();
    IRuntimeObjects* objects = editor ? editor->Object() : nullptr;
    if (!objects) return;
    for (const ExposeToEditor* exposed : objects->Get(false)) {
        if (!exposed || !exposed->GetSceneObject()->ActiveInHierarchy()) continue;
        // Takes the renderers on the exposed object itself, not those of its children; a child
        // contributes only when it is exposed and active too.
        for (Renderer* renderer : exposed->GetSceneObject()->GetComponents<Renderer>()) m_allRenderers.emplace_back(renderer);
    }
}

} // namespace fig::editor
