#pragma once
// GraphicRaycaster: finds the graphics of its canvas under a screen point. A graphic counts when
// its raycastTarget is on, it is drawn by the canvas (active and enabled), no canvas group above it
// stops raycasts, and the point is on its rect (and, with an event camera, inside the camera's pixel
// rect and in front of it). Results are appended front to back.
#include "platform/core/Behaviour.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RaycastResult.h"

#include <vector>

namespace fig {

class Camera;
class Graphic;

class GraphicRaycaster final : public Behaviour {
    FIG_OBJECT(GraphicRaycaster, Behaviour)
public:
    GraphicRaycaster() = default;

    bool IgnoreReversedGraphics() const { return m_ignoreReversed; }
    void SetIgnoreReversedGraphics(bool ignore) { m_ignoreReversed = ignore; }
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
    RaycastResult MakeResult(const CanvasEntry& entry, const Canvas& canvas, Vector2 screenPoint,
                             const Camera* camera) const;

    bool m_ignoreReversed = true;
    std::vector<RaycastResult> m_hits;
};

} // namespace fig
