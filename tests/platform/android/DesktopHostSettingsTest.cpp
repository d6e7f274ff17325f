// The stand-in's settings: defaults, the file next to the preferences, the environment over it, a
// bad file refused whole with an error, and bad environment values kept out with a warning.
#include "platform/android/DesktopHostSettings.h"

#include <map>
#include <string>

#include "tests/platform/core/EngineFixture.h"
#include "tests/platform/storage/TempFolder.h"

namespace fig::test {
namespace {

class DesktopHostSettingsTest : public EngineTest {
protected:
    // Writes the file only when text is given; a file written by an earlier call in the same test
    // stays in the folder. The lookup reads the test's map instead of the process environment and
    // returns null for a missing name, as getenv does. The pointers it returns lead into the map's
    // strings, so they hold only until the map changes.
    DesktopHostSettings Load(const std::string& fileText = {}) {
        if (!fileText.empty()) WriteBytes(m_folder.Path() / DesktopHostSettings::FileName, fileText);
        return DesktopHostSettings::Load(m_folder.Path(), [this](const char* name) -> const char* {
            auto it = m_environment.find(name);
            return it == m_environment.end() ? nullptr : it->second.c_str();
        });
    }

    // Compares with a freshly made object instead of literals, so the check follows the defaults
    // when they change. The literal values are pinned once, in the first test.
    void ExpectDefaults(const DesktopHostSettings& s) {
        const DesktopHostSettings defaults;
        EXPECT_EQ(s.platformName, defaults.platformName);
        EXPECT_EQ(s.adTagAtStart, defaults.adTagAtStart);
        EXPECT_EQ(s.rewardDelaySeconds, defaults.rewardDelaySeconds);
        EXPECT_EQ(s.rewardFailure, defaults.rewardFailure);
        EXPECT_EQ(s.bridgeObject, defaults.bridgeObject);
    }

    TempFolder m_folder;
    std::map<std::string, std::string> m_environment;
};

TEST_F(DesktopHostSettingsTest, WithoutFileOrEnvironmentTheDefaultsHold) {
    const DesktopHostSettings s = Load();
    EXPECT_EQ(s.platformName, "Desktop");
    EXPECT_FALSE(s.adTagAtStart);
    EXPECT_EQ(s.rewardDelaySeconds, 1.0);
    EXPECT_EQ(s.rewardFailure, "");
    EXPECT_EQ(s.bridgeObject, "AdEmpty");
    // A missing file is an ordinary state and must not be logged.
    EXPECT_EQ(m_log.size(), 0u);
    // An empty folder path also has to give the defaults.
    ExpectDefaults(DesktopHostSettings::Load({}, [](const char*) -> const char* { return nullptr; }));
}

// Every value in the environment differs from the one in the file, so each setting shows which
// source won. The first load runs with the map still empty and so gives the file's values alone.
TEST_F(DesktopHostSettingsTest, ReadsTheFileAndTheEnvironmentWins) {
    const std::string file = R"({"platformName": "MI", "adTagAtStart": true, "rewardDelaySeconds": 2.5,
                                 "rewardFailure": "fail", "bridgeObject": "Ads"})";
    DesktopHostSettings s = Load(file);
    EXPECT_EQ(s.platformName, "MI");
    EXPECT_TRUE(s.adTagAtStart);
    EXPECT_EQ(s.rewardDelaySeconds, 2.5);
    EXPECT_EQ(s.rewardFailure, "fail");
    EXPECT_EQ(s.bridgeObject, "Ads");

    // The text 0 has to turn the flag off over a true in the file, so a variable counts by its
    // value and not merely by being set.
    m_environment = {{"FIGURINE_PLATFORM_NAME", "OPPO"},
                     {"FIGURINE_HOST_AD_TAG", "0"},
                     {"FIGURINE_HOST_REWARD_DELAY", "0.25"},
                     {"FIGURINE_HOST_REWARD_FAILURE", "Rewardfail"},
                     {"FIGURINE_HOST_BRIDGE_OBJECT", "Bridge"}};
    s = Load(file);
    EXPECT_EQ(s.platformName, "OPPO");
    EXPECT_FALSE(s.adTagAtStart);
    EXPECT_EQ(s.rewardDelaySeconds, 0.25);
    EXPECT_EQ(s.rewardFailure, "Rewardfail");
    EXPECT_EQ(s.bridgeObject, "Bridge");
    EXPECT_EQ(m_log.size(), 0u);
}

// These variables are present but blank. They neither replace the file's value nor draw a warning,
// unlike the unreadable delays in the test of bad environment values.
TEST_F(DesktopHostSettingsTest, EmptyEnvironmentVariablesCountAsUnset) {
    m_environment = {{"FIGURINE_PLATFORM_NAME", ""},
                     {"FIGURINE_HOST_REWARD_DELAY", ""},
                     {"FIGURINE_HOST_BRIDGE_OBJECT", ""}};
    EXPECT_EQ(Load(R"({"platformName": "VIVO"})").platformName, "VIVO");
    EXPECT_EQ(m_log.size(), 0u);
}

// The second column is only a fragment of the expected message. The allowed delay runs from 0 to
// 3600, so -1 and 1e9 are both refused, and a number written as text is not converted. The last
// row is one byte over the limit, 65537 spaces, and must be refused for its size, not for failing
// to parse.
TEST_F(DesktopHostSettingsTest, ABadFileIsRefusedWholeWithAnErrorAndKeepsTheDefaults) {
    struct Case {
        std::string file;
        std::string warning;
    };
    const Case cases[] = {
        {"not json", "not a JSON object"},
        {"[1, 2]", "not a JSON object"},
        {R"({"platformName": 3})", "\"platformName\" must be text"},
        {R"({"adTagAtStart": "yes"})", "\"adTagAtStart\" must be true or false"},
        {R"({"rewardDelaySeconds": -1})", "\"rewardDelaySeconds\" must be seconds from 0 to 3600"},
        {R"({"rewardDelaySeconds": 1e9})", "\"rewardDelaySeconds\" must be seconds"},
        {R"({"rewardDelaySeconds": "1"})", "\"rewardDelaySeconds\" must be seconds"},
        {R"({"bridgeObject": ""})", "\"bridgeObject\" must be an object name"},
        {R"({"rewardFailure": null})", "\"rewardFailure\" must be text"},
        {R"({"platfromName": "MI"})", "unknown key \"platfromName\""},
        // One bad entry keeps out the good ones too, wherever it stands.
        {R"({"platformName": "MI", "adTagAtStart": true, "rewardDelaySeconds": "2"})",
         "\"rewardDelaySeconds\" must be seconds"},
        {R"({"bridgeObject": 1, "platformName": "OPPO"})", "\"bridgeObject\" must be an object name"},
        {std::string(DesktopHostSettings::MaxFileBytes + 1, ' '), "more than the 65536 allowed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        m_log.clear();
        // Comparing all settings with the defaults is what shows the whole refusal: in the rows
        // with a valid platformName, that name must not come through either.
        ExpectDefaults(Load(c.file));
        // Exactly one message is allowed for each file, so a refusal may not log a line per
        // setting.
        ASSERT_EQ(m_log.size(), 1u);
        EXPECT_EQ(m_log[0].first, LogType::Error);
        // The message has to contain the full path, so that whoever reads the log can find the
        // file to correct.
        EXPECT_NE(m_log[0].second.find((m_folder.Path() / "host-activity.json").string() + " refused"),
                  std::string::npos);
        EXPECT_NE(m_log[0].second.find(c.warning), std::string::npos) << m_log[0].second;
    }
}

TEST_F(DesktopHostSettingsTest, BadEnvironmentValuesAreWarnedAboutAndKeepTheFileValue) {
    const std::string file = R"({"adTagAtStart": true, "rewardDelaySeconds": 2})";
    // The whole text has to be valid: the trailing space in "TRUE " and the s in "1s" are enough
    // to refuse it. The values nan and inf are refused although C number parsing accepts both, and
    // -0.5 and 3601 lie just outside the range.
    const std::pair<std::string, std::string> cases[] = {
        {"FIGURINE_HOST_AD_TAG", "yes"},        {"FIGURINE_HOST_AD_TAG", "TRUE "},
        {"FIGURINE_HOST_REWARD_DELAY", "1s"},   {"FIGURINE_HOST_REWARD_DELAY", "-0.5"},
        {"FIGURINE_HOST_REWARD_DELAY", "nan"},  {"FIGURINE_HOST_REWARD_DELAY", "inf"},
        {"FIGURINE_HOST_REWARD_DELAY", "3601"},
    };
    for (const auto& [variable, value] : cases) {
        SCOPED_TRACE(variable + "=" + value);
        m_log.clear();
        // Assigning replaces the whole map, so only one variable is set in each pass and the
        // single warning must be about it.
        m_environment = {{variable, value}};
        const DesktopHostSettings s = Load(file);
        // The file's values differ from the defaults false and 1.0, so these checks prove a fall
        // back to the file and not to the defaults.
        EXPECT_TRUE(s.adTagAtStart);
        EXPECT_EQ(s.rewardDelaySeconds, 2.0);
        ASSERT_EQ(m_log.size(), 1u);
        // A bad variable loses only its own value, so it is a warning; a bad file loses all its
        // settings and is an error.
        EXPECT_EQ(m_log[0].first, LogType::Warning);
        EXPECT_NE(m_log[0].second.find(variable + "=\"" + value + "\" ignored"), std::string::npos)
            << m_log[0].second;
    }
}

// The environment is laid over the defaults once the file is refused: MI comes from the variable,
// while the delay is the default 1.0 and not the file's -2. The one error is the file's.
TEST_F(DesktopHostSettingsTest, TheEnvironmentStillAppliesOverARefusedFile) {
    m_environment = {{"FIGURINE_PLATFORM_NAME", "MI"}};
    const DesktopHostSettings s = Load(R"({"platformName": "OPPO", "rewardDelaySeconds": -2})");
    EXPECT_EQ(s.platformName, "MI");
    EXPECT_EQ(s.rewardDelaySeconds, 1.0);
    EXPECT_EQ(LogCount(LogType::Error), 1u);
}

} // namespace
} // namespace fig::test
