#pragma once
// Canvas: the root of a UI hierarchy. The graphics below it (up to a nested canvas, which draws
// its own) are drawn in hierarchy order, after all cameras, canvases in sorting order with the
// screen-space overlay ones last.
//
//   ScreenSpaceOverlay  the root canvas covers the screen: its rect is the screen size divided by
//                       the scale factor, one canvas unit is scaleFactor pixels, and world space is
//                       screen pixels.
//   ScreenSpaceCamera   like the overlay, but placed planeDistance in front of worldCamera, covering
//                       its pixel rect and drawn with its matrices into its target (overlay without
//                       a camera).
//   WorldSpace          the rect transform is the user's; drawn with worldCamera (else the main
//                       camera).
//
// Layout and batches are refreshed once per frame by the UI render hook (UIRendering), or now by
// ForceUpdateCanvases. Geometry is rebuilt only when something below the canvas changed.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <memory>
#include <vector>

namespace fig {

class Camera;
class CanvasBatch;
class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// A graphic as the canvas draws it, with what its canvas groups make of it. Entries live from one
// refresh to the next, so the graphic is a link: it may die in between.
struct CanvasEntry {
    Ref<Graphic> graphic;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
};

class Canvas final : public Behaviour {
    FIG_OBJECT(Canvas, Behaviour)
public:
    Canvas();
    ~Canvas() override;

    RenderMode GetRenderMode() const { return m_renderMode; }
    void SetRenderMode(RenderMode mode);
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    // Sorting layers are drawn in the order of their ids, the lower first (0, the default, for all).
    int SortingLayerID() const { return m_sortingLayer; }
    void SetSortingLayerID(int layer) { m_sortingLayer = layer; }
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return m_planeDistance; }
    void SetPlaneDistance(float distance);
    // Canvas units to pixels; a canvas scaler sets it on a root canvas.
    float ScaleFactor() const { return m_scaleFactor; }
    void SetScaleFactor(float factor);

    // The pixels the root canvas covers: the screen, or its camera's pixel rectangle for a camera
    // canvas with a camera; a world canvas covers the screen of its camera's target.
    Rect PixelRect() const;

    bool IsRootCanvas() const;
    Canvas* RootCanvas() const;
    RectTransform* GetRectTransform() const;
    // The camera that sees the canvas: null for an overlay (or a camera canvas without a camera),
    // worldCamera otherwise (the main camera for a world canvas without one).
    Camera* EventCamera() const;
    // Drawn in screen pixels over everything: an overlay, or a camera canvas without a camera.
    bool IsOverlay() const;
    // A world canvas with no camera to see it is neither drawn nor hit.
    bool IsSeen() const { return !(RootCanvas()->m_renderMode == RenderMode::WorldSpace && !EventCamera()); }

    // Layout of a root canvas against the screen or camera, then this canvas' graphic list and,
    // when something changed, its geometry.
    void Refresh();
    // The graphics drawn, in draw order (as of the last Refresh).
    const std::vector<CanvasEntry>& Entries() const { return m_entries; }
    CanvasBatch& Batch() { return *m_batch; }
    // Something below the canvas changed since the last refresh.
    bool IsDirty() const { return m_dirty; }
    // Marks the canvas drawing `transform` (the nearest one on it or above it) dirty.
    static void MarkDirtyAbove(const Transform& transform);
    // The transform moved, turned or scaled: the canvas drawing it is dirty, unless the transform is
    // that canvas' own (its geometry is kept in its own space).
    static void PlacementChanged(const Transform& transform);

    // Enabled canvases on active objects.
    static const std::vector<Canvas*>& AllCanvases();
    // Whether `a` is drawn before `b`: overlays last, then by sorting layer, then by sorting order;
    // canvases equal in all three keep the order of AllCanvases.
    static bool DrawnBefore(const Canvas& a, const Canvas& b);
    // This canvas' place in the draw order of AllCanvases (0 first), -1 when it is not among them.
    int RenderOrder() const;
    // Refreshes every canvas now.
    static void ForceUpdateCanvases();

    void OnEnable() override;
    void OnDisable() override;

private:
    // Where a root canvas goes, in world space.
    struct RootPlacement {
        Vector3 position;
        Quaternion rotation;
        float scale = 1.0f;
        Vector2 size;
    };

    void LayOutRoot();
    float ScalerFactor() const;
    // The pixel size the canvas covers: the screen, or the camera's pixel rect.
    Vector2 ScalingSize() const;
    RootPlacement PlacementOverScreen() const;
    RootPlacement PlacementBeforeCamera(const Camera& camera) const;
    static bool Same(const RootPlacement& a, const RootPlacement& b);
    void Apply(const RootPlacement& placement);
    void Collect(const Transform& transform, float alpha, bool blocks, std::vector<CanvasEntry>& out) const;
    static bool SameEntries(const std::vector<CanvasEntry>& a, const std::vector<CanvasEntry>& b);

    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    int m_sortingOrder = 0;
    int m_sortingLayer = 0;
    Ref<Camera> m_worldCamera;
    float m_planeDistance = 100.0f;
    float m_scaleFactor = 1.0f;
    bool m_dirty = true;
    bool m_placed = false;
    RootPlacement m_placement;
    std::vector<CanvasEntry> m_entries;
    std::vector<CanvasEntry> m_scratch;
    std::unique_ptr<CanvasBatch> m_batch;
};

} // namespace fig
