// Image and raw image geometry: simple and sliced sprites, preserved aspect, texture runs and the
// alpha of canvas groups in the canvas' mesh.
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/CanvasBatch.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/VertexHelper.h"
#include "tests/platform/ui/UITestScene.h"

#include <algorithm>
#include <memory>
#include <set>

namespace fig::test {
namespace {

class ImageTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        m_texture = std::make_unique<Texture2D>(32, 32);
    }
    // A sprite over the whole 32 x 32 texture with an 8 pixel border all round.
    std::unique_ptr<Sprite> BorderSprite(float pixelsPerUnit = 100.0f) {
        return Sprite::Create(m_texture.get(), {0, 0, 32, 32}, {0.5f, 0.5f}, pixelsPerUnit, {8, 8, 8, 8});
    }
    static std::set<float> Xs(const VertexHelper& vh) {
        std::set<float> xs;
        for (const Vector3& p : vh.Positions())
            xs.insert(p.x);
        return xs;
    }
    static std::set<float> Ys(const VertexHelper& vh) {
        std::set<float> ys;
        for (const Vector3& p : vh.Positions())
            ys.insert(p.y);
        return ys;
    }

    std::unique_ptr<Texture2D> m_texture;
};

TEST_F(ImageTest, SimpleImageFillsItsRectWithTheSprite) {
    Canvas* canvas = MakeCanvas();
    Image* image = MakeImage("Image", canvas->GetTransform(), {0, 0, 100, 50});
    auto sprite = Sprite::Create(m_texture.get(), {8, 0, 16, 32});
    image->SetSprite(sprite.get());
    VertexHelper vh;
    image->PopulateMesh(vh);
    ASSERT_EQ(vh.QuadCount(), 1);
    EXPECT_EQ(Xs(vh), (std::set<float>{0, 100}));
    EXPECT_EQ(Ys(vh), (std::set<float>{0, 50}));
    EXPECT_TRUE(NearVector(vh.UVs()[0], {0.25f, 0}));
    EXPECT_TRUE(NearVector(vh.UVs()[2], {0.75f, 1}));
}

TEST_F(ImageTest, SlicedBorderKeepsItsSizeWhenResized) {
    Canvas* canvas = MakeCanvas();
    Image* image = MakeImage("Image", canvas->GetTransform(), {0, 0, 100, 50});
    auto sprite = BorderSprite();
    image->SetSprite(sprite.get());
    image->SetType(ImageType::Sliced);
    VertexHelper vh;
    image->PopulateMesh(vh);
    EXPECT_EQ(vh.QuadCount(), 9);
    EXPECT_EQ(Xs(vh), (std::set<float>{0, 8, 92, 100}));
    EXPECT_EQ(Ys(vh), (std::set<float>{0, 8, 42, 50}));
    std::set<float> us;
    for (Vector2 uv : vh.UVs())
        us.insert(uv.x);
    EXPECT_EQ(us, (std::set<float>{0, 0.25f, 0.75f, 1}));

    image->GetRectTransform()->SetSizeDelta({300, 200});
    vh.Clear();
    image->PopulateMesh(vh);
    EXPECT_EQ(Xs(vh), (std::set<float>{0, 8, 292, 300}));
    EXPECT_EQ(Ys(vh), (std::set<float>{0, 8, 192, 200}));
}

TEST_F(ImageTest, SlicedBorderScalesWithPixelsPerUnitAndShrinksToFit) {
    struct Case {
        const char* name;
        float pixelsPerUnit, multiplier;
        Vector2 size;
        std::set<float> xs;
        float referencePixelsPerUnit = 100;
    };
    const Case cases[] = {
        {"sprite at 200 ppu", 200, 1, {100, 100}, {0, 4, 96, 100}},
        {"multiplier 0.5", 100, 0.5f, {100, 100}, {0, 16, 84, 100}},
        {"rect narrower than the borders", 100, 1, {10, 100}, {0, 5, 10}},
        {"canvas scaler's reference 50", 100, 1, {100, 100}, {0, 4, 96, 100}, 50},
        {"reference 1 with a sprite at 1 ppu", 1, 1, {100, 100}, {0, 8, 92, 100}, 1},
    };
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->GetSceneObject()->AddComponent<CanvasScaler>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scaler->SetReferencePixelsPerUnit(c.referencePixelsPerUnit);
        Image* image = MakeImage(c.name, canvas->GetTransform(), {0, 0, c.size.x, c.size.y});
        auto sprite = BorderSprite(c.pixelsPerUnit);
        image->SetSprite(sprite.get());
        image->SetType(ImageType::Sliced);
        image->SetPixelsPerUnitMultiplier(c.multiplier);
        VertexHelper vh;
        image->PopulateMesh(vh);
        EXPECT_EQ(Xs(vh), c.xs);
    }
}

TEST_F(ImageTest, SlicedWithoutCentreLeavesTheMiddleOpen) {
    Canvas* canvas = MakeCanvas();
    Image* image = MakeImage("Frame", canvas->GetTransform(), {0, 0, 100, 100});
    auto sprite = BorderSprite();
    image->SetSprite(sprite.get());
    image->SetType(ImageType::Sliced);
    image->SetFillCenter(false);
    VertexHelper vh;
    image->PopulateMesh(vh);
    EXPECT_EQ(vh.QuadCount(), 8);
    const auto& p = vh.Positions();
    EXPECT_TRUE(std::none_of(p.begin(), p.end(), [](const Vector3& v) { return v.x == 50 || v.y == 50; }));
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteAroundThePivot) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rect = MakeRect("Image", canvas->GetTransform());
    rect->SetSizeDelta({100, 100});
    auto* image = rect->GetSceneObject()->AddComponent<Image>();
    auto wide = Sprite::Create(m_texture.get(), {0, 0, 32, 16});
    image->SetSprite(wide.get());
    image->SetPreserveAspect(true);
    VertexHelper vh;
    image->PopulateMesh(vh);
    EXPECT_EQ(Xs(vh), (std::set<float>{-50, 50}));
    EXPECT_EQ(Ys(vh), (std::set<float>{-25, 25}));
}

TEST_F(ImageTest, RawImageShowsItsUVRect) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rect = MakeRect("Raw", canvas->GetTransform());
    auto* raw = rect->GetSceneObject()->AddComponent<RawImage>();
    raw->SetTexture(m_texture.get());
    raw->SetUVRect({0.5f, 0, 0.5f, 0.5f});
    VertexHelper vh;
    raw->PopulateMesh(vh);
    EXPECT_EQ(raw->MainTexture(), m_texture.get());
    EXPECT_TRUE(NearVector(vh.UVs()[0], {0.5f, 0}));
    EXPECT_TRUE(NearVector(vh.UVs()[2], {1, 0.5f}));
}

TEST_F(ImageTest, GraphicsSharingATextureShareADraw) {
    Canvas* canvas = MakeCanvas();
    auto sprite = BorderSprite();
    MakeImage("A", canvas->GetTransform(), {0, 0, 10, 10})->SetSprite(sprite.get());
    MakeImage("B", canvas->GetTransform(), {10, 0, 10, 10})->SetSprite(sprite.get());
    RectTransform* rect = MakeRect("Raw", canvas->GetTransform());
    rect->GetSceneObject()->AddComponent<RawImage>()->SetTexture(m_texture.get());
    MakeImage("Plain", canvas->GetTransform(), {20, 0, 10, 10});
    Canvas::ForceUpdateCanvases();
    // A and B share the sprite's texture and so does the raw image; the plain image has none.
    EXPECT_EQ(canvas->Batch().RunCount(), 2);
    EXPECT_EQ(canvas->Batch().GetMesh().SubMeshCount(), 2);
    EXPECT_EQ(canvas->Batch().GetMesh().GetIndices(0).size(), 18u);
}

TEST_F(ImageTest, CanvasGroupsMultiplyTheAlpha) {
    struct Case {
        const char* name;
        float outer, inner;
        bool innerIgnoresParents;
        float expected;
    };
    const Case cases[] = {
        {"both groups", 0.5f, 0.5f, false, 0.25f},
        {"inner ignores the outer", 0.5f, 0.8f, true, 0.8f},
        {"outer only", 0.4f, 1.0f, false, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        Canvas* canvas = MakeCanvas();
        RectTransform* outer = MakeRect("Outer", canvas->GetTransform());
        outer->GetSceneObject()->AddComponent<CanvasGroup>()->SetAlpha(c.outer);
        RectTransform* inner = MakeRect("Inner", outer);
        auto* group = inner->GetSceneObject()->AddComponent<CanvasGroup>();
        group->SetAlpha(c.inner);
        group->SetIgnoreParentGroups(c.innerIgnoresParents);
        Image* image = MakeImage("Image", inner, {0, 0, 10, 10});
        image->SetColor(Color(1, 1, 1, 0.5f));
        Canvas::ForceUpdateCanvases();
        const Mesh& mesh = canvas->Batch().GetMesh();
        ASSERT_EQ(mesh.VertexCount(), 4);
        EXPECT_NEAR(mesh.Colors()[0].a, 0.5f * c.expected, 1e-5f);
    }
}

TEST_F(ImageTest, ChangingAGroupsAlphaRebuilds) {
    Canvas* canvas = MakeCanvas();
    auto* group = canvas->GetSceneObject()->AddComponent<CanvasGroup>();
    MakeImage("Image", canvas->GetTransform(), {0, 0, 10, 10});
    Canvas::ForceUpdateCanvases();
    group->SetAlpha(0.25f);
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas->Batch().GetMesh().Colors()[0].a, 0.25f, 1e-5f);
    group->SetAlpha(0);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(canvas->Batch().GetMesh().VertexCount(), 0);
}

} // namespace
} // namespace fig::test
