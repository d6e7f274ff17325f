#pragma once
// RuntimeHighlightComponent: the hover highlight of the active scene window. After the camera, the
// pointer, an exposed object, a component or the selection changed, it finds what lies under the
// pointer, by a physics raycast (collider mode, the default) or by a GPU pick, and keeps those
// renderers in its "HighlightRenderers" cache, raising HighlightChanged on every change. While the
// camera moves, a handle axis is hovered or the box selection is the active tool, the highlight is
// empty. With a still camera and pointer it stays as it is.
//
// Lifecycle:
//   Awake      registers as the IRuntimeHighlightComponent fallback.
//   Start      adds its RenderersCache (registered as "HighlightRenderers"), resolves the editor,
//              follows the active window and its selection component, takes the raycast mask from
//              the camera layer settings and subscribes (tokens kept) to exposed objects enabled,
//              disabled or given components, to the selection and to the active window.
//   Update     only while the active window is a scene window: tracks camera and pointer movement
//              and picks again when needed.
//   OnDestroy  undoes the registrations and subscriptions and destroys the cache.
#include <memory>
#include <vector>

#include "editor/core/ServiceLink.h"
#include "editor/graphics/IRuntimeHighlightComponent.h"
#include "editor/model/IRuntimeSelection.h"
#include "editor/scene/IHighlightPicker.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace fig {
class Component;
}

namespace fig::editor {

class ExposeToEditor;
class IKuv;
class IRuntimeSelectionComponent;
class RenderersCache;
class RuntimeWindow;

class RuntimeHighlightComponent : public Behaviour, public IRuntimeHighlightComponent {
    FIG_OBJECT(RuntimeHighlightComponent, Behaviour)
public:
    // Whether the window camera moved lately: it counts as moving until 0.2 s after it last moved,
    // the tools last viewed or the pointer last left the window.
    class CameraMovementTracker {
    public:
        static constexpr float CooldownSeconds = 0.2f;
        RuntimeWindow* ActiveWindow() const;
        void SetActiveWindow(RuntimeWindow* window);
        void SetEditor(IKuv* editor) { m_editor = editor; }
        bool IsMoving() const { return m_isMoving; }
        void Update();

    private:
        Vector3 m_prevOrigin, m_prevDirection;
        Ref<RuntimeWindow> m_activeWindow;
        ServiceLink<IKuv> m_editor;
        float m_cooldownTime = 0.0f;
        bool m_isMoving = false;
    };

    // Whether input pointer 0 moved since the last frame.
    class PointerMovementTracker {
    public:
        void SetEditor(IKuv* editor) { m_editor = editor; }
        bool IsMoving() const { return m_isMoving; }
        void Update();

    private:
        Vector2 m_prevPointer;
        ServiceLink<IKuv> m_editor;
        bool m_isMoving = false;
    };

    RuntimeHighlightComponent() = default;

    HighlightChangedEvent& HighlightChanged() override { return m_highlightChanged; }
    bool Enabled() const override { return Behaviour::Enabled(); }
    void SetEnabled(bool value) override { Behaviour::SetEnabled(value); }
    std::span<const Ref<Renderer>> Rendererers() const override;
    void Highlight(SceneObject* object) override;
    void ClearHighlight() override;

    bool UseColliders() const { return m_useColliders; }
    void SetUseColliders(bool value) { m_useColliders = value; }
    // The GPU mode's picker; the component keeps it.
    void SetPicker(std::unique_ptr<IHighlightPicker> picker) { m_picker = std::move(picker); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateCollidersMode();
    void UpdateGpuMode();
    bool IsPointerOverHandle() const;
    bool IsBoxSelectionActive() const;
    RuntimeWindow* SceneWindow() const;
    // The renderers to highlight for a pick: its own, or its roots' whole subtrees in root selection.
    std::vector<Renderer*> Expand(std::span<const Ref<Renderer>> picked) const;
    void SetHighlight(std::span<Renderer* const> renderers);
    void ForgetPickAndClear(bool onlyWhenShown);
    void CollectAllRenderers();

    void OnActiveWindowChanged(RuntimeWindow* deactivated);
    void OnSceneChanged(ExposeToEditor*) { m_updateRenderers = true; }
    void OnComponentAdded(ExposeToEditor*, Component*) { m_updateRenderers = true; }
    void OnSelectionChanged(const ObjectArray&) { m_updateRenderers = true; }
    void Unsubscribe();

    HighlightChangedEvent m_highlightChanged;
    bool m_useColliders = true;
    uint32_t m_raycastMask = ~0u;
    ServiceLink<IKuv> m_editor;
    bool m_updateRenderers = false;
    bool m_allowPickRenderers = false;
    std::vector<Ref<Renderer>> m_allRenderers;
    std::vector<Ref<Renderer>> m_pickedRenderers;
    std::vector<Ref<Renderer>> m_nextPick; // reused buffer of the GPU pick
    ServiceLink<IRuntimeSelectionComponent> m_selectionComponent;
    CameraMovementTracker m_cameraTracker;
    PointerMovementTracker m_pointerMovementTracker;
    std::unique_ptr<IHighlightPicker> m_picker;
    Ref<RenderersCache> m_cache;

    ServiceLink<IKuv> m_subscribedEditor;
    EventToken m_enabledToken, m_disabledToken, m_componentAddedToken, m_selectionToken, m_activeWindowToken;
};

} // namespace fig::editor
