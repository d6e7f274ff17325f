// The hover highlight: what lies under a still pointer in the scene window, by collider raycast or
// by a GPU pick, and the cases that clear it (a hovered handle axis, a moving camera).
#include <gtest/gtest.h>

#include <memory>

#include "editor/graphics/IRenderersCache.h"
#include "editor/handles/PositionHandle.h"
#include "editor/scene/BoxSelection.h"
#include "editor/scene/RuntimeHighlightComponent.h"
#include "platform/render/MeshRenderer.h"
#include "tests/editor/scene/SelectionFixture.h"

namespace fig::editor::test {
namespace {

// Enough frames for the camera tracker's cooldown to pass.
constexpr int kSettle = 15;

// Offers its renderers and answers every pick with `answer`.
class FakePicker : public IHighlightPicker {
public:
    // Both pointers refer to vectors owned by the fixture. The component takes over the picker
    // itself, so this is how a test still reads what was offered and changes the answer.
    std::vector<Ref<Renderer>>* offered;
    std::vector<Ref<Renderer>>* answer;
    FakePicker(std::vector<Ref<Renderer>>* o, std::vector<Ref<Renderer>>* a) : offered(o), answer(a) {}
    // Replaces the earlier list, so a test sees the renderers of the latest call and not a sum
    // over several.
    void BeginPick(std::span<const Ref<Renderer>> renderers) override { offered->assign(renderers.begin(), renderers.end()); }
    // Copies the answer at the moment of the pick; changing it later has no effect until the next
    // pick.
    void PickAtPointer(std::vector<Ref<Renderer>>& out) override { out = *answer; }
};

// Adds a selection component and a highlight component to the selection fixture. Tests place
// boxes, call MakeHighlight, then alternate between moving the pointer and running frames.
class RuntimeHighlightComponentTest : public SelectionTest {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        MakeEditorAndWindow<SelectionKuv>();
        selection = MakeComponent();
    }

    // The object is created inactive so that the mode and the picker are in place before the
    // component first becomes active. The fake picker is installed for GPU mode only.
    RuntimeHighlightComponent* MakeHighlight(bool useColliders = true) {
        SceneObject* object = SceneObject::Create("Highlight", false);
        highlight = object->AddComponent<RuntimeHighlightComponent>();
        highlight->SetUseColliders(useColliders);
        if (!useColliders) highlight->SetPicker(std::make_unique<FakePicker>(&offered, &answer));
        object->SetActive(true);
        return highlight;
    }

    // MakeBox supplies the collider for the raycast, and the renderer added here is what the
    // highlight reports, so one object serves both.
    Renderer* Box(const char* name, const Vector3& position, bool exposed = true) {
        return MakeBox(name, position, nullptr, exposed)->AddComponent<MeshRenderer>();
    }

    // Unwraps the references into plain pointers so that a whole highlight can be compared with an
    // expected list, order included.
    std::vector<Renderer*> Highlighted() const {
        std::vector<Renderer*> out;
        for (const Ref<Renderer>& r : highlight->Rendererers()) out.push_back(r.Get());
        return out;
    }

    RuntimeSelectionComponent* selection = nullptr;
    RuntimeHighlightComponent* highlight = nullptr;
    std::vector<Ref<Renderer>> offered, answer;
};

TEST_F(RuntimeHighlightComponentTest, AStillPointerHighlightsTheExposedObjectUnderIt) {
    Renderer* a = Box("A", {0, 0, 0});
    Renderer* b = Box("B", {3, 0, 0});
    Box("Unexposed", {-3, 0, 0}, false);
    MakeHighlight();
    // Once active, the highlight component is the one found through its interface.
    EXPECT_EQ(IOC::Resolve<IRuntimeHighlightComponent>(), highlight);
    int changes = 0;
    // Counts notifications across the whole case table, so the cases depend on running in this
    // order.
    highlight->HighlightChanged().Add([&](IRuntimeHighlightComponent*) { ++changes; });

    const struct { const char* name; Vector3 pointAt; std::vector<Renderer*> expected; } cases[] = {
        {"over A", {0, 0, 0}, {a}},
        {"over B", {3, 0, 0}, {b}},
        {"over an unexposed collider", {-3, 0, 0}, {}},
        {"over empty space", {0, 3, 0}, {}},
        {"back over A", {0, 0, 0}, {a}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PointAt(c.pointAt);
        // The pointer stays put for all these frames, which also shows that a lasting highlight
        // raises no further changes.
        Frames(kSettle);
        EXPECT_EQ(Highlighted(), c.expected);
    }
    // Five cases give four changes: nothing to A, A to B, B to nothing, and nothing to A. Going
    // from the unexposed box to empty space keeps the highlight empty and doesn't count.
    EXPECT_EQ(changes, 4) << "one change per different highlight, none while it stays";
    const auto* cache = IOC::Resolve<IRenderersCache>(IRuntimeHighlightComponent::RenderersCacheName);
    ASSERT_NE(cache, nullptr);
    // After the last case the shared cache holds just A, so the renderers highlighted earlier have
    // been removed from it.
    EXPECT_EQ(cache->Renderers().size(), 1u);
    EXPECT_TRUE(a->Enabled()) << "highlighted renderers keep being drawn by the scene";
}

TEST_F(RuntimeHighlightComponentTest, AHoveredHandleAxisTheBoxSelectionOrAMovingCameraClearsTheHighlight) {
    Renderer* a = Box("A", {0, 0, 0});
    Renderer* b = Box("B", {3, 0, 0});
    // The Move tool with a selected object is what gives the selection component a position
    // handle, which the test needs below.
    kuv->tools.SetCurrent(RuntimeTool::Move);
    Select({a->GetSceneObject()});
    MakeHighlight();
    PointAt({3, 0, 0});
    Frames(kSettle);
    ASSERT_EQ(Highlighted(), std::vector<Renderer*>{b});

    PositionHandle* handle = selection->PositionHandle();
    ASSERT_NE(handle, nullptr);
    // Sets the hovered axis directly, so the pointer can stay over B and the axis alone explains
    // the cleared highlight.
    handle->SetSelectedAxis(RuntimeHandleAxis::X);
    Frames(1);
    EXPECT_TRUE(Highlighted().empty()) << "handle axis hovered";

    handle->SetSelectedAxis(RuntimeHandleAxis::None);
    // A small shift that stays on B. With the axis released, one frame brings the highlight back.
    PointAt({3.1f, 0, 0});
    Frames(1);
    EXPECT_EQ(Highlighted(), std::vector<Renderer*>{b});

    auto* box = SceneObject::Create("Box Selection")->AddComponent<BoxSelection>();
    // The active tool is a box selection here, and clearing it below lets the highlight return
    // after another small pointer move.
    kuv->tools.SetActiveTool(Ref<Object>(box));
    PointAt({3, 0, 0});
    Frames(1);
    EXPECT_TRUE(Highlighted().empty()) << "box selection active";
    kuv->tools.SetActiveTool({});
    PointAt({3.1f, 0, 0});
    Frames(1);
    ASSERT_EQ(Highlighted(), std::vector<Renderer*>{b});

    // Moving the camera clears the highlight within one frame, but it comes back only after the
    // camera has been still for the settling frames.
    camera->GetTransform()->SetPosition({0, 0.5f, -10});
    Frames(1);
    EXPECT_TRUE(Highlighted().empty()) << "camera moved";
    Frames(kSettle);
    EXPECT_EQ(Highlighted(), std::vector<Renderer*>{b}) << "camera settled";
}

TEST_F(RuntimeHighlightComponentTest, GpuModeOffersTheActiveExposedRenderersOnceAndPicksWhenThePointerMoves) {
    ExposeToEditor* listed = MakeListed("Listed");
    Renderer* renderer = listed->GetSceneObject()->AddComponent<MeshRenderer>();
    // An inactive listed object must not add an entry to the offered renderers.
    MakeListed("Inactive")->GetSceneObject()->SetActive(false);
    MakeHighlight(false);
    PointAt({0, 0, 0});
    Frames(kSettle);
    // Comparing the whole list also rules out the same renderer being offered twice.
    EXPECT_EQ(offered, std::vector<Ref<Renderer>>{Ref<Renderer>(renderer)});
    EXPECT_TRUE(Highlighted().empty()) << "nothing under the pointer yet";

    answer = {Ref<Renderer>(renderer)};
    // The picker would now answer with the renderer, but the pointer hasn't moved, so the old
    // empty result stands.
    Frames(1);
    EXPECT_TRUE(Highlighted().empty()) << "no pick while the pointer stays";
    PointAt({0.1f, 0, 0});
    Frames(1);
    EXPECT_EQ(Highlighted(), std::vector<Renderer*>{renderer});

    answer.clear();
    // The pointer has to move again for the emptied answer to be asked for.
    PointAt({0.15f, 0, 0});
    Frames(1);
    EXPECT_TRUE(Highlighted().empty()) << "nothing under the pointer any more";
    highlight->SetUseColliders(true);
    PointAt({0.2f, 0, 0});
    Frames(1);
    EXPECT_TRUE(Highlighted().empty()) << "switched to colliders, which the listed object lacks";
}

} // namespace
} // namespace fig::editor::test
