/*
 * Holds the contents of an imported model and builds scene objects from them. Meshes, materials
 * and clips are owned here through unique_ptrs, while nodes, parts and skins refer to one another
 * by index. Instantiate works in two passes: MakeObject creates the object tree and records each
 * node's Transform by node index, then AddRenderer uses that table to turn joint indices into
 * bones. Indices are used here without range checks, so whoever fills the asset must have checked
 * them.
 */
#include "platform/model/ModelAsset.h"

#include "platform/core/SceneObject.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace fig {

FIG_DEFINE_TYPE(ModelAsset, t) {}

namespace {

// The mesh's bounds (bind space) seen from the root bone at rest: the renderer keeps its bounds
// relative to the root bone.
Bounds BoundsAtRootBone(const Mesh& mesh, const ModelSkin& skin) {
    const Bounds& bounds = mesh.GetBounds();
    // Bind pose i belongs to joint i and maps mesh space into that joint's space at rest, so the
    // root bone's entry is the one that carries the bounds over.
    for (size_t i = 0; i < skin.joints.size() && i < mesh.BindPoses().size(); ++i) {
        if (skin.joints[i] != skin.rootBone) continue;
        const Matrix4x4& toRoot = mesh.BindPoses()[i];
        // Starts as a zero-size box at the first corner and grows over the other seven. All eight
        // are needed, because a rotation can make any corner an extreme. The bits of the number
        // pick the sides: corner 5 takes max x, min y and max z.
        Bounds out(toRoot.MultiplyPoint3x4(bounds.Min()), Vector3::Zero);
        for (int corner = 1; corner < 8; ++corner) {
            const Vector3 c((corner & 1 ? bounds.Max() : bounds.Min()).x,
                            (corner & 2 ? bounds.Max() : bounds.Min()).y,
                            (corner & 4 ? bounds.Max() : bounds.Min()).z);
            out.Encapsulate(toRoot.MultiplyPoint3x4(c));
        }
        return out;
    }
    // Reached when the root bone is not among the joints with a bind pose, as a skin's skeleton
    // node need not be a joint; the bounds then stay in bind space.
    return bounds;
}

} // namespace

ModelAsset::ModelAsset(std::string name) : Object(std::move(name)) {}

ModelAsset::~ModelAsset() = default;

// ---------------------------------------------------------------------------------------------------
// Contents

std::vector<Ref<Mesh>> ModelAsset::Meshes() const {
    std::vector<Ref<Mesh>> out;
    for (const auto& item : m_meshes)
        out.emplace_back(item.get());
    return out;
}

std::vector<Ref<Material>> ModelAsset::Materials() const {
    std::vector<Ref<Material>> out;
    for (const auto& item : m_materials)
        out.emplace_back(item.get());
    return out;
}

std::vector<Ref<AnimationClip>> ModelAsset::Clips() const {
    std::vector<Ref<AnimationClip>> out;
    for (const auto& item : m_clips)
        out.emplace_back(item.get());
    return out;
}

Ref<AnimationClip> ModelAsset::FindClip(std::string_view name) const {
    for (const auto& clip : m_clips)
        if (clip->Name() == name) return clip.get();
    return nullptr;
}

namespace {

// The type test concerns the whole list: if T is neither `type` nor derived from it, no name is
// compared.
template <class T> Object* FindNamed(const std::vector<std::unique_ptr<T>>& items, std::string_view name,
                                     const TypeInfo& type) {
    if (!T::StaticType().IsA(type)) return nullptr;
    for (const auto& item : items)
        if (item->Name() == name) return item.get();
    return nullptr;
}

} // namespace

// The order decides between equal names: asked for plain Object, a clip hides a material or mesh
// of the same name, while asking for Mesh skips the first two lists.
Object* ModelAsset::FindPart(std::string_view name, const TypeInfo& type) const {
    if (Object* clip = FindNamed(m_clips, name, type)) return clip;
    if (Object* material = FindNamed(m_materials, name, type)) return material;
    return FindNamed(m_meshes, name, type);
}

// The returned pointer stays valid as the vector grows, since only the unique_ptrs move. The asset
// keeps ownership; the same holds for materials and clips.
Mesh* ModelAsset::AddMesh(std::unique_ptr<Mesh> mesh) {
    return m_meshes.emplace_back(std::move(mesh)).get();
}

Material* ModelAsset::AddMaterial(std::unique_ptr<Material> material) {
    return m_materials.emplace_back(std::move(material)).get();
}

AnimationClip* ModelAsset::AddClip(std::unique_ptr<AnimationClip> clip) {
    return m_clips.emplace_back(std::move(clip)).get();
}

// The returned index is what ModelNode::part stores.
int ModelAsset::AddPart(ModelPart part) {
    m_parts.push_back(std::move(part));
    return int(m_parts.size()) - 1;
}

// The returned index is what ModelPart::skin refers to.
int ModelAsset::AddSkin(ModelSkin skin) {
    m_skins.push_back(std::move(skin));
    return int(m_skins.size()) - 1;
}

void ModelAsset::SetNodes(std::vector<ModelNode> nodes, std::vector<int> roots) {
    m_nodes = std::move(nodes);
    m_roots = std::move(roots);
}

// ---------------------------------------------------------------------------------------------------
// Instances

SceneObject* ModelAsset::Instantiate(Transform* parent) const {
    SceneObject* root = SceneObject::Create(Name());
    if (parent) root->GetTransform()->SetParent(parent, false);
    // Indexed by node. Nodes outside the root subtrees, such as those of another scene in the
    // file, stay null and get no renderer.
    std::vector<Transform*> made(m_nodes.size(), nullptr);
    for (int node : m_roots)
        MakeObject(node, root->GetTransform(), made);
    // Renderers last: their bones may lie in any subtree.
    for (size_t i = 0; i < m_nodes.size(); ++i)
        if (made[i] && m_nodes[i].part >= 0)
            AddRenderer(m_parts[size_t(m_nodes[i].part)], *made[i]->GetSceneObject(), made);
    return root;
}

// Recurses once per tree level, so it relies on a tree without cycles and of limited depth; the
// importer refuses anything else.
SceneObject* ModelAsset::MakeObject(int node, Transform* parent, std::vector<Transform*>& made) const {
    const ModelNode& n = m_nodes[size_t(node)];
    SceneObject* object = SceneObject::Create(n.name);
    Transform* t = object->GetTransform();
    t->SetParent(parent, false);
    t->SetLocalPositionAndRotation(n.position, n.rotation);
    t->SetLocalScale(n.scale);
    made[size_t(node)] = t;
    for (int child : n.children)
        MakeObject(child, t, made);
    return object;
}

void ModelAsset::AddRenderer(const ModelPart& part, SceneObject& object,
                             const std::vector<Transform*>& made) const {
    if (part.skin < 0) {
        object.AddComponent<MeshFilter>()->SetSharedMesh(part.mesh.Get());
        object.AddComponent<MeshRenderer>()->SetSharedMaterials(part.materials);
        return;
    }
    const ModelSkin& skin = m_skins[size_t(part.skin)];
    // Bone i must be joint i, because the mesh's weights and bind poses use that numbering. A
    // joint that was not instantiated gives a null bone.
    std::vector<Ref<Transform>> bones;
    bones.reserve(skin.joints.size());
    for (int joint : skin.joints)
        bones.emplace_back(made[size_t(joint)]);
    auto* renderer = object.AddComponent<SkinnedMeshRenderer>();
    renderer->SetSharedMesh(part.mesh);
    renderer->SetSharedMaterials(part.materials);
    renderer->SetBones(std::move(bones));
    renderer->SetRootBone(made[size_t(skin.rootBone)]);
    // The bounds come from the mesh, so they are set only while the part's Ref still has one.
    if (part.mesh) renderer->SetLocalBounds(BoundsAtRootBone(*part.mesh, skin));
}

} // namespace fig
