#pragma once
// GltfFigure: reads a skinned glTF character back (with its own small reader, independent of the
// generator) and poses it: a named animation's first key is applied to the nodes and every mesh is
// skinned on the CPU. The preview draws the result and the tests measure it.
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <tiny_gltf.h>
#include <vector>

namespace fig::mannequin {

struct PosedMesh {
    std::string name;
    glm::vec3 baseColour{1.0f};
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<uint32_t> indices;
};

// The attributes of a skinned primitive as stored in the file.
struct SkinnedPrimitive {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::uvec4> joints;
    std::vector<glm::vec4> weights;
    std::vector<uint32_t> indices;
};

class GltfFigure {
public:
    // Throws std::runtime_error when the bytes are not a valid binary glTF of a skinned figure.
    static GltfFigure FromGlb(const std::vector<unsigned char>& bytes);
    static GltfFigure FromFile(const std::string& path);

    const tinygltf::Model& Model() const { return m_model; }
    std::vector<std::string> PoseNames() const;
    // Model-space matrix of every node with the named pose applied ("" for the rest placement).
    std::vector<glm::mat4> NodeMatrices(const std::string& pose) const;
    SkinnedPrimitive Read(const tinygltf::Primitive& primitive) const;
    std::vector<glm::mat4> InverseBindMatrices() const;
    std::vector<PosedMesh> Posed(const std::string& pose) const;

private:
    explicit GltfFigure(tinygltf::Model model);
    void Validate() const;
    // The nodes with the first key of the named animation applied.
    std::vector<tinygltf::Node> PosedNodes(const std::string& pose) const;

    tinygltf::Model m_model;
    std::vector<int> m_parents;
};

} // namespace fig::mannequin
