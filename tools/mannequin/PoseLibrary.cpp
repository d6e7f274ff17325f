#include "tools/mannequin/PoseLibrary.h"

#include "tools/mannequin/PoseBuilder.h"
#include "tools/mannequin/Stance.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <string>

namespace fig::mannequin {

namespace {

const glm::dvec3 kFront{0.0, 0.0, 1.0};
constexpr double kJumpClearance = 0.32; // lowest point of the body in the jump

// One side of the body. Values are written for the left side (+x) and mirrored for the right.
struct Side {
    bool left;

    std::string operator+(const char* bone) const { return std::string(left ? "Left" : "Right") + bone; }
    glm::dvec3 Mirror(const glm::dvec3& v) const { return left ? v : glm::dvec3{-v.x, v.y, v.z}; }
    // Euler angles of the mirrored rotation.
    glm::dvec3 MirrorAngles(const glm::dvec3& degrees) const {
        return left ? degrees : glm::dvec3{degrees.x, -degrees.y, -degrees.z};
    }
};

const Side kLeft{true};
const Side kRight{false};

class Poses {
public:
    Poses(const Skeleton& skeleton, const Body& body) : m_skeleton(skeleton), m_stance(skeleton, body) {}

    std::vector<Pose> All() const {
        return {PoseBuilder(m_skeleton, "POSE0").Build(),
                Standing(),
                Walking(),
                Running(),
                Sitting(),
                Jumping(),
                Waving(),
                Thinking(),
                Kneeling()};
    }

private:
    PoseBuilder Start(const char* name) const { return PoseBuilder(m_skeleton, name); }

    // Plants a foot flat (or pitched: positive pitch lifts the heel) with its ankle above (x, z),
    // resting on the ground, the knee bending towards pole.
    void PlantFoot(PoseBuilder& b, const Side& side, double x, double z, double yaw, double pitch,
                   const glm::dvec3& pole = kFront) const {
        const glm::dquat foot = Euler(side.MirrorAngles({pitch, yaw, 0.0}));
        b.Reach(side + "UpperLeg", FootAnkle(side, x, z, foot), pole).Orient(side + "Foot", foot);
    }

    // Like PlantFoot, after raising or lowering the root so that the leg is stretched to the given
    // fraction of its full length: the leg then carries the body.
    void StandOn(PoseBuilder& b, const Side& side, double x, double z, double yaw, double pitch,
                 double stretch) const {
        const glm::dquat foot = Euler(side.MirrorAngles({pitch, yaw, 0.0}));
        const glm::dvec3 ankle = FootAnkle(side, x, z, foot);
        const glm::dvec3 hip = b.World(side + "UpperLeg").position;
        const double length = stretch * LegLength();
        const glm::dvec3 across = hip - ankle;
        const double height = std::sqrt(length * length - across.x * across.x - across.z * across.z);
        b.Shift({0.0, ankle.y + height - hip.y, 0.0});
        PlantFoot(b, side, x, z, yaw, pitch);
    }

    glm::dvec3 FootAnkle(const Side& side, double x, double z, const glm::dquat& foot) const {
        return {side.left ? x : -x, m_stance.AnkleHeight(side.left, foot), z};
    }

    double LegLength() const { return m_skeleton.Length("LeftLowerLeg") + m_skeleton.Length("LeftFoot"); }

    // Places a wrist at shoulder + offset (offset written for the left side), the elbow bent
    // towards pole, the hand pointing along `along` with its palm facing `palm`.
    void PlaceHand(PoseBuilder& b, const Side& side, const glm::dvec3& offset, const glm::dvec3& pole,
                   const glm::dvec3& along, const glm::dvec3& palm) const {
        const glm::dvec3 shoulder = b.World(side + "UpperArm").position;
        b.Reach(side + "UpperArm", shoulder + side.Mirror(offset), side.Mirror(pole));
        b.Orient(side + "Hand", m_stance.HandRotation(side.left, glm::normalize(side.Mirror(along)),
                                                      glm::normalize(side.Mirror(palm))));
    }

    // A relaxed arm hanging by the side.
    void HangArm(PoseBuilder& b, const Side& side) const {
        PlaceHand(b, side, {0.04, -0.525, 0.045}, {0.25, 0.0, -1.0}, {0.03, -1.0, 0.2}, {-1.0, 0.0, 0.1});
    }

    // Weight on the left leg: hips shifted over it, the free right leg a little forward and out.
    void RestingLegs(PoseBuilder& b) const {
        b.Root({0.012, -0.006, 0.0}, {0.0, -3.0, 2.5});
        PlantFoot(b, kLeft, 0.088, -0.012, 6.0, 0.0);
        PlantFoot(b, kRight, 0.125, 0.05, 12.0, 0.0);
        b.Rotate("Spine", {1.0, 1.0, -1.5}).Rotate("Chest", {0.0, 1.0, -1.5});
    }

    // Relaxed, arms hanging, head a little turned.
    Pose Standing() const {
        PoseBuilder b = Start("POSE1");
        RestingLegs(b);
        b.Rotate("Neck", {2.0, 0.0, 1.0}).Rotate("Head", {2.0, -4.0, 2.0});
        HangArm(b, kLeft);
        HangArm(b, kRight);
        return b.Build();
    }

    // Mid-stride: left heel down in front, right foot rolling off its toes behind, arms swinging.
    Pose Walking() const {
        PoseBuilder b = Start("POSE2");
        b.Root({0.0, -0.045, 0.0}, {2.0, -6.0, 0.0});
        PlantFoot(b, kLeft, 0.09, 0.27, 4.0, -18.0);
        PlantFoot(b, kRight, 0.09, -0.27, 4.0, 28.0);
        b.Rotate("Spine", {1.0, 4.0, 0.0}).Rotate("Chest", {1.0, 6.0, 0.0});
        b.Rotate("Neck", {-1.0, -2.0, 0.0}).Rotate("Head", {-1.0, -2.0, 0.0});
        PlaceHand(b, kLeft, {0.05, -0.5, -0.16}, {0.1, 0.0, -1.0}, {0.0, -1.0, 0.05}, {-1.0, 0.0, 0.0});
        PlaceHand(b, kRight, {0.04, -0.44, 0.25}, {0.1, 0.0, -1.0}, {0.0, -0.7, 0.7}, {-1.0, 0.0, 0.0});
        return b.Build();
    }

    // Leaning into the stride: the right leg pushes off behind on its toes, the left swings through
    // with the knee high, arms bent and swinging.
    Pose Running() const {
        PoseBuilder b = Start("POSE3");
        b.Root({0.0, 0.0, 0.0}, {8.0, -8.0, 0.0});
        StandOn(b, kRight, 0.08, -0.3, 0.0, 45.0, 0.97);
        b.Rotate("LeftUpperLeg", {-60.0, 0.0, 2.0}).Rotate("LeftLowerLeg", {100.0, 0.0, 0.0});
        b.Rotate("LeftFoot", {15.0, 0.0, 0.0});
        b.Rotate("Spine", {3.0, 6.0, 0.0}).Rotate("Chest", {2.0, 8.0, 0.0});
        b.Rotate("Neck", {-6.0, -4.0, 0.0}).Rotate("Head", {-6.0, -4.0, 0.0});
        PlaceHand(b, kLeft, {0.04, -0.38, -0.06}, {0.0, 0.0, -1.0}, {0.0, -0.5, 0.85}, {-1.0, 0.0, 0.0});
        PlaceHand(b, kRight, {-0.05, -0.2, 0.22}, {0.1, -0.3, -1.0}, {-0.1, 0.55, 0.8}, {-1.0, 0.0, 0.0});
        return b.Build();
    }

    // On an invisible seat at knee height: thighs level, shins upright, hands resting on the thighs.
    Pose Sitting() const {
        PoseBuilder b = Start("POSE4");
        b.Root({0.0, 0.0, -0.2}, {-3.0, 0.0, 0.0});
        const double thigh = m_skeleton.Length("LeftLowerLeg"), shin = m_skeleton.Length("LeftFoot");
        const double ankleHeight = m_stance.AnkleHeight(true, Euler({0.0, 8.0, 0.0}));
        b.Shift({0.0, ankleHeight + shin - b.World("LeftUpperLeg").position.y, 0.0});
        for (const Side& side : {kLeft, kRight}) {
            const glm::dvec3 hip = b.World(side + "UpperLeg").position;
            const double x = std::abs(hip.x) + 0.02;
            PlantFoot(b, side, x, hip.z + thigh, 8.0, 0.0, {0.0, 1.0, 1.0});
        }
        b.Rotate("Spine", {4.0, 0.0, 0.0}).Rotate("Chest", {2.0, 0.0, 0.0});
        b.Rotate("Neck", {2.0, 0.0, 0.0}).Rotate("Head", {3.0, 5.0, 0.0});
        for (const Side& side : {kLeft, kRight}) {
            PlaceHand(b, side, {-0.05, -0.4, 0.23}, {0.4, -0.3, -1.0}, {-0.05, -0.3, 1.0}, {0.0, -1.0, 0.0});
        }
        return b.Build();
    }

    // In the air: arms flung up, knees tucked, feet well clear of the ground.
    Pose Jumping() const {
        PoseBuilder b = Start("POSE5");
        b.Root({0.0, 0.0, 0.0}, {-6.0, 0.0, 0.0});
        b.Rotate("Spine", {-4.0, 0.0, 0.0}).Rotate("Chest", {-4.0, 0.0, 0.0});
        b.Rotate("Neck", {-6.0, 0.0, 0.0}).Rotate("Head", {-8.0, 0.0, 0.0});
        for (const Side& side : {kLeft, kRight}) {
            b.Rotate(side + "UpperLeg", side.MirrorAngles({-70.0, 0.0, 8.0}));
            b.Rotate(side + "LowerLeg", side.MirrorAngles({105.0, 0.0, 0.0}));
            b.Rotate(side + "Foot", side.MirrorAngles({30.0, 0.0, 0.0}));
            b.Rotate(side + "Shoulder", side.MirrorAngles({0.0, 0.0, 14.0}));
            PlaceHand(b, side, {0.25, 0.43, 0.13}, {1.0, -0.2, -0.6}, {0.35, 1.0, 0.25}, {-0.3, -0.2, 1.0});
        }
        b.Shift({0.0, kJumpClearance - m_stance.Lowest(b.Build()), 0.0});
        return b.Build();
    }

    // Weight on the left leg, the right hand raised beside the head, palm out.
    Pose Waving() const {
        PoseBuilder b = Start("POSE6");
        RestingLegs(b);
        b.Rotate("Chest", {0.0, 2.0, -3.0});
        b.Rotate("Neck", {0.0, -4.0, 2.0}).Rotate("Head", {-2.0, -8.0, 5.0});
        b.Rotate("RightShoulder", kRight.MirrorAngles({0.0, 0.0, 8.0}));
        PlaceHand(b, kRight, {0.3, 0.14, 0.06}, {1.0, -0.8, -0.2}, {-0.2, 1.0, 0.0}, {0.0, 0.0, 1.0});
        HangArm(b, kLeft);
        return b.Build();
    }

    // Chin on the right hand, the right elbow resting on the left forearm across the body.
    Pose Thinking() const {
        PoseBuilder b = Start("POSE7");
        RestingLegs(b);
        b.Rotate("Spine", {3.0, 1.0, -1.5}).Rotate("Chest", {3.0, -2.0, -1.0});
        b.Rotate("Neck", {6.0, 0.0, 2.0}).Rotate("Head", {8.0, -6.0, 6.0});
        PlaceHand(b, kRight, {-0.15, -0.03, 0.13}, {0.3, -1.0, 0.3}, {-0.1, 0.9, -0.2}, {-1.0, 0.0, 0.3});
        const glm::dvec3 toElbow = b.World("RightLowerArm").position - b.World("LeftUpperArm").position;
        PlaceHand(b, kLeft, toElbow + glm::dvec3{0.1, -0.05, 0.0}, {1.0, -0.6, -0.1}, {-1.0, 0.1, 0.15},
                  {0.0, -1.0, 0.0});
        return b.Build();
    }

    // Down on the right knee with the toes tucked under, the left foot planted in front, the left
    // forearm resting on the left knee.
    Pose Kneeling() const {
        PoseBuilder b = Start("POSE8");
        const double thigh = m_skeleton.Length("RightLowerLeg"), shin = m_skeleton.Length("RightFoot");
        // The knee ball rests on the ground a little in front of the hip, the thigh nearly upright.
        constexpr double kKneeAhead = 0.04;
        const glm::dvec3 hip = b.World("RightUpperLeg").position;
        const glm::dvec3 knee{hip.x, kKneeBallRadius, hip.z + kKneeAhead};
        b.Shift({0.0, knee.y + std::sqrt(thigh * thigh - kKneeAhead * kKneeAhead) - hip.y, 0.0});
        // The shin runs back from the knee, rising to the ankle over the tucked toes.
        const glm::dquat foot = Euler({72.0, 0.0, 0.0});
        const double rise = m_stance.AnkleHeight(false, foot) - knee.y;
        const glm::dvec3 ankle = knee + glm::dvec3{0.0, rise, -std::sqrt(shin * shin - rise * rise)};
        b.Reach("RightUpperLeg", ankle, {0.0, -1.0, 1.0}).Orient("RightFoot", foot);
        PlantFoot(b, kLeft, 0.11, b.World("LeftUpperLeg").position.z + 0.42, 6.0, 0.0);
        b.Rotate("Spine", {2.0, 0.0, 0.0}).Rotate("Chest", {2.0, 0.0, 0.0});
        b.Rotate("Neck", {-2.0, 0.0, 0.0}).Rotate("Head", {-3.0, 0.0, 0.0});
        const glm::dvec3 toKnee = b.World("LeftLowerLeg").position - b.World("LeftUpperArm").position;
        PlaceHand(b, kLeft, toKnee + glm::dvec3{0.0, 0.06, 0.06}, {0.5, -1.0, -0.5}, {0.0, -0.6, 1.0},
                  {-1.0, -0.3, 0.0});
        HangArm(b, kRight);
        return b.Build();
    }

    const Skeleton& m_skeleton;
    Stance m_stance;
};

} // namespace

std::vector<Pose> MakePoses(const Skeleton& skeleton, const Body& body) {
    return Poses(skeleton, body).All();
}

} // namespace fig::mannequin
