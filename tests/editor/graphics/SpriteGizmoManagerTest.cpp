// Sprite gizmos: which exposed objects get one and with which quad and material, their colliders,
// and how they follow component and object removal, marking as destroyed, registrations and the
// editor being closed and opened.
#include <gtest/gtest.h>

#include <type_traits>

#include "editor/core/KuvBase.h"
#include "editor/graphics/IMeshesCache.h"
#include "editor/graphics/KuvGraphics.h"
#include "editor/graphics/SpriteGizmo.h"
#include "editor/graphics/SpriteGizmoManager.h"
#include "editor/model/ExposeToEditor.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Destroy.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "tests/editor/graphics/GraphicsFixture.h"

namespace fig::editor::test {
namespace {

// A component type with a subclass, for the registration and exact-type rules.
class GizmoBase : public Behaviour {
    FIG_OBJECT(GizmoBase, Behaviour)
};
class GizmoDerived : public GizmoBase {
    FIG_OBJECT(GizmoDerived, GizmoBase)
};
FIG_DEFINE_TYPE(GizmoBase, t) {}
FIG_DEFINE_TYPE(GizmoDerived, t) {}

class SpriteGizmoManagerTest : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        SceneObject::Create("Graphics")->AddComponent<KuvGraphics>();
        editor = MakeEditor();
    }

    void StartManager() {
        manager = SceneObject::Create("Gizmos")->AddComponent<SpriteGizmoManager>();
        Frames(1);
    }

    // An exposed object carrying a component of type T (only the ExposeToEditor when T is that).
    template <class T> SceneObject* MakeExposed(const char* name, const Vector3& position = Vector3::Zero) {
        SceneObject* object = SceneObject::Create(name, false);
        object->GetTransform()->SetPosition(position);
        if (!std::is_same_v<T, ExposeToEditor>) object->AddComponent<T>();
        object->AddComponent<ExposeToEditor>();
        object->SetActive(true);
        return object;
    }

    // (material name, number of gizmo transforms) of each batch the shared cache draws.
    std::vector<std::pair<std::string, size_t>> Drawn() const {
        std::vector<std::pair<std::string, size_t>> drawn;
        for (const auto& batch : manager->MeshesCache()->Batches())
            drawn.emplace_back(batch->Material() ? batch->Material()->Name() : "<none>", batch->Matrices().size());
        return drawn;
    }

    static float ColliderRadius(const SceneObject& object) {
        const auto* collider = object.GetComponent<SphereCollider>();
        return collider ? collider->Radius() : -1;
    }

    KuvBase* editor = nullptr;
    SpriteGizmoManager* manager = nullptr;
};

using Drawing = std::vector<std::pair<std::string, size_t>>;

TEST_F(SpriteGizmoManagerTest, EveryObjectOfAGizmoTypeGetsAColliderAndOneSharedQuadPerType) {
    SceneObject* lamp = MakeExposed<Light>("Lamp", Vector3(1, 0, 0));
    MakeExposed<Light>("Sun", Vector3(-1, 0, 0));
    SceneObject* eye = MakeExposed<Camera>("Eye");
    MakeExposed<AudioSource>("Speaker");
    StartManager();

    EXPECT_EQ(Drawn(), (Drawing{{"CorvixLightGizmo", 2}, {"CorvixCameraGizmo", 1}, {"CorvixAudioSourceGizmo", 1}}));
    const auto* lampGizmo = lamp->GetComponent<SpriteGizmo>();
    ASSERT_NE(lampGizmo, nullptr);
    EXPECT_EQ(lampGizmo->Component.Get(), lamp->GetComponent<Light>());
    EXPECT_EQ(ColliderRadius(*lamp), 0.25f);
    EXPECT_TRUE(HasFlag(lamp->GetComponent<SphereCollider>()->GetHideFlags(), HideFlags::HideInInspector));
    EXPECT_NE(eye->GetComponent<SpriteGizmo>()->Mesh.Get(), lampGizmo->Mesh.Get());
    EXPECT_EQ(lampGizmo->Mesh.Get(), MakeExposed<Light>("Late")->GetComponent<SpriteGizmo>()->Mesh.Get())
        << "an object awaked later shares its type's quad";

    SpriteGizmo* gizmo = lamp->GetComponent<SpriteGizmo>();
    gizmo->SetScale(2);
    EXPECT_EQ(ColliderRadius(*lamp), 0.5f);
}

TEST_F(SpriteGizmoManagerTest, ObjectsWithoutAddCollidersShowTheIconWithoutACollider) {
    SceneObject* lamp = SceneObject::Create("Lamp", false);
    lamp->AddComponent<Light>();
    lamp->AddComponent<ExposeToEditor>()->AddColliders = false;
    lamp->SetActive(true);
    StartManager();

    EXPECT_NE(lamp->GetComponent<SpriteGizmo>(), nullptr);
    EXPECT_EQ(lamp->GetComponent<SphereCollider>(), nullptr);
    EXPECT_EQ(Drawn(), (Drawing{{"CorvixLightGizmo", 1}}));
}

TEST_F(SpriteGizmoManagerTest, GizmosFollowTheirComponentAndObject) {
    SceneObject* lamp = MakeExposed<Light>("Lamp");
    SceneObject* sun = MakeExposed<Light>("Sun");
    StartManager();

    Destroy(lamp->GetComponent<Light>());
    Frames(2);
    EXPECT_EQ(lamp->GetComponent<SpriteGizmo>(), nullptr) << "the gizmo noticed its light was gone";
    EXPECT_EQ(lamp->GetComponent<SphereCollider>(), nullptr);
    EXPECT_EQ(Drawn(), (Drawing{{"CorvixLightGizmo", 1}}));

    sun->GetComponent<ExposeToEditor>()->SetMarkAsDestroyed(true);
    Frames(1);
    EXPECT_EQ(sun->GetComponent<SpriteGizmo>(), nullptr);
    EXPECT_TRUE(Drawn().empty());

    sun->GetComponent<ExposeToEditor>()->SetMarkAsDestroyed(false);
    Frames(1);
    EXPECT_NE(sun->GetComponent<SpriteGizmo>(), nullptr) << "restoring the object gives it a new gizmo";
    EXPECT_EQ(Drawn(), (Drawing{{"CorvixLightGizmo", 1}}));
}

TEST_F(SpriteGizmoManagerTest, ClosingTheEditorRemovesTheGizmosAndOpeningBringsThemBack) {
    SceneObject* lamp = MakeExposed<Light>("Lamp");
    StartManager();

    editor->SetIsOpened(false);
    Frames(1);
    EXPECT_EQ(lamp->GetComponent<SpriteGizmo>(), nullptr);
    EXPECT_EQ(lamp->GetComponent<SphereCollider>(), nullptr);

    editor->SetIsOpened(true);
    Frames(1);
    EXPECT_NE(lamp->GetComponent<SpriteGizmo>(), nullptr);
    EXPECT_EQ(ColliderRadius(*lamp), 0.25f);
    EXPECT_EQ(Drawn(), (Drawing{{"CorvixLightGizmo", 1}}));
}

TEST_F(SpriteGizmoManagerTest, ARegistrationReplacesTheBuiltInMaterialUntilUnregistered) {
    MakeExposed<Light>("Lamp");
    StartManager();
    Material instanced(Shader::Find("Corvix/Mirrane/Billboard"));
    instanced.SetName("Custom");
    instanced.SetEnableInstancing(true);
    Material plain(Shader::Find("Corvix/Mirrane/Billboard"));

    manager->Register(Light::StaticType(), &plain);
    manager->Refresh();
    EXPECT_TRUE(Logged(LogType::Warning, "material enableInstance == false"));
    EXPECT_EQ(Drawn(), (Drawing{{"CorvixLightGizmo", 1}}));

    manager->Register(Light::StaticType(), &instanced);
    EXPECT_EQ(Drawn(), (Drawing{{"CorvixLightGizmo", 1}})) << "takes effect at the next refresh";
    manager->Refresh();
    Frames(1);
    EXPECT_EQ(Drawn(), (Drawing{{"Custom", 1}}));

    EXPECT_EQ(manager->Unregister(Light::StaticType()), &instanced);
    EXPECT_EQ(manager->Unregister(Light::StaticType()), nullptr);
    manager->Refresh();
    Frames(1);
    EXPECT_EQ(Drawn(), (Drawing{{"CorvixLightGizmo", 1}}));
}

TEST_F(SpriteGizmoManagerTest, DerivedComponentsCountWhenAwakedButNotWhenAddedLater) {
    StartManager();
    Material instanced(Shader::Find("Corvix/Mirrane/Billboard"));
    instanced.SetEnableInstancing(true);
    manager->Register(GizmoBase::StaticType(), &instanced);
    manager->Refresh();

    SceneObject* awaked = MakeExposed<GizmoDerived>("Awaked");
    ExposeToEditor* added = MakeExposed<ExposeToEditor>("Added")->GetComponent<ExposeToEditor>();
    ExposeToEditor* exact = MakeExposed<ExposeToEditor>("Exact")->GetComponent<ExposeToEditor>();
    added->AddComponent(GizmoDerived::StaticType());
    Component* base = exact->AddComponent(GizmoBase::StaticType());

    EXPECT_NE(awaked->GetComponent<SpriteGizmo>(), nullptr);
    EXPECT_EQ(added->GetSceneObject()->GetComponent<SpriteGizmo>(), nullptr);
    ASSERT_NE(exact->GetSceneObject()->GetComponent<SpriteGizmo>(), nullptr);
    EXPECT_EQ(exact->GetSceneObject()->GetComponent<SpriteGizmo>()->Component.Get(), base);
    manager->Unregister(GizmoBase::StaticType());
}

} // namespace
} // namespace fig::editor::test
