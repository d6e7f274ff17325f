#include "platform/storage/SettingsFolder.h"

#include <gtest/gtest.h>

namespace fig {
namespace {

TEST(SettingsFolderTest, FirstSetSourceWins) {
    struct Case {
        const char* name;
        SettingsFolderSources sources;
        std::filesystem::path expected;
    };
    const Case cases[] = {
        {"override beats everything", {"/prefs", "/app", "/xdg", "/home/u"}, "/prefs"},
        {"override may be relative", {"prefs", "", "", ""}, "prefs"},
        {"app folder", {"", "/app/pref/", "/xdg", "/home/u"}, "/app/pref/"},
        {"XDG data folder", {"", "", "/xdg", "/home/u"}, "/xdg/figurine"},
        {"relative XDG is ignored", {"", "", "xdg", "/home/u"}, "/home/u/.local/share/figurine"},
        {"home", {"", "", "", "/home/u"}, "/home/u/.local/share/figurine"},
        {"nothing known", {"", "", "", ""}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ResolveSettingsFolder(c.sources), c.expected) << c.name;
}

TEST(SettingsFolderTest, EnvironmentIsRead) {
    setenv("FIGURINE_PREFS", "/from/env", 1);
    const SettingsFolderSources sources = SettingsFolderSourcesFromEnvironment("/app");
    EXPECT_EQ(sources.prefsVariable, "/from/env");
    EXPECT_EQ(sources.appFolder, "/app");
    unsetenv("FIGURINE_PREFS");
    EXPECT_EQ(ResolveSettingsFolder(SettingsFolderSourcesFromEnvironment("/app")), "/app");
}

} // namespace
} // namespace fig
