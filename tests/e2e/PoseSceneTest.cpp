// The pose scene run as a user would: the mannequin loads from the model resource, starts in the
// viewing mode with its targets hidden, and one finger dragging sideways turns it. In the Game scene
// `--pose FILE` opens a pose once the scene has started, leaving out and naming what the scene
// lacks; a damaged file leaves the scene as it starts.
#include "tests/e2e/ProgramRun.h"

#include <nlohmann/json.hpp>

namespace fig::e2e {
namespace {

class PoseScene : public ProgramRun {
protected:
    // Runs PoseTest with the app's assets (the model lives there) and the input script; the dump.
    nlohmann::json RunPose(const std::string& script, int frames) {
        std::ofstream(Path("input.jsonl")) << script;
        const std::string assets = std::string(FIGURINE_E2E_ASSETS) + "/../../../assets";
        const int status = Run("--headless --fixed-dt 0.02 --frames " + std::to_string(frames) + " --assets '" +
                               assets + "' --scene '" + FIGURINE_E2E_ASSETS + "/scenes/PoseTest.json' --input " +
                               Quoted("input.jsonl") + " --dump " + Quoted("dump.json"));
        EXPECT_EQ(status, 0) << m_stderr;
        return nlohmann::json::parse(ReadFile(Path("dump.json")));
    }
    // Runs the Game scene with a pose file; the dump.
    nlohmann::json RunGame(const std::string& pose) {
        std::ofstream(Path("pose.json")) << pose;
        const std::string assets = std::string(FIGURINE_E2E_ASSETS) + "/../../../assets";
        const int status = Run("--headless --keep-log --fixed-dt 0.02 --frames 4 --assets '" + assets +
                               "' --scene Game --pose " + Quoted("pose.json") + " --dump " + Quoted("dump.json"));
        EXPECT_EQ(status, 0) << m_stderr;
        return nlohmann::json::parse(ReadFile(Path("dump.json")));
    }
    static const nlohmann::json& Entry(const nlohmann::json& dump, const std::string& path) {
        for (const nlohmann::json& entry : dump["objects"])
            if (entry["path"] == path) return entry;
        static const nlohmann::json none;
        ADD_FAILURE() << path << " is not in the dump";
        return none;
    }
};

TEST_F(PoseScene, StartsViewingAndOneFingerTurnsTheModel) {
    const nlohmann::json dump = RunPose(
        "{\"frame\": 2, \"kind\": \"touchBegin\", \"finger\": 0, \"x\": 200, \"y\": 300}\n"
        "{\"frame\": 3, \"kind\": \"touchMove\", \"finger\": 0, \"x\": 230, \"y\": 300}\n"
        "{\"frame\": 4, \"kind\": \"touchEnd\", \"finger\": 0, \"x\": 230, \"y\": 300}\n",
        6);
    const nlohmann::json& model = Entry(dump, "/Mannequin");
    EXPECT_NEAR(model["eulerAngles"][1].get<double>(), 330.0, 1e-3); // minus 30 pixels: -30 degrees
    EXPECT_EQ(model["details"]["Animator"]["state"], "POSE0");
    EXPECT_EQ(model["details"]["BipedIK"]["LeftHand"]["position"], 0.0);
    EXPECT_EQ(Entry(dump, "/Mannequin/上衣")["details"]["SkinnedMeshRenderer"]["materials"][0], "上衣 默认");
    for (const char* target : {"/LeftHandTarget", "/RightHandTarget", "/LeftFootTarget", "/RightFootTarget",
                               "/LookAtTarget"})
        EXPECT_EQ(Entry(dump, target)["activeSelf"], false) << target;
    EXPECT_EQ(Entry(dump, "/Canvas/HideButton")["activeSelf"], false);
    // The animated rest pose: the left hand's wrist where the model puts it, turned with the model.
    const nlohmann::json& hand =
        Entry(dump, "/Mannequin/Hips/Spine/Chest/LeftShoulder/LeftUpperArm/LeftLowerArm/LeftHand");
    EXPECT_NEAR(hand["position"][1].get<double>(), 1.037, 2e-3);
}

const char* const kPose = R"({
  "format": "figurine-pose", "version": 1,
  "targets": [{"name": "LeftHandTarget", "position": [0.25, 1.5, 0.5], "rotation": [0, 0, 0, 1]},
              {"name": "TailTarget", "position": [0, 0, 0], "rotation": [0, 0, 0, 1]}],
  "modelRotation": [0, 0.70710677, 0, 0.70710677], "animatorState": "POSE2", "ik": true,
  "outfits": [{"part": "上衣", "material": "上衣 绿"}]
})";

TEST_F(PoseScene, PoseGivenOnTheCommandLineOpensInPartAfterStart) {
    const nlohmann::json dump = RunGame(kPose);
    const nlohmann::json& model = Entry(dump, "/Mannequin");
    EXPECT_NEAR(model["eulerAngles"][1].get<double>(), 90.0, 1e-3);
    EXPECT_EQ(model["details"]["Animator"]["state"], "POSE2");
    EXPECT_EQ(model["details"]["BipedIK"]["LeftHand"]["position"], 1.0);
    EXPECT_EQ(Entry(dump, "/Mannequin/上衣")["details"]["SkinnedMeshRenderer"]["materials"][0], "上衣 绿");
    const nlohmann::json& hand = Entry(dump, "/LeftHandTarget")["position"];
    EXPECT_NEAR(hand[0].get<double>(), 0.25, 1e-6);
    EXPECT_NEAR(hand[1].get<double>(), 1.5, 1e-6);
    EXPECT_NE(m_stderr.find("pose.json in part, left out: target \"TailTarget\""), std::string::npos) << m_stderr;
}

TEST_F(PoseScene, DamagedPoseLeavesTheSceneAsItStarts) {
    std::string damaged = kPose;
    damaged.resize(damaged.size() / 2);
    const nlohmann::json dump = RunGame(damaged);
    const nlohmann::json& model = Entry(dump, "/Mannequin");
    EXPECT_NEAR(model["eulerAngles"][1].get<double>(), 0.0, 1e-3);
    EXPECT_EQ(model["details"]["Animator"]["state"], "POSE0");
    EXPECT_EQ(Entry(dump, "/Mannequin/上衣")["details"]["SkinnedMeshRenderer"]["materials"][0], "上衣 默认");
    EXPECT_NE(m_stderr.find("PoseLibrary: not opened: " + Path("pose.json").string() + ": not JSON"),
              std::string::npos)
        << m_stderr;
}

} // namespace
} // namespace fig::e2e
