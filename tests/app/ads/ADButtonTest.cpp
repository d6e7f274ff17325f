// Unlock buttons: their keys, the unlock kept in the settings store, and the button's disappearance.
#include "app/ads/ADButton.h"

#include <string>

#include "platform/ui/Button.h"
#include "tests/app/ads/AdsFixture.h"

namespace fig::test {
namespace {

// Follows an unlock button from waking, when its key is settled, through a click and the ad bridge
// to the value 1 in the settings store, and then to the frame in which the button hides itself.
// The store is shared by the whole process and emptied by the fixture before each test, so a test
// that needs a stored unlock writes it before the frame that looks at it. Whether the bridge is
// made with real ads decides if the reward comes within the click or frames later.
class ADButtonTest : public AdsTest {
protected:
    // "Shop/Skins/<name>" holding a button and an unlock button keyed by `type`.
    static ADButton* MakeButton(AdKeyType type, const std::string& key = {}, const std::string& name = "Unlock") {
        // Created inactive so that the type and key are in place before SetActive(true) wakes the
        // component. The key is settled during that call, as the first test reads it without
        // running a frame.
        SceneObject* object = SceneObject::Create(name, false);
        object->GetTransform()->SetParent(SceneObject::Create("Skins")->GetTransform());
        object->GetTransform()->Parent()->SetParent(SceneObject::Create("Shop")->GetTransform());
        object->AddComponent<Button>();
        ADButton* unlock = object->AddComponent<ADButton>();
        unlock->adKeyType = type;
        unlock->key = key;
        object->SetActive(true);
        return unlock;
    }
    static void Click(ADButton* unlock) { unlock->GetComponent<Button>()->Press(); }

    // "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" in lowercase hex, y one of 8, 9, a, b (a version 4 GUID).
    static bool IsGuidText(const std::string& text) {
        // The length is tested first, which keeps the reads at 14 and 19 in range. These are the
        // first characters of the third and fourth groups.
        if (text.size() != 36 || text[14] != '4' || std::string("89ab").find(text[19]) == std::string::npos)
            return false;
        for (size_t i = 0; i < text.size(); ++i) {
            // Groups of 8, 4, 4, 4 and 12 characters put the dashes at 8, 13, 18 and 23, and 32
            // digits plus 4 dashes make 36.
            const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
            const bool hex = (text[i] >= '0' && text[i] <= '9') || (text[i] >= 'a' && text[i] <= 'f');
            if (dash ? text[i] != '-' : !hex) return false;
        }
        return true;
    }
};

TEST_F(ADButtonTest, TheKeyComesFromTheParentsTheSceneOrANewGuid) {
    // The names of the grandparent and the parent are joined without a separator, the button's own
    // name is left out, and a key set in the scene is replaced.
    EXPECT_EQ(MakeButton(AdKeyType::ParentName, "ignored")->key, "ShopSkins");
    EXPECT_EQ(MakeButton(AdKeyType::Input, "skin.gold")->key, "skin.gold");
    const std::string first = MakeButton(AdKeyType::Guid, "ignored")->key, second = MakeButton(AdKeyType::Guid)->key;
    EXPECT_TRUE(IsGuidText(first)) << first;
    EXPECT_TRUE(IsGuidText(second)) << second;
    EXPECT_NE(first, second);
}

TEST_F(ADButtonTest, WithoutRealAdsAClickUnlocksAtOnceAndTheButtonGoesTheNextFrame) {
    MakeBridge(false);
    ADButton* unlock = MakeButton(AdKeyType::Input, "skin.gold");
    ADButton* other = MakeButton(AdKeyType::Input, "skin.red", "Other");
    Frames(1);
    TakeLog();
    Click(unlock);
    EXPECT_EQ(SettingsStore::Default().GetInt("skin.gold"), 1);
    // No "Host activity" line appears between the two, so the reward was granted without asking
    // the host.
    EXPECT_EQ(TakeLog(), (Lines{"ADShowReward:Reward", "解锁"}));
    // The click stores the unlock but does not hide the button. That happens in the button's next
    // Update, which reads the store.
    EXPECT_TRUE(unlock->GetSceneObject()->ActiveSelf());
    Frames(1);
    EXPECT_FALSE(unlock->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(other->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(SettingsStore::Default().HasKey("skin.red"));
}

TEST_F(ADButtonTest, WithRealAdsTheUnlockWaitsForTheConfirmationAndTheHostsReward) {
    AdEmpty* bridge = MakeBridge(true);
    ADButton* unlock = MakeButton(AdKeyType::ParentName);
    Frames(1);
    TakeLog();
    Click(unlock); // the reward dialog asks first
    EXPECT_EQ(TakeHostCalls(), Lines{});
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    bridge->Btn_Yes();
    EXPECT_EQ(TakeHostCalls(), Lines{"ADShowReward(\"Reward\")"});
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    // Five frames of 20 ms use up the 0.1 s delay, and the answer is delivered in the sixth. The
    // delay runs on although the time scale is 0.
    Frames(5);
    EXPECT_FALSE(SettingsStore::Default().HasKey("ShopSkins"));
    EXPECT_TRUE(unlock->GetSceneObject()->ActiveSelf());
    Frames(1); // the answer arrives at the start of this frame, before the button's Update
    EXPECT_EQ(SettingsStore::Default().GetInt("ShopSkins"), 1);
    EXPECT_FALSE(unlock->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(ADButtonTest, AFailedAdUnlocksNothingAndResumesTheGame) {
    DesktopHostSettings settings;
    // Begins with the accepted word, so a check of the prefix alone would wrongly unlock.
    settings.rewardFailure = "Rewardfail";
    UseHost(settings);
    AdEmpty* bridge = MakeBridge(true);
    ADButton* unlock = MakeButton(AdKeyType::Input, "skin.gold");
    Frames(1);
    Click(unlock);
    bridge->Btn_Yes();
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    // Well past the sixth frame, in which the report arrives, so a late unlock would show.
    Frames(10);
    EXPECT_FALSE(SettingsStore::Default().HasKey("skin.gold"));
    EXPECT_TRUE(unlock->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(ADButtonTest, AnUnlockAlreadyStoredHidesTheButtonOnItsFirstFrame) {
    SettingsStore::Default().SetInt("skin.gold", 1);
    SettingsStore::Default().SetInt("skin.red", 2); // only 1 counts as unlocked
    ADButton* gold = MakeButton(AdKeyType::Input, "skin.gold");
    ADButton* red = MakeButton(AdKeyType::Input, "skin.red", "Red");
    // One frame is enough without a click or a bridge, because the button checks the store by
    // itself.
    Frames(1);
    EXPECT_FALSE(gold->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(red->GetSceneObject()->ActiveSelf());
}

TEST_F(ADButtonTest, WithoutABridgeOrAKeyAClickUnlocksNothingAndSaysWhy) {
    ADButton* noBridge = MakeButton(AdKeyType::Input, "skin.gold");
    Click(noBridge);
    EXPECT_TRUE(Logged(LogType::Warning, "no ad bridge is alive"));
    // This bridge grants rewards at once, which leaves the empty key as the one thing that stops
    // the second click.
    MakeBridge(false);
    ADButton* noKey = MakeButton(AdKeyType::Input, "");
    Click(noKey);
    EXPECT_TRUE(Logged(LogType::Warning, "no key to keep the unlock under"));
    // Gives both buttons an Update, in which a wrongly stored unlock would hide them.
    Frames(1);
    EXPECT_FALSE(SettingsStore::Default().HasKey("skin.gold"));
    EXPECT_FALSE(SettingsStore::Default().HasKey(""));
    EXPECT_TRUE(noBridge->GetSceneObject()->ActiveSelf());
}

} // namespace
} // namespace fig::test
