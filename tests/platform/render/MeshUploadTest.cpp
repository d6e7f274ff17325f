// Vertex data reaches the GPU intact whatever attributes a mesh has: a quad with a colour per
// corner, drawn with vertex colours, shows each corner's colour next to that corner.
#include "tests/platform/render/RenderFixture.h"

#include "platform/render/Shader.h"

namespace fig::test {
namespace {

// Which attributes the quad carries besides positions and colours.
struct AttributeSet {
    const char* name;
    bool normals, tangents, uv0, uv1, boneWeights;
};

void PrintTo(const AttributeSet& set, std::ostream* out) { *out << set.name; }

const AttributeSet kAttributeSets[] = {
    {"ColoursOnly", false, false, false, false, false},
    {"ColoursAfterNormalsTangentsAndUVs", true, true, true, false, false},
    {"EveryAttribute", true, true, true, true, true},
    {"SecondUVsAndBonesWithoutFirstUVs", false, false, false, true, true},
};

const Color kCornerColors[] = {Color::Red, Color::Green, Color::Blue, Color::White};
const Color32 kCornerPixels[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
// Pixels just inside each corner of a unit quad on the 64x64 screen, in MakeQuad's vertex order.
const int kCornerAt[][2] = {{16, 16}, {16, 47}, {47, 47}, {47, 16}};

class MeshUploadTest : public RenderTest, public ::testing::WithParamInterface<AttributeSet> {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        MakeCamera()->SetBackgroundColor(Color::Black);
        m_material = std::make_unique<Material>(Shader::Find("Sprites/Default"));
    }

    static void AddAttributes(Mesh& mesh, const AttributeSet& set) {
        mesh.SetColors(kCornerColors);
        if (!set.normals) mesh.SetNormals({});
        if (set.tangents) {
            const Vector4 tangents[] = {{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}};
            mesh.SetTangents(tangents);
        }
        if (!set.uv0) mesh.SetUVs(0, std::span<const Vector2>());
        if (set.uv1) {
            const Vector2 uvs[] = {{5, 6}, {7, 8}, {9, 10}, {11, 12}};
            mesh.SetUVs(1, uvs);
        }
        if (set.boneWeights) {
            std::vector<BoneWeight> weights(4);
            for (BoneWeight& w : weights) w = {0.5f, 0.5f, 0, 0, 1, 2, 0, 0};
            mesh.SetBoneWeights(weights);
        }
    }

    void ExpectCornerColours(const char* when) {
        RenderFrame();
        for (size_t c = 0; c < 4; ++c)
            EXPECT_TRUE(Near(ScreenPixel(kCornerAt[c][0], kCornerAt[c][1]), kCornerPixels[c], 12))
                << when << ", corner " << c;
        EXPECT_TRUE(Near(ScreenPixel(4, 4), Color32{0, 0, 0, 255})) << when;
    }

    std::unique_ptr<Material> m_material;
};

TEST_P(MeshUploadTest, EachVertexKeepsItsOwnColour) {
    auto quad = MakeQuad(1.0f);
    AddAttributes(*quad, GetParam());
    MakeRenderer("Quad", quad.get(), m_material.get(), Vector3::Zero);
    ExpectCornerColours("first upload");
}

// The record layout changes when attributes come or go after the mesh was drawn.
TEST_P(MeshUploadTest, ChangedAttributesAreLaidOutAnewOnTheNextDraw) {
    auto quad = MakeQuad(1.0f);
    quad->SetColors(kCornerColors);
    MakeRenderer("Quad", quad.get(), m_material.get(), Vector3::Zero);
    ExpectCornerColours("before the change");
    AddAttributes(*quad, GetParam());
    ExpectCornerColours("after the change");
}

INSTANTIATE_TEST_SUITE_P(Layouts, MeshUploadTest, ::testing::ValuesIn(kAttributeSets),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace
} // namespace fig::test
