/*
 * Builds a humanoid bone list from joint positions given in model space, and turns one local
 * rotation per bone into model-space placements. Add stores each joint twice, as an offset from
 * its parent and as a model-space position, in two vectors that share one index. A parent has to
 * be added before its children because Add looks it up by name, and Evaluate relies on that order
 * to finish in one forward pass.
 */
#include "tools/mannequin/Skeleton.h"

#include "tools/mannequin/Quantize.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <stdexcept>

namespace fig::mannequin {

namespace {

// The arms hang 45 degrees below the horizontal in the rest (A-)pose.
constexpr double kArmDropDegrees = 45.0;
constexpr double kUpperArmLength = 0.285;
constexpr double kArmLength = 0.535; // shoulder joint to wrist

// Joints are written for the left side, at positive x; negating x gives the matching joint on the
// right.
glm::dvec3 Mirror(const glm::dvec3& v) {
    return {-v.x, v.y, v.z};
}

} // namespace

// ---------------------------------------------------------------- construction

Skeleton Skeleton::Humanoid() {
    Skeleton s;
    s.Add("Hips", "", {0.0, 0.95, 0.0});
    s.Add("Spine", "Hips", {0.0, 1.05, -0.008});
    s.Add("Chest", "Spine", {0.0, 1.20, -0.012});
    s.Add("Neck", "Chest", {0.0, 1.455, -0.018});
    s.Add("Head", "Neck", {0.0, 1.555, -0.006});

    const double drop = glm::radians(kArmDropDegrees);
    // This is a unit vector, so the lengths above scale it directly: the wrist lands at x = 0.172
    // + 0.535 * 0.7071 = 0.550 and y = 1.415 - 0.378 = 1.037.
    const glm::dvec3 armDir{std::cos(drop), -std::sin(drop), 0.0};
    const glm::dvec3 shoulderJoint{0.172, 1.415, -0.022};
    // The elbow sits a little behind the shoulder-wrist line, so the arm's bend direction is set.
    const glm::dvec3 elbow = shoulderJoint + armDir * kUpperArmLength + glm::dvec3{0.0, 0.0, -0.014};
    const glm::dvec3 wrist = shoulderJoint + armDir * kArmLength;
    // Likewise the knee sits a little in front of the hip-ankle line.
    const glm::dvec3 hip{0.09, 0.915, 0.0};
    const glm::dvec3 knee{0.087, 0.50, 0.016};
    const glm::dvec3 ankle{0.084, 0.08, -0.012};

    for (const bool left : {true, false}) {
        const std::string side = left ? "Left" : "Right";
        const auto place = [left](const glm::dvec3& p) { return left ? p : Mirror(p); };
        s.Add(side + "Shoulder", "Chest", place({0.028, 1.415, -0.005}));
        s.Add(side + "UpperArm", side + "Shoulder", place(shoulderJoint));
        s.Add(side + "LowerArm", side + "UpperArm", place(elbow));
        s.Add(side + "Hand", side + "LowerArm", place(wrist));
    }
    for (const bool left : {true, false}) {
        const std::string side = left ? "Left" : "Right";
        const auto place = [left](const glm::dvec3& p) { return left ? p : Mirror(p); };
        s.Add(side + "UpperLeg", "Hips", place(hip));
        s.Add(side + "LowerLeg", side + "UpperLeg", place(knee));
        s.Add(side + "Foot", side + "LowerLeg", place(ankle));
    }
    return s;
}

void Skeleton::Add(const std::string& name, const std::string& parent, const glm::dvec3& restWorld) {
    Bone bone;
    bone.name = name;
    // An empty parent name marks a root with index -1. An unknown one makes Find throw before
    // either vector has grown.
    bone.parent = parent.empty() ? -1 : Find(parent);
    // Rounding comes before the subtraction, so the offset is the difference of two stored
    // positions.
    const glm::dvec3 world = Quantize(restWorld, kPositionBits);
    bone.restLocal = bone.parent < 0 ? world : world - m_restWorld[static_cast<size_t>(bone.parent)];
    m_bones.push_back(bone);
    m_restWorld.push_back(world);
}

// ---------------------------------------------------------------- queries

int Skeleton::Find(const std::string& name) const {
    for (size_t i = 0; i < m_bones.size(); ++i) {
        if (m_bones[i].name == name) return static_cast<int>(i);
    }
    throw std::out_of_range("no bone named " + name);
}

glm::dvec3 Skeleton::RestPosition(int bone) const {
    return m_restWorld.at(static_cast<size_t>(bone));
}

double Skeleton::Length(const std::string& bone) const {
    // For a root, restLocal is its full rest position, so this gives its distance from the model
    // origin.
    return glm::length(m_bones[static_cast<size_t>(Find(bone))].restLocal);
}

std::vector<BoneTransform> Skeleton::Evaluate(const std::vector<glm::dquat>& localRotations,
                                              const glm::dvec3& rootTranslation) const {
    std::vector<BoneTransform> world(m_bones.size());
    for (size_t i = 0; i < m_bones.size(); ++i) {
        const Bone& bone = m_bones[i];
        if (bone.parent < 0) {
            // rootTranslation replaces the root's rest position instead of adding to it, so
            // callers pass the full position of the hips. localRotations needs one entry per bone,
            // in bone order.
            world[i] = {localRotations[i], rootTranslation};
            continue;
        }
        const BoneTransform& parent = world[static_cast<size_t>(bone.parent)];
        // A joint's position depends on its parent's rotation only; the bone's own rotation shows
        // up in its children.
        world[i] = {parent.rotation * localRotations[i], parent.Apply(bone.restLocal)};
    }
    return world;
}

} // namespace fig::mannequin
