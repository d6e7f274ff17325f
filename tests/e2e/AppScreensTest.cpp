// The app as a user meets it: it opens at the menu, the category tip and the privacy panels work
// there, the start button leads to the game, whose pose, outfit and editing buttons work, and the
// back button leads to the menu again. Taps are at the 540 x 960 default size.
#include "tests/e2e/ProgramRun.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace fig::e2e {
namespace {

struct Tap {
    int frame;
    int x, y;
};

// Where the buttons are on a 540 x 960 screen (origin at the bottom left).
constexpr Tap kStart{3, 270, 296};          // Menu: the first category's start button
constexpr Tap kCategoryOutfit{3, 270, 652}; // Menu: the second category tab
constexpr Tap kTipYes{0, 364, 417};
constexpr Tap kPrivacy{0, 270, 76};
constexpr Tap kPermissionList{0, 270, 572};
constexpr Tap kPose3{0, 360, 337};          // Game: the third pose
constexpr Tap kTopGreen{0, 253, 189};       // Game: the green top
constexpr Tap kEdit{0, 426, 480};
constexpr Tap kDone{0, 459, 52};
constexpr Tap kBack{0, 74, 908};

Tap At(const Tap& tap, int frame) { return {frame, tap.x, tap.y}; }

class AppScreens : public ProgramRun {
protected:
    // Runs the app on its own assets (from the menu unless a scene is given) with these taps, each
    // a finger down for one frame; returns the dump at exit.
    nlohmann::json RunApp(const std::vector<Tap>& taps, int frames, const std::string& scene = {}) {
        std::ofstream script(Path("input.jsonl"));
        for (const Tap& t : taps) {
            const std::string at = ", \"finger\": 0, \"x\": " + std::to_string(t.x) + ", \"y\": " + std::to_string(t.y) + "}\n";
            script << "{\"frame\": " << t.frame << ", \"kind\": \"touchBegin\"" << at;
            script << "{\"frame\": " << t.frame + 1 << ", \"kind\": \"touchEnd\"" << at;
        }
        script.close();
        const std::string assets = std::string(FIGURINE_E2E_ASSETS) + "/../../../assets";
        const int status = Run("--headless --keep-log --fixed-dt 0.02 --frames " + std::to_string(frames) +
                               " --assets '" + assets + "'" + (scene.empty() ? "" : " --scene " + scene) +
                               " --input " + Quoted("input.jsonl") + " --dump " + Quoted("dump.json"));
        EXPECT_EQ(status, 0) << m_stderr;
        return nlohmann::json::parse(ReadFile(Path("dump.json")));
    }
    static const nlohmann::json* Find(const nlohmann::json& dump, const std::string& path) {
        for (const nlohmann::json& entry : dump["objects"])
            if (entry["path"] == path) return &entry;
        return nullptr;
    }
    static const nlohmann::json& Entry(const nlohmann::json& dump, const std::string& path) {
        if (const nlohmann::json* entry = Find(dump, path)) return *entry;
        static const nlohmann::json none;
        ADD_FAILURE() << path << " is not in the dump";
        return none;
    }
    static size_t Count(const nlohmann::json& dump, const std::string& path) {
        size_t n = 0;
        for (const nlohmann::json& entry : dump["objects"]) n += entry["path"] == path;
        return n;
    }
    bool Said(const std::string& line) const { return m_stderr.find("[Log] " + line + "\n") != std::string::npos; }
};

TEST_F(AppScreens, StartsAtTheMenuAndStartLeadsToTheGameWherePosesAndOutfitsWork) {
    const nlohmann::json dump = RunApp({kStart, At(kPose3, 8), At(kTopGreen, 11)}, 14);
    EXPECT_EQ(Entry(dump, "/Mannequin")["details"]["Animator"]["state"], "POSE3");
    EXPECT_EQ(Entry(dump, "/Mannequin/上衣")["details"]["SkinnedMeshRenderer"]["materials"][0], "上衣 绿");
    EXPECT_EQ(Find(dump, "/Canvas/Categories"), nullptr); // the menu is gone
    EXPECT_EQ(Count(dump, "/AdEmpty"), 1u);                // the bridge and the privacy module stay
    EXPECT_EQ(Count(dump, "/ExtraInfo"), 1u);
    EXPECT_TRUE(Said("ADShowNative")) << m_stderr; // asked for on the way into the game
    EXPECT_TRUE(Said("姿势3 clicked"));
}

TEST_F(AppScreens, TheEditingModeShowsTheTargetsAndEditorAndDoneHidesThemAgain) {
    const char* targets[] = {"/LeftHandTarget", "/RightHandTarget", "/LeftFootTarget", "/RightFootTarget",
                             "/LookAtTarget"};
    for (const bool leave : {false, true}) {
        SCOPED_TRACE(leave ? "entered and left" : "entered");
        std::vector<Tap> taps{At(kEdit, 3)};
        if (leave) taps.push_back(At(kDone, 6));
        const nlohmann::json dump = RunApp(taps, 9, "Game");
        EXPECT_EQ(Entry(dump, "/Kuv")["activeSelf"], !leave);
        EXPECT_EQ(Entry(dump, "/Handles")["activeSelf"], !leave);
        for (const char* target : targets) EXPECT_EQ(Entry(dump, target)["activeSelf"], !leave) << target;
        EXPECT_EQ(Entry(dump, "/Canvas/StopEditorButton")["activeSelf"], !leave);
        EXPECT_EQ(Entry(dump, "/Canvas/SubButtons")["activeSelf"], leave);
        EXPECT_EQ(Entry(dump, "/Canvas/EditorPanel")["activeSelf"], !leave);
        // The edited pose stays after leaving: the weights are still 1.
        EXPECT_EQ(Entry(dump, "/Mannequin")["details"]["BipedIK"]["LeftHand"]["position"], 1.0);
        EXPECT_EQ(Entry(dump, "/Mannequin")["details"]["Animator"]["state"], "POSE0");
    }
}

TEST_F(AppScreens, TheCategoryTipOpensTheConfirmedPanelOnly) {
    const nlohmann::json dump = RunApp({kCategoryOutfit, At(kTipYes, 6)}, 9);
    EXPECT_EQ(Entry(dump, "/Canvas/TipPanel")["activeSelf"], false);
    EXPECT_EQ(Entry(dump, "/Canvas/换装")["activeSelf"], true);
    EXPECT_EQ(Entry(dump, "/Canvas/姿势")["activeSelf"], false);
    EXPECT_EQ(Entry(dump, "/Canvas/编辑")["activeSelf"], false);
    EXPECT_TRUE(Said("打开换装")) << m_stderr;
}

TEST_F(AppScreens, ThePrivacyPanelOpensTheChosenDocument) {
    const nlohmann::json dump = RunApp({At(kPrivacy, 3), At(kPermissionList, 6)}, 9);
    EXPECT_EQ(Entry(dump, "/ExtraInfo/ExtraInfoPanel")["activeSelf"], false);
    EXPECT_EQ(Entry(dump, "/ExtraInfo/ShowInfoPanel")["activeSelf"], true);
    const std::string text = Entry(dump, "/ExtraInfo/ShowInfoPanel/Content")["details"]["Text"]["text"];
    EXPECT_NE(text.find("应用权限清单"), std::string::npos) << text;
}

TEST_F(AppScreens, BackLeadsToTheMenuWithOneBridgeAndOnePrivacyModuleThatStillOpens) {
    const nlohmann::json dump = RunApp({kStart, At(kBack, 8), At(kPrivacy, 13)}, 16);
    EXPECT_NE(Find(dump, "/Canvas/Categories"), nullptr);
    EXPECT_EQ(Find(dump, "/GameManager"), nullptr);
    EXPECT_EQ(Count(dump, "/AdEmpty"), 1u);
    EXPECT_EQ(Count(dump, "/ExtraInfo"), 1u);
    EXPECT_TRUE(Said("销毁自身")); // the menu's second bridge gave way
    // The menu's privacy button reaches the module kept from the first load.
    EXPECT_EQ(Entry(dump, "/ExtraInfo/ExtraInfoPanel")["activeSelf"], true);
}

} // namespace
} // namespace fig::e2e
