/*
 * Turns a screen point into a list of hit graphics, for one canvas or for all enabled raycasters.
 * Raycasters add themselves to a shared list in OnEnable and leave it in OnDisable; RaycastAll
 * runs each of them and sorts what they append. For one canvas, Raycast refreshes stale entries,
 * builds a view ray, measures how far it gets before a collider blocks it, then tests the entries
 * from the front. Both functions append, so hits already in the caller's vector stay untouched.
 */
#include "platform/ui/GraphicRaycaster.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

#include <algorithm>

namespace fig {

FIG_DEFINE_TYPE(GraphicRaycaster, t) {
    t.template Requires<Canvas>()
        .Property("blockingObjects", &GraphicRaycaster::GetBlockingObjects,
                  &GraphicRaycaster::SetBlockingObjects)
        .Property("blockingMask", &GraphicRaycaster::BlockingMask, &GraphicRaycaster::SetBlockingMask);
}

namespace {
std::vector<GraphicRaycaster*>& Registered() {
    // Holds plain pointers without owning them, so a raycaster must be taken out in OnDisable
    // before it dies.
    static std::vector<GraphicRaycaster*> raycasters;
    return raycasters;
}
} // namespace

Canvas* GraphicRaycaster::GetCanvas() const {
    return GetComponent<Canvas>();
}

Camera* GraphicRaycaster::EventCamera() const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->EventCamera() : nullptr;
}

void GraphicRaycaster::OnEnable() {
    Registered().push_back(this);
}
void GraphicRaycaster::OnDisable() {
    std::erase(Registered(), this);
}

// ---------------------------------------------------------------------------------------------------
// Raycasts

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    Canvas* canvas = GetCanvas();
    if (!canvas || !IsActiveAndEnabled() || !canvas->IsActiveAndEnabled() || !canvas->IsSeen()) return;
    // Refresh before reading anything from the canvas: the entries, their depths and the render
    // order below come from it.
    if (canvas->IsDirty()) canvas->Refresh();
    const Camera* camera = EventCamera();
    if (camera && !camera->PixelRect().Contains(screenPoint)) return;
    const Ray ray = RectTransformUtility::ScreenRay(screenPoint, camera);
    const float blocked = BlockingDistance(ray, camera);
    const std::vector<CanvasEntry>& entries = canvas->Entries();
    const size_t first = results.size();
    const int renderOrder = canvas->RenderOrder();
    // Entries are in draw order, so walking them backwards appends the frontmost hit first.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const Graphic* graphic = it->graphic.Get();
        if (!graphic || !it->blocksRaycasts || !graphic->RaycastTarget()) continue;
        if (!graphic->Raycast(ray, camera != nullptr)) continue;
        if (m_ignoreReversed && !Facing(*graphic, camera)) continue;
        RaycastResult result = MakeResult(*graphic, *canvas, screenPoint, camera);
        // Both distances start at the ray's origin, so they compare directly. With nothing
        // blocking, the limit is infinity and no hit is dropped.
        if (Vector3::Distance(ray.origin, result.worldPosition) > blocked) continue;
        result.renderOrder = renderOrder;
        // Counts only this canvas' accepted hits: with 4 results already present, its first hit
        // gets index 0 and its second 1.
        result.index = int(results.size() - first);
        results.push_back(std::move(result));
    }
}

void GraphicRaycaster::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    const size_t first = results.size();
    // A copy, so the loop stays valid if a raycaster is enabled or disabled while the canvases
    // refresh.
    const std::vector<GraphicRaycaster*> raycasters = Registered();
    for (GraphicRaycaster* raycaster : raycasters)
        raycaster->Raycast(screenPoint, results);
    // Sorts only the newly added hits. Being stable, it keeps the front-to-back order of hits that
    // InFrontOf treats as equal.
    std::stable_sort(results.begin() + std::ptrdiff_t(first), results.end(), InFrontOf);
}

float GraphicRaycaster::BlockingDistance(const Ray& ray, const Camera* camera) const {
    const bool threeD =
        m_blockingObjects == BlockingObjects::ThreeD || m_blockingObjects == BlockingObjects::All;
    if (!camera || !threeD) return Mathf::Infinity;
    // The ray starts on the near plane; colliders past the far plane are not seen, so do not block.
    const Vector3 direction = ray.direction.Normalized();
    const float along = Vector3::Dot(direction, camera->GetTransform()->Forward());
    // A slanted ray travels further between the planes than their gap, by the cosine of its angle.
    // With near 1, far 101 and a cosine of 0.5, it may run (101 - 1) / 0.5 = 200 units.
    const float visible =
        along > 0 ? (camera->FarClipPlane() - camera->NearClipPlane()) / along : Mathf::Infinity;
    RaycastHit hit;
    return Physics::Raycast(Ray(ray.origin, direction), hit, visible, m_blockingMask) ? hit.distance
                                                                                      : Mathf::Infinity;
}

// A graphic faces the viewer when its forward axis points the same way as the view. Seen exactly
// edge-on the dot product is 0, which counts as reversed. Without a camera the view runs along
// world forward.
bool GraphicRaycaster::Facing(const Graphic& graphic, const Camera* camera) const {
    const Vector3 viewDirection = camera ? camera->GetTransform()->Forward() : Vector3::Forward;
    return Vector3::Dot(viewDirection, graphic.GetTransform()->Forward()) > 0.0f;
}

// Leaves renderOrder and index for Raycast to fill in, as they depend on the canvas' pass and not
// on the graphic.
RaycastResult GraphicRaycaster::MakeResult(const Graphic& graphic, const Canvas& canvas, Vector2 screenPoint,
                                           const Camera* camera) const {
    RaycastResult result;
    result.sceneObject = Ref<SceneObject>(graphic.GetSceneObject());
    result.module = Ref<GraphicRaycaster>(const_cast<GraphicRaycaster*>(this));
    result.depth = graphic.Depth();
    result.sortingLayer = canvas.SortingLayerID();
    result.sortingOrder = canvas.SortingOrder();
    result.overlay = canvas.IsOverlay();
    result.hasEventCamera = camera != nullptr;
    if (camera) result.eventCameraDepth = camera->Depth();
    result.screenPosition = screenPoint;
    RectTransformUtility::ScreenPointToWorldPointInRectangle(*graphic.GetRectTransform(), screenPoint,
                                                             camera, result.worldPosition);
    // Measured from the camera's position, unlike the blocking test in Raycast, which measures
    // from the ray's origin.
    if (camera) result.distance = Vector3::Distance(camera->GetTransform()->Position(), result.worldPosition);
    return result;
}

} // namespace fig
