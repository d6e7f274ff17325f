/*
 * Draws point pairs as lines through a command buffer on the object's camera. The constructor
 * records one draw; later changes only refill the mesh or recolour the material, while enabling
 * and disabling add and remove the buffer.
 */
#include "platform/render/LineOverlay.h"

#include <numeric>

#include "platform/render/Camera.h"

namespace fig {

FIG_DEFINE_TYPE(LineOverlay, t) {
    t.Requires<Camera>()
        .Property("points", &LineOverlay::Points, &LineOverlay::SetPoints)
        .Property("color", &LineOverlay::GetColor, &LineOverlay::SetColor)
        .Property("event", &LineOverlay::Event, &LineOverlay::SetEvent);
}

namespace {

constexpr float kAlwaysPasses = float(CompareFunction::Always);

} // namespace

LineOverlay::LineOverlay()
    : m_mesh(std::make_unique<Mesh>("Line overlay")), m_material(std::make_unique<Material>(Shader::Find("Unlit/Color"))),
      m_buffer(std::make_unique<CommandBuffer>("Line overlay")) {
    m_mesh->SetHideFlags(HideFlags::HideAndDontSave);
    m_material->SetHideFlags(HideFlags::HideAndDontSave);
    m_material->SetFloat("_ZTest", kAlwaysPasses);
    m_material->SetFloat("_ZWrite", 0);
    m_material->SetColor(m_color);
    RebuildMesh();
    // The draw is recorded only here, so the mesh and material must stay the same objects for as
    // long as the buffer is used.
    m_buffer->DrawMesh(m_mesh.get(), Matrix4x4::Identity, m_material.get());
}

void LineOverlay::SetPoints(std::vector<Vector3> points) {
    m_points = std::move(points);
    RebuildMesh();
}

void LineOverlay::SetColor(const Color& color) {
    m_color = color;
    m_material->SetColor(m_color);
}

void LineOverlay::SetEvent(CameraEvent event) {
    const bool attached = m_attached;
    // Detach removes the buffer from the event in m_event, so it must run before that changes.
    Detach();
    m_event = event;
    if (attached) Attach();
}

void LineOverlay::OnEnable() { Attach(); }

void LineOverlay::OnDisable() { Detach(); }

void LineOverlay::RebuildMesh() {
    // Rounds down to an even count: 5 points give the indices 0 to 3.
    std::vector<int> indices(m_points.size() / 2 * 2);
    std::iota(indices.begin(), indices.end(), 0);
    m_mesh->Clear();
    // 65535 points need indices up to 65534, which still fit in 16 bits.
    m_mesh->SetIndexFormat(m_points.size() > 65535 ? IndexFormat::UInt32 : IndexFormat::UInt16);
    m_mesh->SetVertices(m_points);
    m_mesh->SetSubMeshCount(1);
    m_mesh->SetIndices(indices, MeshTopology::Lines, 0);
}

void LineOverlay::Attach() {
    if (m_attached) return;
    if (Camera* camera = GetComponent<Camera>()) camera->AddCommandBuffer(m_event, m_buffer.get());
    m_attached = true;
}

void LineOverlay::Detach() {
    if (!m_attached) return;
    if (Camera* camera = GetComponent<Camera>()) camera->RemoveCommandBuffer(m_event, m_buffer.get());
    m_attached = false;
}

} // namespace fig
