#pragma once
// PoseBuilder: writes a pose bone by bone. Rotations can be given locally as Euler angles, as a
// world orientation, or by a two-bone reach that places a wrist or an ankle and bends the elbow or
// knee towards a pole, the way an analytic limb solver would.
#include "tools/mannequin/Pose.h"
#include "tools/mannequin/Skeleton.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>

namespace fig::mannequin {

// Rotation by Euler angles in degrees: about z first, then x, then y of the parent's frame.
glm::dquat Euler(const glm::dvec3& degrees);
// The rotation that takes direction `from` to `to` and turns `fromUp` (perpendicular to `from`,
// roughly) as close as possible to `toUp`.
glm::dquat FrameRotation(const glm::dvec3& from, const glm::dvec3& fromUp, const glm::dvec3& to,
                         const glm::dvec3& toUp);

class PoseBuilder {
public:
    PoseBuilder(const Skeleton& skeleton, std::string name);

    // Moves the root ("Hips") by offset from its rest place and turns it.
    PoseBuilder& Root(const glm::dvec3& offset, const glm::dvec3& eulerDegrees);
    // Moves the root by delta from where it is now.
    PoseBuilder& Shift(const glm::dvec3& delta);
    PoseBuilder& Rotate(const std::string& bone, const glm::dvec3& eulerDegrees);
    PoseBuilder& Orient(const std::string& bone, const glm::dquat& world);
    // Turns `upper` and its child so that the child's child (the end joint) lands on target, with
    // the middle joint bent towards pole. A target out of reach leaves the limb nearly straight.
    PoseBuilder& Reach(const std::string& upper, const glm::dvec3& target, const glm::dvec3& pole);

    BoneTransform World(const std::string& bone) const;
    const Skeleton& GetSkeleton() const { return m_skeleton; }
    Pose Build() const { return m_pose; }

private:
    int Child(int bone) const;

    const Skeleton& m_skeleton;
    Pose m_pose;
};

} // namespace fig::mannequin
