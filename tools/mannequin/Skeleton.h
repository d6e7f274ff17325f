#pragma once
// Skeleton: the mannequin's bones in parent-first order with their rest placement. Every bone's rest
// rotation is the identity, so a bone's rest frame is the model frame and a pose's local rotations
// read directly in model axes (x the figure's left, y up, z its front).
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace fig::mannequin {

struct Bone {
    std::string name;
    int parent = -1;
    glm::dvec3 restLocal{0.0}; // translation from the parent's joint, in model units
};

// A bone's placement in the model frame.
struct BoneTransform {
    glm::dquat rotation{1.0, 0.0, 0.0, 0.0};
    glm::dvec3 position{0.0};

    glm::dvec3 Apply(const glm::dvec3& local) const { return position + rotation * local; }
};

class Skeleton {
public:
    // The 19-bone humanoid in its A-pose rest.
    static Skeleton Humanoid();

    const std::vector<Bone>& Bones() const { return m_bones; }
    int Count() const { return static_cast<int>(m_bones.size()); }
    // Index of the bone named name; throws std::out_of_range for an unknown name.
    int Find(const std::string& name) const;
    glm::dvec3 RestPosition(int bone) const;
    // Distance from the bone's parent joint to its own joint.
    double Length(const std::string& bone) const;
    // Model-space placement of every bone for the given local rotations and root translation.
    std::vector<BoneTransform> Evaluate(const std::vector<glm::dquat>& localRotations,
                                        const glm::dvec3& rootTranslation) const;

private:
    void Add(const std::string& name, const std::string& parent, const glm::dvec3& restWorld);

    std::vector<Bone> m_bones;
    std::vector<glm::dvec3> m_restWorld;
};

} // namespace fig::mannequin
