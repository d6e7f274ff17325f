// Rect transform layout: anchors, pivot, offsets and sizes against the parent's rect, kept
// consistent whichever is set, children following their parent, and corners.
#include "platform/core/Behaviour.h"
#include "platform/core/SceneFile.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Quaternion.h"
#include "tests/platform/ui/UITestScene.h"

#include <array>
#include <string>
#include <vector>

namespace fig::test {

class DimensionProbe final : public Behaviour {
    FIG_OBJECT(DimensionProbe, Behaviour)
public:
    void OnRectTransformDimensionsChange() override { ++changes; }
    int changes = 0;
};
FIG_DEFINE_TYPE(DimensionProbe, builder) {}

namespace {

class RectTransformTest : public UITest {
protected:
    // A 200 x 100 parent rect centred on its origin.
    RectTransform* MakeParent() {
        RectTransform* parent = MakeRect("Parent", nullptr);
        parent->SetSizeDelta({200, 100});
        return parent;
    }
};

struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect rect;
    Vector2 localPosition;
};

TEST_F(RectTransformTest, LaysOutAgainstTheParentRect) {
    const LayoutCase cases[] = {
        {"fixed in the centre",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {10, 20},
         {40, 30},
         {-20, -15, 40, 30},
         {10, 20}},
        {"stretched, centred pivot",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {0, 0},
         {-100, -50, 200, 100},
         {0, 0}},
        {"stretched, corner pivot", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0, 200, 100}, {-100, -50}},
        {"top right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 20}, {-50, -20, 50, 20}, {95, 45}},
        {"horizontal stretch with margin",
         {0, .5f},
         {1, .5f},
         {.5f, .5f},
         {0, 0},
         {-20, 30},
         {-90, -15, 180, 30},
         {0, 0}},
        {"middle half columns", {.25f, 0}, {.75f, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0, 100, 100}, {-50, -50}},
    };
    RectTransform* parent = MakeParent();
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rect = MakeRect(c.name, parent);
        rect->SetAnchorMin(c.anchorMin);
        rect->SetAnchorMax(c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetSizeDelta(c.sizeDelta);
        rect->SetAnchoredPosition(c.anchoredPosition);
        EXPECT_TRUE(NearRect(rect->GetRect(), c.rect));
        const Vector3 local = rect->LocalPosition();
        EXPECT_TRUE(NearVector({local.x, local.y}, c.localPosition));
    }
}

TEST_F(RectTransformTest, OffsetsRoundTripThroughPositionAndSize) {
    const Vector2 pivots[] = {{0, 0}, {.5f, .5f}, {1, .25f}};
    RectTransform* parent = MakeParent();
    for (Vector2 pivot : pivots) {
        SCOPED_TRACE(testing::Message() << "pivot " << pivot.x << ", " << pivot.y);
        RectTransform* rect = MakeRect("Child", parent);
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetPivot(pivot);
        rect->SetOffsetMin({10, 20});
        rect->SetOffsetMax({-30, -40});
        EXPECT_TRUE(NearVector(rect->OffsetMin(), {10, 20}));
        EXPECT_TRUE(NearVector(rect->OffsetMax(), {-30, -40}));
        EXPECT_TRUE(NearVector(rect->SizeDelta(), {-40, -60}));
        std::array<Vector3, 4> corners;
        rect->GetWorldCorners(corners);
        EXPECT_TRUE(NearVector({corners[0].x, corners[0].y}, {-90, -30}));
        EXPECT_TRUE(NearVector({corners[2].x, corners[2].y}, {70, 10}));

        // Setting position and size back gives the same offsets.
        const Vector2 position = rect->AnchoredPosition(), size = rect->SizeDelta();
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        EXPECT_TRUE(NearVector(rect->OffsetMin(), {10, 20}));
        EXPECT_TRUE(NearVector(rect->OffsetMax(), {-30, -40}));
    }
}

TEST_F(RectTransformTest, MovingThroughTheTransformUpdatesTheAnchoredPosition) {
    RectTransform* parent = MakeParent();
    RectTransform* rect = MakeRect("Child", parent);
    rect->SetAnchorMin({1, 0});
    rect->SetAnchorMax({1, 0});
    rect->SetLocalPosition({60, -20, 3});
    EXPECT_TRUE(NearVector(rect->AnchoredPosition(), {-40, 30})); // from the parent's lower right corner
    parent->SetPosition({1000, 0, 0});
    rect->SetPosition({1000, 0, 0});
    EXPECT_TRUE(NearVector(rect->AnchoredPosition(), {-100, 50}));
    EXPECT_FLOAT_EQ(rect->LocalPosition().z, 0.0f);
}

TEST_F(RectTransformTest, ChildrenFollowTheParentAndHearOnlySizeChanges) {
    RectTransform* parent = MakeParent();
    RectTransform* stretched = MakeRect("Stretched", parent);
    stretched->SetAnchorMin({0, 0});
    stretched->SetAnchorMax({1, 1});
    stretched->SetSizeDelta({-10, -10});
    RectTransform* grandchild = MakeRect("Grandchild", stretched);
    grandchild->SetAnchorMin({1, 1});
    grandchild->SetAnchorMax({1, 1});
    grandchild->SetAnchoredPosition({0, 0});
    auto* probe = stretched->GetSceneObject()->AddComponent<DimensionProbe>();

    parent->SetSizeDelta({400, 300});
    EXPECT_TRUE(NearRect(stretched->GetRect(), {-195, -145, 390, 290}));
    EXPECT_EQ(probe->changes, 1);
    const Vector3 corner = grandchild->Position();
    EXPECT_TRUE(NearVector({corner.x, corner.y}, {195, 145}));

    parent->SetAnchoredPosition({30, 30}); // moves, same size
    EXPECT_EQ(probe->changes, 1);
    stretched->SetSizeDelta({0, 0});
    EXPECT_EQ(probe->changes, 2);
}

TEST_F(RectTransformTest, StretchingOverTheScreenCanvasFollowsTheScreen) {
    Canvas* canvas = MakeCanvas("UI", -32768);
    RectTransform* window = MakeRect("SceneWindow", canvas->GetTransform());
    window->SetAnchorMin({0, 0});
    window->SetAnchorMax({1, 1});
    window->SetPivot({0, 0});
    window->SetOffsetMax({0, 0});
    window->SetOffsetMin({0, 0});
    const Vector2 screens[] = {{800, 600}, {1080, 1920}, {333, 777}};
    for (Vector2 screen : screens) {
        Screen::SetSize(int(screen.x), int(screen.y));
        Canvas::ForceUpdateCanvases();
        std::array<Vector3, 4> corners;
        window->GetWorldCorners(corners);
        EXPECT_TRUE(NearVector({corners[0].x, corners[0].y}, {0, 0}));
        EXPECT_TRUE(NearVector({corners[2].x, corners[2].y}, screen));
        EXPECT_TRUE(NearRect(window->GetRect(), {0, 0, screen.x, screen.y}));
    }
}

TEST_F(RectTransformTest, CornersFollowRotationAndScale) {
    RectTransform* parent = MakeParent();
    parent->SetLocalScale({2, 2, 2});
    RectTransform* rect = MakeRect("Child", parent);
    rect->SetSizeDelta({10, 20});
    rect->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    std::array<Vector3, 4> local, world;
    rect->GetLocalCorners(local);
    EXPECT_TRUE(NearVector({local[0].x, local[0].y}, {-5, -10}));
    EXPECT_TRUE(NearVector({local[1].x, local[1].y}, {-5, 10}));
    EXPECT_TRUE(NearVector({local[2].x, local[2].y}, {5, 10}));
    EXPECT_TRUE(NearVector({local[3].x, local[3].y}, {5, -10}));
    rect->GetWorldCorners(world);
    // A quarter turn to the left, then doubled: (x, y) -> (-2y, 2x).
    EXPECT_TRUE(NearVector({world[0].x, world[0].y}, {20, -10}));
    EXPECT_TRUE(NearVector({world[2].x, world[2].y}, {-20, 10}));
}

TEST_F(RectTransformTest, ReplacingAPlainTransformKeepsThePlacement) {
    SceneObject* object = SceneObject::Create("Plain");
    object->GetTransform()->SetLocalPosition({12, 34, 5});
    auto* rect = object->AddComponent<RectTransform>();
    EXPECT_TRUE(NearVector(rect->AnchoredPosition(), {12, 34}));
    EXPECT_FLOAT_EQ(rect->Position().z, 5.0f);
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlacementAndTakesTheNewParentsSize) {
    RectTransform* first = MakeParent();
    RectTransform* second = MakeRect("Second", nullptr);
    second->SetSizeDelta({50, 50});
    second->SetPosition({300, 0, 0});
    RectTransform* rect = MakeRect("Child", first);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({10, 0});
    rect->SetParent(second, true);
    EXPECT_TRUE(NearVector({rect->Position().x, rect->Position().y}, {10, 0}));
    EXPECT_TRUE(NearVector(rect->AnchoredPosition(), {-290, 0}));
    EXPECT_TRUE(NearVector(rect->GetRect().Size(), {50, 50}));
}

TEST_F(RectTransformTest, ScenesSetThePlacementAndWriteItBack) {
    // A 200 x 100 parent; the child sits in its top right corner (see the layout table above).
    const std::string text = R"({"format": "figurine-scene", "version": 1, "objects": [
      {"id": 1, "name": "Parent", "components": [{"id": 2, "type": "RectTransform", "fields": {"sizeDelta": [200, 100]}}]},
      {"id": 3, "name": "Child", "parent": 1, "components": [{"id": 4, "type": "RectTransform", "fields": {
        "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [50, 20], "anchoredPosition": [-5, -5]}}]}]})";
    std::string error;
    std::unique_ptr<SceneFile> file = SceneFile::Parse(text, "Ui.json", error);
    ASSERT_TRUE(file) << error;
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "read" : "written and read again");
        const std::vector<SceneObject*> roots = file->Build();
        ASSERT_EQ(roots.size(), 1u);
        auto* child = dynamic_cast<RectTransform*>(roots[0]->GetTransform()->GetChild(0));
        ASSERT_NE(child, nullptr);
        EXPECT_TRUE(NearRect(child->GetRect(), {-50, -20, 50, 20}));
        EXPECT_TRUE(NearVector({child->LocalPosition().x, child->LocalPosition().y}, {95, 45}));
        EXPECT_TRUE(NearVector(child->AnchoredPosition(), {-5, -5}));
        file = SceneFile::Parse(SceneFile::FromObjects({roots[0]}, false, "Ui.json")->ToText(), "Ui.json", error);
        ASSERT_TRUE(file) << error;
    }
    EXPECT_FALSE(SceneFile::Parse(R"({"format": "figurine-scene", "version": 1, "objects": [{"id": 1, "components": [
      {"id": 2, "type": "RectTransform", "fields": {"pivot": [0.5, 0.5, 0]}}]}]})", "Ui.json", error));
    EXPECT_NE(error.find("field \"pivot\""), std::string::npos) << error;
}

} // namespace
} // namespace fig::test

namespace fig::test {
namespace {

TEST_F(RectTransformTest, SettingTheSizeOnOneAxisKeepsTheAnchorsAndTheOtherAxis) {
    const struct {
        const char* name;
        Vector2 anchorMin, anchorMax;
        RectTransform::Axis axis;
        float size;
        Vector2 sizeDelta;
    } cases[] = {
        {"fixed, horizontal", {.5f, .5f}, {.5f, .5f}, RectTransform::Axis::Horizontal, 70, {70, 30}},
        {"stretched, horizontal", {0, 0}, {1, 1}, RectTransform::Axis::Horizontal, 150, {-50, 30}},
        {"half stretched, vertical", {0, .25f}, {1, .75f}, RectTransform::Axis::Vertical, 80, {40, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* child = MakeRect("Child", MakeParent());
        child->SetAnchorMin(c.anchorMin);
        child->SetAnchorMax(c.anchorMax);
        child->SetSizeDelta({40, 30});
        child->SetSizeWithCurrentAnchors(c.axis, c.size);
        EXPECT_EQ(child->AnchorMin(), c.anchorMin);
        EXPECT_EQ(child->AnchorMax(), c.anchorMax);
        EXPECT_EQ(child->SizeDelta(), c.sizeDelta);
        const Rect rect = child->GetRect();
        EXPECT_FLOAT_EQ(c.axis == RectTransform::Axis::Horizontal ? rect.width : rect.height, c.size);
    }
}

} // namespace
} // namespace fig::test
