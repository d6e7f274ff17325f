// The editor's UI raycaster: which raycasters it uses, and the hits it collects at the pointer of
// the editor's input.
#include "editor/core/KuvUIRaycaster.h"

#include "platform/core/Destroy.h"
#include "platform/ui/PointerEventData.h"
#include "tests/editor/core/input/EditorInputTest.h"
#include "tests/editor/core/input/UIScene.h"

#include <string>

namespace fig::editor::test {
namespace {

using Names = std::vector<std::string>;

// "Front" (canvas order 1) and "Back" (order 0) each cover (0,0 200×200) with one image.
class KuvUIRaycasterTest : public EditorInputTest {
protected:
    void SetUp() override {
        EditorInputTest::SetUp();
        back = MakeUI("Back", 0);
        MakeImage("BackImage", back->GetTransform(), {0, 0, 200, 200});
        front = MakeUI("Front", 1);
        MakeImage("FrontImage", front->GetTransform(), {0, 0, 200, 200});
        Canvas::ForceUpdateCanvases();
    }
    // Uses the Raycast overload without event data and reduces the hits to object names. The order
    // of the results is kept, so comparing with a list checks the order as well as the content.
    static Names HitsOf(KuvUIRaycaster& raycaster) {
        std::vector<RaycastResult> results;
        raycaster.Raycast(results);
        Names names;
        for (const RaycastResult& r : results)
            names.push_back(r.sceneObject->Name());
        return names;
    }

    GraphicRaycaster* back = nullptr;
    GraphicRaycaster* front = nullptr;
};

TEST_F(KuvUIRaycasterTest, UsesTheRaycasterOnItsObject) {
    auto* raycaster = back->GetSceneObject()->AddComponent<KuvUIRaycaster>();
    Frame({MouseTo(50, 50)});
    EXPECT_EQ(HitsOf(*raycaster), (Names{"BackImage"}));
    // The canvas object already had a GraphicRaycaster, so finding exactly one shows that the new
    // component reused it and did not add another.
    std::vector<GraphicRaycaster*> onObject;
    back->GetComponents(onObject);
    EXPECT_EQ(onObject.size(), 1u);
}

TEST_F(KuvUIRaycasterTest, AddsAGraphicRaycasterWhenItsObjectHasNone) {
    SceneObject* object = SceneObject::Create("EditorRaycaster");
    auto* raycaster = object->AddComponent<KuvUIRaycaster>();
    GraphicRaycaster* added = object->GetComponent<GraphicRaycaster>();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetBlockingObjects(), BlockingObjects::None);
    Frame({MouseTo(50, 50)});
    EXPECT_TRUE(HitsOf(*raycaster).empty()) << "its object has no canvas";
}

TEST_F(KuvUIRaycasterTest, KeepsAPresetFirstRaycaster) {
    // The object starts inactive so that the preset can be written before the component wakes up.
    // On an active object it would already have added a raycaster of its own, as the previous test
    // shows.
    SceneObject* object = SceneObject::Create("EditorRaycaster", false);
    auto* raycaster = object->AddComponent<KuvUIRaycaster>();
    const std::vector<Ref<GraphicRaycaster>> preset{Ref<GraphicRaycaster>(front)};
    // The private list is filled through its reflected field, with the vector of references
    // converted to a Value first.
    raycaster->Type()
        .FindField("m_raycasters")
        ->set(*raycaster, ValueTraits<std::vector<Ref<GraphicRaycaster>>>::ToValue(preset));
    object->SetActive(true);
    EXPECT_EQ(object->GetComponent<GraphicRaycaster>(), nullptr);
    EXPECT_EQ(raycaster->eventCamera(), nullptr) << "an overlay canvas has no event camera";
    Frame({MouseTo(50, 50)});
    EXPECT_EQ(HitsOf(*raycaster), (Names{"FrontImage"}));
}

TEST_F(KuvUIRaycasterTest, CollectsHitsInTheRaycastersOrder) {
    auto* raycaster = back->GetSceneObject()->AddComponent<KuvUIRaycaster>();
    // The raycaster of the component's own object is already in the list, so Front is appended
    // after it. Back's hit therefore comes first although Front has the higher canvas order.
    raycaster->AddRaycaster(front);
    Frame({MouseTo(50, 50)});
    EXPECT_EQ(HitsOf(*raycaster), (Names{"BackImage", "FrontImage"}));

    raycaster->RemoveRaycaster(back);
    EXPECT_EQ(HitsOf(*raycaster), (Names{"FrontImage"}));
    // Front is destroyed without being removed first, so the list still holds its entry when the
    // next raycast runs.
    DestroyImmediate(front);
    EXPECT_TRUE(HitsOf(*raycaster).empty()) << "destroyed raycasters are skipped";
}

TEST_F(KuvUIRaycasterTest, RaycastsAtThePointerOfTheDisabledInputToo) {
    kuv.SetIsOpened(false);
    auto* raycaster = back->GetSceneObject()->AddComponent<KuvUIRaycaster>();
    PointerEventData data;
    // This position lies inside BackImage, while the pointer goes to (300,300), outside the
    // 200×200 area. Using the position passed in would give a hit, so the empty result proves that
    // the input's pointer was used and written back into the data.
    data.position = {50, 50};
    std::vector<RaycastResult> results;
    Frame({MouseTo(300, 300)});
    raycaster->Raycast(data, results);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(data.position, Vector2(300, 300));

    // Moving the pointer inside the image gives a hit, so the empty result above was not caused by
    // the closed editor.
    Frame({MouseTo(150, 150)});
    EXPECT_EQ(HitsOf(*raycaster), (Names{"BackImage"}));
}

} // namespace
} // namespace fig::editor::test
