// A click on the icon of an object without geometry (a light) selects that object through the
// sprite gizmo's collider, and stops doing so once the light is gone.
#include <gtest/gtest.h>

#include "editor/graphics/SpriteGizmo.h"
#include "editor/graphics/SpriteGizmoManager.h"
#include "platform/core/Destroy.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "tests/editor/scene/SelectionFixture.h"

namespace fig::editor::test {
namespace {

class SpriteGizmoPickTest : public SelectionTest {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        Graphics::RegisterTypes(); // the material loader
    }
};

TEST_F(SpriteGizmoPickTest, AClickOnALightsIconSelectsTheLight) {
    RuntimeSelectionComponent* component = MakeComponent();
    ExposeToEditor* lamp = MakeListed("Lamp");
    lamp->GetSceneObject()->AddComponent<Light>();
    lamp->GetTransform()->SetPosition(Vector3(2, 1, 0));
    MakeBox("Box", Vector3(-2, 0, 0));
    SceneObject::Create("Gizmos")->AddComponent<SpriteGizmoManager>();
    Frames(1);

    ASSERT_NE(lamp->GetSceneObject()->GetComponent<SpriteGizmo>(), nullptr);
    ASSERT_NE(lamp->GetSceneObject()->GetComponent<SphereCollider>(), nullptr);
    PointAt(Vector3(2.2f, 1.1f, 0));
    component->SelectGO(false, false);
    EXPECT_EQ(Selected(), std::vector<std::string>{"Lamp"});

    PointAt(Vector3(2.4f, 1, 0));
    component->SelectGO(false, false);
    EXPECT_TRUE(Selected().empty()) << "the icon's collider is a sphere of radius 0.25";

    Destroy(lamp->GetSceneObject()->GetComponent<Light>());
    Frames(2);
    PointAt(Vector3(2, 1, 0));
    component->SelectGO(false, false);
    EXPECT_TRUE(Selected().empty()) << "the gizmo and its collider went with the light";
}

} // namespace
} // namespace fig::editor::test
