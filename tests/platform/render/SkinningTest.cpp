// GPU skinning of a two-bone strip against the CPU bake, and bounds that follow the root bone.
#include "tests/platform/render/RenderFixture.h"

#include "platform/core/Transform.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace fig::test {
namespace {

constexpr Color32 kRed{255, 0, 0, 255};

class SkinningTest : public RenderTest {
protected:
    // A vertical strip from y = -1 to y = 1, 0.4 wide: its lower half follows bone 0 (at y = -1), its
    // upper half bone 1 (at y = 0).
    void SetUp() override {
        RenderTest::SetUp();
        const Vector3 vertices[] = {{-0.2f, -1, 0}, {-0.2f, 0, 0}, {0.2f, 0, 0}, {0.2f, -1, 0},
                                    {-0.2f, 0, 0},  {-0.2f, 1, 0}, {0.2f, 1, 0}, {0.2f, 0, 0}};
        const int indices[] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
        std::vector<BoneWeight> weights(8);
        for (int i = 4; i < 8; ++i) {
            weights[size_t(i)].boneIndex0 = 1;
            weights[size_t(i)].weight0 = 1;
        }
        for (int i = 0; i < 4; ++i) weights[size_t(i)].weight0 = 1;
        m_mesh.SetVertices(vertices);
        m_mesh.SetTriangles(indices, 0);
        m_mesh.SetBoneWeights(weights);
        const Matrix4x4 bindPoses[] = {Matrix4x4::Translate({0, 1, 0}), Matrix4x4::Translate({0, 0, 0})};
        m_mesh.SetBindPoses(bindPoses);

        SceneObject* root = SceneObject::Create("Bone0");
        root->GetTransform()->SetPosition({0, -1, 0});
        SceneObject* child = SceneObject::Create("Bone1");
        child->GetTransform()->SetParent(root->GetTransform(), false);
        child->GetTransform()->SetLocalPosition({0, 1, 0});
        m_root = root->GetTransform();
        m_child = child->GetTransform();
        SceneObject* skin = SceneObject::Create("Skin");
        m_renderer = skin->AddComponent<SkinnedMeshRenderer>();
        m_renderer->SetSharedMesh(&m_mesh);
        m_renderer->SetBones({m_root, m_child});
        m_renderer->SetRootBone(m_root);
        m_renderer->SetSharedMaterial(ColorMaterial(Color::Red));
        MakeCamera()->SetOrthographicSize(2.0f); // the view spans -2..2
    }

    static Color32 At(float x, float y) { return ScreenPixel(int((x + 2) * 16), int((y + 2) * 16)); }

    Mesh m_mesh{"Strip"};
    Transform* m_root = nullptr;
    Transform* m_child = nullptr;
    SkinnedMeshRenderer* m_renderer = nullptr;
};

TEST_F(SkinningTest, RestPoseDrawsTheStripAsModelled) {
    RenderFrame();
    EXPECT_TRUE(Near(At(0, -0.5f), kRed));
    EXPECT_TRUE(Near(At(0, 0.5f), kRed));
    EXPECT_TRUE(Near(At(1.0f, 0.5f), {0, 0, 0, 255}));
}

TEST_F(SkinningTest, TurningTheSecondBoneBendsOnlyTheUpperHalf) {
    m_child->SetLocalEulerAngles({0, 0, -90}); // the upper half now points along +x
    RenderFrame();
    EXPECT_TRUE(Near(At(0, -0.5f), kRed));            // lower half stays
    EXPECT_TRUE(Near(At(0.6f, 0), kRed));             // upper half lies along +x
    EXPECT_TRUE(Near(At(0, 0.6f), {0, 0, 0, 255}));   // and has left its rest place

    Mesh baked("Baked");
    m_renderer->BakeMesh(baked);
    EXPECT_TRUE((baked.Vertices()[5] - Vector3(1, 0.2f, 0)).SqrMagnitude() < 1e-8f) << baked.Vertices()[5];
    EXPECT_TRUE((baked.Vertices()[0] - Vector3(-0.2f, -1, 0)).SqrMagnitude() < 1e-8f);
}

TEST_F(SkinningTest, MovingTheRootCarriesEverythingAndTheBounds) {
    m_root->SetPosition({1, -1, 0});
    RenderFrame();
    EXPECT_TRUE(Near(At(1, -0.5f), kRed));
    EXPECT_TRUE(Near(At(1, 0.5f), kRed));
    EXPECT_TRUE(Near(At(0, 0.5f), {0, 0, 0, 255}));
    EXPECT_NEAR(m_renderer->WorldBounds().center.x, 1.0f, 1e-5f); // mesh bounds around the root bone
}

TEST_F(SkinningTest, DestroyedBoneLeavesItsVerticesAtRest) {
    m_child->SetLocalEulerAngles({0, 0, -90});
    DestroyImmediate(m_child->GetSceneObject());
    RenderFrame();
    EXPECT_TRUE(Near(At(0, 0.5f), kRed));
}

} // namespace
} // namespace fig::test
