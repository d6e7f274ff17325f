/*
 * Keeps a handle model's renderers registered with the renderer cache of its drawing target.
 * Changes of selection and lock recolour the model and then push it, while changes of size go
 * through UpdateModel, which derived models can extend. The target is looked up on first need and
 * kept in m_target, which both the push and OnDisable use to reach the same cache.
 */
#include "editor/graphics/BaseHandleModel.h"

#include <cmath>

#include "editor/core/CameraLayerSettings.h"
#include "editor/core/IKuv.h"
#include "editor/core/IKuvCamera.h"
#include "editor/core/IKuvGraphics.h"
#include "editor/core/IKuvGraphicsLayer.h"
#include "editor/core/IOC.h"
#include "editor/core/RuntimeWindow.h"
#include "editor/graphics/IRenderersCache.h"
#include "editor/graphics/RuntimeHandlesComponent.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace fig::editor {

FIG_DEFINE_TYPE(BaseHandleModel, t) {
    t.Priority(5);
}

namespace {

void SetLayerOfTree(Transform& root, int layer) {
    root.GetSceneObject()->SetLayer(layer);
    for (int i = 0; i < root.ChildCount(); ++i) SetLayerOfTree(*root.GetChild(i), layer);
}

} // namespace

const UlmColors& BaseHandleModel::Colors() const {
    // Static because the method returns a reference, which must outlive the call when neither an
    // override nor an appearance is set.
    static const UlmColors defaults;
    if (m_colorsOverride) return *m_colorsOverride;
    if (const RuntimeHandlesComponent* appearance = m_appearance.Get()) return appearance->Colors();
    return defaults;
}

void BaseHandleModel::SetModelScale(float scale) {
    if (scale == m_modelScale) return;
    m_modelScale = scale;
    // A disabled model only stores the value; OnEnable calls UpdateModel, so the new size is
    // picked up then.
    if (IsActiveAndEnabled()) UpdateModel();
}

void BaseHandleModel::SetSelectionMargin(float margin) {
    if (margin == m_selectionMargin) return;
    m_selectionMargin = margin;
    if (IsActiveAndEnabled()) UpdateModel();
}

void BaseHandleModel::UpdateModel() {
    PushToGraphicsLayer();
}

std::vector<Renderer*> BaseHandleModel::GetRenderers() const {
    return GetSceneObject()->GetComponentsInChildren<Renderer>(true);
}

void BaseHandleModel::SetLock(const std::shared_ptr<LockObject>& lock) {
    // Keeps m_lockObj non-null, since Lock() dereferences it without a test.
    m_lockObj = lock ? lock : std::make_shared<LockObject>();
    OnLockChanged();
}

void BaseHandleModel::OnLockChanged() {
    ApplyColors();
    PushToGraphicsLayer();
}

void BaseHandleModel::Select(RuntimeHandleAxis axis) {
    m_selectedAxis = axis;
    ApplyColors();
    PushToGraphicsLayer();
}

RuntimeHandleAxis BaseHandleModel::HitTest(const Ray&, float& distance) {
    // Infinity lets a caller that compares distances treat the miss as farther than any hit.
    distance = INFINITY;
    return RuntimeHandleAxis::None;
}

IKuvCamera* BaseHandleModel::DrawingTarget() {
    if (IKuvCamera* target = m_target.Get()) return target;
    RuntimeWindow* window = Window();
    Camera* camera = window ? window->Camera() : nullptr;
    if (!camera) return nullptr;
    // A graphics layer in the window's container takes precedence; the global graphics service is
    // asked only when the container has none, not when the layer's camera is null.
    if (auto* layer = window->Container().Resolve<IKuvGraphicsLayer>()) {
        m_target = layer->Camera();
    } else if (auto* graphics = IOC::Resolve<IKuvGraphics>()) {
        m_target = graphics->GetOrCreateCamera(camera, CameraEvent::AfterImageEffectsOpaque);
    }
    return m_target.Get();
}

void BaseHandleModel::PushToGraphicsLayer() {
    IKuvCamera* target = DrawingTarget();
    IRenderersCache* cache = target ? target->RenderersCache() : nullptr;
    // An inactive model must not enter the cache, where its renderers would be drawn although its
    // object is hidden.
    if (!cache || !GetSceneObject()->ActiveInHierarchy()) return;
    m_pushScratch = GetRenderers();
    // Removing first makes the push repeatable: renderers added by an earlier push are taken out
    // before they are added again.
    cache->Remove(m_pushScratch);
    cache->Add(m_pushScratch, false, true);
    cache->Refresh();
}

void BaseHandleModel::Start() {
    KuvComponent::Start();
    ApplyColors();
    PushToGraphicsLayer();
}

void BaseHandleModel::OnEnable() {
    UpdateModel();
}

void BaseHandleModel::OnDisable() {
    // Reads the kept link rather than calling DrawingTarget(), which could create a camera just to
    // remove renderers from it.
    IKuvCamera* target = m_target.Get();
    IRenderersCache* cache = target ? target->RenderersCache() : nullptr;
    if (!cache) return;
    m_pushScratch = GetRenderers();
    cache->Remove(m_pushScratch);
    cache->Refresh();
}

void BaseHandleModel::AwakeOverride() {
    // With -1 the tree keeps the layers it already has.
    if (const int layer = GraphicsLayer(); layer >= 0) SetLayerOfTree(*GetTransform(), layer);
}

void BaseHandleModel::OnWindowActivated() {
    // Only the colliders' branch is switched, so the model's own object stays as it is when the
    // window changes state.
    if (Transform* colliders = m_collidersRoot.Get()) colliders->GetSceneObject()->SetActive(true);
}

void BaseHandleModel::OnWindowDeactivated() {
    if (Transform* colliders = m_collidersRoot.Get()) colliders->GetSceneObject()->SetActive(false);
}

Camera* BaseHandleModel::WindowCamera() const {
    RuntimeWindow* window = Window();
    return window ? window->Camera() : nullptr;
}

int BaseHandleModel::GraphicsLayer() const {
    IKuv* editor = Editor();
    RuntimeWindow* window = Window();
    if (!editor || !window) return -1;
    const int layer = editor->GetCameraLayerSettings().RuntimeGraphicsLayer + window->Index();
    // Layers run from 0 to 31. A base of 24 and window index 2 give 26; a base of 31 and index 1
    // give 32, which is out of range and becomes -1.
    return layer >= 0 && layer < 32 ? layer : -1;
}

} // namespace fig::editor
