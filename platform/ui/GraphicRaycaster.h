#pragma once
// GraphicRaycaster: finds the graphics of its canvas under a screen point. A graphic counts when
// its raycastTarget is on, it is drawn by the canvas (active and enabled), no canvas group above it
// stops raycasts, and the point is on its rect (and, with an event camera, inside the camera's pixel
// rect and in front of it). Results are appended front to back.
//
// Blocking objects: with ThreeD (or All), a collider on the blocking mask's layers that the event
// camera's ray meets before a graphic hides that graphic's hit. TwoD stands for 2D physics, which
// this engine does not have, so it blocks nothing. A screen-space overlay canvas is never blocked.
#include "platform/core/Behaviour.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RaycastResult.h"

#include <cstdint>
#include <vector>

namespace fig {

class Camera;
class Graphic;
struct Ray;

enum class BlockingObjects { None = 0, TwoD = 1, ThreeD = 2, All = 3 };

class GraphicRaycaster final : public Behaviour {
    FIG_OBJECT(GraphicRaycaster, Behaviour)
public:
    GraphicRaycaster() = default;

    bool IgnoreReversedGraphics() const { return m_ignoreReversed; }
    void SetIgnoreReversedGraphics(bool ignore) { m_ignoreReversed = ignore; }
    BlockingObjects GetBlockingObjects() const { return m_blockingObjects; }
    void SetBlockingObjects(BlockingObjects blocking) { m_blockingObjects = blocking; }
    // The layers whose colliders block (all by default).
    uint32_t BlockingMask() const { return m_blockingMask; }
    void SetBlockingMask(uint32_t mask) { m_blockingMask = mask; }
    // The canvas' event camera (null for an overlay).
    Camera* EventCamera() const;
    Canvas* GetCanvas() const;

    // Appends this canvas' hits at the point, front to back.
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results);
    // Every enabled raycaster's hits, merged front to back.
    static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool Facing(const Graphic& graphic, const Camera* camera) const;
    // How far along the camera's ray the nearest blocking collider lies (infinity for none).
    float BlockingDistance(const Ray& ray, const Camera* camera) const;
    RaycastResult MakeResult(const Graphic& graphic, const Canvas& canvas, Vector2 screenPoint,
                             const Camera* camera) const;

    bool m_ignoreReversed = true;
    BlockingObjects m_blockingObjects = BlockingObjects::None;
    uint32_t m_blockingMask = ~0u;
    std::vector<RaycastResult> m_hits;
};

} // namespace fig
