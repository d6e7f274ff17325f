// The pose scene run as a user would: the mannequin loads from the model resource, starts in the
// viewing mode with its targets hidden, and one finger dragging sideways turns it.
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

} // namespace
} // namespace fig::e2e
