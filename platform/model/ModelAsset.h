#pragma once
// ModelAsset: an imported model held in memory, in engine axes: the node tree, the meshes,
// materials and animation clips it owns, and the skins that bind meshes to bone nodes. Instantiate
// makes scene objects of it; the objects link to the asset's meshes and materials, so the asset
// must outlive them (Refs to its meshes read as null once it is gone).
//
//   std::string error;
//   std::unique_ptr<ModelAsset> model = ModelImporter::Load("assets/resources/models/mannequin.glb", error);
//   SceneObject* figure = model->Instantiate();
//   figure->AddComponent<Animator>()->AddState("POSE1", model->FindClip("POSE1"));
//
// ModelImporter fills the asset through the Add... calls; afterwards it is only read.
#include "platform/anim/AnimationClip.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fig {

class SceneObject;
class Transform;

// A mesh with the material of each of its sub-meshes, as drawn by one node.
struct ModelPart {
    Ref<Mesh> mesh;
    std::vector<Ref<Material>> materials;
    int skin = -1; // index into Skins(), or -1 for a rigid mesh
};

struct ModelNode {
    std::string name;
    int parent = -1;
    std::vector<int> children;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::One;
    int part = -1; // index into Parts(), or -1
};

struct ModelSkin {
    std::string name;
    std::vector<int> joints; // node indices; joint i is the mesh's bone i
    int rootBone = -1;       // node index
};

class ModelAsset final : public Object {
    FIG_OBJECT(ModelAsset, Object)
public:
    explicit ModelAsset(std::string name = {});
    ~ModelAsset() override;

    const std::vector<ModelNode>& Nodes() const { return m_nodes; }
    // The nodes a new instance is made of, with their subtrees.
    const std::vector<int>& Roots() const { return m_roots; }
    const std::vector<ModelPart>& Parts() const { return m_parts; }
    const std::vector<ModelSkin>& Skins() const { return m_skins; }
    std::vector<Ref<Mesh>> Meshes() const;
    std::vector<Ref<Material>> Materials() const;
    std::vector<Ref<AnimationClip>> Clips() const;
    // The first clip of that name, or null.
    Ref<AnimationClip> FindClip(std::string_view name) const;
    // The first clip, material or mesh of that name whose type is `type` or derives from it, or
    // null: the model's parts as resources by name ("models/mannequin/上衣 默认").
    Object* FindPart(std::string_view name, const TypeInfo& type) const;

    // A root object named after the asset, under `parent` (or at the scene's root), holding one child
    // object per root node and below them the node tree. Nodes with a skinned part get a
    // SkinnedMeshRenderer bound to the objects of the skin's joints, the others a MeshFilter and a
    // MeshRenderer.
    SceneObject* Instantiate(Transform* parent = nullptr) const;

    // ---- filling (ModelImporter)
    Mesh* AddMesh(std::unique_ptr<Mesh> mesh);
    Material* AddMaterial(std::unique_ptr<Material> material);
    AnimationClip* AddClip(std::unique_ptr<AnimationClip> clip);
    int AddPart(ModelPart part);
    int AddSkin(ModelSkin skin);
    // Nodes keep their file order; SetNodes takes the whole tree at once.
    void SetNodes(std::vector<ModelNode> nodes, std::vector<int> roots);

private:
    SceneObject* MakeObject(int node, Transform* parent, std::vector<Transform*>& made) const;
    void AddRenderer(const ModelPart& part, SceneObject& object, const std::vector<Transform*>& made) const;

    std::vector<ModelNode> m_nodes;
    std::vector<int> m_roots;
    std::vector<ModelPart> m_parts;
    std::vector<ModelSkin> m_skins;
    std::vector<std::unique_ptr<Mesh>> m_meshes;
    std::vector<std::unique_ptr<Material>> m_materials;
    std::vector<std::unique_ptr<AnimationClip>> m_clips;
};

} // namespace fig
