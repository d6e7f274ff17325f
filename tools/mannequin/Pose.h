#pragma once
// Pose: one still pose of the skeleton, written as an animation with a single key.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace fig::mannequin {

struct Pose {
    std::string name;                  // the animator state, "POSE0" … "POSE8"
    std::vector<glm::dquat> rotations; // local rotation of every bone, in skeleton order
    glm::dvec3 rootTranslation{0.0};   // local translation of "Hips"
};

} // namespace fig::mannequin
