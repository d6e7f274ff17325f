// The ad bridge in the real program: unlock buttons on the "AdsTest" scene, the settings store that
// keeps their unlocks across runs, the desktop stand-in answering rewarded ads, and the engine log
// that the bridge switches off unless --keep-log keeps it.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/ProgramRun.h"

namespace fig::e2e {
namespace {

class AdsTest : public ProgramRun {
protected:
    // The unlock buttons' centres on the default 540x960 screen.
    static constexpr const char* Gold = "\"x\": 270, \"y\": 680";
    static constexpr const char* Red = "\"x\": 270, \"y\": 280";
    // The reward dialog's "Button_Yes".
    static constexpr const char* Yes = "\"x\": 390, \"y\": 480";

    void SetUp() override {
        ProgramRun::SetUp();
        std::filesystem::create_directories(Prefs());
    }
    // The program's preference folder (ProgramRun's).
    std::filesystem::path Prefs() const { return Path("prefs"); }

    // Runs the scene for `frames` frames of 20 ms, tapping the buttons at `taps` (one per frame from
    // frame 3), and returns the exit status; the dump is then in Buttons().
    int RunScene(int frames, const std::vector<std::string>& taps = {}, const std::string& options = "--keep-log") {
        std::ofstream script(Path("taps.jsonl"));
        int frame = 3;
        for (const std::string& at : taps) {
            script << "{\"frame\": " << frame << ", \"kind\": \"touchBegin\", \"finger\": 0, " << at << "}\n";
            script << "{\"frame\": " << frame + 1 << ", \"kind\": \"touchEnd\", \"finger\": 0, " << at << "}\n";
            frame += 2;
        }
        script.close();
        return Run("--headless --scene AdsTest --fixed-dt 0.02 --frames " + std::to_string(frames) + " --input " +
                   Quoted("taps.jsonl") + " --dump " + Quoted("dump.json") + " " + options);
    }

    // Whether each unlock button was still showing at the end of the run: {gold, red}.
    std::pair<bool, bool> Showing() const {
        const nlohmann::json dump = nlohmann::json::parse(ReadFile(Path("dump.json")));
        std::pair<bool, bool> showing{false, false};
        for (const nlohmann::json& object : dump["objects"]) {
            if (object["path"] == "/Shop/Skins/UnlockGold") showing.first = object["activeSelf"];
            if (object["path"] == "/Shop/Skins/UnlockRed") showing.second = object["activeSelf"];
        }
        return showing;
    }
    bool Said(const std::string& text) const { return m_stderr.find(text) != std::string::npos; }

    void WriteHostSettings(const std::string& json) const { std::ofstream(Prefs() / "host-activity.json") << json; }
};

TEST_F(AdsTest, WithoutAdsATapUnlocksAtOnceAndTheUnlockSurvivesARestart) {
    ASSERT_EQ(RunScene(6, {Gold}), 0) << m_stderr;
    EXPECT_EQ(Showing(), std::make_pair(false, true));
    EXPECT_TRUE(Said("ADShowReward:Reward")) << m_stderr;
    EXPECT_TRUE(Said("解锁"));
    EXPECT_TRUE(std::filesystem::exists(Prefs() / "settings.db"));

    ASSERT_EQ(RunScene(2), 0) << m_stderr;
    EXPECT_EQ(Showing(), std::make_pair(false, true));
}

TEST_F(AdsTest, TheBridgeSwitchesTheLogOffUnlessKeepLogKeepsIt) {
    ASSERT_EQ(RunScene(8, {Red}, ""), 0) << m_stderr;
    EXPECT_EQ(Showing(), std::make_pair(true, false)); // the unlock works all the same
    EXPECT_TRUE(Said("赋值自身instance")) << m_stderr; // before the bridge's first frame
    EXPECT_FALSE(Said("解锁")) << m_stderr;
    EXPECT_FALSE(Said("ADShowReward")) << m_stderr;
}

TEST_F(AdsTest, WithAdsTheStandInsRewardAfterItsDelayGrantsTheUnlock) {
    WriteHostSettings(R"({"adTagAtStart": true, "rewardDelaySeconds": 0.1})");
    ASSERT_EQ(RunScene(5, {Gold}), 0) << m_stderr; // the dialog asks first
    EXPECT_EQ(Showing(), std::make_pair(true, true));
    EXPECT_FALSE(Said("Host activity: ADShowReward")) << m_stderr;

    ASSERT_EQ(RunScene(8, {Gold, Yes}), 0) << m_stderr; // the answer is not due yet
    EXPECT_EQ(Showing(), std::make_pair(true, true));
    EXPECT_TRUE(Said("Host activity: ADShowReward(\"Reward\")")) << m_stderr;

    ASSERT_EQ(RunScene(14, {Gold, Yes}), 0) << m_stderr;
    EXPECT_EQ(Showing(), std::make_pair(false, true));
    EXPECT_TRUE(Said("解锁"));
}

TEST_F(AdsTest, AFailedRewardedAdUnlocksNothing) {
    WriteHostSettings(R"({"adTagAtStart": true, "rewardDelaySeconds": 0.1, "rewardFailure": "Rewardfail"})");
    ASSERT_EQ(RunScene(16, {Gold, Yes}), 0) << m_stderr;
    EXPECT_TRUE(Said("Host activity: ADShowReward(\"Reward\")")) << m_stderr;
    EXPECT_EQ(Showing(), std::make_pair(true, true));
    EXPECT_FALSE(Said("解锁"));
    ASSERT_EQ(RunScene(2), 0) << m_stderr;
    EXPECT_EQ(Showing(), std::make_pair(true, true));
}

TEST_F(AdsTest, ABadHostSettingsFileIsRefusedByNameAndTheProgramRunsOnItsDefaults) {
    WriteHostSettings(R"({"adTagAtStart": true, "rewardDelaySeconds": -1})");
    ASSERT_EQ(RunScene(6, {Gold}), 0) << m_stderr;
    EXPECT_TRUE(Said((Prefs() / "host-activity.json").string() + " refused: \"rewardDelaySeconds\" must be")) << m_stderr;
    EXPECT_EQ(Showing(), std::make_pair(false, true)); // no ad tag: unlocked at once
}

TEST_F(AdsTest, ADamagedStoreIsKeptAsideAndTheProgramStillRunsAndUnlocks) {
    std::ofstream(Prefs() / "settings.db") << "this is not a database, but nobody should lose it";
    ASSERT_EQ(RunScene(6, {Gold}), 0) << m_stderr;
    EXPECT_TRUE(Said("is damaged")) << m_stderr;
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Prefs()))
        if (entry.path().filename().string().rfind("settings.db.damaged-", 0) == 0) {
            ++aside;
            EXPECT_EQ(ReadFile(entry.path()), "this is not a database, but nobody should lose it");
        }
    EXPECT_EQ(aside, 1);
    EXPECT_EQ(Showing(), std::make_pair(false, true));

    ASSERT_EQ(RunScene(2), 0) << m_stderr;
    EXPECT_EQ(Showing(), std::make_pair(false, true));
}

} // namespace
} // namespace fig::e2e
