/*
 * Accumulates one pose as a local rotation per bone plus a root translation. World evaluates the
 * skeleton on that state, so Orient and Reach work from the pose as it stands when they are
 * called. Ancestors must therefore be set first: turning one later carries a solved limb away from
 * its target. Reach places a two-bone limb by triangle geometry and stores the result as local
 * rotations.
 */
#include "tools/mannequin/PoseBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <stdexcept>
#include <utility>

namespace fig::mannequin {

namespace {

constexpr double kReachLimit = 0.9995; // fraction of full length: a limb never snaps fully straight

glm::dquat AxisAngle(double degrees, const glm::dvec3& axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

// Columns are forward, up made perpendicular to it, and their cross product, so the matrix is a
// pure rotation. The two inputs must not be parallel, or there is nothing left of up to normalize.
glm::dmat3 Frame(const glm::dvec3& forward, const glm::dvec3& up) {
    const glm::dvec3 f = glm::normalize(forward);
    const glm::dvec3 u = glm::normalize(up - f * glm::dot(up, f));
    return {f, u, glm::cross(f, u)};
}

} // namespace

// ---------------------------------------------------------------- rotations

glm::dquat Euler(const glm::dvec3& degrees) {
    return AxisAngle(degrees.y, {0, 1, 0}) * AxisAngle(degrees.x, {1, 0, 0}) *
           AxisAngle(degrees.z, {0, 0, 1});
}

glm::dquat FrameRotation(const glm::dvec3& from, const glm::dvec3& fromUp, const glm::dvec3& to,
                         const glm::dvec3& toUp) {
    // The transpose inverts an orthonormal frame: it takes a vector into `from` coordinates, and
    // the other frame brings it out along `to`.
    return glm::normalize(glm::quat_cast(Frame(to, toUp) * glm::transpose(Frame(from, fromUp))));
}

// ---------------------------------------------------------------- builder

PoseBuilder::PoseBuilder(const Skeleton& skeleton, std::string name) : m_skeleton(skeleton) {
    m_pose.name = std::move(name);
    m_pose.rotations.assign(static_cast<size_t>(skeleton.Count()), glm::dquat(1.0, 0.0, 0.0, 0.0));
    m_pose.rootTranslation = skeleton.RestPosition(0);
}

PoseBuilder& PoseBuilder::Root(const glm::dvec3& offset, const glm::dvec3& eulerDegrees) {
    // Starts from the rest place, not the current one, so it discards an earlier Shift.
    m_pose.rootTranslation = m_skeleton.RestPosition(0) + offset;
    m_pose.rotations[0] = Euler(eulerDegrees);
    return *this;
}

PoseBuilder& PoseBuilder::Shift(const glm::dvec3& delta) {
    m_pose.rootTranslation += delta;
    return *this;
}

PoseBuilder& PoseBuilder::Rotate(const std::string& bone, const glm::dvec3& eulerDegrees) {
    m_pose.rotations[static_cast<size_t>(m_skeleton.Find(bone))] = Euler(eulerDegrees);
    return *this;
}

PoseBuilder& PoseBuilder::Orient(const std::string& bone, const glm::dquat& world) {
    const int index = m_skeleton.Find(bone);
    const int parent = m_skeleton.Bones()[static_cast<size_t>(index)].parent;
    const glm::dquat parentWorld = parent < 0
                                       ? glm::dquat(1.0, 0.0, 0.0, 0.0)
                                       : World(m_skeleton.Bones()[static_cast<size_t>(parent)].name).rotation;
    m_pose.rotations[static_cast<size_t>(index)] = glm::normalize(glm::inverse(parentWorld) * world);
    return *this;
}

PoseBuilder& PoseBuilder::Reach(const std::string& upper, const glm::dvec3& target, const glm::dvec3& pole) {
    const int upperBone = m_skeleton.Find(upper);
    const int lowerBone = Child(upperBone);
    const int endBone = Child(lowerBone);
    const std::vector<Bone>& bones = m_skeleton.Bones();
    const glm::dvec3 restUpper = bones[static_cast<size_t>(lowerBone)].restLocal;
    const glm::dvec3 restLower = bones[static_cast<size_t>(endBone)].restLocal;
    const double l1 = glm::length(restUpper), l2 = glm::length(restLower);

    // Where the middle joint goes: on the circle of the two spheres, on the side of the pole.
    const glm::dvec3 root = World(upper).position;
    // With l1 = l2 = 0.4 the distance stays between 0.000001 and 0.7996. Fully straight or folded,
    // the limb would have no bend plane and `normal` below would be zero.
    const double reach =
        std::clamp(glm::length(target - root), std::abs(l1 - l2) + 1e-6, (l1 + l2) * kReachLimit);
    const glm::dvec3 toTarget = glm::normalize(target - root);
    // Law of cosines: for lengths 0.4 and 0.4 and reach 0.64, along is 0.32 and out is 0.24. The
    // max absorbs rounding below zero.
    const double along = (l1 * l1 - l2 * l2 + reach * reach) / (2.0 * reach);
    const double out = std::sqrt(std::max(0.0, l1 * l1 - along * along));
    // The pole is a direction, not a point; only its part across the target line counts, so it
    // must not be parallel to that line.
    const glm::dvec3 bend = glm::normalize(pole - toTarget * glm::dot(pole, toTarget));
    const glm::dvec3 middle = root + toTarget * along + bend * out;
    const glm::dvec3 end = root + toTarget * reach;

    // The rest limb is slightly bent, so its bend plane carries over to the new one.
    const glm::dvec3 restNormal = glm::cross(restUpper, restLower);
    const glm::dvec3 normal = glm::cross(middle - root, end - middle);
    const glm::dquat upperWorld = FrameRotation(restUpper, restNormal, middle - root, normal);
    const glm::dquat lowerWorld = FrameRotation(restLower, restNormal, end - middle, normal);
    Orient(upper, upperWorld);
    // The upper bone now has upperWorld as its world rotation, so the lower one is made relative
    // to it without evaluating the skeleton again.
    m_pose.rotations[static_cast<size_t>(lowerBone)] = glm::normalize(glm::inverse(upperWorld) * lowerWorld);
    return *this;
}

BoneTransform PoseBuilder::World(const std::string& bone) const {
    return m_skeleton.Evaluate(m_pose.rotations,
                               m_pose.rootTranslation)[static_cast<size_t>(m_skeleton.Find(bone))];
}

int PoseBuilder::Child(int bone) const {
    const std::vector<Bone>& bones = m_skeleton.Bones();
    // Takes the first child in skeleton order, so where a bone branches the order of the bones
    // decides which chain Reach follows.
    for (size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].parent == bone) return static_cast<int>(i);
    }
    throw std::invalid_argument("bone " + bones[static_cast<size_t>(bone)].name + " has no child");
}

} // namespace fig::mannequin
