#pragma once
// CanvasBatch: a canvas' geometry as one mesh in the canvas' local space, a sub-mesh per run of
// graphics sharing material and texture, and the drawing of it into the canvas' target.
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <memory>
#include <vector>

namespace fig {

class Canvas;
class CommandBuffer;
class Material;
class MaterialPropertyBlock;
class Mesh;
class RenderTexture;
class Texture;
class VertexHelper;

class CanvasBatch {
public:
    CanvasBatch();
    ~CanvasBatch();

    // Rebuilds the mesh from the canvas' entries.
    void Rebuild(const Canvas& canvas);
    // Records the draw commands of the canvas (into its camera's target for a camera or world canvas,
    // the screen otherwise) and runs them.
    void Draw(const Canvas& canvas);

    const Mesh& GetMesh() const { return *m_mesh; }
    // Rebuilds so far: geometry is rebuilt only when something changed.
    int RebuildCount() const { return m_rebuilds; }
    int RunCount() const { return int(m_runs.size()); }

private:
    struct Run {
        Ref<Material> material;
        Ref<Texture> texture;
        std::vector<int> indices;
    };
    struct View {
        RenderTexture* target = nullptr;
        Rect viewport;
        Matrix4x4 view;
        Matrix4x4 projection;
    };

    void Append(const VertexHelper& vh, const Matrix4x4& toCanvas, float alpha, Material* material,
                Texture* texture);
    void Upload();
    static View ViewOf(const Canvas& canvas);
    void Record(const Canvas& canvas, const View& view);

    std::unique_ptr<Mesh> m_mesh;
    std::unique_ptr<CommandBuffer> m_commands;
    std::unique_ptr<MaterialPropertyBlock> m_block;
    std::unique_ptr<VertexHelper> m_scratch;
    std::vector<Run> m_runs;
    int m_rebuilds = 0;
    std::vector<Vector3> m_positions;
    std::vector<Color> m_colors;
    std::vector<Vector2> m_uvs;
};

} // namespace fig
