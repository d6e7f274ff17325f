#pragma once
// LineOverlay: straight lines in one colour drawn over what the object's camera renders. Every two
// points in world space make a segment (an odd last point is left out). The lines are recorded into
// a command buffer of the camera at a camera event (AfterForwardAlpha unless set) and ignore depth,
// so nothing of the scene hides them. Mesh, material and command buffer belong to the component.
//
//   overlay->SetPoints({{0, 0, 0}, {1, 1, 0}});
//   overlay->SetColor(Color::Yellow);
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/CameraEvent.h"
#include "platform/render/CommandBuffer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace fig {

class LineOverlay final : public Behaviour {
    FIG_OBJECT(LineOverlay, Behaviour)
public:
    LineOverlay();

    const std::vector<Vector3>& Points() const { return m_points; }
    void SetPoints(std::vector<Vector3> points);
    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color);
    CameraEvent Event() const { return m_event; }
    void SetEvent(CameraEvent event);

    void OnEnable() override;
    void OnDisable() override;

private:
    void RebuildMesh();
    void Attach();
    void Detach();

    std::vector<Vector3> m_points;
    Color m_color = Color::White;
    CameraEvent m_event = CameraEvent::AfterForwardAlpha;
    bool m_attached = false;
    std::unique_ptr<Mesh> m_mesh;
    std::unique_ptr<Material> m_material;
    std::unique_ptr<CommandBuffer> m_buffer;
};

} // namespace fig
