/*
 * Canvas entries become one mesh here, which is then drawn as often as needed without being
 * rebuilt. Rebuild asks each visible graphic for its vertices, Append moves them into canvas space
 * and groups them into runs, and Upload turns each run into a sub-mesh with the same index. Draw
 * uses the result of the last Rebuild, recording commands anew each time, so camera and canvas
 * movement take effect without new geometry.
 */
#include "platform/ui/CanvasBatch.h"

#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/CommandBuffer.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/VertexHelper.h"

namespace fig {

namespace {
// Depth range of an overlay canvas around the screen plane.
constexpr float kOverlayDepth = 10000.0f;

// Geometry whose every vertex is fully transparent, drawn with the default material, shows nothing;
// covering a whole window (a window's raycast background) it would still cost a full-screen blend
// every frame. It stays a raycast target. A graphic with its own material may use the colour
// otherwise, so it is drawn.
bool IsInvisible(const Graphic& graphic, const VertexHelper& vh) {
    if (graphic.GetMaterial() != Graphic::DefaultMaterial()) return false;
    for (const Color& c : vh.Colors())
        if (c.a > 0.0f) return false;
    return true;
}

} // namespace

CanvasBatch::CanvasBatch()
    : m_mesh(std::make_unique<Mesh>("Canvas")), m_commands(std::make_unique<CommandBuffer>("Canvas")),
      m_block(std::make_unique<MaterialPropertyBlock>()), m_scratch(std::make_unique<VertexHelper>()) {}

CanvasBatch::~CanvasBatch() = default;

// ---------------------------------------------------------------------------------------------------
// Geometry

void CanvasBatch::Rebuild(const Canvas& canvas) {
    ++m_rebuilds;
    m_runs.clear();
    m_positions.clear();
    m_colors.clear();
    m_uvs.clear();
    const Matrix4x4& toCanvas = canvas.GetTransform()->WorldToLocalMatrix();
    for (const CanvasEntry& entry : canvas.Entries()) {
        const Graphic* graphic = entry.graphic.Get();
        // The graphic may have died since the entries were collected. Fully faded ones are left
        // out of the mesh but remain in the canvas' entries.
        if (!graphic || entry.alpha <= 0.0f) continue;
        m_scratch->Clear();
        graphic->PopulateMesh(*m_scratch);
        if (m_scratch->VertexCount() == 0 || IsInvisible(*graphic, *m_scratch)) continue;
        // Read from right to left: the graphic's local space to world, then world to the canvas'
        // local space.
        const Matrix4x4 toBatch = toCanvas * graphic->GetTransform()->LocalToWorldMatrix();
        Append(*m_scratch, toBatch, entry.alpha, graphic->GetMaterial(), graphic->MainTexture());
    }
    Upload();
}

void CanvasBatch::Append(const VertexHelper& vh, const Matrix4x4& toCanvas, float alpha, Material* material,
                         Texture* texture) {
    const int first = int(m_positions.size());
    for (const Vector3& p : vh.Positions())
        m_positions.push_back(toCanvas.MultiplyPoint3x4(p));
    for (Color c : vh.Colors()) {
        c.a *= alpha;
        m_colors.push_back(c);
    }
    m_uvs.insert(m_uvs.end(), vh.UVs().begin(), vh.UVs().end());
    // Only the last run is considered for merging, because joining an earlier one would change the
    // draw order. Materials A, A, B, A give three runs, not two.
    if (m_runs.empty() || m_runs.back().material.Get() != material || m_runs.back().texture.Get() != texture)
        m_runs.push_back({Ref<Material>(material), Ref<Texture>(texture), {}});
    std::vector<int>& indices = m_runs.back().indices;
    // Indices from the helper start at 0 for each graphic, so they are shifted past the vertices
    // already stored: with 8 present, 0, 1, 2 become 8, 9, 10.
    for (int index : vh.Indices())
        indices.push_back(first + index);
}

void CanvasBatch::Upload() {
    m_mesh->Clear();
    // Up to 65535 vertices the highest index is 65534 and 16 bits suffice; from 65536 vertices on,
    // 32-bit indices are used. The format is chosen before any indices are set.
    m_mesh->SetIndexFormat(m_positions.size() > 65535 ? IndexFormat::UInt32 : IndexFormat::UInt16);
    m_mesh->SetVertices(m_positions);
    m_mesh->SetColors(m_colors);
    m_mesh->SetUVs(0, m_uvs);
    m_mesh->SetSubMeshCount(int(m_runs.size()));
    for (size_t i = 0; i < m_runs.size(); ++i)
        m_mesh->SetIndices(m_runs[i].indices, MeshTopology::Triangles, int(i), false);
}

// ---------------------------------------------------------------------------------------------------
// Drawing

CanvasBatch::View CanvasBatch::ViewOf(const Canvas& canvas) {
    View view;
    const Camera* camera = canvas.EventCamera();
    if (!camera) {
        const float width = float(Screen::Width()), height = float(Screen::Height());
        view.viewport = Rect(0, 0, width, height);
        view.view = Matrix4x4::Identity;
        // One world unit maps to one pixel with the origin in a corner, which is the space
        // PlacementOverScreen lays the canvas out in. The depth range keeps graphics turned or
        // moved off the plane from being clipped.
        view.projection = Matrix4x4::Ortho(0, width, 0, height, -kOverlayDepth, kOverlayDepth);
        return view;
    }
    view.target = camera->TargetTexture().Get();
    view.viewport = camera->PixelRect();
    view.view = camera->WorldToCameraMatrix();
    view.projection = camera->ProjectionMatrix();
    return view;
}

void CanvasBatch::Record(const Canvas& canvas, const View& view) {
    static const int mainTexId = Shader::PropertyToID("_MainTex");
    m_commands->Clear();
    m_commands->SetViewport(view.viewport);
    m_commands->SetViewProjectionMatrices(view.view, view.projection);
    const Matrix4x4& toWorld = canvas.GetTransform()->LocalToWorldMatrix();
    for (size_t i = 0; i < m_runs.size(); ++i) {
        const Run& run = m_runs[i];
        // A run without a living material is skipped, yet i still advances, since it is also the
        // sub-mesh number Upload gave the run.
        if (!run.material) continue;
        m_block->Clear();
        // The block is cleared for each run so that no texture carries over from the one before. A
        // run without a texture passes no block at all.
        if (run.texture) m_block->SetTexture(mainTexId, run.texture);
        m_commands->DrawMesh(m_mesh.get(), toWorld, run.material.Get(), int(i), 0,
                             run.texture ? m_block.get() : nullptr);
    }
}

void CanvasBatch::Draw(const Canvas& canvas) {
    if (m_runs.empty() || !canvas.IsSeen()) return;
    const View view = ViewOf(canvas);
    Record(canvas, view);
    // The active target is put back afterwards, so rendering that follows goes where it went
    // before.
    RenderTexture* active = RenderTexture::Active();
    RenderTexture::SetActive(view.target);
    Graphics::ExecuteCommandBuffer(*m_commands);
    RenderTexture::SetActive(active);
}

} // namespace fig
