// The privacy panels: each list button opens its own document, the document view closes back to
// the list, and a second module (the menu loaded again) gives way to the first.
#include <gtest/gtest.h>

#include <string>

#include "app/ExtraInfoModule.h"
#include "platform/core/Destroy.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TextAsset.h"
#include "platform/core/Transform.h"
#include "tests/platform/core/EngineFixture.h"

namespace fig::test {
namespace {

// The name matters: the fixture later looks up panels and list buttons by their path of names.
SceneObject* Child(SceneObject* parent, const std::string& name) {
    SceneObject* child = SceneObject::Create(name);
    child->GetTransform()->SetParent(parent->GetTransform());
    return child;
}

class ExtraInfoModuleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::SetAssetRoot("assets");
        m_module = MakeModule();
        Frames(1);
    }
    // The engine is torn down before the assets are unloaded, so the module and its texts are gone
    // by then. The asset root is global state and is reset for the tests that follow.
    void TearDown() override {
        EngineTest::TearDown();
        Resources::UnloadAll();
        Resources::SetAssetRoot({});
    }

    // A module as the menu holds it: the list panel with its buttons, the document panel with its
    // text and scroll bar, both hidden.
    static ExtraInfoModule* MakeModule() {
        // Created inactive so that the module starts only after its buttons, text and scroll bar
        // are assigned; activating the root is therefore the last step.
        SceneObject* root = SceneObject::Create("ExtraInfo", false);
        SceneObject* list = Child(root, "ExtraInfoPanel");
        SceneObject* card = Child(list, "Card"); // the buttons need not be direct children
        // The first three names have a document each; btnOther is there to show that an extra
        // button is left alone.
        for (const char* name : {"btnPermissionList", "btnPersonalInfo", "btnInfoList", "btnOther"})
            Child(card, name)->AddComponent<Button>();
        SceneObject* show = Child(root, "ShowInfoPanel");
        auto* module = root->AddComponent<ExtraInfoModule>();
        module->btnCloseExtraInfoPanel = Ref<Button>(Child(card, "btnCloseExtraInfoPanel")->AddComponent<Button>());
        module->btnCloseShowInfoPanel = Ref<Button>(Child(show, "btnCloseShowInfoPanel")->AddComponent<Button>());
        module->txtContent = Ref<Text>(Child(show, "Content")->AddComponent<Text>());
        module->sbContentScrollbar = Ref<ScrollBar>(Child(show, "Scrollbar")->AddComponent<ScrollBar>());
        // Both panels are hidden on their own, so activating the root below does not show them.
        list->SetActive(false);
        show->SetActive(false);
        root->SetActive(true);
        return module;
    }

    // Relies on Find reaching inactive children too, since the tests ask for panels that are
    // hidden at that moment.
    SceneObject* Panel(const char* name) const { return m_module->GetTransform()->Find(name)->GetSceneObject(); }
    void PressOnList(const char* name) const {
        Panel("ExtraInfoPanel")->GetTransform()->Find(std::string("Card/") + name)->GetComponent<Button>()->Press();
    }

    ExtraInfoModule* m_module = nullptr;
};

// One module goes through all three cases in turn, so each round also shows that closing the
// previous document left the panels ready for the next.
TEST_F(ExtraInfoModuleTest, EachListButtonOpensItsOwnDocument) {
    const struct {
        const char* button;
        const char* resource;
    } cases[] = {{"btnPermissionList", "隐私政策清单文本/权限清单"},
                 {"btnPersonalInfo", "隐私政策清单文本/个人信息收集"},
                 {"btnInfoList", "隐私政策清单文本/第三方共享个人信息清单"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        const Ref<TextAsset> text = Resources::Load<TextAsset>(c.resource);
        // Stops here if the asset is missing, because the lines below dereference it.
        ASSERT_TRUE(text);
        EXPECT_NE(text->Text().find("<b>"), std::string::npos); // a document with its own heading
        m_module->ShowExtraInfoPanel();
        PressOnList(c.button);
        // Compared with the whole asset, markup included, so a shortened or altered text fails.
        EXPECT_EQ(m_module->txtContent->GetText(), text->Text());
        EXPECT_FALSE(Panel("ExtraInfoPanel")->ActiveSelf());
        EXPECT_TRUE(Panel("ShowInfoPanel")->ActiveSelf());
        // Moves both values away from 1, so that finding them at 1 after closing proves a reset:
        // 0.25 and 0.5 must each become 1.
        m_module->sbContentScrollbar->SetValue(0.25f);
        m_module->sbContentScrollbar->SetSize(0.5f);
        m_module->btnCloseShowInfoPanel->Press();
        EXPECT_EQ(m_module->txtContent->GetText(), "");
        EXPECT_EQ(m_module->sbContentScrollbar->GetValue(), 1.0f);
        EXPECT_EQ(m_module->sbContentScrollbar->GetSize(), 1.0f);
        EXPECT_TRUE(Panel("ExtraInfoPanel")->ActiveSelf());
        EXPECT_FALSE(Panel("ShowInfoPanel")->ActiveSelf());
    }
    EXPECT_EQ(LogCount(LogType::Error), 0u);
}

TEST_F(ExtraInfoModuleTest, AnUnknownButtonNamesNoTextAndStillShowsTheDocumentPanel) {
    // Puts known text in place first, so a failed lookup that cleared or replaced it would show.
    m_module->SetContentString("前文");
    m_module->OpenShowInfoPanel("btnOther");
    EXPECT_TRUE(Logged(LogType::Error, "未找到文本"));
    EXPECT_EQ(m_module->txtContent->GetText(), "前文");
    EXPECT_TRUE(Panel("ShowInfoPanel")->ActiveSelf());
    // The direct call above logged the one expected error. Had this button been wired to the same
    // lookup, the count would now be 2.
    PressOnList("btnOther"); // not one of the three: not wired
    EXPECT_EQ(LogCount(LogType::Error), 1u);
}

// The copy is made while the first module is alive. It has to survive until the end of its frame
// and forward its button to the first module's panel, then disappear.
TEST_F(ExtraInfoModuleTest, ASecondModuleGivesWayAndItsButtonStillOpensTheLiveList) {
    ExtraInfoModule* copy = MakeModule();
    // A Ref rather than a raw pointer, because the object is destroyed during the next frame and
    // the test asks whether it is gone.
    const Ref<SceneObject> copyObject(copy->GetSceneObject());
    EXPECT_EQ(ExtraInfoModule::Instance(), m_module);
    copy->ShowExtraInfoPanel(); // the copy's menu button, in the frame it still lives
    EXPECT_TRUE(Panel("ExtraInfoPanel")->ActiveSelf());
    Frames(1);
    EXPECT_FALSE(copyObject);
    const Ref<ExtraInfoModule> live(m_module);
    // Loading an empty scene removes whatever is not kept across loads, so a reference that still
    // holds afterwards shows the module was kept.
    ASSERT_TRUE(SceneManager::LoadSceneFromText(
        R"({"format": "figurine-scene", "version": 1, "objects": []})", "Empty.json"));
    EXPECT_TRUE(live); // kept across scene loads
    // Surviving is not enough: the close button must still be wired and its panel still reachable
    // after the load.
    m_module->btnCloseExtraInfoPanel->Press();
    EXPECT_FALSE(Panel("ExtraInfoPanel")->ActiveSelf());
}

} // namespace
} // namespace fig::test
