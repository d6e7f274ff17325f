// Host facts: the density from FIGURINE_DPI, the platform or the fallback; SDL's preference path;
// and both reaching the engine when the host runs headless.
#include "platform/host/HostFacts.h"

#include "platform/core/Application.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Screen.h"
#include "platform/host/Host.h"
#include "tests/support/ScopedVariable.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fig {
namespace {

namespace fs = std::filesystem;

// Feeds ChooseDpi a setting and a platform density directly, without touching the environment. A
// setting that cannot be used is passed over with a warning, not treated as fatal: "0" with a
// platform density of 96 gives 96 and a warning. A useless platform density is passed over
// silently.
TEST(HostFactsTest, DensityComesFromTheSettingThenThePlatformThenTheFallback) {
    struct Case {
        const char* name;
        const char* setting;
        std::optional<float> platform;
        float expected;
        bool warns;
    };
    const Case cases[] = {
        {"setting beats the platform", "320", 96.0f, 320.0f, false},
        {"fractional setting", "120.5", std::nullopt, 120.5f, false},
        {"platform when unset", nullptr, 401.0f, 401.0f, false},
        {"empty setting is unset", "", 401.0f, 401.0f, false},
        {"fallback without either", nullptr, std::nullopt, FallbackDpi, false},
        {"platform reporting zero", nullptr, 0.0f, FallbackDpi, false},
        {"zero setting", "0", 96.0f, 96.0f, true},
        {"negative setting", "-160", std::nullopt, FallbackDpi, true},
        {"words", "high", std::nullopt, FallbackDpi, true},
        {"trailing text", "160dpi", std::nullopt, FallbackDpi, true},
        {"infinite", "inf", std::nullopt, FallbackDpi, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string warning;
        EXPECT_EQ(ChooseDpi(c.setting, c.platform, warning), c.expected);
        EXPECT_EQ(!warning.empty(), c.warns) << warning;
        if (c.warns) {
            // The warning has to quote the refused text. The rows that expect a warning have a
            // non-null setting, which this concatenation needs.
            EXPECT_NE(warning.find(std::string("'") + c.setting + "'"), std::string::npos) << warning;
        }
    }
    EXPECT_EQ(FallbackDpi, 160.0f);
}

TEST(HostFactsTest, PreferencePathIsTheFolderEarlierVersionsUsed) {
    const fs::path data = fs::temp_directory_path() / ("figurine-prefs-" + std::to_string(getpid()));
    // Set before the call because SDL reads XDG_DATA_HOME to place the preference folder on Linux;
    // it also keeps the test out of the user's real data folder.
    const test::ScopedVariable xdg("XDG_DATA_HOME", data.c_str());
    // The path ends in a slash, so parent_path() only strips that slash and still names the folder
    // itself.
    EXPECT_EQ(fs::path(PreferencePath()).parent_path(), data / "figurine"); // SDL ends it with '/'
    EXPECT_TRUE(fs::is_directory(data / "figurine"));                      // and makes it
    fs::remove_all(data);
}

// Records what the engine was told by the time the first frame runs.
class FactsProbe : public Behaviour {
    FIG_OBJECT(FactsProbe, Behaviour)
public:
    // Static because the host creates the component from the scene file, and the test has no
    // instance to ask once the run is over.
    static inline float dpi = 0;
    static inline fs::path folder;
    void Update() override {
        dpi = Screen::Dpi();
        folder = Application::PersistentDataPath();
    }
};
FIG_DEFINE_TYPE(FactsProbe, t) {
    (void)t;
}

TEST(HostFactsTest, AHeadlessRunGetsTheFallbackDensityUnlessTheSettingNamesOne) {
    const fs::path dir = fs::temp_directory_path() / ("figurine-facts-" + std::to_string(getpid()));
    fs::create_directories(dir);
    // The component's "type" text must match the class name FactsProbe, or no probe would run and
    // the values below would stay unset.
    std::ofstream(dir / "scene.json") << R"({"format": "figurine-scene", "version": 1, "objects": [
      {"id": 1, "name": "Probe", "components": [{"id": 2, "type": "Transform"}, {"id": 3, "type": "FactsProbe"}]}]})";
    const test::ScopedVariable xdg("XDG_DATA_HOME", (dir / "data").c_str());
    CommandLine options;
    options.headless = true;
    options.width = 64;
    options.height = 64;
    options.frames = 1;
    options.scene = (dir / "scene.json").string();
    // The cast gives both list entries the type const char*; a bare nullptr beside a string
    // literal would leave the loop's list without one common type.
    for (const char* setting : {static_cast<const char*>(nullptr), "240"}) {
        SCOPED_TRACE(setting ? setting : "unset");
        const test::ScopedVariable dpiSetting("FIGURINE_DPI", setting);
        // Without the reset, a second run in which the probe did nothing could be judged by the
        // first run's density.
        FactsProbe::dpi = 0;
        ASSERT_EQ(Host(options).Run(), 0);
        EXPECT_EQ(FactsProbe::dpi, setting ? 240.0f : FallbackDpi);
        EXPECT_EQ(FactsProbe::folder.parent_path(), dir / "data" / "figurine");
    }
    // The path outlives the Host objects and points into the folder removed next, so it is cleared
    // for the tests that follow.
    Application::SetPersistentDataPath({});
    fs::remove_all(dir);
}

} // namespace
} // namespace fig
