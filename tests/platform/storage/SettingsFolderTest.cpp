/*
 * Checks which folder ResolveSettingsFolder picks and how its inputs are gathered from the
 * environment. The first test passes hand-made sources, so none of its folders need to exist; the
 * second sets real variables and runs gathering and choosing together.
 */
#include "platform/storage/SettingsFolder.h"

#include "tests/platform/storage/TempFolder.h"
#include "tests/support/ScopedVariable.h"

#include <gtest/gtest.h>

namespace fig {
namespace {

TEST(SettingsFolderTest, FirstSetSourceWins) {
    struct Case {
        const char* name;
        // Filled in the order override, app folder, XDG data folder, home folder, and whether the
        // settings folder under home exists.
        SettingsFolderSources sources;
        std::filesystem::path expected;
    };
    const Case cases[] = {
        {"override beats everything", {"/prefs", "/app", "/xdg", "/home/u", true}, "/prefs"},
        {"override may be relative", {"prefs", "", "", "", false}, "prefs"},
        {"XDG data folder beats the app folder", {"", "/app/pref/", "/xdg", "/home/u", false}, "/xdg/figurine"},
        {"an existing home folder beats the app folder", {"", "/app/pref/", "", "/home/u", true},
         "/home/u/.local/share/figurine"},
        {"app folder", {"", "/app/pref/", "", "/home/u", false}, "/app/pref/"},
        {"app folder without HOME", {"", "/app/pref/", "", "", false}, "/app/pref/"},
        {"relative XDG is ignored", {"", "", "xdg", "/home/u", false}, "/home/u/.local/share/figurine"},
        {"home", {"", "", "", "/home/u", false}, "/home/u/.local/share/figurine"},
        {"nothing known", {"", "", "", "", false}, ""},
    };
    // Paths compare element by element, so "/app/pref/" has to come back with its trailing slash.
    for (const Case& c : cases) EXPECT_EQ(ResolveSettingsFolder(c.sources), c.expected) << c.name;
}

TEST(SettingsFolderTest, EnvironmentIsRead) {
    test::TempFolder home;
    const test::ScopedVariable homeVariable("HOME", home.Path().c_str()), xdg("XDG_DATA_HOME", nullptr);
    setenv("FIGURINE_PREFS", "/from/env", 1);
    SettingsFolderSources sources = SettingsFolderSourcesFromEnvironment("/app");
    EXPECT_EQ(sources.prefsVariable, "/from/env");
    EXPECT_EQ(sources.appFolder, "/app");
    // The home folder itself does exist; the flag is about the settings folder beneath it, which
    // is created only further down.
    EXPECT_FALSE(sources.homeFolderExists);
    unsetenv("FIGURINE_PREFS");
    // With the override gone and no settings folder under home yet, the app folder is next in
    // line.
    EXPECT_EQ(ResolveSettingsFolder(SettingsFolderSourcesFromEnvironment("/app")), "/app");

    // A user of an earlier version keeps the folder their settings are in.
    std::filesystem::create_directories(home.Path() / ".local" / "share" / "figurine");
    EXPECT_EQ(ResolveSettingsFolder(SettingsFolderSourcesFromEnvironment("/app")),
              home.Path() / ".local" / "share" / "figurine");
}

} // namespace
} // namespace fig
