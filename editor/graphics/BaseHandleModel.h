#pragma once
// BaseHandleModel: the base of the mesh models a handle can be drawn with instead of its command-
// buffer drawing. A model is a small object tree of mesh renderers under the handle's parent; the
// handle keeps its pose and on-screen size. Its renderers are drawn only through the window's
// renderer cache: they start disabled, and every visual change ends with a push that gives the
// cache the parts that show (parts hidden with ForceRenderingOff stay out). A model answers the
// handle's hit test with colliders of its own.
//
// Lifecycle:
//   Awake      KuvComponent's step, then the model's object and every descendant go on the window's
//              editor-graphics layer (CameraLayerSettings.RuntimeGraphicsLayer + the window index).
//   Start      KuvComponent's step, then colours and a push.
//   OnEnable   UpdateModel (the base only pushes).
//   OnDisable  takes the renderers out of the drawing target's cache and refreshes it.
// Drawing target: the window container's graphics layer camera, else the editor graphics' camera of
// the window camera after opaque image effects; none without a window or window camera.
#include <memory>
#include <optional>
#include <vector>

#include "editor/core/KuvComponent.h"
#include "editor/core/ServiceLink.h"
#include "editor/graphics/RuntimeHandleAxis.h"
#include "editor/graphics/RuntimeHandlesComponent.h"
#include "editor/graphics/UlmColors.h"
#include "editor/model/LockObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

namespace fig {
class Camera;
class Renderer;
class Transform;
} // namespace fig

namespace fig::editor {

class IKuvCamera;

class BaseHandleModel : public KuvComponent {
    FIG_OBJECT(BaseHandleModel, KuvComponent)
public:
    BaseHandleModel() = default;

    RuntimeHandlesComponent* Appearance() const { return m_appearance.Get(); }
    void SetAppearance(RuntimeHandlesComponent* appearance) { m_appearance = appearance; }
    // The override when set, else the appearance's colours, else the defaults.
    const UlmColors& Colors() const;
    void SetColors(const UlmColors& colors) { m_colorsOverride = colors; }

    float ModelScale() const { return m_modelScale; }
    // A different value rebuilds the model while it is enabled and active.
    void SetModelScale(float scale);
    float SelectionMargin() const { return m_selectionMargin; }
    void SetSelectionMargin(float margin);

    RuntimeHandleAxis SelectedAxis() const { return m_selectedAxis; }
    const LockObject& Lock() const { return *m_lockObj; }

    // Reshapes the parts from the size settings, then pushes. The base only pushes.
    virtual void UpdateModel();
    // Every renderer of the model's tree, inactive ones included.
    std::vector<Renderer*> GetRenderers() const;
    // Null stores a lock object without locks. Both re-colour the model and push it.
    virtual void SetLock(const std::shared_ptr<LockObject>& lock);
    virtual void Select(RuntimeHandleAxis axis);
    virtual void SetScale(const Vector3&) {}
    // The part under the ray and its distance along it; None with an infinite distance on a miss.
    virtual RuntimeHandleAxis HitTest(const Ray& ray, float& distance);

    // The command-buffer owner the renderers are drawn through; null without one.
    IKuvCamera* DrawingTarget();

    // Colours the model before its first frame.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void AwakeOverride() override;
    // The colliders' parent follows the window: active only while it is the active window.
    void OnWindowActivated() override;
    void OnWindowDeactivated() override;
    // Writes the colours of the current selection and locks into the model's materials.
    virtual void ApplyColors() {}
    // After SetLock stored the lock: colours, then a push.
    virtual void OnLockChanged();
    // Gives the drawing target's renderer cache the parts that show, and refreshes it.
    void PushToGraphicsLayer();
    // The window camera (for far clip distances and the camera position); null without one.
    Camera* WindowCamera() const;
    // The window's editor-graphics layer, or -1 without editor or window.
    int GraphicsLayer() const;

    std::shared_ptr<LockObject> m_lockObj = std::make_shared<LockObject>();
    // The "Colliders" child of models whose colliders follow the window; empty otherwise.
    Ref<Transform> m_collidersRoot;

private:
    Ref<RuntimeHandlesComponent> m_appearance;
    std::optional<UlmColors> m_colorsOverride;
    float m_modelScale = 1;
    float m_selectionMargin = 1;
    RuntimeHandleAxis m_selectedAxis = RuntimeHandleAxis::None;
    ServiceLink<IKuvCamera> m_target;
    std::vector<Renderer*> m_pushScratch;
};

} // namespace fig::editor
