#pragma once
// SkinBinding: how one piece of the body follows the skeleton. The piece belongs to one bone and
// hands its weight over to a neighbouring bone across a short band around each joint, so the
// surface bends smoothly there instead of folding.
#include <array>
#include <glm/vec3.hpp>
#include <vector>

namespace fig::mannequin {

inline constexpr int kMaxInfluences = 4;

// Up to four bones and their weights; unused slots have bone 0 and weight 0. Weights sum to 1.
struct SkinWeights {
    std::array<int, kMaxInfluences> bones{};
    std::array<double, kMaxInfluences> weights{};
};

struct JointBlend {
    glm::dvec3 centre{0.0};    // the joint
    glm::dvec3 direction{0.0}; // unit, from this piece's bone towards the neighbour
    int neighbour = 0;
    double band = 0.03;  // half-width of the hand-over, measured along direction
    double amount = 1.0; // share of the weight that is handed over well past the joint
};

class SkinBinding {
public:
    explicit SkinBinding(int bone) : m_bone(bone) {}

    SkinBinding& Blend(const JointBlend& blend);
    SkinWeights Weigh(const glm::dvec3& position) const;

private:
    int m_bone;
    std::vector<JointBlend> m_blends;
};

} // namespace fig::mannequin
