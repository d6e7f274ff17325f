/*
 * Derives ground contact and hand orientation from the body's rest mesh. The constructor gathers,
 * for each foot, the vertices that follow that foot bone alone, as offsets from the ankle;
 * AnkleHeight just rotates those, while Lowest skins the whole body. Skeleton and body are kept by
 * reference, so both must outlive the object.
 */
#include "tools/mannequin/Stance.h"

#include "tools/mannequin/PoseBuilder.h"

#include <algorithm>
#include <limits>

namespace fig::mannequin {

Stance::Stance(const Skeleton& skeleton, const Body& body) : m_skeleton(skeleton), m_body(body) {
    for (const bool left : {false, true}) {
        const int foot = skeleton.Find(left ? "LeftFoot" : "RightFoot");
        const glm::dvec3 ankle = skeleton.RestPosition(foot);
        for (const BodyPart& part : body.Parts()) {
            for (const SkinnedVertex& v : part.mesh.Vertices()) {
                // The exact comparison works because Normalise starts the first weight at 1.0 and
                // only subtracts the other influences.
                if (v.skin.bones[0] == foot && v.skin.weights[0] == 1.0)
                    m_footPoints[left].push_back(v.position - ankle);
            }
        }
    }
}

double Stance::AnkleHeight(bool left, const glm::dquat& foot) const {
    double lowest = std::numeric_limits<double>::max();
    for (const glm::dvec3& p : m_footPoints[left])
        lowest = std::min(lowest, (foot * p).y);
    // If the lowest rotated point is 0.08 below the ankle, the ankle must be 0.08 above the
    // ground.
    return -lowest;
}

glm::dquat Stance::HandRotation(bool left, const glm::dvec3& along, const glm::dvec3& palm) const {
    const HandFrame rest = RestHandFrame(m_skeleton, left);
    return FrameRotation(rest.along, rest.palm, along, palm);
}

double Stance::Lowest(const Pose& pose) const {
    const std::vector<BoneTransform> world = m_skeleton.Evaluate(pose.rotations, pose.rootTranslation);
    double lowest = std::numeric_limits<double>::max();
    for (const BodyPart& part : m_body.Parts()) {
        for (const SkinnedVertex& v : part.mesh.Vertices()) {
            double y = 0.0;
            for (int k = 0; k < kMaxInfluences; ++k) {
                const int bone = v.skin.bones[static_cast<size_t>(k)];
                const BoneTransform& t = world[static_cast<size_t>(bone)];
                // Rest rotations are the identity, so subtracting the joint's rest position is
                // enough to reach bone space.
                y += v.skin.weights[static_cast<size_t>(k)] *
                     t.Apply(v.position - m_skeleton.RestPosition(bone)).y;
            }
            lowest = std::min(lowest, y);
        }
    }
    return lowest;
}

} // namespace fig::mannequin
