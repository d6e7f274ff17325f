// Import of the committed mannequin (assets/resources/models/mannequin.glb): its bones, skin, parts, poses and
// facing in engine axes, and loading it by name through Resources.
#include "tests/support/TestAssets.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/model/ModelImporter.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "tests/platform/anim/MannequinRig.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fig::test {
namespace {

namespace fs = std::filesystem;

// Loads the mannequin model afresh for each test, places it in the scene and compares the result
// with tables: the joints from the rig header and the part colours listed here. The fixture's Bone
// and Part look objects up by name, so the tests can check hierarchy, skinning, winding, facing
// and poses on the live objects. Poses are judged by where the joints end up after Play and
// Evaluate. The last test loads a copy of the same file through Resources and compares it with
// lookups on the model itself.
constexpr const char* kMannequin = "assets/resources/models/mannequin.glb";

struct PartLook {
    // Name of the part's node, and the first half of its default material's name.
    const char* name;
    // Packed as 0xRRGGBB: 0x6E4F3C is red 110, green 79, blue 60.
    uint32_t rgb; // sRGB base colour
};
constexpr PartLook kParts[] = {{"发型", 0x6E4F3C}, {"头部", 0xE3C7A1}, {"上衣", 0x86AFC2},
                               {"下装", 0x8E8579}, {"鞋子", 0xB07A62}, {"手部", 0xDDBF98}};

class MannequinImportTest : public ::testing::Test {
protected:
    // An ASSERT that fails in SetUp skips the test body, so the tests may use m_model without
    // checking it again.
    void SetUp() override {
        Engine::Reset();
        Log::SetEcho(false);
        std::string error;
        m_model = ModelImporter::Load(kMannequin, error);
        ASSERT_TRUE(m_model) << error;
        m_root = m_model->Instantiate();
    }
    void TearDown() override {
        Engine::Reset();
        Log::SetEcho(true);
    }

    // Searches the whole subtree at whatever depth and gives null when nothing matches. The loop
    // runs to the end, so with duplicate names the last one wins.
    Transform* Bone(std::string_view name) const {
        Transform* found = nullptr;
        for (const Ref<SceneObject>& object : m_root->Subtree())
            if (object->Name() == name) found = object->GetTransform();
        return found;
    }
    SkinnedMeshRenderer* Part(std::string_view name) const {
        Transform* t = m_root->GetTransform()->Find(name);
        return t ? t->GetSceneObject()->GetComponent<SkinnedMeshRenderer>() : nullptr;
    }

    std::unique_ptr<ModelAsset> m_model;
    SceneObject* m_root = nullptr;
};

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(MannequinImportTest, BonesFormTheSkeletonAtTheirRestJoints) {
    EXPECT_EQ(m_root->Name(), "mannequin");
    Transform* hips = m_root->GetTransform()->Find("Hips");
    ASSERT_NE(hips, nullptr);
    EXPECT_EQ(hips->GetSceneObject()->Subtree().size(), size_t(kMannequinBoneCount));
    for (const MannequinJoint& joint : kMannequinJoints) {
        SCOPED_TRACE(joint.name);
        Transform* bone = Bone(joint.name);
        ASSERT_NE(bone, nullptr);
        // joint.parent is an index into the same table; a negative one marks a joint that sits
        // directly under the model root.
        const Transform* expectedParent =
            joint.parent < 0 ? m_root->GetTransform() : Bone(kMannequinJoints[joint.parent].name);
        EXPECT_EQ(bone->Parent(), expectedParent);
        ExpectNear(bone->Position(), joint.position, 1e-3f); // the table is in millimetres
        // World rotation within about 0.16 degrees of none: at rest the bones differ in position
        // alone.
        EXPECT_GT(Quaternion::Dot(bone->Rotation(), Quaternion::Identity), 1.0f - 1e-6f);
    }
}

TEST_F(MannequinImportTest, SixPartsSkinnedToTheBonesWithTheirOwnMaterial) {
    ASSERT_EQ(m_model->Skins().size(), 1u);
    EXPECT_EQ(m_model->Skins()[0].name, "Mannequin");
    EXPECT_EQ(m_root->GetComponentsInChildren<SkinnedMeshRenderer>().size(), std::size(kParts));
    for (const PartLook& look : kParts) {
        SCOPED_TRACE(look.name);
        SkinnedMeshRenderer* part = Part(look.name);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->GetTransform()->Parent(), m_root->GetTransform());
        EXPECT_EQ(part->RootBone().Get(), Bone("Hips"));
        ASSERT_EQ(part->Bones().size(), size_t(kMannequinBoneCount));
        // The order matters as well as the set: vertex weights name bones by their index in this
        // list.
        for (int i = 0; i < kMannequinBoneCount; ++i)
            EXPECT_EQ(part->Bones()[size_t(i)].Get(), Bone(kMannequinJoints[i].name));

        ASSERT_EQ(part->SharedMaterials().size(), 1u);
        const Material* material = part->SharedMaterials()[0].Get();
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(material->Name(), std::string(look.name) + " 默认");
        EXPECT_EQ(material->GetShader()->Name(), "Standard");
        const Color c = material->GetColor();
        EXPECT_NEAR(c.r * 255, float((look.rgb >> 16) & 0xff), 1.0f);
        EXPECT_NEAR(c.g * 255, float((look.rgb >> 8) & 0xff), 1.0f);
        EXPECT_NEAR(c.b * 255, float(look.rgb & 0xff), 1.0f);

        // At rest every bone's world placement undoes its bind pose.
        const Mesh& mesh = *part->SharedMesh();
        ASSERT_EQ(mesh.BindPoses().size(), part->Bones().size());
        // Bone i pairs with bind pose i. An identity product means skinning leaves the vertices
        // where they were modelled, which holds here because the model is placed without a parent
        // and nothing has moved it.
        for (size_t i = 0; i < mesh.BindPoses().size(); ++i)
            EXPECT_TRUE((part->Bones()[i]->LocalToWorldMatrix() * mesh.BindPoses()[i]).IsIdentity())
                << "bone " << i;
        EXPECT_EQ(mesh.BoneWeights().size(), size_t(mesh.VertexCount()));
    }
}

// Whether the triangles run clockwise seen from outside, as the renderer's front faces do: their
// cross-product normals agree with the vertex normals, and the enclosed volume is positive.
TEST_F(MannequinImportTest, TrianglesFaceOutwardsForTheRenderer) {
    for (const PartLook& look : kParts) {
        SCOPED_TRACE(look.name);
        const Mesh& mesh = *Part(look.name)->SharedMesh();
        const std::vector<int> triangles = mesh.GetTriangles(0);
        const auto& v = mesh.Vertices();
        const auto& n = mesh.Normals();
        ASSERT_EQ(n.size(), v.size());
        size_t agreeing = 0;
        double volume = 0;
        for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const size_t a = size_t(triangles[t]), b = size_t(triangles[t + 1]), c = size_t(triangles[t + 2]);
            const Vector3 face = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
            // The comparison adds 1 or 0. A triangle without area has a zero cross product and
            // does not count as agreeing.
            agreeing += Vector3::Dot(face, n[a] + n[b] + n[c]) > 0;
            // Six times the signed volume of the tetrahedron from the origin to this triangle;
            // over a closed surface the parts outside it cancel, and the sign shows which way the
            // surface faces.
            volume += Vector3::Dot(v[a], Vector3::Cross(v[b], v[c]));
        }
        // More than 99 percent must agree: 1000 triangles give 3000 / 3 * 99 / 100 = 990, so 991
        // are needed. An empty mesh fails, as 0 is not above 0.
        EXPECT_GT(agreeing, triangles.size() / 3 * 99 / 100);
        EXPECT_GT(volume, 0.0);
    }
}

TEST_F(MannequinImportTest, FigureFacesPlusZWithItsLeftAtMinusX) {
    EXPECT_LT(Bone("LeftHand")->Position().x, -0.5f);
    EXPECT_GT(Bone("RightHand")->Position().x, 0.5f);
    // The feet reach further forward (toes) than back (heels): the figure faces +z.
    const Bounds feet = Part("鞋子")->SharedMesh()->GetBounds();
    EXPECT_GT(feet.Max().z, 0.1f);
    // Compares toe and heel reach with some margin: feet from z = -0.1 to 0.2 would pass, as 0.2
    // is above 0.15.
    EXPECT_GT(feet.Max().z, -feet.Min().z + 0.05f);
    // The hand mesh follows the bones: the left mitten is on the -x side.
    EXPECT_LT(Part("手部")->SharedMesh()->GetBounds().Min().x, -0.55f);
    EXPECT_NEAR(Part("鞋子")->SharedMesh()->GetBounds().Min().y, 0.0f, 1e-3f);
}

TEST_F(MannequinImportTest, PosesPlayOnAnAnimator) {
    const auto clips = m_model->Clips();
    ASSERT_EQ(clips.size(), 9u);
    auto* animator = m_root->AddComponent<Animator>();
    for (int i = 0; i < 9; ++i) {
        const std::string name = "POSE" + std::to_string(i);
        EXPECT_EQ(clips[size_t(i)]->Name(), name);
        EXPECT_EQ(clips[size_t(i)]->Tracks().size(), size_t(kMannequinBoneCount));
        ASSERT_NE(clips[size_t(i)]->FindTrack("Hips"), nullptr);
        // A single key makes this a still pose for the hips.
        EXPECT_EQ(clips[size_t(i)]->FindTrack("Hips")->position.Size(), 1u);
        animator->AddState(name, clips[size_t(i)]);
    }
    // POSE0 is the rest pose.
    animator->Play("POSE0");
    // Evaluate(0) brings the pose to the bones without moving time on, so it has to come before
    // their positions are read.
    animator->Evaluate(0);
    for (const MannequinJoint& joint : kMannequinJoints)
        ExpectNear(Bone(joint.name)->Position(), joint.position, 1e-3f);
    // Waving: the right hand (at +x) is raised above the shoulders; the left one hangs low.
    animator->Play("POSE6");
    animator->Evaluate(0);
    EXPECT_GT(Bone("RightHand")->Position().y, Bone("RightUpperArm")->Position().y + 0.1f);
    EXPECT_GT(Bone("RightHand")->Position().x, 0.2f);
    EXPECT_LT(Bone("LeftHand")->Position().y, 1.1f);
    // Kneeling on the right knee: it touches the ground, the left knee stays up.
    animator->Play("POSE8");
    animator->Evaluate(0);
    // A lower-leg bone sits at the knee, so its height is the knee's height.
    EXPECT_LT(Bone("RightLowerLeg")->Position().y, 0.15f);
    EXPECT_GT(Bone("LeftLowerLeg")->Position().y, 0.3f);
}

TEST_F(MannequinImportTest, LoadsByNameThroughResources) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("model_resources_" + std::to_string(::getpid()));
    fs::create_directories(root / "resources/models");
    // kMannequin is a relative path, so the tests need a working directory that contains assets.
    fs::copy_file(kMannequin, root / "resources/models/mannequin.glb", fs::copy_options::overwrite_existing);
    const fs::path previous = Resources::AssetRoot();
    Resources::SetAssetRoot(root);
    test::IndexAssets(root);
    ModelImporter::RegisterResourceLoader();
    const Ref<ModelAsset> model = Resources::Load<ModelAsset>("models/mannequin");
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Name(), "mannequin");
    EXPECT_EQ(model->Clips().size(), 9u);
    // Its clips, materials and meshes by name, of the type asked for only.
    EXPECT_EQ(Resources::Load<AnimationClip>("models/mannequin/POSE3"), model->FindClip("POSE3"));
    const Ref<Material> green = Resources::Load<Material>("models/mannequin/上衣 绿");
    ASSERT_TRUE(green);
    EXPECT_EQ(Resources::NameOf(*green), "models/mannequin/上衣 绿");
    EXPECT_EQ(Resources::Load<Mesh>("models/mannequin/上衣")->Name(), "上衣");
    // POSE3 exists, but as a clip, so asking for a Material gives null.
    EXPECT_FALSE(Resources::Load<Material>("models/mannequin/POSE3"));
    EXPECT_FALSE(Resources::Load<AnimationClip>("models/mannequin/POSE9"));
    EXPECT_FALSE(Resources::Load<AnimationClip>("models/nothing/POSE3"));
    Resources::SetAssetRoot(previous);
    Resources::UnloadAll();
    // model is a link and not an owner: it reads as null once Resources has let the asset go.
    EXPECT_TRUE(model.IsNull());
    fs::remove_all(root);
}

} // namespace
} // namespace fig::test
