/*
 * Loads a binary glTF model and skins its meshes on the CPU for a chosen pose. Both factories
 * parse into a tinygltf model and hand it to the constructor, which checks indices and builds the
 * parent table that NodeMatrices walks. Posed drives the rest: PosedNodes lays an animation's
 * first keys over the nodes, NodeMatrices turns them into world matrices, and InverseBindMatrices
 * and Read fetch binding and vertex data through ReadAccessor. Broken input is reported as
 * std::runtime_error.
 */
#include "tools/mannequin/preview/GltfFigure.h"

#include <algorithm>
#include <cstring>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <utility>

namespace fig::mannequin {

namespace {

// Every value of an accessor as doubles, after checking that it lies inside its buffer.
std::vector<double> ReadAccessor(const tinygltf::Model& model, int index) {
    // tinygltf uses -1 for a reference that is not set, so a primitive without indices also ends
    // here.
    if (index < 0 || index >= static_cast<int>(model.accessors.size()))
        throw std::runtime_error("bad accessor index");
    const tinygltf::Accessor& accessor = model.accessors[static_cast<size_t>(index)];
    if (accessor.bufferView < 0 || accessor.bufferView >= static_cast<int>(model.bufferViews.size())) {
        throw std::runtime_error("accessor without a valid buffer view");
    }
    const tinygltf::BufferView& view = model.bufferViews[static_cast<size_t>(accessor.bufferView)];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size()))
        throw std::runtime_error("bad buffer");
    const std::vector<unsigned char>& data = model.buffers[static_cast<size_t>(view.buffer)].data;
    const int components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(accessor.type));
    const int size = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(accessor.componentType));
    if (components <= 0 || size <= 0) throw std::runtime_error("bad accessor type");
    const size_t element = static_cast<size_t>(components * size);
    // A byteStride of 0 means the elements are tightly packed, so the stride is the element size:
    // 12 bytes for three floats.
    const size_t stride = view.byteStride != 0 ? view.byteStride : element;
    const size_t start = view.byteOffset + accessor.byteOffset;
    // The view must fit its buffer and the accessor must fit its view. The last element needs only
    // its own size, not a full stride: 10 elements of 12 bytes at stride 16 need 16 * 9 + 12 = 156
    // bytes. The zero test comes first because count - 1 would wrap around.
    if (accessor.count == 0 || view.byteOffset + view.byteLength > data.size() ||
        accessor.byteOffset + stride * (accessor.count - 1) + element > view.byteLength) {
        throw std::runtime_error("accessor runs past its buffer view");
    }
    std::vector<double> values;
    values.reserve(accessor.count * static_cast<size_t>(components));
    for (size_t i = 0; i < accessor.count; ++i) {
        for (int c = 0; c < components; ++c) {
            const unsigned char* at = data.data() + start + i * stride + static_cast<size_t>(c * size);
            switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: {
                float f;
                // The bytes may not be aligned for the target type, so they are copied out instead
                // of being read through a cast pointer.
                std::memcpy(&f, at, sizeof f);
                values.push_back(f);
                break;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                values.push_back(*at);
                break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                uint16_t u;
                std::memcpy(&u, at, sizeof u);
                values.push_back(u);
                break;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                uint32_t u;
                std::memcpy(&u, at, sizeof u);
                values.push_back(u);
                break;
            }
            default:
                throw std::runtime_error("unsupported component type");
            }
        }
    }
    return values;
}

// Groups the flat values by the length of Vec, so 12 values read as vec3 give 4 vectors. Only the
// total has to be divisible, which lets InverseBindMatrices read each 4x4 matrix as four vec4
// columns.
template <typename Vec> std::vector<Vec> ReadVectors(const tinygltf::Model& model, int index) {
    const std::vector<double> values = ReadAccessor(model, index);
    constexpr int n = Vec::length();
    if (values.size() % n != 0) throw std::runtime_error("accessor has the wrong type");
    std::vector<Vec> out(values.size() / n);
    for (size_t i = 0; i < out.size(); ++i) {
        for (int c = 0; c < n; ++c)
            out[i][c] = static_cast<typename Vec::value_type>(values[i * n + static_cast<size_t>(c)]);
    }
    return out;
}

int Attribute(const tinygltf::Primitive& primitive, const std::string& name) {
    const auto found = primitive.attributes.find(name);
    if (found == primitive.attributes.end()) throw std::runtime_error("primitive without " + name);
    return found->second;
}

glm::mat4 LocalMatrix(const tinygltf::Node& node) {
    // A full matrix takes precedence over separate translation, rotation and scale. Both glTF and
    // glm store columns first, so the 16 values copy across in order.
    if (node.matrix.size() == 16) {
        glm::mat4 m;
        for (int i = 0; i < 16; ++i)
            glm::value_ptr(m)[i] = static_cast<float>(node.matrix[static_cast<size_t>(i)]);
        return m;
    }
    // Each step multiplies on the right, giving translation * rotation * scale: a point is scaled
    // first, then turned, then moved. A part that is not given counts as the identity.
    glm::mat4 m(1.0f);
    if (node.translation.size() == 3) {
        m = glm::translate(m, glm::vec3(node.translation[0], node.translation[1], node.translation[2]));
    }
    if (node.rotation.size() == 4) {
        // glTF stores quaternions as x, y, z, w, while this glm constructor takes w first.
        const glm::quat q(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                          static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2]));
        m *= glm::mat4_cast(q);
    }
    if (node.scale.size() == 3) m = glm::scale(m, glm::vec3(node.scale[0], node.scale[1], node.scale[2]));
    return m;
}

} // namespace

// ---------------------------------------------------------------- loading

GltfFigure GltfFigure::FromGlb(const std::vector<unsigned char>& bytes) {
    tinygltf::TinyGLTF loader;
    tinygltf::Model model;
    std::string error, warning;
    if (!loader.LoadBinaryFromMemory(&model, &error, &warning, bytes.data(),
                                     static_cast<unsigned>(bytes.size()))) {
        throw std::runtime_error("not a binary glTF: " + error);
    }
    return GltfFigure(std::move(model));
}

GltfFigure GltfFigure::FromFile(const std::string& path) {
    tinygltf::TinyGLTF loader;
    tinygltf::Model model;
    std::string error, warning;
    if (!loader.LoadBinaryFromFile(&model, &error, &warning, path)) {
        throw std::runtime_error("cannot read " + path + ": " + error);
    }
    return GltfFigure(std::move(model));
}

GltfFigure::GltfFigure(tinygltf::Model model) : m_model(std::move(model)) {
    // Validation has to come first, since the loop below uses child indices to write into
    // m_parents without checking them again.
    Validate();
    m_parents.assign(m_model.nodes.size(), -1);
    for (size_t i = 0; i < m_model.nodes.size(); ++i) {
        for (const int child : m_model.nodes[i].children) {
            // A second parent would make the upward walk in NodeMatrices ambiguous. A child listed
            // twice by the same node is rejected here too.
            if (m_parents[static_cast<size_t>(child)] != -1)
                throw std::runtime_error("node with two parents");
            m_parents[static_cast<size_t>(child)] = static_cast<int>(i);
        }
    }
}

// Checks the links between nodes, meshes, skins and animation channels once, so later code can
// index with them directly. A negative mesh or skin means the node has none and is accepted, but a
// channel must have a target node. Accessor and vertex joint indices are checked where they are
// read.
void GltfFigure::Validate() const {
    const auto inRange = [](int index, size_t size) {
        return index >= 0 && static_cast<size_t>(index) < size;
    };
    for (const tinygltf::Node& node : m_model.nodes) {
        for (const int child : node.children) {
            if (!inRange(child, m_model.nodes.size())) throw std::runtime_error("bad child index");
        }
        if (node.mesh >= 0 && !inRange(node.mesh, m_model.meshes.size()))
            throw std::runtime_error("bad mesh index");
        if (node.skin >= 0 && !inRange(node.skin, m_model.skins.size()))
            throw std::runtime_error("bad skin index");
    }
    for (const tinygltf::Skin& skin : m_model.skins) {
        for (const int joint : skin.joints) {
            if (!inRange(joint, m_model.nodes.size())) throw std::runtime_error("bad joint index");
        }
    }
    for (const tinygltf::Animation& animation : m_model.animations) {
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            // Sampler indices count within their own animation, not across the model.
            if (!inRange(channel.sampler, animation.samplers.size()) ||
                !inRange(channel.target_node, m_model.nodes.size())) {
                throw std::runtime_error("bad animation channel in " + animation.name);
            }
        }
    }
}

// ---------------------------------------------------------------- posing

std::vector<std::string> GltfFigure::PoseNames() const {
    std::vector<std::string> names;
    for (const tinygltf::Animation& animation : m_model.animations)
        names.push_back(animation.name);
    return names;
}

std::vector<tinygltf::Node> GltfFigure::PosedNodes(const std::string& pose) const {
    // The pose is applied to a copy, so the loaded model keeps its rest state and an empty name
    // returns just that. If several animations share a name, the first one is used.
    std::vector<tinygltf::Node> nodes = m_model.nodes;
    if (pose.empty()) return nodes;
    const auto animation = std::find_if(m_model.animations.begin(), m_model.animations.end(),
                                        [&pose](const tinygltf::Animation& a) { return a.name == pose; });
    if (animation == m_model.animations.end()) throw std::runtime_error("no pose named " + pose);
    for (const tinygltf::AnimationChannel& channel : animation->channels) {
        const tinygltf::AnimationSampler& sampler = animation->samplers[static_cast<size_t>(channel.sampler)];
        const std::vector<double> values = ReadAccessor(m_model, sampler.output);
        tinygltf::Node& node = nodes[static_cast<size_t>(channel.target_node)];
        const size_t width = channel.target_path == "rotation" ? 4 : 3;
        if (values.size() < width) throw std::runtime_error("animation key too short in " + pose);
        // Only the first key of the channel is taken, as a pose is a single still: four numbers
        // for a rotation, three for the others.
        const std::vector<double> key(values.begin(), values.begin() + static_cast<long>(width));
        // LocalMatrix prefers a 16-element matrix, so one left in place would hide the values set
        // below.
        node.matrix.clear();
        if (channel.target_path == "translation") node.translation = key;
        if (channel.target_path == "rotation") node.rotation = key;
        if (channel.target_path == "scale") node.scale = key;
    }
    return nodes;
}

std::vector<glm::mat4> GltfFigure::NodeMatrices(const std::string& pose) const {
    const std::vector<tinygltf::Node> nodes = PosedNodes(pose);
    std::vector<glm::mat4> world(nodes.size());
    std::vector<bool> done(nodes.size(), false);
    // Parents first: walk up to a finished ancestor, then fill back down.
    for (size_t i = 0; i < nodes.size(); ++i) {
        std::vector<size_t> chain;
        // The walk ends at a root or at a node that already has its matrix, so each matrix is
        // computed once. If 0 is the parent of 1 and 1 of 2, starting at 2 with nothing finished
        // collects 2, 1, 0, and the reverse loop fills 0, 1, 2.
        for (int n = static_cast<int>(i); n >= 0 && !done[static_cast<size_t>(n)];
             n = m_parents[static_cast<size_t>(n)]) {
            chain.push_back(static_cast<size_t>(n));
            // A chain without repeats cannot be longer than the node list, so a longer one means
            // that the walk is going round in a loop.
            if (chain.size() > nodes.size()) throw std::runtime_error("node hierarchy has a cycle");
        }
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            const int parent = m_parents[*it];
            const glm::mat4 local = LocalMatrix(nodes[*it]);
            // The reverse order guarantees that the parent's world matrix is ready, either from an
            // earlier step of this loop or from an earlier chain.
            world[*it] = parent < 0 ? local : world[static_cast<size_t>(parent)] * local;
            done[*it] = true;
        }
    }
    return world;
}

SkinnedPrimitive GltfFigure::Read(const tinygltf::Primitive& primitive) const {
    SkinnedPrimitive out;
    out.positions = ReadVectors<glm::vec3>(m_model, Attribute(primitive, "POSITION"));
    out.normals = ReadVectors<glm::vec3>(m_model, Attribute(primitive, "NORMAL"));
    out.joints = ReadVectors<glm::uvec4>(m_model, Attribute(primitive, "JOINTS_0"));
    out.weights = ReadVectors<glm::vec4>(m_model, Attribute(primitive, "WEIGHTS_0"));
    // A double holds every 32-bit unsigned value exactly, so the indices survive the detour
    // through ReadAccessor unchanged.
    for (const double index : ReadAccessor(m_model, primitive.indices))
        out.indices.push_back(static_cast<uint32_t>(index));
    const size_t count = out.positions.size();
    // Posed reads all four attributes with one vertex number, so their lengths have to agree.
    if (out.normals.size() != count || out.joints.size() != count || out.weights.size() != count) {
        throw std::runtime_error("primitive attributes differ in length");
    }
    for (const uint32_t index : out.indices) {
        if (index >= count) throw std::runtime_error("vertex index out of range");
    }
    return out;
}

std::vector<glm::mat4> GltfFigure::InverseBindMatrices() const {
    // Posed takes skins[0] after calling this, so the check here also covers that access.
    if (m_model.skins.size() != 1) throw std::runtime_error("expected exactly one skin");
    const tinygltf::Skin& skin = m_model.skins[0];
    const std::vector<glm::vec4> columns = ReadVectors<glm::vec4>(m_model, skin.inverseBindMatrices);
    // Each matrix supplies four columns, so 19 joints need 76 of them. They follow the order of
    // skin.joints, which is also the order that vertex joint numbers refer to.
    if (columns.size() != skin.joints.size() * 4)
        throw std::runtime_error("one inverse bind matrix per joint expected");
    std::vector<glm::mat4> matrices(skin.joints.size());
    for (size_t j = 0; j < matrices.size(); ++j) {
        for (int c = 0; c < 4; ++c)
            matrices[j][c] = columns[j * 4 + static_cast<size_t>(c)];
    }
    return matrices;
}

std::vector<PosedMesh> GltfFigure::Posed(const std::string& pose) const {
    const std::vector<glm::mat4> world = NodeMatrices(pose);
    const std::vector<glm::mat4> inverseBind = InverseBindMatrices();
    const std::vector<int>& joints = m_model.skins[0].joints;
    std::vector<glm::mat4> skinning(joints.size());
    // The inverse bind matrix takes a vertex from the bind pose into the joint's space, and the
    // world matrix carries it on to the posed place. If a joint has not moved since binding, the
    // two cancel out.
    for (size_t j = 0; j < joints.size(); ++j)
        skinning[j] = world[static_cast<size_t>(joints[j])] * inverseBind[j];

    std::vector<PosedMesh> result;
    // The world matrix of the mesh node itself is not applied: as glTF specifies for skinned
    // meshes, the joints alone place the vertices.
    for (const tinygltf::Node& node : m_model.nodes) {
        if (node.mesh < 0) continue;
        for (const tinygltf::Primitive& primitive :
             m_model.meshes[static_cast<size_t>(node.mesh)].primitives) {
            const SkinnedPrimitive source = Read(primitive);
            PosedMesh mesh;
            mesh.name = node.name;
            // A primitive without a usable material is not an error; the mesh then keeps its
            // initial colour.
            if (primitive.material >= 0 &&
                static_cast<size_t>(primitive.material) < m_model.materials.size()) {
                const std::vector<double>& c = m_model.materials[static_cast<size_t>(primitive.material)]
                                                   .pbrMetallicRoughness.baseColorFactor;
                mesh.baseColour = glm::vec3(c[0], c[1], c[2]);
            }
            for (size_t v = 0; v < source.positions.size(); ++v) {
                // The four joint matrices are blended into one before use, so weights of 0.75 and
                // 0.25 mix two matrices in that ratio. The sum must start from zero, not from the
                // identity.
                glm::mat4 m(0.0f);
                for (int k = 0; k < 4; ++k) {
                    const uint32_t joint = source.joints[v][k];
                    // The number refers to the skin's joint list, not to the model's nodes. Slots
                    // with weight 0 are checked as well, because the lookup still happens.
                    if (joint >= skinning.size()) throw std::runtime_error("joint index out of range");
                    m += skinning[joint] * source.weights[v][k];
                }
                mesh.positions.push_back(glm::vec3(m * glm::vec4(source.positions[v], 1.0f)));
                // The 3x3 part leaves out the translation, which must not affect a direction.
                // Blended rotations can shorten a vector, so the result is normalised again.
                mesh.normals.push_back(glm::normalize(glm::mat3(m) * source.normals[v]));
            }
            // Vertices are emitted in source order, one for one, so the indices can be taken over
            // as they are.
            mesh.indices = source.indices;
            result.push_back(std::move(mesh));
        }
    }
    return result;
}

} // namespace fig::mannequin
