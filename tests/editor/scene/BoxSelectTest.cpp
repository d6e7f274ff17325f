// A window whose selection component has a box selection, driven through whole frames: a short
// press is still a click, a press dragged past the box's threshold selects what the box covers and
// is not a click, the modifier adds the box to the selection, and on a phone the BoxSelection mode
// boxes with one finger.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "editor/model/ExposeToEditor.h"
#include "editor/scene/BoxSelection.h"
#include "editor/scene/MobileSceneInput.h"
#include "editor/scene/RuntimeSelectionInput.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/Shader.h"
#include "tests/editor/scene/MobileInputFixture.h"
#include "tests/editor/scene/PickingFixture.h"
#include "tests/support/graphics/OffscreenContext.h"

namespace fig::editor::test {
namespace {

using Names_ = std::vector<std::string>;
using Mode = MobileSceneControls::Mode;

// The box selection on a child "Box" of the component's object, so that the component finds it.
void AddBoxChild(SceneObject& parent) {
    SceneObject* child = SceneObject::Create("Box");
    child->GetTransform()->SetParent(parent.GetTransform(), false);
    child->AddComponent<BoxSelection>();
}

// Half-unit cubes that both a click (collider) and a box (mesh) find. Left and Right lie inside the
// box from (-2, -1) to (2, 1); Far lies outside it.
struct Targets {
    Targets() : material(Shader::Find("Unlit/Color")), cube(PrimitiveMesh::Build(PrimitiveShape::Cube)) {
        left = Make("Left", Vector3(-1, 0, 0));
        right = Make("Right", Vector3(1, 0, 0));
        far = Make("Far", Vector3(3.5f, 3.5f, 0));
    }
    SceneObject* Make(const std::string& name, const Vector3& position) {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform()->SetPosition(position);
        object->GetTransform()->SetLocalScale(Vector3(0.5f, 0.5f, 0.5f));
        object->AddComponent<MeshFilter>()->SetSharedMesh(cube.get());
        object->AddComponent<MeshRenderer>()->SetSharedMaterial(&material);
        object->AddComponent<BoxCollider>()->SetSize(Vector3::One);
        object->AddComponent<ExposeToEditor>();
        return object;
    }

    Material material;
    std::unique_ptr<Mesh> cube;
    SceneObject *left = nullptr, *right = nullptr, *far = nullptr;
};

// The first name, then the others sorted: the box reports what it covers in no fixed order.
Names_ FirstThenSorted(Names_ names) {
    if (names.size() > 1) std::sort(names.begin() + 1, names.end());
    return names;
}

class DesktopBoxSelectTest : public PickingTest {
protected:
    void SetUp() override {
        PickingTest::SetUp();
        component = MakeComponent([](RuntimeSelectionComponent& c) {
            c.GetSceneObject()->AddComponent<RuntimeSelectionInput>();
            AddBoxChild(*c.GetSceneObject());
        });
        Frames(1);
        targets = std::make_unique<Targets>();
        component->SelectionChanging().Add([this](IRuntimeSelectionComponent*, RuntimeSelectionChangingArgs& e) {
            Names_ names;
            for (const Ref<Object>& o : e.Selected()) names.push_back(o ? o->Name() : "<dead>");
            std::sort(names.begin(), names.end());
            proposals.push_back(names);
        });
    }

    // Button 0 goes down at world point a, the pointer moves to b over a frame and the button goes
    // up there.
    void Press(const Vector3& a, const Vector3& b) {
        PointAt(a);
        kuv->input.pointerDown[0] = kuv->input.pointerHeld[0] = true;
        Frames(1);
        kuv->input.pointerDown[0] = false;
        PointAt(b);
        Frames(1);
        kuv->input.pointerHeld[0] = false;
        kuv->input.pointerUp0 = true;
        Frames(1);
        kuv->input.pointerUp0 = false;
        Frames(1);
    }

    RuntimeSelectionComponent* component = nullptr;
    std::unique_ptr<Targets> targets;
    std::vector<Names_> proposals;
};

TEST_F(DesktopBoxSelectTest, TheComponentFindsTheBoxAmongItsChildrenAndSwitchesIt) {
    BoxSelection* box = component->BoxSelection();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Window(), window) << "the box works in the component's window";
    EXPECT_TRUE(component->IsBoxSelectionEnabled());
    component->SetIsBoxSelectionEnabled(false);
    EXPECT_FALSE(box->Enabled());
    EXPECT_FALSE(component->IsBoxSelectionEnabled());
    Press(Vector3(-2, -1, 0), Vector3(2, 1, 0));
    EXPECT_TRUE(Selected().empty()) << "a switched-off box selects nothing";
}

TEST_F(DesktopBoxSelectTest, AShortPressIsAClickEvenThoughTheBoxHeldThePointer) {
    struct Case {
        const char* name;
        Vector3 from, to;
        Names_ selected;
    };
    const Case cases[] = {
        {"unmoved", Vector3(-1, 0, 0), Vector3(-1, 0, 0), {"Left"}},
        {"moved a little", Vector3(-1, 0, 0), Vector3(-1.05f, 0.05f, 0), {"Left"}},
        {"on empty space", Vector3(0, 2.5f, 0), Vector3(0, 2.5f, 0), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Select({targets->far});
        Press(c.from, c.to);
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_FALSE(kuv->tools.ActiveTool()) << "the box gave the pointer back";
    }
}

TEST_F(DesktopBoxSelectTest, ADragPastTheThresholdBoxSelectsAndIsNotAClick) {
    struct Case {
        const char* name;
        bool modifier;
        Names_ selected;
    };
    const Case cases[] = {
        {"plain box replaces", false, {"Left", "Right"}},
        {"Control box adds", true, {"Far", "Left", "Right"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Select({targets->far});
        proposals.clear();
        if (c.modifier) kuv->input.Hold(KeyCode::LeftControl);
        // Released over Right: a click there would have proposed Right alone, or toggled it.
        Press(Vector3(-2, -1, 0), Vector3(1, 0, 0));
        kuv->input.Release(KeyCode::LeftControl);
        EXPECT_EQ(FirstThenSorted(Selected()), c.selected);
        EXPECT_EQ(proposals, (std::vector<Names_>{{"Left", "Right"}})) << "only the box proposed a selection";
    }
}

// The touch input in a window with a box selection, with a GL context for the box's rectangle.
class MobileBoxSelectTest : public MobileInputTest {
protected:
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(fig::test::EnsureOffscreenContext(540, 960, error)) << error;
    }
    void SetUp() override {
        MobileInputTest::SetUp();
        Screen::SetSize(540, 960);
        camera->SetPixelRect(Rect(0, 0, 540, 960));
    }
    void TearDown() override {
        MobileInputTest::TearDown();
        Screen::Reset();
    }

    std::unique_ptr<Targets> targets;
};

TEST_F(MobileBoxSelectTest, TheBoxSelectionModeBoxesWithOneFingerAndATapStillSelects) {
    auto* input = MakeInput<MobileSceneInput>([](MobileSceneInput& i) { AddBoxChild(*i.GetSceneObject()); });
    MobileSceneControls* controls = input->SceneControls();
    ASSERT_TRUE(controls && scene->BoxSelection());
    targets = std::make_unique<Targets>();

    controls->SetCurrentMode(Mode::BoxSelection);
    EXPECT_TRUE(scene->IsBoxSelectionEnabled()) << "the mode switches the box on";
    Tap(ScreenPointOf(Vector3(-1, 0, 0)));
    EXPECT_EQ(Selected(), Names_{"Left"}) << "a tap is not taken for a box";

    const Vector3 cameraBefore = scene->CameraPosition();
    Swipe(ScreenPointOf(Vector3(-2, -1, 0)), ScreenPointOf(Vector3(2, 1, 0)), 3);
    EXPECT_EQ(scene->CameraPosition(), cameraBefore) << "one finger does not orbit while boxing";
    EXPECT_EQ(FirstThenSorted(Selected()), (Names_{"Left", "Right"}));
    EXPECT_EQ(controls->CurrentMode(), Mode::Orbit) << "a finished box returns to the previous mode";
    EXPECT_FALSE(scene->IsBoxSelectionEnabled()) << "and switches the box off";
}

} // namespace
} // namespace fig::editor::test
