// What happens around an editor root that dies: the components that held it or its inputs stay
// quiet instead of reading freed memory, and what the root made goes with it.
#include <gtest/gtest.h>

#include "editor/core/InputLowForRDP.h"
#include "editor/core/KuvBaseInput.h"
#include "editor/core/KuvStandaloneInputModule.h"
#include "editor/core/KuvUIRaycaster.h"
#include "editor/model/RuntimeObjects.h"
#include "platform/core/Destroy.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"
#include "tests/editor/core/root/RootFixture.h"

namespace fig::editor::test {
namespace {

class LifetimeTest : public RootTest {
protected:
    // An editor root whose object carries `T` as the scene placed it (the root adds none of its own).
    template <class T> static KuvBase* StartEditorWith(T*& placed) {
        SceneObject* object = SceneObject::Create("Editor", false);
        auto* kuv = object->AddComponent<KuvBase>();
        placed = object->AddComponent<T>();
        object->SetActive(true);
        Frames(1);
        return kuv;
    }
};

TEST_F(LifetimeTest, BaseInputOfARootDestroyedAloneDoesNothingOnceItsObjectIsOnAgain) {
    KuvBaseInput* keys = nullptr;
    KuvBase* kuv = StartEditorWith(keys);
    SceneObject* object = kuv->GetSceneObject();
    DestroyImmediate(kuv); // closing switched the object off
    object->SetActive(true);

    input.Press(KeyCode::F12);
    input.Press(KeyCode::F5);
    Frames(1);

    EXPECT_TRUE(Ref<KuvBaseInput>(keys));
    EXPECT_EQ(KuvBase::Instance(), nullptr) << "no editor root is made on demand";
    EXPECT_TRUE(object->ActiveSelf());
}

TEST_F(LifetimeTest, RegistryOfARootDestroyedAloneFollowsNoObjectAndEndsQuietly) {
    RuntimeObjects* registry = nullptr;
    KuvBase* kuv = StartEditorWith(registry);
    DestroyImmediate(kuv);

    SceneObject* late = Exposed("Late"); // its lifecycle events reach the registry
    EXPECT_TRUE(registry->Get(false).empty());
    DestroyImmediate(late);
    DestroyImmediate(registry);
    EXPECT_TRUE(Exposed("AfterRegistry"));
}

TEST_F(LifetimeTest, UIRaycasterReadsTheInputInForceOfALiveRootAtEachRaycast) {
    auto* remote = SceneObject::Create("Remote")->AddComponent<InputLowForRDP>();
    KuvBase* kuv = StartEditor();
    ASSERT_EQ(kuv->Input(), static_cast<IInput*>(remote));
    auto* editorRaycaster = SceneObject::Create("Raycaster")->AddComponent<KuvUIRaycaster>();
    std::vector<RaycastResult> results;
    PointerEventData data;

    DestroyImmediate(remote->GetSceneObject());
    data.position = {-1, -1};
    editorRaycaster->Raycast(data, results);
    const Vector3 mouse = Input::MousePosition();
    EXPECT_EQ(data.position, Vector2(mouse.x, mouse.y)) << "the disabled input in force reports the mouse";

    DestroyImmediate(kuv);
    data.position = {-1, -1};
    editorRaycaster->Raycast(data, results);
    EXPECT_EQ(data.position, Vector2(-1, -1)) << "without a root there is no raycast";
    EXPECT_TRUE(results.empty());
}

// What the root made: on a root built on demand "UI" and "Kuv SceneView Camera" (no main camera)
// and an event system on its object; on a scene root the "EventSystem" child; on both the base
// input and the registry.
TEST_F(LifetimeTest, WhatTheRootMadeGoesWithIt) {
    struct Case {
        const char* name;
        bool builtOnDemand;
        bool wholeObject;
    };
    const Case cases[] = {
        {"built on demand, component alone", true, false},
        {"built on demand, whole object", true, true},
        {"scene root, component alone", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KuvBase* kuv = c.builtOnDemand ? static_cast<KuvBase*>(IOC::Resolve<IKuv>()) : StartEditor();
        Frames(1);
        const Ref<SceneObject> object = kuv->GetSceneObject();
        ASSERT_EQ(Scene::Active().Find("Kuv SceneView Camera") != nullptr, c.builtOnDemand);

        DestroyImmediate(c.wholeObject ? static_cast<Object*>(object.Get()) : kuv);
        Frames(1);

        EXPECT_EQ(Scene::Active().Find("Kuv SceneView Camera"), nullptr);
        if (c.wholeObject) continue;
        EXPECT_EQ(object->GetTransform()->ChildCount(), 0);
        EXPECT_EQ(object->GetComponent<KuvBaseInput>(), nullptr);
        EXPECT_EQ(object->GetComponent<RuntimeObjects>(), nullptr);
        EXPECT_EQ(object->GetComponent<EventSystem>(), nullptr);
        EXPECT_EQ(object->GetComponent<KuvStandaloneInputModule>(), nullptr);
        DestroyImmediate(object.Get());
    }
}

} // namespace
} // namespace fig::editor::test
