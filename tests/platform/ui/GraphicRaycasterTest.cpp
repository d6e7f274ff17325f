// UI raycasts: which graphics are hit, front to back within and across canvases, blocking through
// canvas groups, and blocking by colliders in front of the graphics.
#include "platform/ui/GraphicRaycaster.h"

#include "platform/core/Destroy.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/platform/ui/UITestScene.h"

#include <string>
#include <vector>

namespace fig::test {
namespace {

class GraphicRaycasterTest : public UITest {
protected:
    static GraphicRaycaster* MakeUI(const char* name = "UI", int sortingOrder = 0) {
        Canvas* canvas = MakeCanvas(name, sortingOrder);
        return canvas->GetSceneObject()->AddComponent<GraphicRaycaster>();
    }
    static Transform* Root(const GraphicRaycaster* raycaster) { return raycaster->GetTransform(); }
    static std::vector<std::string> Names(const std::vector<RaycastResult>& results) {
        std::vector<std::string> names;
        for (const RaycastResult& r : results)
            names.push_back(r.sceneObject ? r.sceneObject->Name() : "?");
        return names;
    }
    static std::vector<std::string> HitsAt(GraphicRaycaster* raycaster, Vector2 point) {
        std::vector<RaycastResult> results;
        raycaster->Raycast(point, results);
        return Names(results);
    }
};

using NameList = std::vector<std::string>;

TEST_F(GraphicRaycasterTest, HitsAreOrderedFrontToBack) {
    GraphicRaycaster* ui = MakeUI();
    MakeImage("Back", Root(ui), {0, 0, 300, 300});
    RectTransform* panel = MakeImage("Panel", Root(ui), {100, 100, 300, 300})->GetRectTransform();
    MakeImage("Button", panel, {10, 10, 50, 50});
    Canvas::ForceUpdateCanvases();

    std::vector<RaycastResult> results;
    ui->Raycast({150, 150}, results);
    EXPECT_EQ(Names(results), (NameList{"Button", "Panel", "Back"}));
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].depth, 2);
    EXPECT_EQ(results[2].depth, 0);
    EXPECT_TRUE(NearVector(results[0].screenPosition, {150, 150}));
    EXPECT_EQ(results[0].module.Get(), ui);
    EXPECT_EQ(HitsAt(ui, {50, 50}), (NameList{"Back"}));
    EXPECT_EQ(HitsAt(ui, {350, 350}), (NameList{"Panel"}));
    EXPECT_TRUE(HitsAt(ui, {500, 500}).empty());
}

TEST_F(GraphicRaycasterTest, SkipsGraphicsThatAreNotTargetsOrNotDrawn) {
    GraphicRaycaster* ui = MakeUI();
    MakeImage("Back", Root(ui), {0, 0, 100, 100});
    MakeImage("Decoration", Root(ui), {0, 0, 100, 100})->SetRaycastTarget(false);
    MakeImage("Hidden", Root(ui), {0, 0, 100, 100})->GetSceneObject()->SetActive(false);
    MakeImage("Disabled", Root(ui), {0, 0, 100, 100})->SetEnabled(false);
    EXPECT_EQ(HitsAt(ui, {50, 50}), (NameList{"Back"}));
}

TEST_F(GraphicRaycasterTest, CanvasGroupsThatDoNotBlockLetRaycastsThrough) {
    struct Case {
        const char* name;
        bool outerBlocks, innerBlocks, innerIgnoresParents, outerEnabled;
        NameList hits;
    };
    const Case cases[] = {
        {"both block", true, true, false, true, {"Button", "Panel", "Back"}},
        {"outer lets through", false, true, false, true, {"Back"}},
        {"inner lets through", true, false, false, true, {"Panel", "Back"}},
        {"inner restarts below the outer", false, true, true, true, {"Button", "Back"}},
        {"disabled outer group", false, true, false, false, {"Button", "Panel", "Back"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        Screen::SetSize(800, 600);
        GraphicRaycaster* ui = MakeUI();
        MakeImage("Back", Root(ui), {0, 0, 300, 300});
        Image* panel = MakeImage("Panel", Root(ui), {0, 0, 300, 300});
        auto* outer = panel->GetSceneObject()->AddComponent<CanvasGroup>();
        outer->SetBlocksRaycasts(c.outerBlocks);
        outer->SetEnabled(c.outerEnabled);
        RectTransform* holder = MakeRect("Holder", panel->GetTransform());
        auto* inner = holder->GetSceneObject()->AddComponent<CanvasGroup>();
        inner->SetBlocksRaycasts(c.innerBlocks);
        inner->SetIgnoreParentGroups(c.innerIgnoresParents);
        MakeImage("Button", holder, {0, 0, 100, 100});
        Canvas::ForceUpdateCanvases();
        EXPECT_EQ(HitsAt(ui, {150, 150}), c.hits);
    }
}

TEST_F(GraphicRaycasterTest, HigherSortingOrderAndOverlaysAreInFront) {
    SceneObject* eye = SceneObject::Create("Camera");
    auto* camera = eye->AddComponent<Camera>();
    GraphicRaycaster* world = MakeUI("CameraUI", 100);
    world->GetCanvas()->SetRenderMode(RenderMode::ScreenSpaceCamera);
    world->GetCanvas()->SetWorldCamera(camera);
    GraphicRaycaster* low = MakeUI("Low", -32768);
    GraphicRaycaster* high = MakeUI("High", 5);
    MakeImage("CameraImage", Root(world), {0, 0, 800, 600});
    MakeImage("LowImage", Root(low), {0, 0, 800, 600});
    MakeImage("HighBack", Root(high), {0, 0, 800, 600});
    MakeImage("HighFront", Root(high), {0, 0, 800, 600});
    Canvas::ForceUpdateCanvases();

    std::vector<RaycastResult> results;
    GraphicRaycaster::RaycastAll({400, 300}, results);
    EXPECT_EQ(Names(results), (NameList{"HighFront", "HighBack", "LowImage", "CameraImage"}));
    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(results[0].sortingOrder, 5);
    EXPECT_EQ(results[2].sortingOrder, -32768);
    EXPECT_GT(results[3].distance, 0.0f);
}

TEST_F(GraphicRaycasterTest, CameraDepthSortingLayerRenderOrderAndIndexOrderTheHits) {
    // Two cameras: the canvas of the deeper one is in front whatever its sorting order. On the same
    // camera, a higher sorting layer beats a higher sorting order. Of two overlays with the same
    // sorting order, the one drawn later is in front.
    auto cameraCanvas = [this](const char* name, Camera* camera, int layer, int order) {
        GraphicRaycaster* ui = MakeUI(name, order);
        ui->GetCanvas()->SetRenderMode(RenderMode::ScreenSpaceCamera);
        ui->GetCanvas()->SetWorldCamera(camera);
        ui->GetCanvas()->SetSortingLayerID(layer);
        MakeImage((std::string(name) + "Image").c_str(), Root(ui), {0, 0, 800, 600});
        return ui;
    };
    auto* back = SceneObject::Create("BackCamera")->AddComponent<Camera>();
    auto* front = SceneObject::Create("FrontCamera")->AddComponent<Camera>();
    front->SetDepth(1);
    const Canvas* backHigh = cameraCanvas("BackHigh", back, 0, 50)->GetCanvas();
    const Canvas* backLayered = cameraCanvas("BackLayered", back, 1, 0)->GetCanvas();
    cameraCanvas("Front", front, 0, -10);
    MakeImage("FirstOverlayImage", Root(MakeUI("FirstOverlay", 3)), {0, 0, 800, 600});
    MakeImage("LaterOverlayImage", Root(MakeUI("LaterOverlay", 3)), {0, 0, 800, 600});
    Canvas::ForceUpdateCanvases();

    std::vector<RaycastResult> results;
    GraphicRaycaster::RaycastAll({400, 300}, results);
    EXPECT_EQ(Names(results), (NameList{"LaterOverlayImage", "FirstOverlayImage", "FrontImage", "BackLayeredImage",
                                        "BackHighImage"}));
    ASSERT_EQ(results.size(), 5u);
    EXPECT_GT(results[0].renderOrder, results[1].renderOrder);
    EXPECT_TRUE(results[2].hasEventCamera);
    EXPECT_EQ(results[2].eventCameraDepth, 1);
    EXPECT_EQ(results[3].sortingLayer, 1);
    EXPECT_LT(backHigh->RenderOrder(), backLayered->RenderOrder()) << "layers are drawn before sorting orders";
}

TEST_F(GraphicRaycasterTest, HitsEqualInEverythingElseKeepTheirRaycastersIndex) {
    GraphicRaycaster* ui = MakeUI();
    RaycastResult a, b;
    a.module = b.module = Ref<GraphicRaycaster>(ui);
    b.index = 1;
    EXPECT_TRUE(InFrontOf(a, b));
    EXPECT_FALSE(InFrontOf(b, a));
    // Different raycasters without event cameras are ordered by the other keys.
    RaycastResult c = b;
    c.module = Ref<GraphicRaycaster>(MakeUI("Other"));
    c.depth = 4;
    EXPECT_TRUE(InFrontOf(c, a));
    EXPECT_FALSE(InFrontOf(a, a));
}

TEST_F(GraphicRaycasterTest, CameraCanvasHitsThroughTheCamera) {
    SceneObject* eye = SceneObject::Create("Camera");
    eye->GetTransform()->SetPosition({5, 0, -20});
    auto* camera = eye->AddComponent<Camera>();
    camera->SetRect({0, 0, 0.5f, 1}); // the left 400 x 600 pixels
    GraphicRaycaster* ui = MakeUI();
    ui->GetCanvas()->SetRenderMode(RenderMode::ScreenSpaceCamera);
    ui->GetCanvas()->SetWorldCamera(camera);
    ui->GetCanvas()->SetPlaneDistance(5);
    MakeImage("Corner", Root(ui), {0, 0, 100, 100});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(ui->EventCamera(), camera);
    EXPECT_EQ(HitsAt(ui, {50, 50}), (NameList{"Corner"}));
    EXPECT_TRUE(HitsAt(ui, {150, 50}).empty());
    EXPECT_TRUE(HitsAt(ui, {450, 50}).empty()); // outside the camera
}

TEST_F(GraphicRaycasterTest, RaycastSeesChangesMadeSinceTheLastFrame) {
    GraphicRaycaster* ui = MakeUI();
    Image* image = MakeImage("Moving", Root(ui), {0, 0, 100, 100});
    Canvas::ForceUpdateCanvases();
    image->GetRectTransform()->SetAnchoredPosition({500, 0});
    EXPECT_TRUE(HitsAt(ui, {50, 50}).empty());
    EXPECT_EQ(HitsAt(ui, {550, 50}), (NameList{"Moving"}));
}

TEST_F(GraphicRaycasterTest, ReversedGraphicsAreIgnoredUnlessAsked) {
    GraphicRaycaster* ui = MakeUI();
    RectTransform* rect = MakeRect("Turned", Root(ui));
    rect->GetSceneObject()->AddComponent<Image>();
    rect->SetLocalRotation(Quaternion::Euler(0, 180, 0));
    Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(HitsAt(ui, {400, 300}).empty());
    ui->SetIgnoreReversedGraphics(false);
    EXPECT_EQ(HitsAt(ui, {400, 300}), (NameList{"Turned"}));
}

TEST_F(GraphicRaycasterTest, WorldCanvasWithoutACameraIsNotHit) {
    GraphicRaycaster* ui = MakeUI();
    ui->GetCanvas()->SetRenderMode(RenderMode::WorldSpace);
    MakeImage("Image", Root(ui), {0, 0, 100, 100}); // over the world origin
    Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(HitsAt(ui, {0, 0}).empty());
}

TEST_F(GraphicRaycasterTest, DestroyedGraphicsAreNoLongerHit) {
    GraphicRaycaster* ui = MakeUI();
    MakeImage("Back", Root(ui), {0, 0, 100, 100});
    Image* front = MakeImage("Front", Root(ui), {0, 0, 100, 100});
    Canvas::ForceUpdateCanvases();
    DestroyImmediate(front->GetSceneObject());
    EXPECT_EQ(HitsAt(ui, {50, 50}), (NameList{"Back"}));
}

// A graphic taken out of its canvas is no longer hit there, also when it is destroyed before the
// canvas is next raycast: the canvas must not keep reading it.
TEST_F(GraphicRaycasterTest, GraphicsMovedOutOfTheirCanvasAreNoLongerHit) {
    GraphicRaycaster* ui = MakeUI();
    MakeImage("Back", Root(ui), {0, 0, 100, 100});
    Image* moved = MakeImage("Moved", Root(ui), {0, 0, 100, 100});
    Image* destroyed = MakeImage("Destroyed", Root(ui), {0, 0, 100, 100});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(HitsAt(ui, {50, 50}), (NameList{"Destroyed", "Moved", "Back"}));
    moved->GetTransform()->SetParent(nullptr);
    EXPECT_EQ(HitsAt(ui, {50, 50}), (NameList{"Destroyed", "Back"}));
    destroyed->GetTransform()->SetParent(nullptr);
    DestroyImmediate(destroyed->GetSceneObject());
    EXPECT_EQ(HitsAt(ui, {50, 50}), (NameList{"Back"}));
}

} // namespace
} // namespace fig::test

namespace fig::test {
namespace {

TEST_F(GraphicRaycasterTest, CollidersInFrontOfAGraphicBlockItsHit) {
    constexpr int ColliderLayer = 8;
    struct Case {
        const char* name;
        BlockingObjects blocking;
        float colliderZ; // the canvas lies at z = 10
        uint32_t mask;
        bool hit;
    };
    const Case cases[] = {
        {"3D collider in front", BlockingObjects::ThreeD, 5, ~0u, false},
        {"all blockers, collider in front", BlockingObjects::All, 5, ~0u, false},
        {"collider behind", BlockingObjects::ThreeD, 15, ~0u, true},
        {"mask without the collider's layer", BlockingObjects::ThreeD, 5, ~(1u << ColliderLayer), true},
        {"no blocking", BlockingObjects::None, 5, ~0u, true},
        {"2D only (there are no 2D colliders)", BlockingObjects::TwoD, 5, ~0u, true},
    };
    auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    GraphicRaycaster* ui = MakeUI();
    ui->GetCanvas()->SetRenderMode(RenderMode::ScreenSpaceCamera);
    ui->GetCanvas()->SetWorldCamera(camera);
    ui->GetCanvas()->SetPlaneDistance(10);
    MakeImage("Panel", Root(ui), {0, 0, 800, 600});
    SceneObject* wall = SceneObject::Create("Wall");
    wall->SetLayer(ColliderLayer);
    wall->AddComponent<BoxCollider>();
    Canvas::ForceUpdateCanvases();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui->SetBlockingObjects(c.blocking);
        ui->SetBlockingMask(c.mask);
        wall->GetTransform()->SetPosition({0, 0, c.colliderZ});
        EXPECT_EQ(HitsAt(ui, {400, 300}), c.hit ? NameList{"Panel"} : NameList{});
        EXPECT_EQ(HitsAt(ui, {20, 20}), NameList{"Panel"}) << "beside the collider";
    }
}

TEST_F(GraphicRaycasterTest, OverlayCanvasesAreNeverBlocked) {
    SceneObject::Create("Camera")->AddComponent<Camera>();
    GraphicRaycaster* ui = MakeUI();
    ui->SetBlockingObjects(BlockingObjects::All);
    MakeImage("Panel", Root(ui), {0, 0, 800, 600});
    SceneObject* wall = SceneObject::Create("Wall");
    wall->GetTransform()->SetPosition({0, 0, 5});
    wall->AddComponent<BoxCollider>()->SetSize({1000, 1000, 1});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(HitsAt(ui, {400, 300}), NameList{"Panel"});
}

} // namespace
} // namespace fig::test
