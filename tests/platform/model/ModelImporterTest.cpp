// Import of a small generated model: the change to engine axes, the objects made from it, and the
// refusal of broken files with a message naming the file and the item at fault.
#include "platform/model/ModelImporter.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/math/Mathf.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "tests/platform/model/TestGlb.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestAssets.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace fig::test {
namespace {

// Feeds the importer a tiny model built by TestGlb::Valid, often after a small edit to its JSON or
// raw bytes, and checks what comes back. The success cases follow the data from the asset's nodes,
// mesh, skin, clip and material to the scene objects that Instantiate makes. The failure cases
// expect no model and an error that names the file and the item at fault. Two tests write real
// files, to cover buffers stored apart from a text model. The fixture resets the engine around
// each test and mutes the log echo meanwhile.
class ModelImporterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Log::SetEcho(false);
    }
    void TearDown() override {
        Engine::Reset();
        Log::SetEcho(true);
    }

    // Serialises the model and imports the bytes. The name given here becomes the model's name
    // without its extension, and the prefix of error messages. On failure the result is null and
    // error holds the reason.
    static std::unique_ptr<ModelAsset> Import(const TestGlb& glb, std::string& error) {
        const std::vector<uint8_t> bytes = glb.Bytes();
        return ModelImporter::LoadBinary(bytes, "tiny.glb", error);
    }
};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// q and -q are the same rotation, so the absolute dot is used. A value above 1 - 1e-6 means less
// than about 0.16 degrees apart.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected) {
    EXPECT_GT(std::abs(Quaternion::Dot(actual, expected)), 1.0f - 1e-6f)
        << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w;
}

TEST_F(ModelImporterTest, ConvertsToEngineAxesByMirroringX) {
    std::string error;
    auto model = Import(TestGlb::Valid(), error);
    ASSERT_TRUE(model) << error;
    EXPECT_EQ(model->Name(), "tiny");

    const auto& nodes = model->Nodes();
    ASSERT_EQ(nodes.size(), 3u);
    ExpectNear(nodes[0].position, {-0.5f, 0, 0});
    // For a quaternion the x mirror keeps x and w and negates y and z: a turn about y or z runs
    // the other way, while a turn about x is unchanged.
    ExpectSameRotation(nodes[1].rotation, {0, 0, -0.70710678f, 0.70710678f});
    EXPECT_EQ(nodes[1].parent, 0);
    EXPECT_EQ(model->Roots(), (std::vector<int>{0, 2}));

    ASSERT_EQ(model->Meshes().size(), 1u);
    const Mesh& mesh = *model->Meshes()[0];
    EXPECT_EQ(mesh.Name(), "PartMesh");
    ASSERT_EQ(mesh.VertexCount(), 3);
    ExpectNear(mesh.Vertices()[1], {-1, 0, 0});
    ExpectNear(mesh.Normals()[2], {0, 0, 1});
    // Reversed, so the triangle still faces +z with the engine's clockwise front faces.
    EXPECT_EQ(mesh.GetTriangles(0), (std::vector<int>{0, 2, 1}));
    ASSERT_EQ(mesh.BindPoses().size(), 2u);
    // This translation is the opposite of Tip's position (-0.5, 1, 0), so the bind pose has been
    // mirrored along with the nodes; a mismatch would pull the skin off its bones.
    ExpectNear(mesh.BindPoses()[1].GetPosition(), {0.5f, -1, 0});
    EXPECT_EQ(mesh.BoneWeights()[2].boneIndex0, 1);

    const Ref<AnimationClip> clip = model->FindClip("Turn");
    ASSERT_TRUE(clip);
    const BoneTrack* track = clip->FindTrack("Tip");
    ASSERT_NE(track, nullptr);
    ASSERT_EQ(track->rotation.Size(), 2u);
    // Animation keys need the same mirror as the node rotations, or a clip would turn bones the
    // wrong way.
    ExpectSameRotation(track->rotation.Keys()[1].value, {0, -0.70710678f, 0, 0.70710678f});
    EXPECT_FLOAT_EQ(clip->Length(), 1.0f);

    ASSERT_EQ(model->Materials().size(), 1u);
    const Material& paint = *model->Materials()[0];
    EXPECT_EQ(paint.Name(), "Paint");
    EXPECT_EQ(paint.GetShader()->Name(), "Standard");
    // The file's colour factor is linear, while the material keeps a gamma-space colour, so 0.4
    // becomes about 0.67.
    EXPECT_NEAR(paint.GetColor().g, Mathf::LinearToGammaSpace(0.4f), 1e-6f);
}

TEST_F(ModelImporterTest, InstantiateMakesTheNodeTreeWithABoundSkin) {
    std::string error;
    auto model = Import(TestGlb::Valid(), error);
    ASSERT_TRUE(model) << error;
    SceneObject* parent = SceneObject::Create("Stage");
    parent->GetTransform()->SetPosition({0, 0, 3});
    SceneObject* root = model->Instantiate(parent->GetTransform());

    EXPECT_EQ(root->Name(), "tiny");
    EXPECT_EQ(root->GetTransform()->Parent(), parent->GetTransform());
    Transform* tip = root->GetTransform()->Find("Root/Tip");
    ASSERT_NE(tip, nullptr);
    // x and y come from the model's own nodes and z = 3 from the stage, which shows that the model
    // really hangs below its parent.
    ExpectNear(tip->Position(), {-0.5f, 1, 3});
    Transform* part = root->GetTransform()->Find("Part");
    ASSERT_NE(part, nullptr);
    auto* renderer = part->GetSceneObject()->GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_EQ(renderer->Bones().size(), 2u);
    // Bones resolve to the transforms of this very instance, in the joint order of the skin.
    EXPECT_EQ(renderer->Bones()[0].Get(), root->GetTransform()->Find("Root"));
    EXPECT_EQ(renderer->Bones()[1].Get(), tip);
    EXPECT_EQ(renderer->RootBone().Get(), root->GetTransform()->Find("Root"));
    EXPECT_EQ(renderer->SharedMesh(), model->Meshes()[0]);
    ASSERT_EQ(renderer->SharedMaterials().size(), 1u);
    EXPECT_EQ(renderer->SharedMaterials()[0], model->Materials()[0]);

    // The asset owns its meshes: instances keep links, which read as null once it is gone.
    model.reset();
    EXPECT_TRUE(renderer->SharedMesh().IsNull());
}

// A node placed by a matrix drawing a mesh without skin, indices or normals.
TEST_F(ModelImporterTest, RigidMeshGetsAMeshRendererAndItsOwnNormals) {
    TestGlb glb = TestGlb::Valid();
    // The mesh keeps its joint and weight attributes; without a skin on the node they have to be
    // ignored, as the empty BoneWeights below shows.
    glb.json["nodes"][2].erase("skin");
    // The matrix is stored column by column: the first four numbers say that x goes to -z, and the
    // last four hold the translation.
    glb.json["nodes"][2]["matrix"] = {0, 0, -1, 0, 0, 1, 0, 0,
                                      1, 0, 0,  0, 2, 3, 4, 1}; // 90 degrees about y, then (2, 3, 4)
    auto& primitive = glb.json["meshes"][0]["primitives"][0];
    // Without indices the vertices form triangles in their stored order, 0, 1, 2, which the mirror
    // then turns into 0, 2, 1.
    primitive.erase("indices");
    // With no normals in the file the importer has to work them out from the triangle, which faces
    // +z.
    primitive["attributes"].erase("NORMAL");
    std::string error;
    auto model = Import(glb, error);
    ASSERT_TRUE(model) << error;

    const ModelNode& node = model->Nodes()[2];
    ExpectNear(node.position, {-2, 3, 4});
    // The mirror turns the other way round y.
    ExpectSameRotation(node.rotation, Quaternion::AngleAxis(-90, Vector3::Up));
    const Mesh& mesh = *model->Meshes()[0];
    EXPECT_TRUE(mesh.BoneWeights().empty());
    EXPECT_EQ(mesh.GetTriangles(0), (std::vector<int>{0, 2, 1}));
    ExpectNear(mesh.Normals()[0], {0, 0, 1});

    SceneObject* root = model->Instantiate();
    SceneObject* part = root->GetTransform()->Find("Part")->GetSceneObject();
    EXPECT_EQ(part->GetComponent<SkinnedMeshRenderer>(), nullptr);
    ASSERT_NE(part->GetComponent<MeshFilter>(), nullptr);
    EXPECT_EQ(part->GetComponent<MeshFilter>()->SharedMesh(), model->Meshes()[0]);
    ASSERT_NE(part->GetComponent<MeshRenderer>(), nullptr);
    EXPECT_EQ(part->GetComponent<MeshRenderer>()->SharedMaterial(), model->Materials()[0].Get());
}

// Cubic-spline keys come as (in-tangent, value, out-tangent); the clip keeps the values.
TEST_F(ModelImporterTest, CubicSplineKeysKeepTheirValues) {
    TestGlb glb = TestGlb::Valid();
    // Two keys of three quaternions each. The nines fill the tangents, so taking the wrong third
    // of a key gives a rotation that cannot pass for the expected one.
    const float splineKeys[] = {9, 9, 9, 9, 0, 0,           0, 1,           9, 9, 9, 9,
                                9, 9, 9, 9, 0, 0.70710678f, 0, 0.70710678f, 9, 9, 9, 9};
    glb.json["animations"][0]["samplers"][0]["interpolation"] = "CUBICSPLINE";
    glb.json["animations"][0]["samplers"][0]["output"] =
        glb.AddAccessor(splineKeys, sizeof splineKeys, 5126, "VEC4", 6);
    std::string error;
    auto model = Import(glb, error);
    ASSERT_TRUE(model) << error;
    const BoneTrack* track = model->FindClip("Turn")->FindTrack("Tip");
    ASSERT_EQ(track->rotation.Size(), 2u);
    ExpectSameRotation(track->rotation.Keys()[0].value, Quaternion::Identity);
    ExpectSameRotation(track->rotation.Keys()[1].value, {0, -0.70710678f, 0, 0.70710678f});
}

TEST_F(ModelImporterTest, ReadsTextFilesWithTheirBufferBesideThem) {
    const TestGlb glb = TestGlb::Valid();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("model_text_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    nlohmann::json document = glb.json;
    // Replaces the buffer entry in the copy with one that names a file beside the document, with
    // the same length as the bytes written below.
    document["buffers"] = {{{"byteLength", glb.bin.size()}, {"uri", "tiny.bin"}}};
    std::ofstream(folder / "tiny.gltf") << document.dump();
    std::ofstream(folder / "tiny.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(glb.bin.data()), std::streamsize(glb.bin.size()));

    std::string error;
    auto model = ModelImporter::Load(folder / "tiny.gltf", error);
    ASSERT_TRUE(model) << error;
    EXPECT_EQ(model->Name(), "tiny");
    EXPECT_EQ(model->Meshes()[0]->VertexCount(), 3);

    // With the buffer gone the document itself is unchanged, so the failure has to come from the
    // missing data.
    std::filesystem::remove(folder / "tiny.bin");
    EXPECT_EQ(ModelImporter::Load(folder / "tiny.gltf", error), nullptr);
    EXPECT_EQ(error.rfind("tiny.gltf: ", 0), 0u) << error;
    std::filesystem::remove_all(folder);
}

// As an asset, a .gltf's buffer is read through the asset reader relative to the model's asset
// folder; a buffer named outside the assets is not read, even when such a file exists.
TEST_F(ModelImporterTest, AssetModelsReadTheirBuffersAsAssetsAndNeverOutside) {
    const TestGlb glb = TestGlb::Valid();
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("model_assets_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "resources" / "models");
    auto write = [&](const std::filesystem::path& file, const std::string& uri) {
        nlohmann::json document = glb.json;
        document["buffers"] = {{{"byteLength", glb.bin.size()}, {"uri", uri}}};
        std::ofstream(file) << document.dump();
    };
    // Leaves the models folder but stays under the asset root, at resources/bins, so it must load.
    write(root / "resources" / "models" / "tiny.gltf", "../bins/tiny.bin");
    const std::string outside = "outside_" + std::to_string(::getpid()) + ".bin"; // beside the asset root
    // From resources/models the three steps up lead to resources, the asset root and then its
    // parent folder, which is outside the assets.
    write(root / "resources" / "models" / "escapes.gltf", "../../../" + outside);
    // Both buffers are written with valid bytes, so the second load can fail for its location
    // alone.
    for (const auto& bin : {root / "resources" / "bins" / "tiny.bin", root.parent_path() / outside}) {
        std::filesystem::create_directories(bin.parent_path());
        std::ofstream(bin, std::ios::binary)
            .write(reinterpret_cast<const char*>(glb.bin.data()), std::streamsize(glb.bin.size()));
    }
    // Root, index and loader have to be set up before the loads, and the log capture has to be
    // running by then to see the error.
    Resources::SetAssetRoot(root);
    IndexAssets(root);
    ModelImporter::RegisterResourceLoader();
    LogCapture log;
    // Kept as plain flags, so the files and global state can be cleaned up before the first check;
    // a link would read as null after UnloadAll.
    const bool loaded = bool(Resources::Load<ModelAsset>("models/tiny"));
    const bool escaped = bool(Resources::Load<ModelAsset>("models/escapes"));
    Resources::UnloadAll();
    Resources::SetAssetRoot({});
    std::filesystem::remove_all(root);
    std::filesystem::remove(root.parent_path() / outside);
    EXPECT_TRUE(loaded);
    EXPECT_FALSE(escaped);
    const std::vector<std::string> errors = log.Of(LogType::Error);
    // Other errors may be logged as well; one has to name both the model's asset path and the uri
    // it asked for.
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
        return e.find("resources/models/escapes.gltf: File not found : ../../../" + outside) != std::string::npos;
    }));
}

// One way to damage a valid model in place, with a part of the message it must lead to.
struct BrokenCase {
    const char* name;
    std::function<void(TestGlb&)> breakIt;
    const char* message; // expected in the error after "tiny.glb: "
};

TEST_F(ModelImporterTest, RefusesBrokenFilesNamingTheItem) {
    using A = TestGlb::Accessor;
    // The byte edits rely on the buffer layout. Indices take two bytes, so byte 2 is the low half
    // of element 1; joints take four single bytes per vertex, so byte 4 is the first joint of
    // vertex 1. Filling four bytes with 0xff makes the y of vertex 0 a NaN.
    const BrokenCase cases[] = {
        {"node mesh index", [](TestGlb& g) { g.json["nodes"][2]["mesh"] = 5; },
         "node 2 names mesh 5, which does not exist"},
        {"node skin index", [](TestGlb& g) { g.json["nodes"][2]["skin"] = 3; }, "node 2 names skin 3"},
        {"child index", [](TestGlb& g) { g.json["nodes"][0]["children"] = {9}; },
         "node 0 names child node 9"},
        {"two parents", [](TestGlb& g) { g.json["nodes"][2]["children"] = {1}; },
         "node 2 names node 1 as a child, which already has a parent"},
        {"cycle", [](TestGlb& g) { g.json["nodes"][1]["children"] = {0}; }, "node 0 is its own ancestor"},
        {"too deep",
         [](TestGlb& g) {
             // The valid model has three nodes, so node 3 + i gets child 4 + i, a chain starting
             // at node 3. Counting that node as depth 0, node 260 is at depth 257, the first past
             // 256.
             for (int i = 0; i < 300; ++i)
                 g.json["nodes"].push_back({{"children", {i + 4}}});
             // The last link in the chain, node 302, names child 303, which has to exist or the
             // file could be refused for that instead.
             g.json["nodes"].push_back(nlohmann::json::object());
         },
         "node 260 lies deeper than 256 levels"},
        {"deep JSON",
         [](TestGlb& g) {
             // A hundred arrays are wrapped around an empty one, well past the 64 levels allowed.
             // They go into extras, which the format leaves to free-form data, so the depth is
             // what gets refused.
             nlohmann::json nested = nlohmann::json::array();
             for (int i = 0; i < 100; ++i)
                 nested = nlohmann::json::array({nested});
             g.json["extras"] = nested;
         },
         "JSON nested deeper than 64 levels"},
        {"scene root with parent", [](TestGlb& g) { g.json["scenes"][0]["nodes"] = {1}; },
         "scene 0 lists node 1 as a root, but it has a parent"},
        {"bad rotation",
         [](TestGlb& g) {
             g.json["nodes"][1]["rotation"] = {0, 0, 0};
         },
         "node 1 has a malformed"},
        {"zero rotation",
         [](TestGlb& g) {
             // The right number of components, but with no length to normalise it cannot stand for
             // a rotation.
             g.json["nodes"][1]["rotation"] = {0, 0, 0, 0};
         },
         "node 1 has a zero rotation"},
        {"accessor index",
         [](TestGlb& g) { g.json["meshes"][0]["primitives"][0]["attributes"]["POSITION"] = 42; },
         "mesh 0 primitive 0 POSITION: accessor 42 does not exist"},
        {"missing positions",
         [](TestGlb& g) { g.json["meshes"][0]["primitives"][0]["attributes"].erase("POSITION"); },
         "mesh 0 primitive 0 has no POSITION"},
        {"position component type",
         [](TestGlb& g) { g.json["accessors"][A::Positions]["componentType"] = 5123; },
         "mesh 0 primitive 0 POSITION: accessor 0 has component type 5123"},
        {"index component type", [](TestGlb& g) { g.json["accessors"][A::Indices]["componentType"] = 5126; },
         "mesh 0 primitive 0 indices: accessor 4 has component type 5126"},
        {"normal type", [](TestGlb& g) { g.json["accessors"][A::Normals]["type"] = "VEC2"; },
         "mesh 0 primitive 0 NORMAL: accessor 1 must be VEC3, not VEC2"},
        {"accessor past its view", [](TestGlb& g) { g.json["accessors"][A::Normals]["byteOffset"] = 8; },
         "NORMAL: accessor 1 runs past the end of buffer view 1"},
        {"view past its buffer", [](TestGlb& g) { g.json["bufferViews"][A::Weights]["byteLength"] = 4096; },
         "WEIGHTS_0: accessor 3 lies in buffer view 3, which runs past the end of its buffer"},
        {"view index", [](TestGlb& g) { g.json["accessors"][A::Joints]["bufferView"] = 77; },
         "JOINTS_0: accessor 2 names buffer view 77"},
        {"attribute count", [](TestGlb& g) { g.json["accessors"][A::Normals]["count"] = 2; },
         "NORMAL: accessor 1 has 2 elements for 3 vertices"},
        {"index out of range", [](TestGlb& g) { g.Data(A::Indices)[2] = 7; },
         "indices: accessor 4 holds index 7 (element 1) past the 3 vertices"},
        {"joint out of range", [](TestGlb& g) { g.Data(A::Joints)[4] = 5; },
         "JOINTS_0: accessor 2 names joint 5 (vertex 1) of a skin with 2 joints"},
        {"joint count mismatch",
         [](TestGlb& g) {
             // Node 2 exists, so the joints themselves are valid and the refusal comes from having
             // two matrices for three joints.
             g.json["skins"][0]["joints"] = {0, 1, 2};
         },
         "skin 0 inverse bind matrices: accessor 5 has 2 matrices for 3 joints"},
        {"joint index",
         [](TestGlb& g) {
             g.json["skins"][0]["joints"] = {0, 8};
         },
         "skin 0 names joint node 8"},
        {"skinned without weights",
         [](TestGlb& g) { g.json["meshes"][0]["primitives"][0]["attributes"].erase("WEIGHTS_0"); },
         "mesh 0 primitive 0 is skinned but lacks JOINTS_0 or WEIGHTS_0"},
        {"not a number", [](TestGlb& g) { std::memset(g.Data(A::Positions) + 4, 0xff, 4); },
         "POSITION: accessor 0 holds a value that is not finite"},
        {"material index", [](TestGlb& g) { g.json["meshes"][0]["primitives"][0]["material"] = 4; },
         "mesh 0 primitive 0 names material 4"},
        {"lines", [](TestGlb& g) { g.json["meshes"][0]["primitives"][0]["mode"] = 1; },
         "mesh 0 primitive 0 has mode 1; only triangles are supported"},
        {"animation target",
         [](TestGlb& g) { g.json["animations"][0]["channels"][0]["target"]["node"] = 12; },
         "animation 0 channel 0 targets node 12"},
        {"animation sampler", [](TestGlb& g) { g.json["animations"][0]["channels"][0]["sampler"] = 3; },
         "animation 0 channel 0 names sampler 3"},
        {"key value count", [](TestGlb& g) { g.json["accessors"][A::Rotations]["count"] = 1; },
         "animation 0 channel 0 key values: accessor 7 has 1 values for 2 key times"},
        {"negative key time",
         [](TestGlb& g) {
             // Overwrites the first key time; memcpy puts the float into the byte buffer without
             // relying on alignment.
             const float t = -1;
             std::memcpy(g.Data(A::Times), &t, 4);
         },
         "animation 0 channel 0 key 0"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh model per case, so the edits do not add up.
        TestGlb glb = TestGlb::Valid();
        c.breakIt(glb);
        std::string error;
        EXPECT_EQ(Import(glb, error), nullptr);
        EXPECT_EQ(error.rfind("tiny.glb: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST_F(ModelImporterTest, RefusesBytesThatAreNoModel) {
    // No bytes at all, a header that announces 200 bytes when 12 are there, and JSON that parses
    // but holds no model.
    const std::vector<uint8_t> cases[] = {{}, {'g', 'l', 'T', 'F', 2, 0, 0, 0, 200, 0, 0, 0}, {'{', '}'}};
    for (const auto& bytes : cases) {
        std::string error;
        EXPECT_EQ(ModelImporter::LoadBinary(bytes, "junk.glb", error), nullptr);
        EXPECT_EQ(error.rfind("junk.glb: ", 0), 0u) << error;
    }
    std::string error;
    EXPECT_EQ(ModelImporter::Load("no/such/model.glb", error), nullptr);
    // The message uses the file name alone, without the folders.
    EXPECT_EQ(error, "model.glb: no such file");
}

} // namespace
} // namespace fig::test
