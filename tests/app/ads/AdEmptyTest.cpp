// The ad bridge: one live instance, the store platform from the host, the engine log switch, the
// rewarded-ad round trip through the desktop stand-in, its dialogs and the platform rules.
#include "app/ads/AdEmpty.h"

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/app/ads/AdsFixture.h"

namespace fig::test {
namespace {

using Platform = AdEmpty::platformName;

// Drives the bridge from waking to the host's answer and judges it by the log, the time scale and
// onReward. A reward request keeps its action in onReward, asks the host and stops the game; the
// report comes back as a message, restores the time scale and, if it is accepted, runs and clears
// the action. TakeLog and TakeHostCalls both empty the same log, so each check sees what was
// logged since the last one. The platform and the instance are static, so loops set the one and
// destroy the bridge behind the other on each pass. The count is 0.1 s / 20 ms = 5 frames, plus 1.
constexpr int DelayFrames = 6; // the stand-in's delay and the frame that delivers the answer

TEST_F(AdsTest, TheFirstBridgeBecomesTheInstanceAndLaterCopiesDestroyThemselves) {
    AdEmpty* first = MakeBridge();
    EXPECT_EQ(AdEmpty::Instance(), first);
    EXPECT_EQ(TakeLog(), (Lines{"awake()...", "赋值自身instance", "Host activity: read platformName = \"Desktop\""}));

    // Held as a Ref because the object is destroyed during the next frame, after which the Ref
    // tests false where a raw pointer would dangle.
    const Ref<SceneObject> copy = MakeBridge()->GetSceneObject();
    // The copy stops after its destroy message: there is no platform read, so it cannot change the
    // shared platform.
    EXPECT_EQ(TakeLog(), (Lines{"awake()...", "销毁自身"}));
    Frames(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(AdEmpty::Instance(), first);

    Scene::Active().Clear(); // a scene load keeps the bridge
    EXPECT_EQ(AdEmpty::Instance(), first);
    DestroyImmediate(first->GetSceneObject());
    EXPECT_EQ(AdEmpty::Instance(), nullptr);
}

// Each known name starts from a different platform, so the change can be seen. "Desktop" and the
// empty name start from OPPO rather than the fixture's VIVO, which tells keeping the value from
// falling back to a default.
TEST_F(AdsTest, ThePlatformComesFromTheHostsPlatformNameAndUnknownNamesKeepIt) {
    const struct {
        std::string name;
        Platform before, after;
    } cases[] = {
        {"MI", Platform::VIVO, Platform::MI},     {"OPPO", Platform::VIVO, Platform::OPPO},
        {"VIVO", Platform::OPPO, Platform::VIVO}, {"Desktop", Platform::OPPO, Platform::OPPO},
        {"mi", Platform::MI, Platform::MI},       {"", Platform::OPPO, Platform::OPPO},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DesktopHostSettings settings;
        settings.platformName = c.name;
        UseHost(settings);
        // Set before the bridge is made, because the bridge reads the host's name while waking.
        AdEmpty::platform = c.before;
        AdEmpty* bridge = MakeBridge();
        EXPECT_EQ(AdEmpty::CurrentPlatform(), c.after);
        // Without this the next pass would make a second copy, which destroys itself and does not
        // read the host's name.
        DestroyImmediate(bridge->GetSceneObject());
    }
}

TEST_F(AdsTest, StartSwitchesTheEngineLogOffUnlessAskedToKeepIt) {
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "kept" : "switched off");
        // The switch is process-wide, so each pass turns it on again before checking that waking
        // leaves it alone.
        Log::SetEnabled(true);
        AdEmpty::SetKeepEngineLog(keep);
        AdEmpty* bridge = MakeBridge();
        EXPECT_TRUE(Log::Enabled()); // not before the first frame
        Frames(1);
        EXPECT_EQ(Log::Enabled(), keep);
        // Drops whatever start-up logged, so the count below covers the one line written next.
        TakeLog();
        Log::Info("after start");
        EXPECT_EQ(TakeLog().size(), keep ? 1u : 0u);
        DestroyImmediate(bridge->GetSceneObject());
    }
}

TEST_F(AdsTest, WithoutRealAdsARewardIsGrantedAtOnce) {
    AdEmpty* bridge = MakeBridge(false);
    TakeLog();
    int granted = 0;
    bridge->ShowRewardPanel("观看视频解锁", [&] { ++granted; });
    // The action has run by the time ShowRewardPanel returns, as no frame passes in between.
    EXPECT_EQ(granted, 1);
    // The action is cleared once used, so a later report could not grant it twice.
    EXPECT_EQ(bridge->onReward, nullptr);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(TakeLog(), Lines{"ADShowReward:Reward"}); // no host call
}

// The report must equal "Reward" as a whole: a different case, an extra letter, a leading space or
// a suffix is refused. A refused report still restores the time scale, so a failed ad does not
// leave the game paused.
TEST_F(AdsTest, ARewardedAdPausesTheGameUntilTheHostReportsAndOnlyExactlyRewardGrants) {
    const struct {
        std::string report;
        bool grants;
    } cases[] = {
        {"Reward", true},  {"fail", false},     {"Rewardfail", false}, {"Reward fail", false},
        {"reward", false}, {"Rewards", false},  {" Reward", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        DesktopHostSettings settings;
        settings.rewardFailure = c.report == "Reward" ? "" : c.report;
        UseHost(settings);
        AdEmpty* bridge = MakeBridge(true);
        TakeLog();
        int granted = 0;
        // With an empty text the request goes out within this call, and no dialog has to be
        // confirmed first.
        bridge->ShowRewardPanel("", [&] { ++granted; });
        EXPECT_EQ(Time::TimeScale(), 0.0f);
        EXPECT_EQ(TakeHostCalls(), Lines{"ADShowReward(\"Reward\")"});
        // Stops one frame short of delivery, after 6 - 1 = 5 frames, to show that nothing is
        // granted early.
        Frames(DelayFrames - 1);
        EXPECT_EQ(granted, 0);
        EXPECT_EQ(Time::TimeScale(), 0.0f);
        Frames(1);
        EXPECT_EQ(granted, c.grants ? 1 : 0);
        EXPECT_EQ(bridge->onReward == nullptr, c.grants); // a refused report leaves the action set
        EXPECT_EQ(Time::TimeScale(), 1.0f);
        bridge->ReceiveRewardFromAndroid("Reward"); // a second report grants nothing more
        // Both kinds of case end at 1. After an accepted report the action is spent and the count
        // stays at 1; after a refused one the action is still set, and this report takes the count
        // from 0 to 1.
        EXPECT_EQ(granted, 1);
        DestroyImmediate(bridge->GetSceneObject());
    }
}

TEST_F(AdsTest, TheHostMayCallOnlyItsThreeOperations) {
    AdEmpty* bridge = MakeBridge();
    int granted = 0;
    bridge->onReward = [&] { ++granted; };
    // Starts paused, so the time scale of 1 expected below has to come from the reward report.
    Time::SetTimeScale(0);
    HostMessages::Post({"AdEmpty", "SetAdTagToTrue", ""});
    HostMessages::Post({"AdEmpty", "ReceiveRewardFromAndroid", "Reward"});
    // Posted last on purpose of order: run after SetAdTagToTrue, it would ask for an ad and leave
    // the time scale at 0. The refusal is logged as an error that names the method.
    HostMessages::Post({"AdEmpty", "Btn_Yes", ""});
    Frames(1);
    EXPECT_TRUE(bridge->AdTag);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_TRUE(Logged(LogType::Error, "Btn_Yes"));
    EXPECT_FALSE(Logged(LogType::Error, "SetAdTagToTrue"));
}

// The bridge with its canvas, the two dialogs and their buttons, as a scene holds them.
class AdDialogsTest : public AdsTest {
protected:
    // Builds the whole hierarchy under an inactive object, so the bridge finds its dialogs
    // complete when it wakes. One frame then runs and the log is emptied, so tests begin after
    // start-up with nothing logged.
    void SetUp() override {
        AdsTest::SetUp();
        SceneObject* object = SceneObject::Create("AdEmpty", false);
        bridge = object->AddComponent<AdEmpty>();
        bridge->AdTag = true;
        SceneObject* panel = Child(Child(object, "CustomCanvas"), "Panel");
        rewardDialog = MakeDialog(panel, "RewardDialog");
        text = Child(rewardDialog, "Text_Dialog")->AddComponent<Text>();
        loopDialog = MakeDialog(panel, "LoopDialog");
        object->SetActive(true);
        Frames(1);
        TakeLog();
    }

    // No click handlers are attached here. The presses in the tests take effect because the bridge
    // connects these buttons itself, so their names and places in the hierarchy matter.
    static SceneObject* MakeDialog(SceneObject* panel, const std::string& name) {
        SceneObject* dialog = Child(panel, name);
        Child(dialog, "Button_No")->AddComponent<Button>();
        Child(dialog, "Button_Yes")->AddComponent<Button>();
        dialog->SetActive(false);
        return dialog;
    }
    static void Press(SceneObject* dialog, const std::string& button) {
        dialog->GetTransform()->Find(button)->GetSceneObject()->GetComponent<Button>()->Press();
    }
    // Another scene is active, as after loading one.
    static void LeaveFirstScene() { Scene::Active().SetPath("Game.json"); }

    AdEmpty* bridge = nullptr;
    SceneObject* rewardDialog = nullptr;
    SceneObject* loopDialog = nullptr;
    Text* text = nullptr;
};

TEST_F(AdDialogsTest, TheRewardDialogAsksForTheAdOnYesAndKeepsTheActionOnNo) {
    int granted = 0;
    bridge->ShowRewardPanel("观看视频解锁", [&] { ++granted; });
    EXPECT_TRUE(rewardDialog->ActiveSelf());
    EXPECT_EQ(text->GetText(), "观看视频解锁");
    // The game keeps running while the dialog is open; it stops when the ad is requested.
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(TakeHostCalls(), Lines{});

    Press(rewardDialog, "Button_No");
    EXPECT_FALSE(rewardDialog->ActiveSelf());
    EXPECT_EQ(TakeHostCalls(), Lines{});
    // Declining closes the dialog but leaves onReward set, so a report that arrives now still
    // grants it.
    bridge->ReceiveRewardFromAndroid("Reward"); // the declined request's action is still there
    EXPECT_EQ(granted, 1);

    // Sets a new action after the first was spent, which is why the count goes from 1 to 2 and not
    // further.
    bridge->ShowRewardPanel("again", [&] { ++granted; });
    Press(rewardDialog, "Button_Yes");
    EXPECT_FALSE(rewardDialog->ActiveSelf());
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_EQ(TakeHostCalls(), Lines{"ADShowReward(\"Reward\")"});
    Frames(DelayFrames);
    EXPECT_EQ(granted, 2);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(AdDialogsTest, TheOneArgumentFormShowsTheDialogAndAsksAtOnceForNothing) {
    bridge->ShowRewardPanel(std::string("看视频"));
    EXPECT_TRUE(rewardDialog->ActiveSelf());
    EXPECT_EQ(text->GetText(), "看视频");
    EXPECT_EQ(TakeHostCalls(), Lines{"ADShowReward(\"Reward\")"});
    ASSERT_NE(bridge->onReward, nullptr);
    Frames(DelayFrames);
    EXPECT_EQ(bridge->onReward, nullptr);
}

TEST_F(AdDialogsTest, TheLoopDialogShowsOnlyOutsideTheFirstScene) {
    bridge->ShowLoopDialog();
    // In the first scene the call has no effect at all: no dialog and no native ad.
    EXPECT_FALSE(loopDialog->ActiveSelf());
    EXPECT_EQ(TakeHostCalls(), Lines{});

    // Changes just the active scene's path, so the bridge and its dialogs stay as they are.
    LeaveFirstScene();
    // Sent as a host message this time, which also shows that the host is allowed to call this
    // operation.
    HostMessages::Post({"AdEmpty", "ShowLoopDialog", ""});
    Frames(1);
    EXPECT_TRUE(loopDialog->ActiveSelf());
    EXPECT_EQ(TakeHostCalls(), Lines{"ADShowNative()"});

    // Confirming asks for a rewarded ad through the same pause and resume as the reward dialog,
    // though no action was given here.
    Press(loopDialog, "Button_Yes");
    EXPECT_FALSE(loopDialog->ActiveSelf());
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_EQ(TakeHostCalls(), Lines{"ADShowReward(\"Reward\")"});
    Frames(DelayFrames);
    EXPECT_EQ(Time::TimeScale(), 1.0f);

    AdEmpty::platform = Platform::OPPO;
    bridge->ShowLoopDialog();
    // Discards the lines from showing the dialog, including its native ad, so the check below sees
    // the No button's request alone.
    TakeLog();
    Press(loopDialog, "Button_No");
    EXPECT_FALSE(loopDialog->ActiveSelf());
    // Declining asks for an interstitial, and on OPPO that becomes a native ad, with the same
    // three lines as "ChaPing on OPPO" in the platform rules test.
    EXPECT_EQ(TakeLog(), (Lines{"ADShowNative", "Host activity: ADShowNative()", "OPPO平台插屏自动转化为原生"}));
}

TEST_F(AdDialogsTest, LoadingShowsAPanelForFourSecondsOfRealTime) {
    SceneObject* panel = SceneObject::Create("Loading", false);
    Time::SetTimeScale(0); // real time runs on
    bridge->Loading(panel);
    EXPECT_TRUE(panel->ActiveSelf());
    Frames(199); // 3.98 s
    EXPECT_TRUE(panel->ActiveSelf());
    // Frame 200 falls on 4.00 s, where rounding could tip the result either way, so the check
    // waits for frame 201 at 4.02 s.
    Frames(2);
    EXPECT_FALSE(panel->ActiveSelf());
}

// The instance call turns an interstitial into a native ad on OPPO, while the static form sends it
// unchanged. An unapplied native request still reaches the host on every platform; VIVO and OPPO
// add a notice after the call.
TEST_F(AdsTest, InterstitialsAndNativeAdsFollowThePlatformRules) {
    AdEmpty* bridge = MakeBridge();
    const struct {
        std::string name;
        Platform platform;
        std::function<void()> call;
        // The complete expected log in order, so an extra notice fails a case just as a missing
        // one does.
        Lines log;
    } cases[] = {
        {"ChaPing on OPPO", Platform::OPPO, [&] { bridge->ADShowChaPing(); },
         {"ADShowNative", "Host activity: ADShowNative()", "OPPO平台插屏自动转化为原生"}},
        {"ChaPing on MI", Platform::MI, [&] { bridge->ADShowChaPing(); },
         {"ADShowChaPing", "Host activity: ADShowChaPing()"}},
        {"ChaPing on VIVO", Platform::VIVO, [&] { bridge->ADShowChaPing(); },
         {"ADShowChaPing", "Host activity: ADShowChaPing()"}},
        {"static ChaPing on OPPO", Platform::OPPO, [] { AdEmpty::ADShowChaPing_Static(); },
         {"ADShowChaPing", "Host activity: ADShowChaPing()"}},
        {"unapplied native on VIVO", Platform::VIVO, [&] { bridge->ADShowNative(false); },
         {"ADShowNative", "Host activity: ADShowNative()", "非小米平台，原生已禁用"}},
        {"unapplied native on OPPO", Platform::OPPO, [&] { bridge->ADShowNative(false); },
         {"ADShowNative", "Host activity: ADShowNative()", "非小米平台，原生已禁用"}},
        {"unapplied native on MI", Platform::MI, [&] { bridge->ADShowNative(false); },
         {"ADShowNative", "Host activity: ADShowNative()"}},
        {"applied native on OPPO", Platform::OPPO, [&] { bridge->ADShowNative(true); },
         {"ADShowNative", "Host activity: ADShowNative()"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Changed while the bridge is alive: the rules read the platform at each call, so one
        // bridge serves all the cases.
        AdEmpty::platform = c.platform;
        TakeLog();
        c.call();
        EXPECT_EQ(TakeLog(), c.log);
    }
}

// Method names and activity names do not always match: ADShowMoreExciting calls MoreExciting, and
// Btn_CloseNativeAd calls DestroyNativeAd. The quit and sign-out requests log no line of their
// own, just the host's.
TEST_F(AdsTest, EachForwardedRequestLogsItsLineAndCallsItsActivityMethod) {
    // Real ads are on because the ADShowReward case must reach the host; without them the reward
    // is granted with no host call.
    AdEmpty* bridge = MakeBridge(true);
    const struct {
        std::function<void()> call;
        Lines log;
    } cases[] = {
        {[&] { bridge->ADShowKaiPing(); }, {"ADShowKaiPing", "Host activity: ADShowKaiPing()"}},
        {[] { AdEmpty::ADShowKaiPing_Static(); }, {"ADShowKaiPing", "Host activity: ADShowKaiPing()"}},
        {[&] { bridge->ADShowBanner(); }, {"ADShowBanner", "Host activity: ADShowBanner()"}},
        {[] { AdEmpty::ADShowBanner_Static(); }, {"ADShowBanner", "Host activity: ADShowBanner()"}},
        {[] { AdEmpty::ADShowNative_Static(); }, {"ADShowNative", "Host activity: ADShowNative()"}},
        {[&] { bridge->ADShowNative_IntervalTime(); },
         {"ADShowNative_IntervalTime", "Host activity: ADShowNative_IntervalTime()"}},
        {[] { AdEmpty::ADShowNative_IntervalTime_Static(); },
         {"ADShowNative_IntervalTime", "Host activity: ADShowNative_IntervalTime()"}},
        {[&] { bridge->ADShowNative_IntervalNumber(); },
         {"ADShowNative_IntervalNumber", "Host activity: ADShowNative_IntervalNumber()"}},
        {[] { AdEmpty::ADShowNative_IntervalNumber_Static(); },
         {"ADShowNative_IntervalNumber", "Host activity: ADShowNative_IntervalNumber()"}},
        {[&] { bridge->ADShowQuit(); }, {"Host activity: ADShowQuit()"}},
        {[] { AdEmpty::ADShowQuit_Static(); }, {"Host activity: ADShowQuit()"}},
        {[&] { bridge->ADShowMoreExciting(); }, {"ADShowMoreExciting", "Host activity: MoreExciting()"}},
        {[] { AdEmpty::ADShowMoreExciting_Static(); }, {"ADShowMoreExciting", "Host activity: MoreExciting()"}},
        {[&] { bridge->ADShowMobileType(); }, {"ADShowMobileType", "Host activity: ADShowMobileType()"}},
        {[] { AdEmpty::ADShowMobileType_Static(); }, {"ADShowMobileType", "Host activity: ADShowMobileType()"}},
        {[&] { bridge->YinSiZhengCe(); }, {"YinSiZhengCe", "Host activity: YinSiZhengCe()"}},
        {[] { AdEmpty::YinSiZhengCe_Static(); }, {"YinSiZhengCe", "Host activity: YinSiZhengCe()"}},
        {[&] { bridge->CloseAD(); }, {"关闭广告", "Host activity: CloseAD()"}},
        {[&] { bridge->OpenAD(); }, {"打开广告", "Host activity: OpenAD()"}},
        {[&] { bridge->SignoutOnlyAccount(); }, {"Host activity: SignOutOnlyAccount()"}},
        {[&] { bridge->Btn_DisableShowBanner(); }, {"DisableShowBanner", "Host activity: DisableShowBanner()"}},
        {[&] { bridge->Btn_EnableShowBanner(); }, {"EnableShowBanner", "Host activity: EnableShowBanner()"}},
        {[&] { bridge->Btn_CloseNativeAd(); }, {"CloseNativeAd", "Host activity: DestroyNativeAd()"}},
        {[&] { bridge->ADShowReward("Gold"); }, {"ADShowReward:Gold", "Host activity: ADShowReward(\"Gold\")"}},
    };
    for (const auto& c : cases) {
        // The label is the first expected line, so the instance and static forms of a request
        // share it.
        SCOPED_TRACE(c.log.front());
        TakeLog();
        c.call();
        EXPECT_EQ(TakeLog(), c.log); // the stand-in knows every method: no error follows
    }
}

} // namespace
} // namespace fig::test
