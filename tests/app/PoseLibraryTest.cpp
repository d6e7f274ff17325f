// The pose library in the Game scene: a pose saved and opened again gives the same scene, opening is
// one undo step, a bad file changes nothing, and a pose naming what the scene lacks opens in part.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/GameManager.h"
#include "app/PoseApp.h"
#include "app/PoseLibrary.h"
#include "editor/model/IRuntimeUndo.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/host/SceneDump.h"
#include "tests/platform/core/EngineFixture.h"
#include "tests/support/graphics/OffscreenContext.h"

namespace fig::test {
namespace {

// Runs against the real Game scene and compares whole scene dumps, so a side effect on an object
// no test names still shows up.
class PoseLibraryTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        // The rendering context has to exist before the scene is loaded; without it the set-up
        // stops here.
        ASSERT_TRUE(EnsureOffscreenContext(540, 960, error)) << error;
        RegisterPoseApp();
        Resources::SetAssetRoot("assets");
        ASSERT_TRUE(SceneManager::LoadScene("assets/scenes/Game.json"));
        m_manager = Scene::Active().FindObjectOfType<GameManager>(true);
        m_library = Scene::Active().FindObjectOfType<PoseLibrary>(true);
        ASSERT_TRUE(m_manager && m_library);
        // One folder per test: ctest runs the tests of this binary side by side.
        m_folder = std::filesystem::temp_directory_path() /
                   (std::string("figurine-pose-library-") +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears files from an interrupted run, which would otherwise show up in SavedPoses and
        // upset the expected count.
        std::filesystem::remove_all(m_folder);
        m_library->folder = m_folder.string();
        Frames(1);
        // Checked only after a frame has run, since the next line dereferences it to reach the
        // undo history.
        ASSERT_TRUE(m_manager->Kuv);
        m_undo = m_manager->Kuv->Undo();
        ASSERT_NE(m_undo, nullptr);
        m_manager->StartEditorModel();
        Frames(1);
    }
    // The engine goes first, then the assets its objects used, and the folder last, once nothing
    // can write to it.
    void TearDown() override {
        EngineTest::TearDown();
        Resources::UnloadAll();
        Resources::SetAssetRoot({});
        std::filesystem::remove_all(m_folder);
    }

    // The scene dump without its frame number.
    static std::string Dump() {
        Frames(2); // the animator and the IK solver follow
        // An ordered document keeps the dump's own key order, so comparing two strings compares
        // the scenes as dumped.
        nlohmann::ordered_json dump = nlohmann::ordered_json::parse(SceneDump::Text());
        // The frame number grows between any two dumps and would make identical scenes look
        // different.
        dump.erase("frame");
        return dump.dump(1);
    }
    Transform* Target(const std::string& name) const {
        for (const Ref<SceneObject>& target : m_manager->ikTargets)
            if (target->Name() == name) return target->GetTransform();
        ADD_FAILURE() << name;
        return nullptr;
    }
    // Moves the hand, turns the model and picks an outfit and a pose.
    void ChangeScene(float x, const char* top, const char* pose) {
        // One argument drives two targets: with x = -0.4 the hand goes to x -0.4 and the look-at
        // target turns by -36 degrees; with 0.3 it turns by 27.
        Target("LeftHandTarget")->SetLocalPosition({x, 1.2f, 0.2f});
        Target("LookAtTarget")->SetLocalRotation(Quaternion::Euler(0, x * 90, 0));
        // Relative to the current rotation, so a second ChangeScene turns the model further and
        // the rotation differs from the saved one too.
        m_manager->modelController->RotateLeft();
        m_manager->OnSubButtonClicked("上衣", top);
        // Picking a pose switches IK off, so callers pass null to keep it on.
        if (pose) m_manager->OnSubButtonClicked(GameManager::kPoseGroup, pose);
    }
    std::filesystem::path Path(const char* name) const {
        // SetUp only chose the folder's name and removed old content, so it is made on first use.
        std::filesystem::create_directories(m_folder);
        return m_folder / name;
    }
    std::filesystem::path WriteFile(const char* name, const std::string& text) const {
        const std::filesystem::path path = Path(name);
        // Binary mode writes the bytes as given, and the temporary stream closes at the end of the
        // statement, so the file is complete when its path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    GameManager* m_manager = nullptr;
    PoseLibrary* m_library = nullptr;
    editor::IRuntimeUndo* m_undo = nullptr;
    std::filesystem::path m_folder;
};

TEST_F(PoseLibraryTest, OpenedPoseGivesTheSavedSceneAndOneUndoTheChangedOne) {
    ChangeScene(-0.4f, "绿", nullptr);
    const std::string saved = Dump();
    ASSERT_TRUE(m_library->SavePoseTo(Path("a.json"))) << m_library->Message();

    ChangeScene(0.3f, "黑", "3"); // IK off, another state, material and placement
    const std::string changed = Dump();
    // Without a real difference between the two scenes, the comparisons after opening and undoing
    // would prove nothing.
    ASSERT_NE(changed, saved);

    ASSERT_TRUE(m_library->OpenPose(Path("a.json"))) << m_library->Message();
    EXPECT_EQ(m_library->Message(), "PoseLibrary: opened " + Path("a.json").string());
    EXPECT_EQ(Dump(), saved);

    // A single undo has to bring back targets, model rotation, outfit, state and IK together; if
    // opening recorded several steps, the dump would match only in part.
    m_undo->Undo();
    EXPECT_EQ(Dump(), changed);
    m_undo->Redo();
    EXPECT_EQ(Dump(), saved);
}

TEST_F(PoseLibraryTest, RefusedFileLeavesTheSceneAndTheHistoryAsTheyWere) {
    ChangeScene(0.1f, "黑", nullptr);
    ASSERT_TRUE(m_library->SavePoseTo(Path("good.json")));
    std::ifstream in(Path("good.json"), std::ios::binary);
    const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Moves the scene away from the good file's pose, so that even a partly applied file would
    // alter the dump.
    ChangeScene(-0.2f, "绿", "2");
    const std::string before = Dump();
    // Remembered rather than assumed, because the changes above may have put steps of their own
    // into the history.
    const bool couldUndo = m_undo->CanUndo();

    struct Case {
        const char* file;
        std::string text;
        const char* reason;
    };
    std::string future = good;
    // 12 is the length of the text "version": 1 with its quotes, so exactly the key and its number
    // are exchanged.
    future.replace(future.find("\"version\": 1"), 12, "\"version\": 7");
    for (const Case& c : {Case{"cut.json", good.substr(0, good.size() / 2), "not JSON"},
                          Case{"future.json", future, "version: version 7 is not supported"},
                          Case{"missing.json", "", ""}}) {
        SCOPED_TRACE(c.file);
        // Only missing.json begins with an m; for that one the path is built but no file is
        // written, so opening it has to fail on a file that isn't there.
        const std::filesystem::path path = *c.file == 'm' ? Path(c.file) : WriteFile(c.file, c.text);
        EXPECT_FALSE(m_library->OpenPose(path));
        // A prefix test again. The missing file has an empty reason, so for it the check ends
        // after the path and its colon.
        EXPECT_EQ(m_library->Message().rfind("PoseLibrary: not opened: " + path.string() + ": " + c.reason, 0), 0u)
            << m_library->Message();
        EXPECT_EQ(Dump(), before);
        EXPECT_EQ(m_undo->CanUndo(), couldUndo);
    }
}

TEST_F(PoseLibraryTest, PoseNamingWhatTheSceneLacksOpensInPartAndNamesIt) {
    // Mixes names the scene lacks with names it has, so the good entries must be applied although
    // others around them are left out. The unknown target comes first, to show that it does not
    // stop the next one.
    const std::filesystem::path path = WriteFile("part.json", R"({
      "format": "figurine-pose", "version": 1,
      "targets": [{"name": "TailTarget", "position": [0, 0, 0], "rotation": [0, 0, 0, 1]},
                  {"name": "LeftHandTarget", "position": [0.25, 1.5, 0.5], "rotation": [0, 0, 0, 1]}],
      "modelRotation": [0, 0, 0, 1], "animatorState": "POSE99", "ik": true,
      "outfits": [{"part": "上衣", "material": "上衣 紫"}, {"part": "尾巴", "material": null},
                  {"part": "鞋子", "material": "鞋子 黑"}]})");
    ASSERT_TRUE(m_library->OpenPose(path));
    // Compared in full, so the wording and the order count: targets, then the animator state, then
    // outfits in the order the file lists them.
    EXPECT_EQ(m_library->Message(), "PoseLibrary: opened " + path.string() +
                                        " in part, left out: target \"TailTarget\", animator state \"POSE99\", "
                                        "material \"上衣 紫\" for \"上衣\", part \"尾巴\"");
    EXPECT_EQ(Target("LeftHandTarget")->LocalPosition(), Vector3(0.25f, 1.5f, 0.5f));
    for (const Ref<Renderer>& renderer : m_manager->RendererList) {
        const std::string& part = renderer->GetSceneObject()->Name();
        // The shoes take the file's material. The top's material was unknown, so it keeps the
        // default, as this test changed nothing beforehand. Other parts give an empty string and
        // are skipped.
        const std::string expected = part == "鞋子" ? "鞋子 黑" : part == "上衣" ? "上衣 默认" : ""; // 上衣 as it was
        if (!expected.empty()) {
            EXPECT_EQ(renderer->SharedMaterial()->Name(), expected) << part;
        }
    }
}

TEST_F(PoseLibraryTest, SavedPosesAreListedNewestFirstAndNothingWorksWhenSwitchedOff) {
    // Saves twice under names the library picks itself; they must differ even when made close
    // together, or the count of 2 below fails.
    m_library->SavePose();
    ChangeScene(0.2f, "绿", nullptr);
    m_library->SavePose();
    const std::vector<std::filesystem::path> saved = m_library->SavedPoses();
    ASSERT_EQ(saved.size(), 2u) << m_library->Message();
    Pose newest;
    std::string error;
    ASSERT_TRUE(PoseFile::Load(saved[0], newest, error)) << error;
    // ChangeScene put the hand at (0.2, 1.2, 0.2) between the saves, so finding that position in
    // the first entry shows that the newer file leads the list.
    EXPECT_EQ(newest.targets[0].position, Vector3(0.2f, 1.2f, 0.2f));

    m_library->PoseFiles = false;
    const std::string before = Dump();
    EXPECT_FALSE(m_library->SavePoseTo(Path("off.json")));
    // This file was saved by the library a moment ago, so only the switch can be the reason for
    // refusing it.
    EXPECT_FALSE(m_library->OpenPose(saved[1]));
    // The message is that of the last call, the attempt to open, which has replaced whatever the
    // refused save reported.
    EXPECT_EQ(m_library->Message(), "PoseLibrary: cannot open a pose: pose files are off in this scene");
    EXPECT_FALSE(std::filesystem::exists(Path("off.json")));
    EXPECT_EQ(Dump(), before);
}

} // namespace
} // namespace fig::test
