// The category switcher: each category asks first, one confirmation opens exactly the chosen panel,
// and a category without a panel leaves every panel off.
#include <string>
#include <vector>

#include "app/ButtonGroup.h"
#include "tests/app/ads/AdsFixture.h"

namespace fig::test {
namespace {

// The names serve as button names and as panel names, and their order is the order of the flags
// PanelsOn returns.
const std::vector<std::string> kCategories = {"姿势", "换装", "编辑"};

class ButtonGroupTest : public AdsTest {
protected:
    // The group is assembled on an inactive object and activated last, so its start-up code finds
    // the panel list and the references already filled in.
    void SetUp() override {
        AdsTest::SetUp();
        MakeBridge();
        SceneObject* object = SceneObject::Create("Categories", false);
        m_group = object->AddComponent<ButtonGroup>();
        for (const std::string& name : kCategories) {
            m_buttons.push_back(Child(object, name)->AddComponent<Button>());
            // Panels start switched on, which is why the tests expect three times true until a
            // choice is confirmed.
            m_group->subButtonList.emplace_back(SceneObject::Create(name));
        }
        m_buttons.back()->GetSceneObject()->SetActive(false); // found all the same
        SceneObject* tip = SceneObject::Create("TipPanel");
        m_group->tipPanel = Ref<SceneObject>(tip);
        m_group->tipText = Ref<Text>(Child(tip, "TipText")->AddComponent<Text>());
        m_no = Child(tip, "No")->AddComponent<Button>();
        m_yes = Child(tip, "Yes")->AddComponent<Button>();
        m_group->no = Ref<Button>(m_no);
        m_group->yes = Ref<Button>(m_yes);
        tip->SetActive(false);
        object->SetActive(true);
        Frames(1);
        // Drops what the set-up logged, so that exact log comparisons see only the test's own
        // lines.
        TakeLog();
    }

    std::vector<bool> PanelsOn() const {
        std::vector<bool> on;
        for (const Ref<SceneObject>& panel : m_group->subButtonList) on.push_back(panel->ActiveSelf());
        return on;
    }
    bool TipShown() const { return m_group->tipPanel->ActiveSelf(); }

    ButtonGroup* m_group = nullptr;
    std::vector<Button*> m_buttons;
    Button* m_no = nullptr;
    Button* m_yes = nullptr;
};

TEST_F(ButtonGroupTest, ACategoryAsksFirstAndTheLastChoiceIsTheOneConfirmed) {
    ASSERT_EQ(m_group->buttonList.size(), kCategories.size()); // the inactive button too
    m_buttons[0]->Press();
    EXPECT_TRUE(TipShown());
    EXPECT_EQ(PanelsOn(), (std::vector<bool>{true, true, true})); // nothing switched yet
    EXPECT_EQ(TakeHostCalls(), Lines{"ADShowNative()"});
    // Replaces the pending choice of the first category, which must leave no trace once "yes" is
    // pressed.
    m_buttons[1]->Press();
    m_buttons[1]->Press(); // the same category again: still one listener on "yes"
    EXPECT_EQ(m_group->tipText->GetText(), "切换至 <color=#66CCFF>换装</color> ?");
    // Empties the log so the next comparison counts confirmations alone: a listener left over from
    // an earlier press would add a second line.
    TakeLog();
    m_yes->Press();
    EXPECT_EQ(TakeLog(), Lines{"打开换装"});
    EXPECT_EQ(PanelsOn(), (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(TipShown());
}

// Refusing must neither switch a panel nor log an opening, although a category had been chosen.
TEST_F(ButtonGroupTest, NoClosesTheTipAndKeepsThePanels) {
    m_buttons[1]->Press();
    m_no->Press();
    EXPECT_FALSE(TipShown());
    EXPECT_EQ(PanelsOn(), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(Logged(LogType::Log, "打开"));
}

TEST_F(ButtonGroupTest, ACategoryWithoutAPanelSwitchesEveryPanelOff) {
    // Called directly because no button carries this name. No panel matches it either, so
    // confirming turns all three off, yet the opening is still logged.
    m_group->Select("分享");
    m_yes->Press();
    EXPECT_EQ(PanelsOn(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(Logged(LogType::Log, "打开分享"));
}

} // namespace
} // namespace fig::test
