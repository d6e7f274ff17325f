#pragma once
// Stance: posing aids that know the body's shape: how high an ankle must be for the foot, turned a
// given way, to rest on the ground; the hand orientation for a pointing direction and palm
// direction; and the lowest point of the whole posed surface.
#include "tools/mannequin/Body.h"
#include "tools/mannequin/Pose.h"
#include "tools/mannequin/Skeleton.h"

#include <array>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace fig::mannequin {

class Stance {
public:
    Stance(const Skeleton& skeleton, const Body& body);

    // Height of the ankle joint above the ground when the foot, with this world rotation, touches it.
    double AnkleHeight(bool left, const glm::dquat& foot) const;
    // World rotation of a hand whose fingers point along `along` with the palm facing `palm`.
    glm::dquat HandRotation(bool left, const glm::dvec3& along, const glm::dvec3& palm) const;
    // Lowest height of the skinned surface in the pose.
    double Lowest(const Pose& pose) const;

private:
    const Skeleton& m_skeleton;
    const Body& m_body;
    std::array<std::vector<glm::dvec3>, 2> m_footPoints; // foot surface around its ankle: right, left
};

} // namespace fig::mannequin
