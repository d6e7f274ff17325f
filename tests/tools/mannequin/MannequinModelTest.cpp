// The generated model as a glTF reader sees it: skeleton, skinned parts, weights, bind matrices,
// surface orientation, size and facing, and the committed file.
#include "MannequinFixture.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <map>
#include <tiny_gltf.h>
#include <utility>

namespace fig::mannequin::test {
namespace {

TEST(MannequinModel, LoadsWithTinyGltfWithoutComplaint) {
    tinygltf::TinyGLTF loader;
    tinygltf::Model model;
    std::string error, warning;
    const std::vector<unsigned char>& bytes = GeneratedGlb();
    ASSERT_TRUE(loader.LoadBinaryFromMemory(&model, &error, &warning, bytes.data(),
                                            static_cast<unsigned>(bytes.size())))
        << error;
    EXPECT_EQ(error, "");
    // A warning fails the test as well, even though the load itself succeeded.
    EXPECT_EQ(warning, "");
    EXPECT_EQ(model.asset.version, "2.0");
    ASSERT_EQ(model.scenes.size(), 1u);
}

TEST(MannequinModel, BonesFormTheHumanoidTree) {
    // Each pair is a bone and its parent; an empty parent marks the root, which no node may list
    // as a child.
    const std::vector<std::pair<std::string, std::string>> parents{
        {"Hips", ""},
        {"Spine", "Hips"},
        {"Chest", "Spine"},
        {"Neck", "Chest"},
        {"Head", "Neck"},
        {"LeftShoulder", "Chest"},
        {"LeftUpperArm", "LeftShoulder"},
        {"LeftLowerArm", "LeftUpperArm"},
        {"LeftHand", "LeftLowerArm"},
        {"RightShoulder", "Chest"},
        {"RightUpperArm", "RightShoulder"},
        {"RightLowerArm", "RightUpperArm"},
        {"RightHand", "RightLowerArm"},
        {"LeftUpperLeg", "Hips"},
        {"LeftLowerLeg", "LeftUpperLeg"},
        {"LeftFoot", "LeftLowerLeg"},
        {"RightUpperLeg", "Hips"},
        {"RightLowerLeg", "RightUpperLeg"},
        {"RightFoot", "RightLowerLeg"},
    };
    const tinygltf::Model& model = Figure().Model();
    for (const auto& [bone, parent] : parents) {
        SCOPED_TRACE(bone);
        const int index = NodeIndex(bone);
        ASSERT_GE(index, 0);
        // glTF nodes store their children and not their parent, so the parent is found by scanning
        // every child list. For Hips nothing matches and -1 stays.
        int found = -1;
        for (size_t i = 0; i < model.nodes.size(); ++i) {
            const std::vector<int>& children = model.nodes[i].children;
            if (std::find(children.begin(), children.end(), index) != children.end())
                found = static_cast<int>(i);
        }
        EXPECT_EQ(found, parent.empty() ? -1 : NodeIndex(parent));
    }
    const std::vector<int>& roots = model.scenes[0].nodes;
    EXPECT_NE(std::find(roots.begin(), roots.end(), NodeIndex("Hips")), roots.end());
    ASSERT_EQ(model.skins.size(), 1u);
    EXPECT_EQ(model.skins[0].skeleton, NodeIndex("Hips"));
    std::vector<std::string> joints;
    for (const int joint : model.skins[0].joints)
        joints.push_back(model.nodes[static_cast<size_t>(joint)].name);
    // Compares order as well as content: joint j must be BoneNames()[j], which the bind matrix
    // test relies on to name a failing joint.
    EXPECT_EQ(joints, BoneNames());
}

TEST(MannequinModel, EveryPartIsASkinnedMeshNodeWithItsOwnMaterial) {
    const tinygltf::Model& model = Figure().Model();
    // Collects the material index of each part so that the end of the test can check that no two
    // parts share one.
    std::vector<int> materials;
    for (const std::string& part : PartNames()) {
        SCOPED_TRACE(part);
        const int index = NodeIndex(part);
        ASSERT_GE(index, 0);
        const tinygltf::Node& node = model.nodes[static_cast<size_t>(index)];
        EXPECT_EQ(node.skin, 0);
        ASSERT_GE(node.mesh, 0);
        const std::vector<int>& roots = model.scenes[0].nodes;
        EXPECT_NE(std::find(roots.begin(), roots.end(), index), roots.end());
        const tinygltf::Mesh& mesh = model.meshes[static_cast<size_t>(node.mesh)];
        ASSERT_EQ(mesh.primitives.size(), 1u);
        const tinygltf::Primitive& primitive = mesh.primitives[0];
        ASSERT_GE(primitive.material, 0);
        materials.push_back(primitive.material);
        const tinygltf::Material& material = model.materials[static_cast<size_t>(primitive.material)];
        EXPECT_EQ(material.name, part + " 默认");
        EXPECT_DOUBLE_EQ(material.pbrMetallicRoughness.roughnessFactor, 0.6);
        EXPECT_DOUBLE_EQ(material.pbrMetallicRoughness.metallicFactor, 0.0);

        // POSITION carries the exact bounds of its data.
        const tinygltf::Accessor& accessor =
            model.accessors[static_cast<size_t>(primitive.attributes.at("POSITION"))];
        ASSERT_EQ(accessor.minValues.size(), 3u);
        ASSERT_EQ(accessor.maxValues.size(), 3u);
        // The bounds start inverted so that the first point sets both. lowest() is needed because
        // min() for a float is the smallest positive value, which would be wrong for negative
        // coordinates.
        glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
        for (const glm::vec3& p : Figure().Read(primitive).positions) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        for (int k = 0; k < 3; ++k) {
            // The comparison is exact, with no tolerance: the bounds written in the file must read
            // back as the very floats found in the vertex data.
            EXPECT_EQ(accessor.minValues[static_cast<size_t>(k)], lo[k]);
            EXPECT_EQ(accessor.maxValues[static_cast<size_t>(k)], hi[k]);
        }
    }
    // std::unique only drops neighbouring duplicates, hence the sort. It returns end() when all
    // differ; indices {0, 2, 2} would give an earlier iterator and fail.
    std::sort(materials.begin(), materials.end());
    EXPECT_EQ(std::unique(materials.begin(), materials.end()), materials.end());
}

TEST(MannequinModel, SkinWeightsAreNormalisedOverAtMostFourBones) {
    const tinygltf::Model& model = Figure().Model();
    for (const tinygltf::Mesh& mesh : model.meshes) {
        SCOPED_TRACE(mesh.name);
        const SkinnedPrimitive data = Figure().Read(mesh.primitives[0]);
        // Counts the vertices that follow more than one bone; a part with none would crease at its
        // joints instead of bending.
        size_t blended = 0;
        for (size_t v = 0; v < data.weights.size(); ++v) {
            float sum = 0.0f;
            int used = 0;
            for (int k = 0; k < 4; ++k) {
                ASSERT_GE(data.weights[v][k], 0.0f);
                // Joint values index the skin's joint list, not the model's nodes. All four slots
                // are checked, including those whose weight is 0.
                ASSERT_LT(data.joints[v][k], model.skins[0].joints.size());
                sum += data.weights[v][k];
                used += data.weights[v][k] > 0.0f ? 1 : 0;
            }
            ASSERT_NEAR(sum, 1.0f, 1e-6f) << "vertex " << v;
            blended += used > 1 ? 1 : 0;
            ASSERT_NEAR(glm::length(data.normals[v]), 1.0f, 1e-4f) << "vertex " << v;
        }
        // Every part but the rigid hair bends smoothly somewhere.
        if (mesh.name != "发型") {
            EXPECT_GT(blended, 0u);
        }
    }
}

TEST(MannequinModel, InverseBindMatricesUndoTheRestPlacement) {
    const std::vector<glm::mat4> world = Figure().NodeMatrices("");
    const std::vector<glm::mat4> inverseBind = Figure().InverseBindMatrices();
    const std::vector<int>& joints = Figure().Model().skins[0].joints;
    for (size_t j = 0; j < joints.size(); ++j) {
        // Both matrices belong to joint j but are indexed differently: world by node, inverseBind
        // by position in the skin. Their product must be the identity, so that skinning leaves the
        // rest shape unchanged. For a joint moved up by 1, the inverse bind matrix moves down by 1
        // and the two cancel.
        const glm::mat4 product = world[static_cast<size_t>(joints[j])] * inverseBind[j];
        for (int c = 0; c < 4; ++c) {
            for (int r = 0; r < 4; ++r)
                EXPECT_NEAR(product[c][r], c == r ? 1.0f : 0.0f, 1e-6f) << BoneNames()[j];
        }
    }
}

// Each part is a set of closed surfaces: with seam and pole copies welded, every edge is shared by
// exactly two triangles running it in opposite directions; the enclosed volume is positive only when
// the triangles wind counter-clockwise seen from outside; and every normal agrees with its faces.
TEST(MannequinModel, SurfacesAreClosedOutwardAndSmooth) {
    for (const PosedMesh& mesh : Figure().Posed("")) {
        SCOPED_TRACE(mesh.name);
        // Gives each distinct position a number. emplace keeps an existing entry, so the first
        // point gets 0, the next different one gets 1, and a copy of the first gets 0 again.
        // Coordinates must match exactly, so seam copies that differ even by rounding would count
        // as separate points and show up as open edges.
        std::map<std::array<float, 3>, int> welded;
        std::vector<int> weld;
        for (const glm::vec3& p : mesh.positions) {
            weld.push_back(
                welded.emplace(std::array<float, 3>{p.x, p.y, p.z}, static_cast<int>(welded.size()))
                    .first->second);
        }
        std::map<std::pair<int, int>, int> edges;
        double volume = 0.0;
        for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            const glm::vec3 a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]],
                            c = mesh.positions[mesh.indices[t + 2]];
            // Signed volume of the tetrahedron between the origin and the triangle; over a closed
            // surface the parts outside the body cancel. Corners (1,0,0), (0,1,0), (0,0,1) give
            // +1/6, and swapping the last two gives -1/6, so a mesh wound inside out sums to a
            // negative volume.
            volume += glm::dot(a, glm::cross(b, c)) / 6.0;
            for (size_t k = 0; k < 3; ++k) {
                // The key is directed, from one welded corner to the next, so the neighbouring
                // triangle counts under the reversed pair. The modulo closes the loop: for k = 2
                // the edge runs from the third corner back to the first.
                ++edges[{weld[mesh.indices[t + k]], weld[mesh.indices[t + (k + 1) % 3]]}];
                const glm::vec3 face = glm::normalize(glm::cross(b - a, c - a));
                // A cosine of 0.2 lets a smooth normal lean up to about 78 degrees from its face.
                // A triangle with no area fails too, since normalising its zero cross product
                // gives NaN and the comparison is then false.
                ASSERT_GT(glm::dot(face, mesh.normals[mesh.indices[t + k]]), 0.2f) << "triangle " << t / 3;
            }
        }
        for (const auto& [edge, count] : edges) {
            ASSERT_EQ(count, 1) << "edge used twice in one direction";
            ASSERT_EQ(edges.count({edge.second, edge.first}), 1u) << "open edge";
        }
        EXPECT_GT(volume, 0.0);
    }
}

TEST(MannequinModel, StandsOnTheGroundFacingPlusZWithItsLeftAtPlusX) {
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    // Copies the inverted limits before any point is seen. If no mesh had the shoes' name,
    // shoesHi.z would stay hugely negative and the toe check below would fail.
    glm::vec3 shoesLo = lo, shoesHi = hi;
    for (const PosedMesh& mesh : Figure().Posed("")) {
        for (const glm::vec3& p : mesh.positions) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
            if (mesh.name == "鞋子") {
                shoesLo = glm::min(shoesLo, p);
                shoesHi = glm::max(shoesHi, p);
            }
        }
    }
    EXPECT_NEAR(lo.y, 0.0f, 0.002f);
    // glTF measures in metres with y up, so the figure must stand between 1.73 and 1.77 tall.
    EXPECT_NEAR(hi.y, 1.75f, 0.02f);
    EXPECT_GT(shoesHi.z, 0.15f); // toes forward
    EXPECT_GT(shoesLo.z, -0.1f); // heels just behind the ankles
    const std::vector<glm::mat4> world = Figure().NodeMatrices("");
    // With y up and the face towards +z, the figure's own left is +x. The margin of 0.3 also
    // demands that the hands are well away from the middle.
    EXPECT_GT(Position(world[static_cast<size_t>(NodeIndex("LeftHand"))]).x, 0.3f);
    EXPECT_LT(Position(world[static_cast<size_t>(NodeIndex("RightHand"))]).x, -0.3f);
}

TEST(MannequinModel, GeneratorIsDeterministic) {
    // Builds a second time and compares it with the cached bytes. The committed file test below
    // depends on this: without repeatable output it could fail with nothing changed.
    EXPECT_EQ(BuildMannequinGlb(), GeneratedGlb());
}

TEST(MannequinModel, CommittedAssetIsWhatTheGeneratorWrites) {
    // The path is relative to the working directory, hence the hint when the file does not open.
    std::ifstream file("assets/resources/models/mannequin.glb", std::ios::binary);
    ASSERT_TRUE(file) << "run from the repository root";
    const std::vector<unsigned char> committed{std::istreambuf_iterator<char>(file),
                                               std::istreambuf_iterator<char>()};
    // Compares inside EXPECT_TRUE, so a mismatch prints the hint below and not a dump of bytes.
    EXPECT_TRUE(committed == GeneratedGlb())
        << "regenerate with: cmake --build --preset release --target mannequin_asset";
}

} // namespace
} // namespace fig::mannequin::test
