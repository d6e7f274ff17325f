/*
 * Keeps the outline effect's renderer lists in step with the selection. Start puts an effect on a
 * camera and hooks the events; after that a selection change first removes the renderers below the
 * objects that left, then adds those below the current selection. An override selection takes
 * precedence over the editor's in Selection(), which the delayed refresh uses. The links to
 * effect, editor, window and override can be empty, so they are fetched and tested before use.
 */
#include "editor/graphics/OutlineManager.h"

#include <vector>

#include "editor/core/IKuv.h"
#include "editor/core/IOC.h"
#include "editor/core/KuvComponent.h"
#include "editor/core/RenderPipelineInfo.h"
#include "editor/core/RuntimeWindow.h"
#include "editor/model/ExposeToEditor.h"
#include "editor/model/IRuntimeObjects.h"
#include "platform/core/Destroy.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

namespace fig::editor {

FIG_DEFINE_TYPE(OutlineManager, t) {
    t.Field("Camera", &OutlineManager::m_camera);
}

namespace {
bool IsHidden(const SceneObject& object) { return HasFlag(object.GetHideFlags(), HideFlags::HideInHierarchy); }

bool IsTemplateAsset(const SceneObject& object) { return !object.GetScene() || !object.GetScene()->IsLive(); }

// Judges only the selected object itself: one without an ExposeToEditor component is outlined, and
// ShowSelectionGizmo on objects below it plays no part.
bool IsOutlined(const SceneObject& object) {
    if (IsHidden(object) || IsTemplateAsset(object)) return false;
    const auto* exposed = object.GetComponent<ExposeToEditor>();
    return !exposed || exposed->ShowSelectionGizmo;
}

// The components of type T below the object (itself included) on active, unhidden objects.
template <class T> void CollectShown(const SceneObject& object, std::vector<T*>& out) {
    for (T* found : object.GetComponentsInChildren<T>(true)) {
        // T may be an interface that does not lead to a scene object, so a cross-cast to Component
        // reaches the owner. The result is used untested, so whatever implements T must also be a
        // Component.
        const SceneObject* owner = dynamic_cast<const Component*>(found)->GetSceneObject();
        // The hidden flag is tested per owner, not inherited: an unhidden child below a hidden
        // object is still collected.
        if (owner->ActiveInHierarchy() && !IsHidden(*owner)) out.push_back(found);
    }
}
} // namespace

// ---- Lifecycle ---------------------------------------------------------------------------------

void OutlineManager::Start() {
    if (RenderPipelineInfo::Type() != RPType::Standard) {
        fig::Destroy(this);
        return;
    }
    if (!m_camera) m_camera = GetComponent<fig::Camera>();
    if (!m_camera) m_camera = fig::Camera::Main();
    if (fig::Camera* camera = m_camera.Get()) m_outlineEffect = camera->GetSceneObject()->AddComponent<OutlineEffect>();

    IKuv* editor = IOC::Resolve<IKuv>();
    m_editor = editor;
    if (editor) {
        TryToAddRenderers(editor->Selection());
        if (IRuntimeSelection* selection = editor->Selection())
            m_selectionToken = selection->SelectionChanged().Add(this, &OutlineManager::OnEditorSelectionChanged);
        if (IRuntimeObjects* objects = editor->Object()) {
            m_enabledToken = objects->Enabled().Add(this, &OutlineManager::OnObjectEnabledOrDisabled);
            m_disabledToken = objects->Disabled().Add(this, &OutlineManager::OnObjectEnabledOrDisabled);
        }
    }
    if (const auto* windowBound = GetComponentInParent<KuvComponent>(true)) {
        if (RuntimeWindow* window = windowBound->Window()) {
            m_sceneWindow = window;
            window->Container().RegisterFallback<IOutlineManager>(this);
        }
    }
}

void OutlineManager::OnDestroy() {
    if (RuntimeWindow* window = m_sceneWindow.Get()) window->Container().UnregisterFallback<IOutlineManager>(this);
    Unsubscribe();
    if (OutlineEffect* effect = m_outlineEffect.Get()) fig::Destroy(effect);
    if (m_coUpdate) StopRoutine(m_coUpdate);
    m_coUpdate = {};
}

void OutlineManager::Unsubscribe() {
    if (IKuv* editor = m_editor.Get()) {
        if (IRuntimeSelection* selection = editor->Selection()) selection->SelectionChanged().Remove(m_selectionToken);
        if (IRuntimeObjects* objects = editor->Object()) {
            objects->Enabled().Remove(m_enabledToken);
            objects->Disabled().Remove(m_disabledToken);
        }
    }
    if (IRuntimeSelection* selection = m_selectionOverride.Get()) selection->SelectionChanged().Remove(m_overrideToken);
    m_selectionOverride = {};
}

// ---- Selection ---------------------------------------------------------------------------------

IRuntimeSelection* OutlineManager::Selection() const {
    if (IRuntimeSelection* selection = m_selectionOverride.Get()) return selection;
    const IKuv* editor = m_editor.Get();
    return editor ? editor->Selection() : nullptr;
}

// Null, or the editor's own selection, ends the override. The old subscription is removed before
// m_overrideToken is overwritten, as the token is what removes it.
void OutlineManager::SetSelection(IRuntimeSelection* selection) {
    if (selection == m_selectionOverride.Get()) return;
    if (IRuntimeSelection* previous = m_selectionOverride.Get()) previous->SelectionChanged().Remove(m_overrideToken);
    const IKuv* editor = m_editor.Get();
    m_selectionOverride = selection;
    // The editor's selection already has a handler from Start; keeping it as the override too
    // would handle each change twice.
    if (editor && selection == editor->Selection()) m_selectionOverride = {};
    if (IRuntimeSelection* current = m_selectionOverride.Get())
        m_overrideToken = current->SelectionChanged().Add(this, &OutlineManager::OnOverrideSelectionChanged);
}

void OutlineManager::OnEditorSelectionChanged(const ObjectArray& unselected) {
    // Removal comes first because hierarchies overlap. If a parent is unselected while its child
    // stays selected, the child's renderer is taken out here and put back by the add; the other
    // order would leave it without an outline.
    TryToRemoveRenderers(unselected);
    const IKuv* editor = m_editor.Get();
    TryToAddRenderers(editor ? editor->Selection() : nullptr);
}

void OutlineManager::OnOverrideSelectionChanged(const ObjectArray& unselected) {
    TryToRemoveRenderers(unselected);
    TryToAddRenderers(m_selectionOverride.Get());
}

void OutlineManager::TryToAddRenderers(const IRuntimeSelection* selection) {
    OutlineEffect* effect = m_outlineEffect.Get();
    if (!effect || !selection || !selection->objects()) return;
    std::vector<Renderer*> renderers;
    std::vector<ICustomOutlinePrepass*> prepasses;
    // Everything is gathered into one list per kind, since each call on the effect records its
    // buffer again. With a parent and its child both selected, a renderer can be listed twice; the
    // effect skips those already outlined.
    for (const SceneObject* object : selection->sceneObjects()) {
        if (!object || !IsOutlined(*object)) continue;
        CollectShown(*object, renderers);
        CollectShown(*object, prepasses);
    }
    effect->AddRenderers(std::span<Renderer* const>(renderers));
    effect->AddRenderers(std::span<ICustomOutlinePrepass* const>(prepasses));
}

void OutlineManager::TryToRemoveRenderers(const ObjectArray& unselected) {
    OutlineEffect* effect = m_outlineEffect.Get();
    if (!effect || !unselected) return;
    std::vector<Renderer*> renderers;
    std::vector<ICustomOutlinePrepass*> prepasses;
    for (const Ref<Object>& entry : *unselected) {
        const auto* object = dynamic_cast<const SceneObject*>(entry.Get());
        if (!object) continue;
        // Hidden or inactive owners are not filtered out here, unlike in CollectShown: an object
        // switched off after being outlined must still lose its outline.
        for (Renderer* renderer : object->GetComponentsInChildren<Renderer>(true)) renderers.push_back(renderer);
        for (ICustomOutlinePrepass* prepass : object->GetComponentsInChildren<ICustomOutlinePrepass>(true))
            prepasses.push_back(prepass);
    }
    effect->RemoveRenderers(std::span<Renderer* const>(renderers));
    effect->RemoveRenderers(std::span<ICustomOutlinePrepass* const>(prepasses));
}

// ---- Refresh after enabling or disabling -------------------------------------------------------

void OutlineManager::OnObjectEnabledOrDisabled(ExposeToEditor*) {
    // A set handle means a refresh is waiting, so ten objects toggled in one frame lead to one
    // refresh.
    if (m_coUpdate || !GetSceneObject()->ActiveInHierarchy()) return;
    m_coUpdate = StartRoutine(RefreshNextFrame());
}

FrameRoutine OutlineManager::RefreshNextFrame() {
    co_await NextFrame();
    // Read after the wait, so the refresh works on the selection as it is by then. Removing and
    // adding the same objects runs the filters again, which drops renderers on objects now
    // inactive.
    const IRuntimeSelection* selection = Selection();
    if (selection) {
        TryToRemoveRenderers(selection->objects());
        TryToAddRenderers(selection);
    }
    // Cleared even without a selection; a handle left set would make OnObjectEnabledOrDisabled
    // turn down later refreshes.
    m_coUpdate = {};
}

// ---- Forwarded to the effect -------------------------------------------------------------------

bool OutlineManager::ContainsRenderer(const Renderer* renderer) const {
    const OutlineEffect* effect = m_outlineEffect.Get();
    return effect && effect->ContainsRenderer(renderer);
}

// Bypasses the selection filters. A refresh removes only what lies below the selected objects, so
// a renderer added here from elsewhere survives it.
void OutlineManager::AddRenderers(std::span<Renderer* const> renderers) {
    if (OutlineEffect* effect = m_outlineEffect.Get()) effect->AddRenderers(renderers);
}

void OutlineManager::RemoveRenderers(std::span<Renderer* const> renderers) {
    if (OutlineEffect* effect = m_outlineEffect.Get()) effect->RemoveRenderers(renderers);
}

void OutlineManager::RecreateCommandBuffer() {
    if (OutlineEffect* effect = m_outlineEffect.Get()) effect->RecreateCommandBuffer();
}

} // namespace fig::editor
