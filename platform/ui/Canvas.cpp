/*
 * Refresh places a screen-bound root canvas, collects the enabled graphics below it, and rebuilds
 * the batch mesh when something differs from the last pass. Changes are not drawn at once: several
 * setters and MarkDirtyAbove only set m_dirty, which the next Refresh consumes. Render mode and
 * camera are read from the root, so a nested canvas follows it. Enabling and disabling maintain a
 * shared list, from which RenderOrder is counted.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/Screen.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasBatch.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace fig {

FIG_DEFINE_TYPE(Canvas, t) {
    t.DisallowMultiple()
        .template Requires<RectTransform>()
        .Property("sortingOrder", &Canvas::SortingOrder, &Canvas::SetSortingOrder);
}

namespace {
std::vector<Canvas*>& Registered() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// The canvas on the object, by type identity (cheaper than dynamic_cast on this per-frame path).
Canvas* CanvasOn(const SceneObject& object) {
    const TypeInfo& canvasType = Canvas::StaticType();
    for (size_t i = 0, n = object.ComponentCount(); i < n; ++i)
        if (&object.ComponentAt(i)->Type() == &canvasType) return static_cast<Canvas*>(object.ComponentAt(i));
    return nullptr;
}
} // namespace

Canvas::Canvas() : m_batch(std::make_unique<CanvasBatch>()) {}
Canvas::~Canvas() = default;

// ---------------------------------------------------------------------------------------------------
// Settings

void Canvas::SetRenderMode(RenderMode mode) {
    m_renderMode = mode;
    // Forgetting the placement makes the next LayOutRoot apply it even if it equals the last one,
    // as after a spell in WorldSpace during which the transform was moved.
    m_placed = false;
    m_dirty = true;
}

Camera* Canvas::WorldCamera() const {
    return m_worldCamera.Get();
}

void Canvas::SetWorldCamera(Camera* camera) {
    m_worldCamera = Ref<Camera>(camera);
    m_placed = false;
    m_dirty = true;
}

void Canvas::SetPlaneDistance(float distance) {
    m_planeDistance = distance;
    m_dirty = true;
}

void Canvas::SetScaleFactor(float factor) {
    // Zero, negative and NaN factors become 1, since the placements divide by this value.
    m_scaleFactor = factor > 0.0f ? factor : 1.0f;
    m_dirty = true;
}

bool Canvas::IsRootCanvas() const {
    return RootCanvas() == this;
}

Canvas* Canvas::RootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // The walk goes on to the top, so the highest enabled canvas wins. With none above it, a
    // canvas is its own root, even when disabled.
    for (Transform* t = GetTransform()->Parent(); t; t = t->Parent())
        if (Canvas* canvas = CanvasOn(*t->GetSceneObject()); canvas && canvas->Enabled()) root = canvas;
    return root;
}

RectTransform* Canvas::GetRectTransform() const {
    return static_cast<RectTransform*>(GetTransform());
}

Camera* Canvas::EventCamera() const {
    const Canvas* root = RootCanvas();
    switch (root->m_renderMode) {
    case RenderMode::ScreenSpaceOverlay:
        return nullptr;
    case RenderMode::ScreenSpaceCamera:
        return root->WorldCamera();
    case RenderMode::WorldSpace:
        return root->WorldCamera() ? root->WorldCamera() : Camera::Main();
    }
    return nullptr;
}

bool Canvas::IsOverlay() const {
    return RootCanvas()->m_renderMode != RenderMode::WorldSpace && !EventCamera();
}

// ---------------------------------------------------------------------------------------------------
// Registry

const std::vector<Canvas*>& Canvas::AllCanvases() {
    return Registered();
}

bool Canvas::DrawnBefore(const Canvas& a, const Canvas& b) {
    const bool overlayA = a.IsOverlay(), overlayB = b.IsOverlay();
    // Overlay status outranks the other keys: an overlay on layer 0 still comes after a world
    // canvas on layer 3. Canvases with equal keys give false both ways.
    if (overlayA != overlayB) return overlayB;
    if (a.m_sortingLayer != b.m_sortingLayer) return a.m_sortingLayer < b.m_sortingLayer;
    return a.m_sortingOrder < b.m_sortingOrder;
}

// Counted rather than sorted: the canvases drawn before this one, those equal to it counting when
// they come earlier in the list (the draw's sort is stable).
int Canvas::RenderOrder() const {
    const std::vector<Canvas*>& canvases = Registered();
    int before = 0;
    bool listed = false;
    for (const Canvas* other : canvases) {
        if (other == this) {
            listed = true;
            continue;
        }
        // Until this canvas is reached, equal ones count too; after it, only those strictly before
        // it. Sorting orders 1, 0, 1 in the list, all else equal, give the places 1, 0 and 2.
        if (DrawnBefore(*other, *this) || (!listed && !DrawnBefore(*this, *other))) ++before;
    }
    return listed ? before : -1;
}

void Canvas::OnEnable() {
    // Re-enabling appends at the end, so the canvas then comes last among those with equal keys.
    Registered().push_back(this);
    m_dirty = true;
}

void Canvas::OnDisable() {
    std::erase(Registered(), this);
}

void Canvas::MarkDirtyAbove(const Transform& transform) {
    for (const Transform* t = &transform; t; t = t->Parent())
        if (Canvas* canvas = CanvasOn(*t->GetSceneObject())) {
            canvas->m_dirty = true;
            return;
        }
}

void Canvas::PlacementChanged(const Transform& transform) {
    // CanvasBatch stores vertices in the canvas' space and draws them with its current matrix, so
    // moving the canvas itself needs no new geometry.
    if (CanvasOn(*transform.GetSceneObject())) return;
    MarkDirtyAbove(transform);
}

void Canvas::ForceUpdateCanvases() {
    // A copy, since a canvas enabled or disabled during a refresh would change the registered list
    // under the loop.
    const std::vector<Canvas*> canvases = Registered();
    for (Canvas* canvas : canvases)
        canvas->Refresh();
}

// ---------------------------------------------------------------------------------------------------
// Root layout

float Canvas::ScalerFactor() const {
    const auto* scaler = GetComponent<CanvasScaler>();
    return scaler && scaler->Enabled() ? scaler->ComputeScaleFactor(ScalingSize(), Screen::Dpi())
                                       : m_scaleFactor;
}

Rect Canvas::PixelRect() const {
    const Canvas& root = *RootCanvas();
    const Camera* camera = root.EventCamera();
    if (camera && root.m_renderMode == RenderMode::ScreenSpaceCamera) return camera->PixelRect();
    if (camera && root.m_renderMode == RenderMode::WorldSpace)
        return Rect(0, 0, float(camera->TargetWidth()), float(camera->TargetHeight()));
    return Rect(0, 0, float(Screen::Width()), float(Screen::Height()));
}

Vector2 Canvas::ScalingSize() const {
    if (const Camera* camera = EventCamera(); camera && m_renderMode == RenderMode::ScreenSpaceCamera)
        return camera->PixelRect().Size();
    return {float(Screen::Width()), float(Screen::Height())};
}

void Canvas::LayOutRoot() {
    if (m_renderMode == RenderMode::WorldSpace) return;
    const float factor = ScalerFactor();
    // The factor is stored before the placement is worked out, because both placement methods
    // divide by m_scaleFactor.
    if (factor != m_scaleFactor) SetScaleFactor(factor);
    const Camera* camera = EventCamera();
    RootPlacement placement = camera ? PlacementBeforeCamera(*camera) : PlacementOverScreen();
    if (m_placed && Same(placement, m_placement)) return;
    m_placement = placement;
    m_placed = true;
    Apply(placement);
}

Canvas::RootPlacement Canvas::PlacementOverScreen() const {
    const Vector2 size = ScalingSize();
    // The position is the screen centre, matching the centred pivot set in Apply. A 1920 by 1080
    // screen with factor 2 gives position (960, 540), scale 2 and a size of 960 by 540 units.
    return {Vector3(size.x * 0.5f, size.y * 0.5f, 0.0f), Quaternion::Identity, m_scaleFactor,
            size / m_scaleFactor};
}

Canvas::RootPlacement Canvas::PlacementBeforeCamera(const Camera& camera) const {
    const Rect pixels = camera.PixelRect();
    // The height the camera sees at the plane, in world units. A perspective camera with a 90
    // degree field of view at distance 100 gives 2 * 100 * tan(45 degrees) = 200.
    const float height = camera.Orthographic() ? 2.0f * camera.OrthographicSize()
                                               : 2.0f * m_planeDistance *
                                                     std::tan(camera.FieldOfView() * 0.5f * Mathf::Deg2Rad);
    const Transform& eye = *camera.GetTransform();
    // A rect without height gets 1 instead of a division by zero. Orthographic size 5 over 1000
    // pixels gives 10 / 1000 = 0.01; with factor 2 the scale is 0.02 and the height 500 units,
    // again 10 in the world.
    const float unitsPerPixel = pixels.height > 0.0f ? height / pixels.height : 1.0f;
    return {eye.Position() + eye.Forward() * m_planeDistance, eye.Rotation(), m_scaleFactor * unitsPerPixel,
            pixels.Size() / m_scaleFactor};
}

bool Canvas::Same(const RootPlacement& a, const RootPlacement& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.position.z == b.position.z &&
           a.rotation.x == b.rotation.x && a.rotation.y == b.rotation.y && a.rotation.z == b.rotation.z &&
           a.rotation.w == b.rotation.w && a.scale == b.scale && a.size == b.size;
}

void Canvas::Apply(const RootPlacement& placement) {
    RectTransform& rect = *GetRectTransform();
    rect.SetAnchorMin(Vector2::Zero);
    rect.SetAnchorMax(Vector2::Zero);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(placement.size);
    rect.SetPositionAndRotation(placement.position, placement.rotation);
    rect.SetLocalScale(Vector3::One * placement.scale);
}

// ---------------------------------------------------------------------------------------------------
// Graphics

void Canvas::Refresh() {
    // Layout comes first, as a new scale factor sets m_dirty for this same pass.
    if (IsRootCanvas()) LayOutRoot();
    m_scratch.clear();
    float alpha = 1.0f;
    bool blocks = true;
    CanvasGroup::InheritAbove(*GetTransform(), alpha, blocks);
    Collect(*GetTransform(), alpha, blocks, m_scratch);
    // The comparison runs on every refresh, so a graphic added, removed, reordered or faded by a
    // group is noticed even without a dirty mark.
    if (!SameEntries(m_scratch, m_entries)) {
        m_entries.swap(m_scratch);
        for (size_t i = 0; i < m_entries.size(); ++i)
            m_entries[i].graphic->SetCanvasPlacement(this, int(i));
        m_dirty = true;
    }
    if (!m_dirty) return;
    // Cleared before the rebuild, so a mark set while graphics fill their meshes survives to the
    // next Refresh.
    m_dirty = false;
    m_batch->Rebuild(*this);
}

void Canvas::Collect(const Transform& transform, float alpha, bool blocks,
                     std::vector<CanvasEntry>& out) const {
    const SceneObject& object = *transform.GetSceneObject();
    if (!object.ActiveInHierarchy()) return;
    const TypeInfo& canvasType = Canvas::StaticType();
    const TypeInfo& groupType = CanvasGroup::StaticType();
    const TypeInfo& graphicType = Graphic::StaticType();
    Graphic* graphic = nullptr;
    for (size_t i = 1, n = object.ComponentCount(); i < n; ++i) { // 0 is the transform
        Component* component = object.ComponentAt(i);
        const TypeInfo& type = component->Type();
        if (&type == &canvasType) {
            // Another enabled canvas ends the walk before anything is pushed, leaving its own
            // graphic and its whole subtree to it. A disabled one is walked through like a plain
            // object.
            if (component != this && static_cast<Canvas*>(component)->Enabled()) return;
        } else if (&type == &groupType) {
            static_cast<CanvasGroup*>(component)->Combine(alpha, blocks);
        } else if (!graphic && type.IsA(graphicType) && static_cast<Graphic*>(component)->Enabled()) {
            graphic = static_cast<Graphic*>(component);
        }
    }
    // Pushed after the component loop, so a group listed behind the graphic still counts, and
    // before the children, so parents are drawn first. Alpha and blocks are copies: a 0.5 group
    // under an inherited 0.5 gives 0.25 to its own subtree without touching siblings.
    if (graphic) out.push_back({Ref<Graphic>(graphic), alpha, blocks});
    for (const Transform* child : transform.Children())
        Collect(*child, alpha, blocks, out);
}

bool Canvas::SameEntries(const std::vector<CanvasEntry>& a, const std::vector<CanvasEntry>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const CanvasEntry& x, const CanvasEntry& y) {
        return x.graphic == y.graphic && x.alpha == y.alpha && x.blocksRaycasts == y.blocksRaycasts;
    });
}

} // namespace fig
