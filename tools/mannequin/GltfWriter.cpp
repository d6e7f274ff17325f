/*
 * Assembles a complete glTF model in memory: bone nodes, one skin, a mesh with materials per body
 * part and an animation per pose, all sharing a single binary buffer. The constructor does the
 * whole build in a fixed order, and Glb() only serialises the result. Data flows from typed arrays
 * through AddView, which appends bytes, to AddAccessor, which describes them; the returned indices
 * link the objects together. Bones are added first so that a node index equals its bone index,
 * which the skin and the animation channels rely on.
 */
#include "tools/mannequin/GltfWriter.h"

#include "tools/mannequin/Quantize.h"

#include <algorithm>
#include <array>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace fig::mannequin {

namespace {

constexpr double kRoughness = 0.6;
// AddSkin runs once and pushes the only skin, so its index is 0.
constexpr int kMeshNodeSkin = 0;

int ComponentCount(int type) {
    switch (type) {
    case TINYGLTF_TYPE_SCALAR:
        return 1;
    case TINYGLTF_TYPE_VEC2:
        return 2;
    case TINYGLTF_TYPE_VEC3:
        return 3;
    case TINYGLTF_TYPE_VEC4:
        return 4;
    case TINYGLTF_TYPE_MAT4:
        return 16;
    default:
        throw std::invalid_argument("unsupported accessor type");
    }
}

std::vector<double> ToVector(const glm::dvec3& v) {
    return {v.x, v.y, v.z};
}

void AppendFloats(std::vector<float>& out, const glm::dvec3& v) {
    out.insert(out.end(), {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)});
}

// The per-axis minimum and maximum of packed xyz floats.
void SetBounds(tinygltf::Accessor& accessor, const std::vector<float>& xyz) {
    // Starting from the extremes lets the first vertex set every bound. The limits are taken from
    // the narrowed floats that are written, not from the doubles, so they match the stored data
    // exactly; glTF requires them for positions.
    accessor.minValues.assign(3, std::numeric_limits<double>::max());
    accessor.maxValues.assign(3, std::numeric_limits<double>::lowest());
    for (size_t i = 0; i < xyz.size(); ++i) {
        accessor.minValues[i % 3] = std::min(accessor.minValues[i % 3], static_cast<double>(xyz[i]));
        accessor.maxValues[i % 3] = std::max(accessor.maxValues[i % 3], static_cast<double>(xyz[i]));
    }
}

} // namespace

// ---------------------------------------------------------------- construction

GltfWriter::GltfWriter(const Skeleton& skeleton, const Body& body, const std::vector<Pose>& poses)
    : m_skeleton(skeleton) {
    m_model.asset.version = "2.0";
    m_model.asset.generator = "Figurine make_mannequin";
    // AddView writes into buffers[0], so the buffer has to exist before anything else is added.
    m_model.buffers.emplace_back();
    AddBones();
    AddSkin();
    tinygltf::Scene scene;
    scene.name = "Mannequin";
    // Node 0 is bone 0, the root of the skeleton; the other bones are reached through its
    // children. Part nodes are listed in the scene beside it.
    scene.nodes.push_back(0);
    for (const BodyPart& part : body.Parts()) {
        AddPart(part);
        // AddPart pushes its node last, so the newest node is the part's.
        scene.nodes.push_back(static_cast<int>(m_model.nodes.size()) - 1);
    }
    m_model.scenes.push_back(scene);
    m_model.defaultScene = 0;

    // A pose is an animation with a single key at time 0, so all poses share this one time
    // accessor. glTF requires the minimum and maximum on animation inputs, hence the explicit
    // zeros.
    const std::vector<float> time{0.0f};
    const int timeAccessor = AddArray(time, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_SCALAR, 0);
    m_model.accessors[static_cast<size_t>(timeAccessor)].minValues = {0.0};
    m_model.accessors[static_cast<size_t>(timeAccessor)].maxValues = {0.0};
    for (const Pose& pose : poses)
        AddPose(pose, timeAccessor);
}

std::vector<unsigned char> GltfWriter::Glb() const {
    std::ostringstream stream;
    tinygltf::TinyGLTF gltf;
    // The last two arguments turn pretty printing off and binary output on, which gives a GLB
    // container.
    if (!gltf.WriteGltfSceneToStream(&m_model, stream, false, true)) {
        throw std::runtime_error("could not serialise the model");
    }
    const std::string bytes = stream.str();
    return {bytes.begin(), bytes.end()};
}

// ---------------------------------------------------------------- buffer

int GltfWriter::AddView(const void* data, size_t size, int target) {
    std::vector<unsigned char>& buffer = m_model.buffers[0].data;
    // Pads with zeros to a multiple of 4 so that float data starts aligned: a size of 10 becomes
    // 12. The offset is read after padding and before the insert, and the padding is not counted
    // in any view's length.
    buffer.resize((buffer.size() + 3) / 4 * 4, 0);
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = buffer.size();
    view.byteLength = size;
    view.target = target;
    const auto* bytes = static_cast<const unsigned char*>(data);
    buffer.insert(buffer.end(), bytes, bytes + size);
    m_model.bufferViews.push_back(view);
    return static_cast<int>(m_model.bufferViews.size()) - 1;
}

// The offset is relative to the view, which lets several accessors share one view, as the pose
// rotations do. Bounds stay empty; callers that need them fill them in afterwards.
int GltfWriter::AddAccessor(int view, size_t offset, int componentType, int type, size_t count) {
    tinygltf::Accessor accessor;
    accessor.bufferView = view;
    accessor.byteOffset = offset;
    accessor.componentType = componentType;
    accessor.type = type;
    accessor.count = count;
    m_model.accessors.push_back(accessor);
    return static_cast<int>(m_model.accessors.size()) - 1;
}

// Stores a tightly packed array in its own view. The count is in elements, not numbers: 12 floats
// as VEC3 make 4. A target of 0 leaves the view without a vertex or index role, as used for
// matrices and animation data.
template <typename T>
int GltfWriter::AddArray(const std::vector<T>& values, int componentType, int type, int target) {
    const int view = AddView(values.data(), values.size() * sizeof(T), target);
    return AddAccessor(view, 0, componentType, type,
                       values.size() / static_cast<size_t>(ComponentCount(type)));
}

// ---------------------------------------------------------------- skeleton

void GltfWriter::AddBones() {
    const std::vector<Bone>& bones = m_skeleton.Bones();
    for (const Bone& bone : bones) {
        tinygltf::Node node;
        node.name = bone.name;
        node.translation = ToVector(bone.restLocal);
        m_model.nodes.push_back(node);
    }
    // Children are linked in a second pass, when all nodes exist, so the order of parents and
    // children does not matter. A negative parent marks a root.
    for (size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].parent >= 0)
            m_model.nodes[static_cast<size_t>(bones[i].parent)].children.push_back(static_cast<int>(i));
    }
}

// The rest frames are pure translations, so each inverse bind matrix is a translation back.
void GltfWriter::AddSkin() {
    std::vector<float> matrices;
    tinygltf::Skin skin;
    skin.name = "Mannequin";
    skin.skeleton = 0;
    for (int i = 0; i < m_skeleton.Count(); ++i) {
        const glm::dvec3 p = m_skeleton.RestPosition(i);
        // glTF matrices are column-major, so the translation fills the last column, elements 12 to
        // 14.
        const std::array<double, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -p.x, -p.y, -p.z, 1};
        for (const double v : m)
            matrices.push_back(static_cast<float>(v));
        // Joint slot, bone index and node index are the same number. That is why vertices can
        // store bone indices directly in JOINTS_0.
        skin.joints.push_back(i);
    }
    skin.inverseBindMatrices = AddArray(matrices, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_MAT4, 0);
    m_model.skins.push_back(skin);
}

// ---------------------------------------------------------------- parts

void GltfWriter::AddPart(const BodyPart& part) {
    tinygltf::Mesh mesh;
    mesh.name = part.name;
    mesh.primitives.push_back(AddPrimitive(part.mesh));
    // The default material is the one the mesh refers to. The outfit materials are added only by
    // name, and their returned indices are dropped on purpose.
    mesh.primitives.back().material = AddMaterial(part.name + " 默认", part.baseColour);
    for (const OutfitColour& outfit : part.outfits)
        AddMaterial(part.name + " " + outfit.choice, outfit.baseColour);
    m_model.meshes.push_back(mesh);

    tinygltf::Node node;
    node.name = part.name;
    node.mesh = static_cast<int>(m_model.meshes.size()) - 1;
    node.skin = kMeshNodeSkin;
    // Must stay the last node pushed here, because the constructor picks up the part's node from
    // the end of the list.
    m_model.nodes.push_back(node);
}

tinygltf::Primitive GltfWriter::AddPrimitive(const SkinnedMesh& mesh) {
    const std::vector<SkinnedVertex>& vertices = mesh.Vertices();
    // Indices are written as 16-bit numbers. At most 65535 vertices means a highest index of
    // 65534, which also avoids 65535, the value glTF reserves for primitive restart.
    if (vertices.size() > std::numeric_limits<uint16_t>::max())
        throw std::length_error("part has too many vertices");
    std::vector<float> positions, normals, uvs, weights;
    std::vector<uint8_t> joints;
    for (const SkinnedVertex& v : vertices) {
        AppendFloats(positions, Quantize(v.position, kPositionBits));
        AppendFloats(normals, Quantize(v.normal, kUnitBits));
        const glm::dvec2 uv = Quantize(v.uv, kUnitBits);
        uvs.insert(uvs.end(), {static_cast<float>(uv.x), static_cast<float>(uv.y)});
        // Each vertex writes kMaxInfluences joints and weights, and both are declared as VEC4
        // below, so the constant has to be 4. Bone indices must fit in 8 bits, 0 to 255.
        for (size_t k = 0; k < kMaxInfluences; ++k) {
            joints.push_back(static_cast<uint8_t>(v.skin.bones[k]));
            weights.push_back(static_cast<float>(v.skin.weights[k]));
        }
    }
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    const int vertexData = TINYGLTF_TARGET_ARRAY_BUFFER;
    primitive.attributes["POSITION"] =
        AddArray(positions, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, vertexData);
    // Has to follow the POSITION array directly, since it fills in the accessor added last.
    SetBounds(m_model.accessors.back(), positions);
    primitive.attributes["NORMAL"] =
        AddArray(normals, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, vertexData);
    primitive.attributes["TEXCOORD_0"] =
        AddArray(uvs, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC2, vertexData);
    primitive.attributes["JOINTS_0"] =
        AddArray(joints, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_TYPE_VEC4, vertexData);
    primitive.attributes["WEIGHTS_0"] =
        AddArray(weights, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4, vertexData);
    // The vertex limit above keeps these narrowed indices intact.
    const std::vector<uint16_t> indices(mesh.Indices().begin(), mesh.Indices().end());
    primitive.indices = AddArray(indices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR,
                                 TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    return primitive;
}

int GltfWriter::AddMaterial(const std::string& name, const glm::dvec3& c) {
    tinygltf::Material material;
    material.name = name;
    // Base colour factors are linear in glTF, as are the colours of the parts, so no conversion is
    // needed.
    material.pbrMetallicRoughness.baseColorFactor = {c.r, c.g, c.b, 1.0};
    material.pbrMetallicRoughness.metallicFactor = 0.0;
    material.pbrMetallicRoughness.roughnessFactor = kRoughness;
    m_model.materials.push_back(material);
    return static_cast<int>(m_model.materials.size()) - 1;
}

// ---------------------------------------------------------------- poses

void GltfWriter::AddPose(const Pose& pose, int timeAccessor) {
    std::vector<float> rotations;
    for (const glm::dquat& q : pose.rotations) {
        const glm::dquat r = Quantize(q, kUnitBits);
        // glTF stores quaternions as x, y, z, w, so the components are written one by one rather
        // than in the order of glm's constructor.
        rotations.insert(rotations.end(), {static_cast<float>(r.x), static_cast<float>(r.y),
                                           static_cast<float>(r.z), static_cast<float>(r.w)});
    }
    std::vector<float> translation;
    AppendFloats(translation, Quantize(pose.rootTranslation, kPositionBits));
    // The rotations of all bones lie in one view, and each bone gets its own one-element accessor
    // into it further down.
    const int rotationView = AddView(rotations.data(), rotations.size() * sizeof(float), 0);
    const int translationView = AddView(translation.data(), translation.size() * sizeof(float), 0);

    tinygltf::Animation animation;
    animation.name = pose.name;
    // Adds a sampler and the channel that uses it together, so the sampler just pushed is the last
    // in the list. Every sampler reads the shared time and differs only in its output.
    const auto channel = [&animation, timeAccessor](int node, const char* path, int output) {
        tinygltf::AnimationSampler sampler;
        sampler.input = timeAccessor;
        sampler.output = output;
        sampler.interpolation = "LINEAR";
        animation.samplers.push_back(sampler);
        tinygltf::AnimationChannel target;
        target.sampler = static_cast<int>(animation.samplers.size()) - 1;
        target.target_node = node;
        target.target_path = path;
        animation.channels.push_back(target);
    };
    // Only the root moves; the other bones keep the rest translation of their node.
    channel(0, "translation",
            AddAccessor(translationView, 0, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, 1));
    for (int i = 0; i < m_skeleton.Count(); ++i) {
        // Four floats per rotation make 16 bytes, so bone 3 starts at byte 48. The pose must
        // therefore hold one rotation per bone, in skeleton order.
        const size_t offset = static_cast<size_t>(i) * 4 * sizeof(float);
        channel(i, "rotation",
                AddAccessor(rotationView, offset, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4, 1));
    }
    m_model.animations.push_back(animation);
}

} // namespace fig::mannequin
