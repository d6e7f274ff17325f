#pragma once
// OutlineManager: outlines every renderer of the selected objects through an OutlineEffect on the
// scene camera. Objects hidden from the hierarchy, object templates and exposed objects whose
// ShowSelectionGizmo is off get no outline; of the rest, the renderers (and custom prepasses) on
// active, unhidden objects below them are outlined. Works only on the built-in pipeline.
//
// Lifecycle:
//   Start      removes itself on any other pipeline; takes Camera (else a camera on its object, else
//              the main camera) and adds an OutlineEffect to it; outlines the current selection and
//              subscribes to its changes and to exposed objects being enabled or disabled (tokens
//              kept); registers as the IOutlineManager fallback of the window it lives under.
//   OnDestroy  undoes the registration and the subscriptions, destroys the effect and stops the
//              pending refresh.
// An exposed object enabled or disabled refreshes the outline one frame later (at most one refresh
// pending), once the object's renderers have settled.
#include "editor/core/ServiceLink.h"
#include "editor/graphics/IOutlineManager.h"
#include "editor/graphics/OutlineEffect.h"
#include "editor/model/IRuntimeSelection.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace fig {
class Camera;
}

namespace fig::editor {

class ExposeToEditor;
class IKuv;
class RuntimeWindow;

class OutlineManager : public Behaviour, public IOutlineManager {
    FIG_OBJECT(OutlineManager, Behaviour)
public:
    OutlineManager() = default;

    fig::Camera* Camera() const { return m_camera.Get(); }
    void SetCamera(fig::Camera* camera) { m_camera = camera; }
    OutlineEffect* Effect() const { return m_outlineEffect.Get(); }

    IRuntimeSelection* Selection() const override;
    void SetSelection(IRuntimeSelection* selection) override;
    bool ContainsRenderer(const Renderer* renderer) const override;
    void AddRenderers(std::span<Renderer* const> renderers) override;
    void RemoveRenderers(std::span<Renderer* const> renderers) override;
    void RecreateCommandBuffer() override;

    void Start() override;
    void OnDestroy() override;

private:
    void TryToAddRenderers(const IRuntimeSelection* selection);
    void TryToRemoveRenderers(const ObjectArray& unselected);
    void OnEditorSelectionChanged(const ObjectArray& unselected);
    void OnOverrideSelectionChanged(const ObjectArray& unselected);
    void OnObjectEnabledOrDisabled(ExposeToEditor* object);
    FrameRoutine RefreshNextFrame();
    void Unsubscribe();

    ServiceLink<IKuv> m_editor;
    Ref<RuntimeWindow> m_sceneWindow;
    Ref<OutlineEffect> m_outlineEffect;
    RoutineHandle m_coUpdate;
    Ref<fig::Camera> m_camera;
    ServiceLink<IRuntimeSelection> m_selectionOverride;
    EventToken m_selectionToken, m_enabledToken, m_disabledToken, m_overrideToken;
};

} // namespace fig::editor
