#include "editor/graphics/RenderMeshesBatch.h"

namespace fig::editor {

RenderMeshesBatch::RenderMeshesBatch(Ref<fig::Mesh> mesh, Ref<fig::Material> material, std::vector<Matrix4x4> matrices)
    : m_matrices(std::move(matrices)), m_mesh(mesh), m_material(material) {}

} // namespace fig::editor
