// The nine poses as an animator would play them: their names and channels, contact with the
// ground, and joints kept within what a body can do.
#include "MannequinFixture.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <ostream>

namespace fig::mannequin::test {
namespace {

TEST(MannequinPoses, NineAnimatorStatesOfOneKeyDrivingEveryBone) {
    // POSE0 to POSE8, in this order, with no other animation allowed.
    std::vector<std::string> expected;
    for (int i = 0; i <= 8; ++i)
        expected.push_back("POSE" + std::to_string(i));
    EXPECT_EQ(Figure().PoseNames(), expected);
    const tinygltf::Model& model = Figure().Model();
    for (const tinygltf::Animation& animation : model.animations) {
        SCOPED_TRACE(animation.name);
        std::vector<std::string> rotated;
        bool hipsMove = false;
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            const tinygltf::AnimationSampler& sampler =
                animation.samplers[static_cast<size_t>(channel.sampler)];
            // The sampler's input holds its key times; a count of 1 means a single key, so the
            // pose is held and not animated.
            EXPECT_EQ(model.accessors[static_cast<size_t>(sampler.input)].count, 1u);
            const std::string& node = model.nodes[static_cast<size_t>(channel.target_node)].name;
            if (channel.target_path == "rotation") rotated.push_back(node);
            if (channel.target_path == "translation") hipsMove = hipsMove || node == "Hips";
        }
        // Comparing the whole vector demands one rotation channel per bone, in the order of
        // BoneNames(); a missing, repeated or reordered channel fails.
        EXPECT_EQ(rotated, BoneNames());
        EXPECT_TRUE(hipsMove);
    }
}

TEST(MannequinPoses, RestPoseIsTheBindPose) {
    const std::vector<glm::mat4> rest = Figure().NodeMatrices("");
    const std::vector<glm::mat4> pose = Figure().NodeMatrices("POSE0");
    // Both lists are indexed by node, so entry n is the same node in each.
    for (size_t n = 0; n < rest.size(); ++n) {
        for (int c = 0; c < 4; ++c) {
            for (int r = 0; r < 4; ++r)
                EXPECT_NEAR(pose[n][c][r], rest[n][c][r], 1e-6f);
        }
    }
}

struct PoseCase {
    const char* name;
    bool airborne;
};

// GoogleTest finds this by its name and argument type and uses it to show a case by its pose name
// instead of raw bytes.
void PrintTo(const PoseCase& pose, std::ostream* out) {
    *out << pose.name;
}

class MannequinPose : public testing::TestWithParam<PoseCase> {};

// Feet (or a knee) on the ground, never below it; the jump clear of it.
TEST_P(MannequinPose, MeetsTheGroundAsItShould) {
    float lowest = std::numeric_limits<float>::max();
    for (const PosedMesh& mesh : Figure().Posed(GetParam().name)) {
        for (const glm::vec3& p : mesh.positions)
            lowest = std::min(lowest, p.y);
    }
    if (GetParam().airborne) {
        EXPECT_GT(lowest, 0.25f);
    } else {
        // The tolerance works both ways: a pose that sinks or floats by more than 0.003 fails.
        EXPECT_NEAR(lowest, 0.0f, 0.003f);
    }
}

// No joint turns further from its rest than a body allows.
TEST_P(MannequinPose, JointsStayWithinHumanRange) {
    // Limits in degrees, keyed by bone name without its side. Hips needs no entry because only
    // children of some node are looked up; at() throws for a child whose name is not here.
    const std::map<std::string, float> limits{{"Spine", 20},     {"Chest", 20},    {"Neck", 25},
                                              {"Head", 30},      {"Shoulder", 20}, {"UpperArm", 170},
                                              {"LowerArm", 150}, {"Hand", 120},    {"UpperLeg", 120},
                                              {"LowerLeg", 150}, {"Foot", 60}};
    const std::vector<glm::mat4> world = Figure().NodeMatrices(GetParam().name);
    const tinygltf::Model& model = Figure().Model();
    for (size_t parent = 0; parent < model.nodes.size(); ++parent) {
        for (const int child : model.nodes[parent].children) {
            const std::string& name = model.nodes[static_cast<size_t>(child)].name;
            // Removes the parent's placement from the child's, leaving the child's rotation
            // relative to its parent; mat3 drops the translation.
            const glm::mat3 local =
                glm::mat3(glm::inverse(world[parent]) * world[static_cast<size_t>(child)]);
            const float degrees = glm::degrees(glm::angle(glm::quat_cast(local)));
            // Strips the side: "LeftUpperArm" becomes "UpperArm", "RightFoot" becomes "Foot", and
            // "Spine" stays as it is.
            const std::string kind = name.rfind("Left", 0) == 0    ? name.substr(4)
                                     : name.rfind("Right", 0) == 0 ? name.substr(5)
                                                                   : name;
            // A quaternion and its negative are the same turn, so the angle may come out the long
            // way round: 350 degrees counts as 10.
            EXPECT_LE(std::min(degrees, 360.0f - degrees), limits.at(kind)) << name;
        }
    }
}

// Elbows and knees fold only the way they are hinged (the way their slight rest bend points) and
// never shut completely.
TEST_P(MannequinPose, ElbowsAndKneesBendTheNaturalWay) {
    const std::vector<glm::mat4> rest = Figure().NodeMatrices("");
    const std::vector<glm::mat4> pose = Figure().NodeMatrices(GetParam().name);
    for (const char* side : {"Left", "Right"}) {
        for (const auto& chain : {std::array<const char*, 3>{"UpperArm", "LowerArm", "Hand"},
                                  std::array<const char*, 3>{"UpperLeg", "LowerLeg", "Foot"}}) {
            const std::string upper = std::string(side) + chain[0];
            SCOPED_TRACE(upper);
            std::array<glm::vec3, 3> r, p;
            for (size_t k = 0; k < 3; ++k) {
                const size_t node = static_cast<size_t>(NodeIndex(std::string(side) + chain[k]));
                r[k] = Position(rest[node]);
                p[k] = Position(pose[node]);
            }
            // The hinge axis is the cross product of the two limb segments at rest, carried along
            // by the upper bone's rotation in the pose. It needs the slight rest bend: a perfectly
            // straight limb has a zero cross product and no axis.
            const glm::vec3 hinge = glm::mat3(pose[static_cast<size_t>(NodeIndex(upper))]) *
                                    glm::normalize(glm::cross(r[1] - r[0], r[2] - r[1]));
            const glm::vec3 a = glm::normalize(p[1] - p[0]), b = glm::normalize(p[2] - p[1]);
            // Positive when the limb folds about the hinge in the same sense as at rest, negative
            // when it bends backwards. The small allowance lets a straight limb pass despite
            // rounding.
            EXPECT_GE(glm::dot(glm::cross(a, b), hinge), -1e-4f);
            // The angle between the segments is 0 for a straight limb and 180 for one folded flat.
            // The clamp matters because rounding can push the dot product just past 1, where acos
            // returns NaN.
            EXPECT_LE(glm::degrees(std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f))), 150.0f);
        }
    }
}

// Runs each test above once per pose; only POSE5 is treated as airborne. The lambda ends each
// test's name with its pose, and GoogleTest requires those endings to be unique.
INSTANTIATE_TEST_SUITE_P(
    AllPoses, MannequinPose,
    testing::Values(PoseCase{"POSE0", false}, PoseCase{"POSE1", false}, PoseCase{"POSE2", false},
                    PoseCase{"POSE3", false}, PoseCase{"POSE4", false}, PoseCase{"POSE5", true},
                    PoseCase{"POSE6", false}, PoseCase{"POSE7", false}, PoseCase{"POSE8", false}),
    [](const testing::TestParamInfo<PoseCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace fig::mannequin::test
