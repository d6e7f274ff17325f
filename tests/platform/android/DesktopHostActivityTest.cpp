// The desktop stand-in: its log of calls, the activity's method table, "platformName", the rewarded
// ad round trip and the ad tag at start.
#include "platform/android/DesktopHostActivity.h"

#include <string>
#include <vector>

#include "tests/platform/android/HostFixture.h"

namespace fig::test {
namespace {

class DesktopHostActivityTest : public HostTest {
protected:
    struct Heard {
        int frames = -1; // frames run until the journal had something
        Lines lines;
    };
    // Runs frames one at a time and empties the journal after each, so the result tells in which
    // frame, counted from 1, something arrived. If nothing arrives within the limit, frames stays
    // -1 and lines is empty, which fails the callers' checks.
    static Heard RunUntilHeard(int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            Frames(1);
            if (Lines lines = Journal::Take(); !lines.empty()) return {frame, lines};
        }
        return {};
    }
    // The ending of a journal line: the number of the frame in which the message was received.
    static std::string At(int64_t frame) { return "@" + std::to_string(frame); }
};

// Method names are matched by exact case, and the number of arguments counts too: ADShowReward
// fails without one and ADShowBanner fails with two. Quotes inside an argument are escaped in the
// log.
TEST_F(DesktopHostActivityTest, LogsEveryCallWithItsArguments) {
    DesktopHostActivity host({});
    struct Case {
        std::string method;
        std::vector<std::string> args;
        bool succeeds;
        std::string line;
    };
    const Case cases[] = {
        {"ADShowBanner", {}, true, "Host activity: ADShowBanner()"},
        {"MoreExciting", {}, true, "Host activity: MoreExciting()"},
        {"SignOutOnlyAccount", {}, true, "Host activity: SignOutOnlyAccount()"},
        {"ADShowReward", {"Reward"}, true, "Host activity: ADShowReward(\"Reward\")"},
        // What the Java activity lacks fails like a missing method, after being logged.
        {"SignoutOnlyAccount", {}, false, "Host activity: SignoutOnlyAccount()"},
        {"ADShowReward", {}, false, "Host activity: ADShowReward()"},
        {"ADShowBanner", {"now", "\"x\""}, false, "Host activity: ADShowBanner(\"now\", \"\\\"x\\\"\")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        m_log.clear();
        EXPECT_EQ(host.CallMethod(c.method, c.args), c.succeeds);
        ASSERT_FALSE(m_log.empty());
        // The call's own line must come first even when the call fails, so the error follows the
        // call it belongs to.
        EXPECT_EQ(m_log.front(), std::make_pair(LogType::Log, c.line));
        EXPECT_EQ(LogCount(LogType::Error), c.succeeds ? 0u : 1u);
    }
}

TEST_F(DesktopHostActivityTest, ItsOnlyStaticStringFieldIsThePlatformNameFromTheSettings) {
    EXPECT_EQ(DesktopHostActivity({}).GetStaticString("platformName"), "Desktop");
    DesktopHostSettings settings;
    settings.platformName = "OPPO";
    DesktopHostActivity host(settings);
    EXPECT_EQ(host.GetStaticString("platformName"), "OPPO");
    EXPECT_TRUE(Logged(LogType::Log, "Host activity: read platformName = \"OPPO\""));
    // An unknown field yields no value and an error, not an empty text.
    EXPECT_EQ(host.GetStaticString("currentActivity"), std::nullopt);
    EXPECT_TRUE(Logged(LogType::Error, "Host activity field currentActivity failed"));
}

TEST_F(DesktopHostActivityTest, ARewardedAdIsAnsweredWithRewardAfterTheDelayInRealTime) {
    // With two receivers in the scene, the single expected line also proves that the answer goes
    // to AdEmpty alone.
    AddReceiver("AdEmpty");
    AddReceiver("Elsewhere");
    struct Case {
        double delay;
        int earliestFrame, latestFrame; // counted from the request, 20 ms each
    };
    // At 20 ms a frame, 0.1 seconds take 5 frames and the default delay of 1 second takes 50. One
    // frame more is allowed because the sum of the steps may fall just short of the delay. Without
    // a delay the answer comes in the next frame.
    const Case cases[] = {{0, 1, 1}, {0.1, 5, 6}, {DesktopHostSettings{}.rewardDelaySeconds, 50, 51}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        DesktopHostSettings settings;
        settings.rewardDelaySeconds = c.delay;
        DesktopHostActivity host(settings);
        // Scaled time stands still from here on, so a delay counted in it would never run out.
        Time::SetTimeScale(0); // as while the app waits for a rewarded ad
        ASSERT_TRUE(host.CallMethod("ADShowReward", {"Reward"}));
        const int64_t requested = Time::FrameCount();

        // One frame beyond the latest allowed is run, so an answer that is slightly late is
        // reported by its frame number instead of as silence.
        const Heard heard = RunUntilHeard(c.latestFrame + 1);
        EXPECT_GE(heard.frames, c.earliestFrame);
        EXPECT_LE(heard.frames, c.latestFrame);
        // The frame in the journal must match the frame in which the line was found, counted from
        // the request.
        EXPECT_EQ(heard.lines,
                  (Lines{"ReceiveRewardFromAndroid(Reward):AdEmpty" + At(requested + heard.frames)}));
        Frames(3);
        EXPECT_TRUE(Journal::Take().empty()); // answered once
    }
    EXPECT_EQ(LogCount(LogType::Error), 0u);
}

TEST_F(DesktopHostActivityTest, AConfiguredFailureTextIsSentInsteadOfRewardToTheConfiguredObject) {
    AddReceiver("AdEmpty");
    AddReceiver("Ads");
    DesktopHostSettings settings;
    settings.rewardDelaySeconds = 0.04;
    settings.rewardFailure = "RewardFail";
    settings.bridgeObject = "Ads";
    DesktopHostActivity host(settings);
    // The argument is still Reward, but the answer carries the configured failure text. The delay
    // of 0.04 seconds is 2 frames, well within the limit of 4. AdEmpty exists as well and must
    // hear nothing.
    ASSERT_TRUE(host.CallMethod("ADShowReward", {"Reward"}));
    const int64_t requested = Time::FrameCount();
    const Heard heard = RunUntilHeard(4);
    EXPECT_EQ(heard.lines,
              (Lines{"ReceiveRewardFromAndroid(RewardFail):Ads" + At(requested + heard.frames)}));
}

TEST_F(DesktopHostActivityTest, WithTheAdTagSettingItReportsAdsUsableOnTheFirstFrameAfterItIsMade) {
    AddReceiver("AdEmpty");
    Frames(1);
    DesktopHostActivity withoutTag({});
    // Without the setting, making the host leaves the message queue empty, so the line expected
    // below can only come from the second host.
    EXPECT_EQ(HostMessages::QueuedCount(), 0u);

    DesktopHostSettings settings;
    settings.adTagAtStart = true;
    DesktopHostActivity withTag(settings);
    // Making the host delivers nothing by itself; the message waits for a frame.
    EXPECT_TRUE(Journal::Take().empty());
    // One frame ran before the host was made, so the first one after it is number 2. The second
    // frame run here shows that the message is not repeated.
    Frames(2);
    EXPECT_EQ(Journal::Take(), (Lines{"SetAdTagToTrue():AdEmpty@2"}));
}

} // namespace
} // namespace fig::test
