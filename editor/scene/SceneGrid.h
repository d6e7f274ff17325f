#pragma once
// SceneGrid: the endless-looking ground grid of a scene window. Two meshes of the same line pattern,
// at neighbouring powers of ten of SizeOfGrid, are cross-faded by the camera's height, moved with
// the camera in whole steps and faded with distance by their shader (SceneGridLevels.h has the
// numbers). The selection component owns the grid's visibility, depth test and unit size; the scene
// component fades it (Alpha) and turns its object for orthographic side views.
//
// Lifecycle:
//   Awake      makes sure the handle drawing component (Appearance) exists.
//   Start, and OnEnable after that: adds a KuvCamera at AfterForwardAlpha to the window camera's
//              object, subscribes to its refresh, rebuilds and records.
//   Update     records again, so that the grid follows the camera every frame.
//   OnDisable  unsubscribes from and destroys that KuvCamera.
//   OnDestroy  destroys the meshes and materials.
// Without a drawing component there are no meshes and nothing is drawn.
#include <memory>

#include "editor/core/KuvComponent.h"
#include "editor/scene/SceneGridLevels.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace fig {
class CommandBuffer;
class Camera;
} // namespace fig

namespace fig::editor {

class IKuvCamera;
class KuvCamera;
class RuntimeHandlesComponent;

class SceneGrid : public KuvComponent {
    FIG_OBJECT(SceneGrid, KuvComponent)
public:
    static constexpr int kLinesCount = 150;
    static constexpr int kZTestLessEqual = 4, kZTestAlways = 8;

    SceneGrid();
    ~SceneGrid() override;

    RuntimeHandlesComponent* Appearance() const;
    void SetAppearance(RuntimeHandlesComponent* appearance);

    float SizeOfGrid() const { return m_gridSize; }
    // Rebuilds when the value differs.
    void SetSizeOfGrid(float value);
    bool ZTest() const { return m_zTest; }
    // Rebuilds when the value differs.
    void SetZTest(bool value);
    float Alpha() const { return m_alpha; }
    // Stores the value clamped to [0, 1].
    void SetAlpha(float value);

    // Destroys the meshes and materials and makes them again from the drawing component.
    void Rebuild();

    // The grids' meshes and materials, fine then coarse; null before a rebuild or without a drawing
    // component.
    Mesh* GridMesh(int index) const { return (index == 0 ? m_grid0Mesh : m_grid1Mesh).get(); }
    Material* GridMaterial(int index) const { return (index == 0 ? m_grid0Material : m_grid1Material).get(); }

    // Sets both materials' values for the camera and records both grids into the buffer.
    void Draw(CommandBuffer& commandBuffer, const Camera& camera);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    void AwakeOverride() override;
    void OnDestroyOverride() override;

private:
    void Init();
    void Cleanup();
    void OnCommandBufferRefresh(IKuvCamera* camera);
    static void ApplyLevel(Material& material, const SceneGridLevels::Level& level, const Camera& camera,
                           float alpha, float fadeDistance);

    Ref<RuntimeHandlesComponent> m_appearance;
    std::unique_ptr<Mesh> m_grid0Mesh, m_grid1Mesh;
    std::unique_ptr<Material> m_grid0Material, m_grid1Material;
    Vector3 m_gridOffset{0, 0.01f, 0};
    Ref<KuvCamera> m_kuvCamera;
    EventToken m_refreshToken;
    float m_gridSize = 0.5f;
    bool m_zTest = true;
    float m_alpha = 1;
};

} // namespace fig::editor
