#pragma once
// GltfWriter: turns the skeleton, the body parts and the poses into one binary glTF 2.0 file:
// bone nodes, one skinned mesh node per part sharing one skin, a material per part (and
// one per outfit colour) and an animation per pose. Every number is rounded to a fixed grid first, so the bytes only change
// when the model does.
#include "tools/mannequin/Body.h"
#include "tools/mannequin/Pose.h"
#include "tools/mannequin/Skeleton.h"

#include <cstdint>
#include <string>
#include <tiny_gltf.h>
#include <vector>

namespace fig::mannequin {

class GltfWriter {
public:
    GltfWriter(const Skeleton& skeleton, const Body& body, const std::vector<Pose>& poses);

    std::vector<unsigned char> Glb() const;

private:
    int AddView(const void* data, size_t size, int target);
    int AddAccessor(int view, size_t offset, int componentType, int type, size_t count);
    template <typename T> int AddArray(const std::vector<T>& values, int componentType, int type, int target);

    void AddBones();
    void AddSkin();
    void AddPart(const BodyPart& part);
    tinygltf::Primitive AddPrimitive(const SkinnedMesh& mesh);
    int AddMaterial(const std::string& name, const glm::dvec3& linearColour);
    void AddPose(const Pose& pose, int timeAccessor);

    const Skeleton& m_skeleton;
    tinygltf::Model m_model;
};

} // namespace fig::mannequin
